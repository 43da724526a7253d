#pragma once
// The anti-aircraft gun. While the trigger is held (the fire button, "Fire1", or
// auto-shoot resting on an enemy) it fires in every frame: heat spent, two tracers
// from the shared pool, both muzzle flashes, a camera shake and one hit ray.
//
// Heat: gunTemp is a budget, 8 for a cold gun, spent per firing frame and won back
// at 1 per second. Below 0 the gun overheats: the trigger is released and the fire
// button locked until gunTemp climbs back above 6. Spending is per frame and
// cooling per second, so the time to overheat depends on the frame rate: about
// 8 / (bulletTimerCost * fps - 1) seconds of continuous fire.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"

namespace sc {

class VirtualCamera;
class CameraImpulseSource;

class ArtilleryShoot : public Behaviour {
 public:
  Ref<Slider> FOVslider;  // zoom: a vertical field of view in degrees
  Ref<Camera> skyCam;
  Ref<Button> artilleryShootButton;  // interactable and its ArtilleryButtonPressed follow the heat
  Ref<SceneObject> shootPoint;       // origin and forward axis of both rays
  Ref<AudioSource> bulletSource;     // firing sound, fetched from this object at start
  bool stopShooting = true;          // true while the trigger is released
  float bulletTimerCost = 0.1f;      // heat spent per firing frame
  float gunTemp = 8;                 // heat budget: 8 cold, below 0 overheated
  float rayDistance = 800;
  Ref<Image> heatImage;  // filled heat bar
  Ref<VirtualCamera> shootingCamera;
  Ref<CameraImpulseSource> impulseSource;
  Ref<ParticleSystem> shootParticle1;  // muzzle flashes; also the tracers' spawn poses
  Ref<ParticleSystem> shootParticle2;
  bool isAutoShoot = false;
  RaycastHit hit;  // last hit of either ray; only read in the call that cast it

  static constexpr float kColdTemp = 8;
  static constexpr float kUnlockTemp = 6;    // the locked button comes back above this
  static constexpr float kLongFrame = 0.4f;  // frames this long spend heat without firing

  void Awake() override;
  void Start() override;
  void Update() override;
  void Shoot();
  void Fire(const std::string& enemyTag);
  void AutoShootRay(const std::string& enemyTag);
  void OnAutoShootButton();
  void SetFOV();
  void FovSlider(float value);
  void ShakeCamera();

 private:
  bool CastRay();
  bool ButtonInteractable() const;
  void SetButtonUsable(bool usable);
  void Mute(bool mute);
  void LaunchTracer(ParticleSystem* from);
};

}  // namespace sc
