/*
 * Loads scene 2 on the first collision with the player.
 */
#include "game/missions/driving/DemoTemp.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"

namespace sc {

void DemoTemp::OnCollisionEnter(const Collision& collision) {
  if (reloading_ || !collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  // The load is asynchronous, so more contacts can arrive before this scene is replaced.
  reloading_ = true;
  SceneManager::LoadSceneAsync(2);
}

}  // namespace sc
