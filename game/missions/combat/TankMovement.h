#pragma once
// Drives the player's tank in the tank levels straight through its rigid body from
// two analog inputs that add up: the "Horizontal" / "Vertical" axes and the
// interface's on-screen joystick. It swaps the engine loop between idle and moving,
// scrolls the track texture while the tank drives, feeds the idle time behind the
// tank hints, and shows the zoom camera. While `isZoomed` is set (the zoom camera,
// the firing point, a stop volume) the tank neither moves nor turns.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace sc {

class FloatingJoystick;

class TankMovement : public Behaviour {
 public:
  float moveSpeed = 12;  // units per second at full stick
  float turnSpeed = 60;  // degrees per second at full stick
  Ref<AudioSource> engineAudio;
  ClipRef engineIdleClip;
  ClipRef engineMovingClip;
  float pitchRange = 0;  // half-width of the random pitch band; set at start
  Ref<Rigidbody> rb;
  Ref<FloatingJoystick> floatingJoystick;
  float turnMovementValue = 0;
  float MovementValue = 0;
  bool isZoomed = false;
  bool isMoving = false;  // set by the first physics step that moved the tank
  Ref<Camera> zoomCam;
  MaterialRef trackMaterial;
  float x = 0;  // base texture offset of the track scroll

  // The engine's pitch never leaves this band, however the random draws add up.
  static constexpr float kMinPitch = 0.5f;
  static constexpr float kMaxPitch = 2.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void Zoom();
  void UnZoom();

 private:
  void EngineAudio();
};

}  // namespace sc
