/*
 * Moves a single active checkpoint along the list; currentIndex equal to the list's size means the
 * route is done.
 */
#include "game/missions/driving/CheckPointSystem.h"

namespace sc {

void CheckPointSystem::SetActiveAt(int index, bool active) {
  if (index < 0 || index >= static_cast<int>(CheckPoints.size())) return;
  if (SceneObject* cp = CheckPoints[static_cast<size_t>(index)]) cp->SetActive(active);
}

void CheckPointSystem::Start() { SetActiveAt(currentIndex, true); }

void CheckPointSystem::CheckPointHit() {
  if (currentIndex >= static_cast<int>(CheckPoints.size())) return;
  SetActiveAt(currentIndex, false);
  currentIndex += 1;
  // With 3 checkpoints, the third hit makes the index 3, which SetActiveAt ignores.
  SetActiveAt(currentIndex, true);
}

}  // namespace sc
