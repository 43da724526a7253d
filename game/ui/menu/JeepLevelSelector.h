#pragma once
// A level button of the driving level list.
#include "game/ui/menu/LevelSelector.h"

namespace sc {

class JeepLevelSelector : public LevelSelector {
 public:
  JeepLevelSelector()
      : LevelSelector({keys::HighestJeepLevelCleared, keys::CurrentJeepLevelCleared, keys::selectedJeepLevel,
                       keys::IsJeepLevel, keys::selectedCPLevel}) {}
  // Records a mode number under "ModeSelect" (nothing reads it back).
  void ModeSelect(int Mode);
};

}  // namespace sc
