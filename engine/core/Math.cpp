/*
 * Converts between degrees, quaternions and matrices, and blends or steps numbers, vectors and
 * angles. Nothing is stored between calls; SmoothDamp keeps its progress in the caller's velocity.
 * The angle helpers build on each other: LerpAngle uses DeltaAngle, which wraps through Repeat.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace sc::math {

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis)); }

Quat Euler(const Vec3& d) { return AngleAxis(d.y, Up) * AngleAxis(d.x, Right) * AngleAxis(d.z, Forward); }

static float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Folds values just under a full turn to 0, so rounding noise such as -0.0001 doesn't come out
  // as 359.9999.
  if (a >= 359.9995f) a = 0;
  return a;
}

Vec3 ToEuler(const Quat& qIn) {
  Quat q = glm::normalize(qIn);
  // Rotation matrix of Ry * Rx * Rz; read pitch from m[2][1] (row 1, column 2).
  glm::mat3 m = glm::mat3_cast(q);
  float sinX = -m[2][1];
  // Rounding can push the sine slightly past 1, where asin returns NaN.
  sinX = Clamp(sinX, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::fabs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll folds into yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  float len = glm::length(forward);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  // With `up` parallel to `forward` the cross product vanishes, so another axis stands in: Forward
  // when looking nearly straight up or down, otherwise Up.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) > 0.9f ? Forward : Up, f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps acos in its domain.
  float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * Rad2Deg;
}

float Angle(const Vec3& a, const Vec3& b) {
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-9f || lb < 1e-9f) return 0;
  return std::acos(Clamp(glm::dot(a, b) / (la * lb), -1, 1)) * Rad2Deg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle < 1e-4f) return to;
  // The limit becomes a fraction of the whole turn: 90 degrees apart with a limit of 30 gives t =
  // 1/3.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
  Vec3 d = to - from;
  float len = glm::length(d);
  if (len <= maxDistance || len < 1e-9f) return to;
  return from + d / len * maxDistance;
}

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0, 1); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }
float MoveTowards(float from, float to, float maxDelta) {
  if (std::fabs(to - from) <= maxDelta) return to;
  return from + (to > from ? maxDelta : -maxDelta);
}
// floor rounds down for negatives too, so Repeat(-30, 360) gives 330.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0, length); }
float PingPong(float t, float length) {
  // One cycle is there and back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
  t = Repeat(t, length * 2);
  return length - std::fabs(t - length);
}
float DeltaAngle(float a, float b) {
  float d = Repeat(b - a, 360.0f);
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) for a critically damped spring, so a long step still decays without
  // blowing up.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True once the step has passed the target from either side; the result then lands on it with
  // zero velocity.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

Mat4 TRS(const Vec3& p, const Quat& r, const Vec3& s) {
  Mat4 m = glm::translate(Mat4(1.0f), p) * glm::mat4_cast(r);
  return glm::scale(m, s);
}

}  // namespace sc::math
