/*
 * Hands out tuning sets by value, each starting from the struct's defaults and overwriting only
 * what differs, so a changed default also reaches the fields a set leaves alone.
 */
#include "kits/vehicle/VehiclePreset.h"

namespace sc {

VehiclePreset VehiclePreset::Jeep() { return VehiclePreset{}; }

VehiclePreset VehiclePreset::Truck() {
  VehiclePreset p;
  p.mass = 4500;
  p.maxSpeed = 85;
  p.maxReverseSpeed = 20;
  p.engineTorque = 9000;
  p.brakeTorque = 20000;
  p.handbrakeTorque = 14000;
  p.maxSteerAngle = 28;
  p.highSpeedSteerAngle = 8;
  p.wheelRadius = 0.55f;
  p.suspensionDistance = 0.3f;
  // Counted per kg, so the lower figure is still the stiffer spring: 35 x 4500 = 157500 against
  // the jeep's 40 x 1500 = 60000.
  p.suspensionSpring = 35;
  p.suspensionDamper = 5;
  p.grip = 2.2f;
  p.rollInfluence = 0.03f;
  p.antiRoll = 30000;
  p.downforce = 8;
  p.uprightAssist = 9000;
  p.centerOfMass = {0, 0.35f, 0};
  p.driveType = DriveType::RearWheel;
  // Back and up far enough to see the road over the cargo box.
  p.cameraDistanceScale = 1.6f;
  p.cameraHeightScale = 2.0f;
  p.hoodCamera = {0, 2.1f, 3.0f};
  return p;
}

VehiclePreset VehiclePreset::AIRacer() {
  VehiclePreset p;
  p.maxSpeed = 105;
  p.engineTorque = 3000;
  p.grip = 2.6f;
  p.antiRoll = 11000;
  p.rollInfluence = 0.03f;
  return p;
}

}  // namespace sc
