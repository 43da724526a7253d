#pragma once
// The record of one driving level on its level-list button: "BEST 1:23.4", hidden
// while the level has none (never finished, free roam, a damaged stored value).
// Read once when the list is first shown, like the button's lock state.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class LevelBestTime : public Behaviour {
 public:
  int level = 1;
  Ref<Text> label;

  void Start() override;
};

}  // namespace sc
