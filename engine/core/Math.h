#pragma once
// World conventions: Y up, +Z forward, +X right (left-handed), metres, degrees in
// the public API. Euler angles apply Z, then X, then Y (roll, pitch, yaw), so a
// positive pitch tilts +Z forward downwards and a positive yaw turns it to the right.
// These helpers are the only place that converts between angles and rotations.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sc {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {
constexpr float Pi = 3.14159265358979f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

inline const Vec3 Forward{0, 0, 1};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Right{1, 0, 0};

Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
// Angles in 0..360, the inverse of Euler for the Z-X-Y order.
Vec3 ToEuler(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose +Z looks along `forward` with +Y as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
float Angle(const Quat& a, const Quat& b);  // degrees between two rotations
float Angle(const Vec3& a, const Vec3& b);  // degrees between two directions
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);
Quat Slerp(const Quat& a, const Quat& b, float t);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float from, float to, float maxDelta);
// Signed shortest difference b - a in degrees, in -180..180.
float DeltaAngle(float a, float b);
float LerpAngle(float a, float b, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
Mat4 TRS(const Vec3& p, const Quat& r, const Vec3& s);
}  // namespace math
}  // namespace sc
