/*
 * Throws a wreck once per appearance: Start handles the first, and on reuse OnEnable sets again_
 * for the next Update.
 */
#include "game/missions/combat/CrashIntoGround.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/audio/AudioManager.h"

namespace sc {

void CrashIntoGround::Start() {
  started_ = true;
  again_ = false;
  Crash();
}

void CrashIntoGround::OnEnable() {
  // False on the first enable, which comes before Start, so a new wreck isn't thrown twice.
  if (started_) again_ = true;
}

void CrashIntoGround::Update() {
  if (!again_) return;
  again_ = false;
  Crash();
}

void CrashIntoGround::Crash() {
  rb = GetComponent<Rigidbody>();
  if (rb) rb->AddForce({0, -downForce, 0}, ForceMode::Impulse);
  transform().Rotate(Vec3(Random::Range(-90.0f, 90.0f), 0, 0), Space::Self);
  // Turns about the already pitched local axis, so swapping the two rotations changes the pose.
  transform().Rotate(Vec3(0, Random::Range(-90.0f, 90.0f), 0), Space::Self);
}

void CrashIntoGround::OnDisable() {
  // Only a wreck that has fallen goes with a sound.
  if (started_ && AudioManager::Instance) AudioManager::Instance->PlaySfx("PlaneDown");
}

}  // namespace sc
