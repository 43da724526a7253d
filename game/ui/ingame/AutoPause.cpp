#include "game/ui/ingame/AutoPause.h"

#include "engine/input/InputDevices.h"
#include "game/ui/ingame/KeyboardShortcuts.h"

namespace sc {

bool AutoPause::PauseNow() {
  if (!KeyboardShortcuts::Usable(pauseButton.get())) return false;
  pauseButton->onClick.Invoke();
  return true;
}

void AutoPause::OnApplicationPause(bool paused) {
  // Coming back leaves the pause panel up: the player resumes when ready.
  if (paused) PauseNow();
}

void AutoPause::Update() {
  if (InputDevices::padLost()) PauseNow();
}

}  // namespace sc
