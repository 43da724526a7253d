#pragma once
// A level button of the tank level list (it has no mode number to record).
#include "game/ui/menu/LevelSelector.h"

namespace sc {

class TankLevelSelector : public LevelSelector {
 public:
  TankLevelSelector()
      : LevelSelector({keys::HighestTankLevelCleared, keys::CurrentTankLevelCleared, keys::selectedTankLevel,
                       keys::IsTankLevel, keys::selectedTankLevel}) {}
};

}  // namespace sc
