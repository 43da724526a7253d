/*
 * Stores the mode number it is given in the preferences, unchecked.
 */
#include "game/ui/menu/JeepLevelSelector.h"

#include "engine/prefs/Prefs.h"

namespace sc {

void JeepLevelSelector::ModeSelect(int Mode) { Prefs::SetInt(keys::ModeSelect, Mode); }

}  // namespace sc
