#pragma once
// Stand-in gun for the tank and anti-aircraft levels until the gunnery components
// replace it: the aim axes ("Mouse X", "Mouse Y", from the drag area) turn the
// turret and tilt the barrel, and each shot casts one ray from the muzzle that
// damages the stand-in target it hits. Fire() is bound to the fire buttons; the
// "Fire1" button fires too (held for the anti-aircraft gun, pressed for the tank).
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
  // The player's tank: the tank HUD starts with it (the tank's movement does this
  // once it exists).
  bool startsTankHud = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  // A stand-in tank at the firing point of a tank level goes into its gun view and
  // stays put (the tank gun and movement do this themselves through the level).
  void OnTriggerEnter(Collider& other) override;
  void Fire();
  // Held fire buttons (pointer down / up).
  void SetTrigger(bool down) { triggerHeld_ = down; }
  // The tank's gun view: the driving HUD gives way to the aim area and the gun HUD,
  // and the tank stops driving. `freeze` keeps it stopped after leaving the view
  // (the firing point of a tank level).
  void EnterGunView(bool freeze = false);
  void LeaveGunView();

  // The gun of the scene's player object, or null.
  static StandInGun* OfPlayer();

 private:
  float reload_ = 0;
  float yaw_ = 0, pitch_ = 0;
  bool triggerHeld_ = false;
  bool frozen_ = false;
};

}  // namespace sc
