#pragma once
// Follow camera for the active player vehicle (or a set target), on the camera's
// object. ChangeCamera cycles Chase -> Far -> Top -> Hood -> Chase. The camera eases
// after the car; it snaps when the car it follows changes. Distances and heights
// are for a jeep; each car scales them to its size (a truck sits further back and
// higher, so the road shows over its cargo).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sc {

class CarController;

enum class VehicleCameraMode { Chase, Far, Top, Hood };

class VehicleCamera : public Behaviour {
 public:
  VehicleCameraMode mode = VehicleCameraMode::Chase;
  Ref<CarController> target;  // empty: the active player vehicle
  float chaseDistance = 7.5f;
  float chaseHeight = 2.8f;
  float farDistance = 15;
  float farHeight = 6;
  float topHeight = 30;
  Vec3 hoodOffset{0, 0, 0};  // added to the car's own hood point (CarController::hoodCamera)
  float lookHeight = 1.0f;
  float smoothTime = 0.12f;  // seconds to close most of the gap
  bool includeHood = true;

  void ChangeCamera();
  // Jump straight to the view (after a teleport or a scene start).
  void Snap();
  CarController* following() const;

  void LateUpdate() override;

 private:
  bool Desired(Vec3& position, Quat& rotation) const;
  const CarController* last_ = nullptr;
  bool snapped_ = false;
};

}  // namespace sc
