#pragma once
// The best time of each driving level, drawn at the foot of its level button.
#include "content/scenes/MainMenuParts.h"

namespace sc::content::menu {

void AddBestTimes(Scene& s, const LevelList& driving);

}  // namespace sc::content::menu
