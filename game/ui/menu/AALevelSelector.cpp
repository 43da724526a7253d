/*
 * Stores the given mode number in the preferences as it comes.
 */
#include "game/ui/menu/AALevelSelector.h"

#include "engine/prefs/Prefs.h"

namespace sc {

void AALevelSelector::ModeSelect(int Mode) { Prefs::SetInt(keys::ModeSelect, Mode); }

}  // namespace sc
