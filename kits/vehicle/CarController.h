#pragma once
// The player's (or an opponent's) wheeled vehicle: four ray-cast wheels with
// suspension under a Rigidbody, throttle, brake, steering and handbrake.
//
// Each frame the inputs come from the keyboard and game pad ("Vertical",
// "Horizontal", Space for the handbrake) plus the phone's control scheme
// (VehicleSceneManager::mobileControlMode): 0 the "Gas", "Brake", "Left", "Right"
// buttons, 1 tilt, 2 the on-screen wheel ("SteeringWheel" axis), 3 a stick feeding
// the axes. With `externalInput` something else (the AI) sets the inputs.
// A killed engine gives no drive; with no throttle a slow car holds its brakes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastVehicle.h"
#include "kits/vehicle/VehiclePreset.h"

namespace sc {

class Rigidbody;
class AudioSource;

class CarController : public Behaviour {
 public:
  CarController();
  ~CarController() override;

  // Wheel objects (below this object). Unset ones are looked up by the names
  // "WheelFL", "WheelFR", "WheelRL", "WheelRR" when the car starts; each one's
  // position then is where its hub hangs with the suspension fully out.
  Transform* frontLeftWheel = nullptr;
  Transform* frontRightWheel = nullptr;
  Transform* rearLeftWheel = nullptr;
  Transform* rearRightWheel = nullptr;

  float maxSpeed = 110;        // km/h
  float maxReverseSpeed = 30;  // km/h
  float engineTorque = 3000;   // N m at the wheels
  float brakeTorque = 6000;    // N m at the wheels
  float handbrakeTorque = 5000;
  float maxSteerAngle = 32;       // degrees
  float highSpeedSteerAngle = 9;  // degrees at top speed
  float steerSpeed = 3.5f;        // steering travel per second (1 = centre to lock)
  // The player's assists (AI drivers, with externalInput, go without them):
  float centreSpeed = 5.0f;   // travel per second back towards the centre
  float cornerGrip = 8.0f;    // m/s^2 of sideways pull the lock is held to at speed
  float launchBoost = 1.6f;   // drive multiplier from a standstill...
  float launchSpeed = 35.0f;  // ...fading to 1 by this speed (km/h)
  float wheelRadius = 0.42f;
  float suspensionDistance = 0.25f;
  float suspensionSpring = 40;
  float suspensionDamper = 5;
  float grip = 2.4f;
  float rollInfluence = 0.04f;
  float antiRoll = 9000;
  float downforce = 3;
  float uprightAssist = 2500;
  Vec3 centerOfMass{0, 0.25f, 0};
  DriveType driveType = DriveType::AllWheel;
  float tiltSensitivity = 2.0f;  // full lock at half a g of sideways tilt
  // How the follow camera frames this vehicle (VehiclePreset).
  float cameraDistanceScale = 1;
  float cameraHeightScale = 1;
  Vec3 hoodCamera{0, 1.5f, 1.55f};

  // Inputs, refreshed every frame unless externalInput.
  bool externalInput = false;
  float throttleInput = 0;   // -1 reverse .. 1 full throttle
  float steerInput = 0;      // -1 left .. 1 right
  float brakeInput = 0;      // 0 .. 1
  float handbrakeInput = 0;  // 0 .. 1
  bool canControl = true;    // false: the player's inputs are ignored
  bool engineRunning = true;
  // A player car (one without an AI driver) makes itself the active player
  // vehicle when it is enabled.
  bool registerAsPlayerVehicle = true;

  // Looped while the engine runs; its pitch follows the revs (speed and throttle)
  // and its level the load, from the source's own volume down to 55 % at idle.
  Ref<AudioSource> engineSound;
  float minEnginePitch = 0.7f;
  float maxEnginePitch = 1.8f;

  void StartEngine();
  void KillEngine();
  Rigidbody* rigidbody() const;
  float speed() const;                       // km/h, any direction
  float forwardSpeed() const;                // km/h, negative backwards
  bool grounded() const;                     // any wheel on the ground
  float engineRevs() const { return rev_; }  // 0 idle .. 1 top, as the engine sounds
  RaycastVehicle* vehicle() const { return vehicle_.get(); }
  WheelState wheelState(int index) const;  // 0 FL, 1 FR, 2 RL, 3 RR

  void ApplyPreset(const VehiclePreset& preset);
  // Puts the car back on its wheels where it is, heading kept, `lift` metres up.
  void ResetUpright(float lift = 1.0f);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void BuildWheels();
  void ReadPlayerInput();
  void UpdateWheelVisuals();
  void UpdateEngineSound();
  float SteerRate(float target, float speedFactor) const;
  float SteerLimit(float kmh, float speedFactor) const;  // degrees
  float LaunchBoost(float kmh) const;

  Rigidbody* rb_ = nullptr;
  std::unique_ptr<RaycastVehicle> vehicle_;
  Transform* wheels_[4] = {nullptr, nullptr, nullptr, nullptr};
  Quat wheelRest_[4];        // each wheel's rotation relative to the car, at start
  float steer_ = 0;          // smoothed steering, -1..1
  float rev_ = 0;            // engine revs for the sound, 0 idle .. 1 top
  float wheelBase_ = 0;      // metres between the axles, measured when the wheels are built
  float engineVolume_ = -1;  // the engine source's own volume, read on first use
  bool warnedNoWheels_ = false;
};

}  // namespace sc
