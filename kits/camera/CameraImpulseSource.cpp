#include "kits/camera/CameraImpulseSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace sc {
namespace {
std::vector<CameraImpulse>& Impulses() {
  static std::vector<CameraImpulse> v;
  return v;
}
float& ShakeScale() {
  static float scale = 1;
  return scale;
}

// Drops impulses that are over, and any from before a clock reset (a new run or
// test starts its game time from zero again).
void Expire(float now) {
  auto& v = Impulses();
  v.erase(std::remove_if(v.begin(), v.end(),
                         [now](const CameraImpulse& i) { return now > i.startTime + i.duration || now < i.startTime; }),
          v.end());
}
}  // namespace

float CameraImpulseSource::shakeScale() { return ShakeScale(); }
void CameraImpulseSource::SetShakeScale(float scale) {
  ShakeScale() = std::isfinite(scale) ? std::clamp(scale, 0.0f, 1.0f) : 1.0f;
}

void CameraImpulseSource::GenerateImpulse(float force) { GenerateImpulse(defaultVelocity * force); }

void CameraImpulseSource::GenerateImpulse(const Vec3& velocity) {
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) return;
  float now = Time::time();
  Expire(now);
  CameraImpulse i;
  i.origin = transform().position();
  i.velocity = velocity * amplitudeGain;
  i.startTime = now;
  i.duration = std::max(0.01f, duration);
  i.frequency = 25 * std::max(0.0f, frequencyGain);
  i.radius = std::max(0.0f, impactRadius);
  // A machine gun fires every frame: keep the list bounded, the newest count most.
  auto& v = Impulses();
  if (v.size() >= 64) v.erase(v.begin());
  v.push_back(i);
}

Vec3 CameraImpulseSource::ShakeAt(const Vec3& position) {
  float now = Time::time();
  Expire(now);
  Vec3 sum{0, 0, 0};
  for (const auto& i : Impulses()) {
    float age = now - i.startTime;
    float fade = 1 - age / i.duration;
    fade *= fade;
    if (i.radius > 0) {
      float d = glm::length(position - i.origin);
      if (d >= i.radius) continue;
      fade *= 1 - d / i.radius;
    }
    // The first kick goes along the impulse's velocity, then the camera rings
    // back and forth about its rest pose; a sideways wobble keeps it from looking
    // like a piston.
    float phase = 2 * math::Pi * i.frequency * age;
    Vec3 along = i.velocity * std::cos(phase);
    Vec3 side = Vec3(i.velocity.y, -i.velocity.x, i.velocity.z) * 0.5f * std::sin(phase * 1.3f);
    sum += (along + side) * fade;
  }
  return sum * ShakeScale();  // the player's reduced-shake setting
}

int CameraImpulseSource::activeImpulses() {
  Expire(Time::time());
  return static_cast<int>(Impulses().size());
}

void CameraImpulseSource::ClearImpulses() { Impulses().clear(); }

}  // namespace sc
