#pragma once
// A level button of the anti-aircraft level list.
#include "game/ui/menu/LevelSelector.h"

namespace sc {

class AALevelSelector : public LevelSelector {
 public:
  AALevelSelector()
      : LevelSelector({keys::HighestAALevelCleared, keys::CurrentAALevelCleared, keys::selectedAALevel, keys::IsAALevel,
                       keys::selectedAALevel}) {}
  // Records a mode number under "ModeSelect" (nothing reads it back).
  void ModeSelect(int Mode);
};

}  // namespace sc
