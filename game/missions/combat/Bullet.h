#pragma once
// Straight-line mover of a projectile, on a child of it: the parent moves
// bulletSpeed metres along its own forward axis after every frame (per frame, not
// scaled by frame time) and obj is removed destroyInterval seconds after the start
// (given back to the EffectPool when it came from there: each time the projectile
// is switched on again, its time starts again).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class Bullet : public Behaviour {
 public:
  float bulletSpeed = 10;     // metres per frame
  float destroyInterval = 4;  // seconds
  Ref<SceneObject> obj;       // the object to remove (the projectile's root)

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool started_ = false;
};

}  // namespace sc
