/*
 * Picks the position to drive to next: the route's current checkpoint, else a JeepEnd, else an
 * AIRaceEnd. The result is empty when no level is active or none of these is found.
 */
#include "game/missions/driving/RouteGuide.h"

#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/missions/driving/AIRaceEnd.h"
#include "game/missions/driving/CheckPointSystem.h"
#include "game/missions/driving/JeepEnd.h"

namespace sc {

std::optional<Vec3> RouteGuide::NextGoal() {
  GameManager* gm = GameManager::Instance.get();
  SceneObject* level = gm ? gm->currentLevel.get() : nullptr;
  if (!level || !level->activeInHierarchy()) return std::nullopt;
  if (auto* route = level->GetComponentInChildren<CheckPointSystem>()) {
    // With 3 checkpoints, indexes 0 to 2 select one; index 3 or an empty entry falls through to
    // the finish.
    const int i = route->currentIndex;
    // Past the last checkpoint the finish is next.
    if (i >= 0 && i < int(route->CheckPoints.size()))
      if (SceneObject* cp = route->CheckPoints[size_t(i)].get()) return cp->transform().position();
  }
  if (auto* finish = level->GetComponentInChildren<JeepEnd>(true)) return finish->transform().position();
  // Reached only without a JeepEnd, so that finish takes precedence when a level holds both.
  if (auto* line = level->GetComponentInChildren<AIRaceEnd>(true)) return line->transform().position();
  return std::nullopt;
}

}  // namespace sc
