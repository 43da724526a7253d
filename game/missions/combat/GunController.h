#pragma once
// Turns a gun from the aim drag area ("Mouse X", "Mouse Y") with the player's aim
// sensitivity. The tank gun and the anti-aircraft gun share it; each mode has its
// own upward pitch limit. Pitch is in degrees and positive tilts the gun down;
// the downward bound is fixed at 2.5 degrees, the upward one is -XlookLimit.
//
// The gun's world yaw is the accumulated drag alone: it does not follow the
// heading of the vehicle it sits on (the tank is frozen whenever the gun runs).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

class GunController : public Behaviour {
 public:
  // Handed in by the in-game interface when the level starts; not read here.
  Ref<Slider> sensitivitySlider;
  Ref<Text> sensitivityValue;
  float mouseSensitivity = 0;   // degrees per unit of drag axis per second
  Ref<SceneObject> playerBody;  // the part that turns (turret and barrel)
  // Local positions of this object at pitch 0 and at pitch 90; only y is used.
  Vec3 defaultGunPosition{0, 0, 0};
  Vec3 maxGunPosition{0, 0, 0};
  float XlookLimit = 0;  // upward limit in force, chosen when the gun starts
  float tankXlimit = -1.5f;
  float aaXlimit = 4;
  float xRotation = 0;  // pitch, degrees
  float yRotation = 0;  // yaw, degrees

  // The downward pitch bound of every gun.
  static constexpr float kMaxDownPitch = 2.5f;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace sc
