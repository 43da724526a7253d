#pragma once
// Tuning sets for the game's wheeled vehicles: arcade handling that stays upright
// in ordinary turns (low centre of mass, stiff anti-roll bars, little roll from the
// tyres) and recovers from the odd bump with the reset button.
#include "engine/core/Math.h"

namespace sc {

enum class DriveType { FrontWheel, RearWheel, AllWheel };

struct VehiclePreset {
  float mass = 1500;           // kg
  float maxSpeed = 110;        // km/h
  float maxReverseSpeed = 30;  // km/h
  float engineTorque = 3000;   // N m at the wheels, shared by the driven wheels
  float brakeTorque = 6000;    // N m at the wheels, shared by all four
  float handbrakeTorque = 5000;
  float maxSteerAngle = 32;       // degrees when slow
  float highSpeedSteerAngle = 9;  // degrees at top speed
  float wheelRadius = 0.42f;
  float suspensionDistance = 0.25f;  // travel, metres
  float suspensionSpring = 40;       // per kg of chassis
  float suspensionDamper = 5;        // per kg of chassis
  float grip = 2.4f;
  float rollInfluence = 0.04f;
  float antiRoll = 9000;           // newtons per unit of travel difference
  float downforce = 3;             // newtons per (m/s) squared
  float uprightAssist = 2500;      // newton metres per radian of tilt
  Vec3 centerOfMass{0, 0.25f, 0};  // object space, metres: near the axles
  // The follow camera's framing of this vehicle: its distances and heights scaled
  // to the vehicle's size, and the hood view's point (object space): over the
  // front of the bonnet, past the jeep's hood star and the windscreen, so no
  // bodywork fills the picture.
  float cameraDistanceScale = 1;
  float cameraHeightScale = 1;
  Vec3 hoodCamera{0, 1.5f, 1.55f};
  DriveType driveType = DriveType::AllWheel;

  static VehiclePreset Jeep();
  static VehiclePreset Truck();
  // Race opponents: a jeep tuned to hold a line at race pace.
  static VehiclePreset AIRacer();
};

}  // namespace sc
