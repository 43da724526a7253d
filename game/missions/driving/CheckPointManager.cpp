/*
 * Turns one player contact into extra time, a sound, a route step and a label, each skipped when
 * its target is absent.
 */
#include "game/missions/driving/CheckPointManager.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/missions/driving/CheckPointSystem.h"

namespace sc {

std::string CheckPointManager::LabelFor(float seconds) { return fmt::format("+{:.0f}sec", seconds); }

void CheckPointManager::OnTriggerEnter(Collider& other) {
  // Several colliders of one vehicle enter in one step: the time is added once.
  // Race opponents pass without effect.
  if (!other.object().CompareTag("Player") || hasCollided) return;
  // Needed beyond the first physics step too, because the object is removed only 0.2 s later.
  hasCollided = true;
  if (GameManager::Instance) GameManager::Instance->timeRemaining += timeValue;
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("CheckPoint");
  // Switches the route's current entry off and the next one on; the rest of this method still runs
  // afterwards.
  if (currentLevelSystem) currentLevelSystem->CheckPointHit();
  if (floatingText) {
    Transform& t = transform();
    // The label is created on its own at the checkpoint's position and rotation, not as part of
    // the object destroyed below.
    if (SceneObject* label = Instantiate(floatingText, t.position(), t.rotation()))
      if (auto* text = label->GetComponentInChildren<TextMesh>(true)) text->SetText(LabelFor(timeValue));
  }
  Destroy(&object(), 0.2f);
}

}  // namespace sc
