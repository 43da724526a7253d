#include "kits/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/input/TiltSteering.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/AICarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {
namespace {
constexpr const char* kWheelNames[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
constexpr float kMsToKmh = 3.6f;
// Below this speed a car with no throttle holds its brakes, so it does not creep.
constexpr float kHoldSpeed = 3.0f;  // km/h
// Speed at which a pressed brake/reverse turns into reversing.
constexpr float kReverseSwitch = 1.5f;  // km/h

Transform* FindWheel(Transform& root, const char* name) {
  if (Transform* t = root.Find(name)) return t;
  for (Transform* c : root.children())
    if (Transform* t = FindWheel(*c, name)) return t;
  return nullptr;
}
}  // namespace

CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::Awake() {
  rb_ = GetComponent<Rigidbody>();
  if (!rb_) {
    Log::Warning("car '{}' has no rigid body; adding one", object().name());
    rb_ = object().AddComponent<Rigidbody>();
    rb_->mass = 1500;
  }
  rb_->SetCenterOfMass(centerOfMass);
  rb_->drag = 0.05f;
  rb_->angularDrag = 0.5f;
}

void CarController::OnEnable() {
  if (registerAsPlayerVehicle && !GetComponent<AICarController>()) VehicleSceneManager::SetActivePlayerVehicle(this);
}

void CarController::Start() { BuildWheels(); }

void CarController::ApplyPreset(const VehiclePreset& p) {
  maxSpeed = p.maxSpeed;
  maxReverseSpeed = p.maxReverseSpeed;
  engineTorque = p.engineTorque;
  brakeTorque = p.brakeTorque;
  handbrakeTorque = p.handbrakeTorque;
  maxSteerAngle = p.maxSteerAngle;
  highSpeedSteerAngle = p.highSpeedSteerAngle;
  wheelRadius = p.wheelRadius;
  suspensionDistance = p.suspensionDistance;
  suspensionSpring = p.suspensionSpring;
  suspensionDamper = p.suspensionDamper;
  grip = p.grip;
  rollInfluence = p.rollInfluence;
  antiRoll = p.antiRoll;
  downforce = p.downforce;
  uprightAssist = p.uprightAssist;
  centerOfMass = p.centerOfMass;
  driveType = p.driveType;
  cameraDistanceScale = p.cameraDistanceScale;
  cameraHeightScale = p.cameraHeightScale;
  hoodCamera = p.hoodCamera;
  if (Rigidbody* rb = rb_ ? rb_ : GetComponent<Rigidbody>()) {
    rb->mass = p.mass;
    rb->SetCenterOfMass(p.centerOfMass);
  }
  if (vehicle_) BuildWheels();
}

void CarController::BuildWheels() {
  Transform* given[4] = {frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel};
  Transform& root = transform();
  for (int i = 0; i < 4; ++i) {
    wheels_[i] =
        given[i] && given[i]->IsChildOf(root) && given[i] != &root ? given[i] : FindWheel(root, kWheelNames[i]);
    if (!wheels_[i]) {
      if (!warnedNoWheels_)
        Log::Warning("car '{}' is missing wheel {}; it cannot drive", object().name(), kWheelNames[i]);
      warnedNoWheels_ = true;
      vehicle_.reset();
      return;
    }
  }
  if (!rb_) return;
  rb_->SetCenterOfMass(centerOfMass);
  vehicle_ = std::make_unique<RaycastVehicle>(*rb_);
  Quat inv = glm::inverse(root.rotation());
  float restZ[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    Transform& w = *wheels_[i];
    WheelSettings s;
    Vec3 rest = inv * (w.position() - root.position());
    s.connectionPoint = rest + Vec3(0, suspensionDistance, 0);
    s.radius = wheelRadius;
    s.suspensionRestLength = suspensionDistance;
    s.maxSuspensionTravel = suspensionDistance;
    s.suspensionStiffness = suspensionSpring;
    // Bullet's damping is per unit of mass, like the spring.
    s.dampingCompression = suspensionDamper * 0.8f;
    s.dampingRelaxation = suspensionDamper;
    s.frictionSlip = grip;
    s.rollInfluence = rollInfluence;
    s.maxSuspensionForce = std::max(rb_->mass, 1.0f) * 9.81f * 4;
    s.front = i < 2;
    vehicle_->AddWheel(s);
    restZ[i] = rest.z;
    wheelRest_[i] = inv * w.rotation();
  }
  wheelBase_ = std::fabs(0.5f * (restZ[0] + restZ[1]) - 0.5f * (restZ[2] + restZ[3]));
}

Rigidbody* CarController::rigidbody() const { return rb_ ? rb_ : GetComponent<Rigidbody>(); }

float CarController::speed() const {
  Rigidbody* rb = rigidbody();
  return rb ? glm::length(rb->velocity()) * kMsToKmh : 0;
}

float CarController::forwardSpeed() const {
  Rigidbody* rb = rigidbody();
  return rb ? glm::dot(rb->velocity(), transform().forward()) * kMsToKmh : 0;
}

bool CarController::grounded() const {
  if (!vehicle_) return false;
  for (int i = 0; i < vehicle_->wheelCount(); ++i)
    if (vehicle_->wheel(i).grounded) return true;
  return false;
}

WheelState CarController::wheelState(int index) const { return vehicle_ ? vehicle_->wheel(index) : WheelState{}; }

void CarController::StartEngine() { engineRunning = true; }

void CarController::KillEngine() { engineRunning = false; }

void CarController::ResetUpright(float lift) {
  Transform& t = transform();
  float yaw = t.eulerAngles().y;
  t.SetPositionAndRotation(t.position() + Vec3(0, lift, 0), math::Euler(0, yaw, 0));
  if (Rigidbody* rb = rigidbody()) {
    rb->SetVelocity(Vec3(0));
    rb->SetAngularVelocity(Vec3(0));
  }
  if (vehicle_) vehicle_->ResetWheels();
}

void CarController::ReadPlayerInput() {
  if (!canControl) {
    throttleInput = steerInput = brakeInput = handbrakeInput = 0;
    return;
  }
  float drive = Input::GetAxis("Vertical");
  float steer = Input::GetAxis("Horizontal");
  drive += (Input::GetButton("Gas") ? 1.0f : 0.0f) - (Input::GetButton("Brake") ? 1.0f : 0.0f);
  switch (VehicleSceneManager::mobileControlMode()) {
    case VehicleSceneManager::TouchButtons:
      steer += (Input::GetButton("Right") ? 1.0f : 0.0f) - (Input::GetButton("Left") ? 1.0f : 0.0f);
      break;
    case VehicleSceneManager::Tilt:
      // While keys or a pad steer, the device's lean is not steering too.
      if (!(Input::hasAccelerometer() && InputDevices::handsOnDevice()))
        steer += TiltSteering::Steer(Input::acceleration().x, tiltSensitivity);  // the player's centre and zone
      break;
    case VehicleSceneManager::SteeringWheel:
      steer += Input::GetAxis("SteeringWheel");
      break;
    default:  // the joystick feeds "Horizontal" and "Vertical"
      break;
  }
  if (VehicleSceneManager::autoAccelerate() && drive >= 0) drive = 1;  // braking still brakes
  drive = std::clamp(drive, -1.0f, 1.0f);
  steerInput = std::clamp(steer, -1.0f, 1.0f);
  handbrakeInput = (Input::GetKey("Space") || Input::GetButton("Handbrake")) ? 1.0f : 0.0f;
  // One pedal axis: against the direction of travel it brakes, then reverses.
  float fwd = forwardSpeed();
  throttleInput = 0;
  brakeInput = 0;
  if (drive > 0) {
    if (fwd < -kReverseSwitch)
      brakeInput = drive;
    else
      throttleInput = drive;
  } else if (drive < 0) {
    if (fwd > kReverseSwitch)
      brakeInput = -drive;
    else
      throttleInput = drive;
  }
}

void CarController::Update() {
  if (!externalInput) ReadPlayerInput();
  UpdateEngineSound();
}

void CarController::FixedUpdate() {
  if (!vehicle_ || !rb_ || rb_->isKinematic()) return;
  const float dt = Time::fixedDeltaTime();
  const float kmh = forwardSpeed();

  const float speedFactor = std::clamp(std::fabs(kmh) / std::max(maxSpeed, 1.0f), 0.0f, 1.0f);
  float target = std::clamp(std::isfinite(steerInput) ? steerInput : 0.0f, -1.0f, 1.0f);
  steer_ = math::MoveTowards(steer_, target, SteerRate(target, speedFactor) * dt);

  float throttle = engineRunning ? std::clamp(std::isfinite(throttleInput) ? throttleInput : 0.0f, -1.0f, 1.0f) : 0.0f;
  float brake = std::clamp(std::isfinite(brakeInput) ? brakeInput : 0.0f, 0.0f, 1.0f);
  float handbrake = std::clamp(std::isfinite(handbrakeInput) ? handbrakeInput : 0.0f, 0.0f, 1.0f);
  // Ease off towards the top speed instead of hitting a wall.
  if (throttle > 0) throttle *= std::clamp((maxSpeed - kmh) / 8.0f, 0.0f, 1.0f);
  if (throttle < 0) throttle *= std::clamp((maxReverseSpeed + kmh) / 4.0f, 0.0f, 1.0f);

  const float radius = std::max(wheelRadius, 0.05f);
  const bool frontDriven = driveType != DriveType::RearWheel;
  const bool rearDriven = driveType != DriveType::FrontWheel;
  const int driven = (frontDriven ? 2 : 0) + (rearDriven ? 2 : 0);
  const float drivePerWheel = throttle * LaunchBoost(kmh) * engineTorque / radius / static_cast<float>(driven);
  float brakePerWheel = brake * brakeTorque / radius / 4;
  // Standing still with nothing pressed: hold, so a killed engine leaves the car put.
  if (std::fabs(throttle) < 0.05f && brake < 0.05f && std::fabs(kmh) < kHoldSpeed)
    brakePerWheel = brakeTorque / radius / 4;
  // Rolling resistance when coasting.
  if (std::fabs(throttle) < 0.05f && brakePerWheel == 0) brakePerWheel = 0.02f * brakeTorque / radius / 4;

  const float steerAngle = steer_ * SteerLimit(kmh, speedFactor);
  for (int i = 0; i < 4; ++i) {
    bool front = i < 2;
    bool isDriven = front ? frontDriven : rearDriven;
    float drive = isDriven ? drivePerWheel : 0;
    float b = brakePerWheel;
    if (!front && handbrake > 0) {
      b = std::max(b, handbrake * handbrakeTorque / radius / 2);
      drive = 0;
    }
    // Bullet ignores the brake of a wheel that has engine force.
    if (b > 0 && brake > 0) drive = 0;
    vehicle_->SetEngineForce(i, drive);
    vehicle_->SetBrake(i, drive != 0 ? 0 : b);
    vehicle_->SetSteering(i, front ? steerAngle : 0);
    vehicle_->SetGripScale(i, !front && handbrake > 0 ? 0.6f : 1.0f);
  }
  vehicle_->Simulate(dt);

  // Anti-roll bars: the more compressed side of an axle lifts the other.
  Transform& t = transform();
  const Vec3 up = t.up();
  for (int axle = 0; axle < 2; ++axle) {
    WheelState l = vehicle_->wheel(axle * 2), r = vehicle_->wheel(axle * 2 + 1);
    float force = (l.compression - r.compression) * antiRoll;
    if (l.grounded) rb_->AddForceAtPosition(up * force, l.position);
    if (r.grounded) rb_->AddForceAtPosition(-up * force, r.position);
  }
  Vec3 v = rb_->velocity();
  if (grounded()) {
    rb_->AddForce(-up * (downforce * glm::dot(v, v)));
    // A gentle hand against leaning in turns (arcade handling). A car already on
    // its side is left to the reset button.
    if (up.y > 0.7f) rb_->AddTorque(glm::cross(up, math::Up) * uprightAssist);
  }
}

// The player's car is tuned for thumbs and keys, which steer all or nothing: the
// wheel travels to lock more slowly the faster the car goes and comes back to the
// centre quickly on its own, and at speed the lock is held to what the tyres can
// turn without sliding, so a tap nudges the car instead of throwing it off the
// road. AI drivers steer finely on their own and keep the plain behaviour.
float CarController::SteerRate(float target, float speedFactor) const {
  if (externalInput) return steerSpeed;
  const bool returning = std::fabs(target) < std::fabs(steer_) || target * steer_ < 0;
  if (returning) return centreSpeed;
  return steerSpeed * math::Lerp(1.0f, 0.45f, speedFactor);
}

float CarController::SteerLimit(float kmh, float speedFactor) const {
  const float plain = math::Lerp(maxSteerAngle, highSpeedSteerAngle, speedFactor);
  if (externalInput || wheelBase_ <= 0) return plain;
  const float v = std::fabs(kmh) / kMsToKmh;
  if (v < 1) return plain;
  // Turning at lock angle d: lateral acceleration v^2 tan(d) / wheel base.
  const float grip = std::atan(cornerGrip * wheelBase_ / (v * v)) * 57.29578f;
  return std::clamp(grip, std::min(plain, highSpeedSteerAngle * 0.6f), plain);
}

float CarController::LaunchBoost(float kmh) const {
  if (externalInput) return 1;
  // Extra pull off the line, gone by launchSpeed, so a start feels eager while
  // the top speed and the cruise stay the preset's.
  const float t = std::clamp(std::fabs(kmh) / std::max(launchSpeed, 1.0f), 0.0f, 1.0f);
  return math::Lerp(launchBoost, 1.0f, t);
}

void CarController::LateUpdate() { UpdateWheelVisuals(); }

void CarController::UpdateWheelVisuals() {
  if (!vehicle_) return;
  Quat chassis = transform().rotation();
  for (int i = 0; i < 4; ++i) {
    if (!wheels_[i]) continue;
    WheelState s = vehicle_->wheel(i);
    Quat spin = math::AngleAxis(s.steerDegrees, math::Up) * math::AngleAxis(s.spinDegrees, math::Right);
    wheels_[i]->SetPositionAndRotation(s.position, chassis * spin * wheelRest_[i]);
  }
}

void CarController::UpdateEngineSound() {
  if (!engineSound) return;
  if (!engineRunning || !engineSound->isActiveAndEnabled()) {
    if (engineSound->isPlaying()) engineSound->Stop();
    rev_ = 0;
    return;
  }
  if (engineVolume_ < 0) engineVolume_ = engineSound->volume;
  // Revs: mostly road speed (the gearbox keeps the engine in its band), plus the
  // pedal: a pressed throttle at a standstill revs up before the car moves, and
  // lifting off drops the note at once. The note moves quickly up, slower down.
  const float speedPart = std::clamp(speed() / std::max(maxSpeed, 1.0f), 0.0f, 1.0f);
  const float pedal = std::clamp(std::fabs(std::isfinite(throttleInput) ? throttleInput : 0.0f), 0.0f, 1.0f);
  const float target = std::clamp(0.7f * speedPart + 0.35f * pedal, 0.0f, 1.0f);
  const float dt = Time::deltaTime();
  const float rate = target > rev_ ? 2.5f : 1.2f;  // revs per second
  rev_ = math::MoveTowards(rev_, target, rate * dt);
  engineSound->pitch = math::Lerp(minEnginePitch, maxEnginePitch, rev_);
  // Louder under load: idle at 55 % of the source's level, full throttle at 100 %.
  engineSound->volume = engineVolume_ * math::Lerp(0.55f, 1.0f, std::max(pedal, 0.5f * rev_));
  if (!engineSound->isPlaying()) {
    engineSound->loop = true;
    engineSound->Play();
  }
}

}  // namespace sc
