#include "game/missions/combat/PlayerHealth.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/core/AssistSettings.h"
#include "game/ui/ingame/InGameUIManager.h"

namespace sc {

void PlayerHealth::Start() {
  // The mode's own HUD bar; the driving mode keeps the scene's bar.
  int isTank = Prefs::GetInt("IsTankLevel", 0);
  int isAA = Prefs::GetInt("IsAALevel", 0);
  if (InGameUIManager::Instance) {
    if (isTank > 0) fillImage = InGameUIManager::Instance->_TankFillBar;
    if (isAA > 0) fillImage = InGameUIManager::Instance->_AAFillBar;
  }
  currentHealth = startingHealth;
  shellsToEnd.reserve(8);
  if (AssistSettings::colourSafe()) {
    fullColor = AssistSettings::BarFullColor();
    endColor = AssistSettings::BarLowColor();
  }
  // The bar keeps its scene colour until the first hit.
  if (fillImage) fillImage->SetFillAmount(1);
}

void PlayerHealth::TakeDamage(float amount) {
  if (AudioManager::Instance) {
    AudioManager::Instance->PlayImpactSounds();
    AudioManager::Instance->PlayImpactSounds();
  }
  currentHealth -= amount;
  float ratio = startingHealth != 0 ? currentHealth / startingHealth : 0.0f;
  if (fillImage) fillImage->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
  FillColor(ratio);
  if (currentHealth <= 0 && !isDead) {
    isDead = true;
    GameOver();
  }
}

void PlayerHealth::FillColor(float ratio) {
  // Two colours and no blend: between 0.4 and 0.6 inclusive the bar keeps the
  // colour it had.
  if (!fillImage) return;
  if (ratio > 0.6f)
    fillImage->color = fullColor;
  else if (ratio < 0.4f)
    fillImage->color = endColor;
}

void PlayerHealth::GameOver() {
  if (InGameUIManager::Instance) InGameUIManager::Instance->LevelFailed();
}

void PlayerHealth::OnCollisionEnter(const Collision& collision) {
  // An enemy shell ends where it meets the player. Not at once: the same contact is
  // still to be reported to the shell itself (its DamagingProjectile does the
  // damage), and a shell switched off now would never hear of it. Delayed calls
  // run after the physics of this frame.
  if (!collision.gameObject || !collision.gameObject->CompareTag("TankProjectile")) return;
  // The call holds only `this` (small enough to be kept without a heap block); the
  // shell waits in the list, and the calls run in the order they were made.
  shellsToEnd.push_back(collision.gameObject);
  Invoke([this] { EndOldestShell(); }, 0);
}

void PlayerHealth::EndOldestShell() {
  if (shellsToEnd.empty()) return;
  Ref<SceneObject> shell = shellsToEnd.front();
  shellsToEnd.erase(shellsToEnd.begin());
  if (shell) shell->SetActive(false);
}

}  // namespace sc
