#pragma once
// The vehicle kit's view of the scene: which car the player drives, the follow
// camera switch, and the on-screen control scheme (a global that outlives scenes).
namespace sc {

class CarController;

class VehicleSceneManager {
 public:
  // Control schemes of the phone build.
  static constexpr int TouchButtons = 0;   // gas, brake, left, right buttons
  static constexpr int Tilt = 1;           // steer by tilting the device
  static constexpr int SteeringWheel = 2;  // on-screen wheel
  static constexpr int Joystick = 3;       // on-screen stick feeding the axes

  // The player's car; it stays reported while its object is inactive and becomes
  // null when it is destroyed.
  static CarController* activePlayerVehicle();
  static void SetActivePlayerVehicle(CarController* car);

  // Next view of every follow camera (chase, far, top, hood).
  static void ChangeCamera();

  static int mobileControlMode();
  // Values outside 0..3 are refused (logged); the mode stays as it was.
  static void SetMobileControlMode(int mode);

  // One-hand driving: the player's car drives forward by itself unless braking.
  static bool autoAccelerate();
  static void SetAutoAccelerate(bool on);
};

}  // namespace sc
