#pragma once
// Stand-in gun for the anti-aircraft levels until the gun's own components
// replace it: the aim axes ("Mouse X", "Mouse Y", from the drag area) turn the
// turret and tilt the barrel, and each shot casts one ray from the muzzle that
// damages the stand-in target it hits. Fire() is bound to the fire button; the
// "Fire1" button fires too (held when holdToFire is set, else pressed).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace sc {

class StandInGun : public Behaviour {
 public:
  Ref<SceneObject> turret;  // turns about y
  Ref<SceneObject> barrel;  // tilts about x
  Ref<SceneObject> muzzle;  // ray origin, forward = firing direction
  Ref<Camera> viewCamera;   // the gun's own view (anti-aircraft), or null
  float reloadTime = 1.0f;  // seconds between shots
  float damage = 1;
  float range = 400;
  float aimSpeed = 40;                 // degrees per unit of aim axis
  float minPitch = -10, maxPitch = 8;  // barrel tilt, degrees (negative = up)
  bool holdToFire = false;             // fire continuously while the button is held
  bool registerAsPlayer = false;       // the gun is the level's player object

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fire();
  // Held fire buttons (pointer down / up).
  void SetTrigger(bool down) { triggerHeld_ = down; }

  // The gun of the scene's player object, or null.
  static StandInGun* OfPlayer();

 private:
  float reload_ = 0;
  float yaw_ = 0, pitch_ = 0;
  bool triggerHeld_ = false;
};

}  // namespace sc
