#pragma once
// A plain countdown a level can carry on its own, shown with one decimal. When it
// runs out it logs "Level Failed" once and keeps counting below zero; nothing else
// reacts to it (a level that should fail on time uses the level timer instead).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class TimeLevelManager : public Behaviour {
 public:
  float thisLevelTime = 0;  // seconds left
  Ref<Text> timeRemainingText;
  bool isStarted = true;
  bool levelFailed = false;

  void Update() override;
};

}  // namespace sc
