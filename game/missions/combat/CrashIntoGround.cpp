#include "game/missions/combat/CrashIntoGround.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/audio/AudioManager.h"

namespace sc {

void CrashIntoGround::Start() {
  rb = GetComponent<Rigidbody>();
  if (rb) rb->AddForce({0, -downForce, 0}, ForceMode::Impulse);
  transform().Rotate(Vec3(Random::Range(-90.0f, 90.0f), 0, 0), Space::Self);
  transform().Rotate(Vec3(0, Random::Range(-90.0f, 90.0f), 0), Space::Self);
}

void CrashIntoGround::OnDestroy() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("PlaneDown");
}

}  // namespace sc
