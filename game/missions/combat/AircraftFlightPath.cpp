#include "game/missions/combat/AircraftFlightPath.h"

#include <cmath>

#include "engine/core/Time.h"

namespace sc {

void AircraftFlightPath::Update() {
  const float dt = Time::deltaTime();
  if (radius > 0) angle += (clockwise ? 1 : -1) * speed / radius * math::Rad2Deg * dt;
  Place();
  if (aircraft) {
    Transform& t = aircraft->transform();
    t.SetLocalRotation(math::RotateTowards(t.localRotation(), Quat{1, 0, 0, 0}, turnBackSpeed * dt));
  }
}

void AircraftFlightPath::Place() {
  const float a = angle * math::Deg2Rad;
  const Vec3 p = center + Vec3(std::sin(a), 0, std::cos(a)) * radius;
  // The tangent of the circle in the flying direction (clockwise seen from above
  // runs from north to east).
  const Vec3 dir = Vec3(std::cos(a), 0, -std::sin(a)) * (clockwise ? 1.0f : -1.0f);
  transform().SetPositionAndRotation(p, math::LookRotation(dir) * math::Euler(0, 0, clockwise ? -bank : bank));
}

}  // namespace sc
