/*
 * Speed is divided by the radius to get an angular rate, so the pace along the circle is the same
 * for any radius; Place then derives position and banked heading from the angle alone.
 */
#include "game/missions/combat/StandInFlightPath.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace sc {

void StandInFlightPath::Update() {
  if (radius <= 0) return;
  // With speed 35 and radius 150 this is about 13.4 degrees per second.
  float degPerSecond = speed / radius * math::Rad2Deg;
  angle += (clockwise ? 1 : -1) * degPerSecond * Time::deltaTime();
  Place();
}

void StandInFlightPath::Place() {
  float a = angle * math::Deg2Rad;
  Vec3 p = center + Vec3(std::sin(a), 0, std::cos(a)) * radius;
  // Tangent of the circle in the flying direction.
  Vec3 dir = Vec3(std::cos(a), 0, -std::sin(a)) * (clockwise ? 1.0f : -1.0f);
  transform().SetPositionAndRotation(p, math::LookRotation(dir) * math::Euler(0, 0, clockwise ? 20.0f : -20.0f));
}

}  // namespace sc
