// The pilot on the anti-aircraft gun, as a player mans it: drag the aim to the
// aircraft nearest the line of fire, hold the fire button while the crosshair is
// on it, and watch the heat bar: a burst ends before the barrels run out of heat
// budget (an overheat locks the button for about 6 s), and the next one waits
// until the bar has recovered.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace sc::app {
namespace {

// The names the interface and the level builder give what the pilot watches
// (content/scenes/InGameCanvasHud.cpp, content/levels/AALevel.cpp).
constexpr const char* kGunControls = "Canvas/AAHUD/AAControls";
constexpr const char* kFire = "Canvas/AAHUD/AAControls/FireButton";
constexpr const char* kHeatBar = "Canvas/AAHUD/AAPanel/HeatBar/Fill";
constexpr const char* kOverheat = "Canvas/OverHeatWarning";
constexpr const char* kShootPoint = "ShootPoint";

// A burst stops at this much heat budget left on the bar (1 = cold) and the next
// starts once it is back to kResume: never down to the lock, never long idle.
constexpr float kReleaseAt = 0.12f;
constexpr float kResumeAt = 0.45f;

const Transform* Below(const Transform& t, const std::string& name) {
  for (Transform* ch : t.children()) {
    if (ch->object().name() == name) return ch;
    if (const Transform* deeper = Below(*ch, name)) return deeper;
  }
  return nullptr;
}

// The line of fire: the gun's shoot point under the crosshair, else the camera.
const Transform* LineOfFire() {
  if (SceneObject* player = Engine::FindWithTag("Player"))
    if (const Transform* p = Below(player->transform(), kShootPoint)) return p;
  Camera* cam = Camera::main();
  return cam ? &cam->transform() : nullptr;
}

// Heat budget left as the bar shows it; a gun without a bar reads cold.
float HeatLeft() {
  SceneObject* bar = Engine::Find(kHeatBar);
  auto* img = bar ? bar->GetComponent<Image>() : nullptr;
  return img ? img->fillAmount() : 1.0f;
}

struct Sighting {
  float yaw = 0, pitch = 0;  // degrees off the line of fire
  float tolerance = 0;       // degrees: inside this the rounds hit it
};

Sighting Sight(const Transform& gun, SceneObject& target) {
  Vec3 point = target.transform().position();
  float radius = 1.5f;
  if (auto* c = target.GetComponentInChildren<Collider>()) {
    Bounds b = c->bounds();
    point = b.center;
    radius = math::Clamp(std::min({b.extents.x, b.extents.y, b.extents.z}), 0.5f, 5.0f);
  }
  Vec3 to = point - gun.position();
  Vec3 local = glm::inverse(gun.rotation()) * to;
  Sighting s;
  s.yaw = std::atan2(local.x, local.z) * math::Rad2Deg;
  s.pitch = std::atan2(local.y, std::hypot(local.x, local.z)) * math::Rad2Deg;
  float distance = std::max(glm::length(to), 1.0f);
  s.tolerance = math::Clamp(std::atan2(radius * 0.7f, distance) * math::Rad2Deg, 0.25f, 3.0f);
  return s;
}

// The aircraft the gun turns to fastest: least off the line of fire.
SceneObject* ClosestToSight(const Transform& gun, std::vector<SceneObject*>& enemies) {
  SceneObject* best = nullptr;
  float bestOff = std::numeric_limits<float>::max();
  Engine::FindGameObjectsWithTag("Enemy", enemies);
  for (SceneObject* e : enemies) {
    Sighting s = Sight(gun, *e);
    float off = std::hypot(s.yaw, s.pitch);
    if (off < bestOff) {
      bestOff = off;
      best = e;
    }
  }
  return best;
}

}  // namespace

bool Autopilot::ManTheAAGun() {
  if (!Engine::Find(kGunControls)) return false;
  Enter("anti-aircraft gun");
  aiming_ = true;
  hands_.Drive(0, 0);
  SceneObject* fire = Engine::Find(kFire);
  auto release = [&] {
    if (fire) hands_.Lift(fire);
    hands_.SetFire(false);
  };

  const Transform* gun = LineOfFire();
  if (!gun) {
    release();
    return true;
  }
  // Stay on the aircraft being worked on while it flies; a new one only when it
  // is down.
  SceneObject* target = aimedAt_ && aimedAt_->activeInHierarchy() ? aimedAt_.get() : nullptr;
  if (!target) target = ClosestToSight(*gun, enemies_);
  if (!target) {
    release();
    return true;
  }
  if (target != aimedAt_) {
    aimedAt_ = target;
    yaw_.NewTarget();
    pitch_.NewTarget();
  }
  Sighting s = Sight(*gun, *target);
  hands_.Aim(yaw_.Command(s.yaw), pitch_.Command(s.pitch));
  bool onTarget = std::fabs(s.yaw) < s.tolerance && std::fabs(s.pitch) < s.tolerance;

  float heat = HeatLeft();
  if (heat <= kReleaseAt) letCool_ = true;
  if (letCool_ && heat >= kResumeAt) letCool_ = false;
  bool usable = fire && AutopilotHands::Reachable(fire) && !Engine::Find(kOverheat);
  if (onTarget && usable && !letCool_)
    hands_.Hold(fire);
  else
    release();
  return true;
}

}  // namespace sc::app
