#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "app/AutopilotTank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/TankShootActivator.h"

namespace sc::app {
namespace {

// What the pilot looks for on screen: the names the scene builders give the
// controls (content/scenes/InGameCanvas*.cpp, AdsSetup.cpp), part of the game's
// stable interface.
namespace on_screen {
constexpr const char* kAdCard = "AdsController/AdCard";
constexpr const char* kAdCardClose = "AdsController/AdCard/CloseButton";
constexpr const char* kRewardedCard = "AdsController/RewardedAdCard";
constexpr const char* kRewardedClose = "AdsController/RewardedAdCard/CloseButton";
constexpr const char* kClearPanel = "Canvas/ClearPanel";
constexpr const char* kClearNext = "Canvas/ClearPanel/NextButton";
constexpr const char* kClearMenu = "Canvas/ClearPanel/MainMenuButton";
constexpr const char* kFailPanel = "Canvas/FailPanel";
constexpr const char* kFailRetry = "Canvas/FailPanel/RestartButton";
constexpr const char* kPausePanel = "Canvas/PausePanel";
constexpr const char* kUnlockPanel = "SpecialUnlockCanvas/Panel";
constexpr const char* kUnlockContinue = "SpecialUnlockCanvas/Panel/ContinueButton";
constexpr const char* kCountdown = "Canvas/DrivingHUD/CountdownBG";
constexpr const char* kReset = "Canvas/DrivingHUD/ResetButton";
constexpr const char* kVehicleControls = "Canvas/DrivingHUD/VehicleControls";
constexpr const char* kTankDriveView = "Canvas/TankHUD/TankPanel";
constexpr const char* kTankGunView = "Canvas/TankHUD/TankShootPanel";
constexpr const char* kTankFire = "Canvas/TankHUD/TankShootPanel/FireButton";
}  // namespace on_screen

constexpr const char* kGameplayScene = "Gameplay";

SceneObject* Shown(const char* path) { return Engine::Find(path); }

bool Built(const char* path) { return SceneManager::GetActiveScene().Find(path, true) != nullptr; }

// The game has taken the wheel: the interface has driving controls but shows none
// of them (the delivery finish hides them as it stops the car).
bool ControlsTakenAway() {
  using namespace on_screen;
  bool any = Built(kVehicleControls) || Built(kTankDriveView);
  return any && !Shown(kVehicleControls) && !Shown(kTankDriveView);
}

float Now() { return Time::realtimeSinceStartup(); }

// The waypoints of a level in driving order: the children of its "Route". A tank
// level without a route drives straight for its firing point.
std::vector<Vec3> RouteOf(SceneObject& level) {
  std::vector<Vec3> points;
  if (SceneObject* route = level.FindChild("Route")) {
    for (Transform* wp : route->transform().children())
      if (wp->object().IsAlive()) points.push_back(wp->position());
    return points;
  }
  for (auto* point : level.GetComponentsInChildren<TankShootActivator>()) {
    points.push_back(point->transform().position());
    break;
  }
  return points;
}

// The first active object below `o` whose name starts with `prefix`, depth first.
SceneObject* FindBelow(SceneObject& o, const std::string& prefix) {
  for (Transform* ch : o.transform().children()) {
    SceneObject& c = ch->object();
    if (!c.activeInHierarchy()) continue;
    if (c.name().rfind(prefix, 0) == 0) return &c;
    if (SceneObject* deeper = FindBelow(c, prefix)) return deeper;
  }
  return nullptr;
}

// Where the gun fires from: a tank gun's sight, else the player's muzzle, whose
// forward is the line of fire; without one, the view camera (the crosshair sits
// at the screen centre).
const Transform* AimFrame() {
  if (SceneObject* player = Engine::FindWithTag("Player")) {
    if (const Transform* sight = tank::LineOfFire(*player)) return sight;
    if (SceneObject* muzzle = FindBelow(*player, "Muzzle")) return &muzzle->transform();
  }
  Camera* cam = Camera::main();
  return cam ? &cam->transform() : nullptr;
}

// The middle of a target's body and how big it is (the smallest half-size of its
// collider): tanks stand on their pivot, so aiming at the pivot would hit the dirt.
struct AimPoint {
  Vec3 point;
  float radius;
};
AimPoint AimPointOf(SceneObject& target) {
  if (auto* c = target.GetComponentInChildren<Collider>()) {
    Bounds b = c->bounds();
    float r = std::min({b.extents.x, b.extents.y, b.extents.z});
    if (r > 0) return {b.center, math::Clamp(r, 0.5f, 5.0f)};
  }
  return {target.transform().position(), 1.0f};
}

SceneObject* NearestEnemy(Vec3 from, std::vector<SceneObject*>& enemies) {
  SceneObject* best = nullptr;
  float bestDist = std::numeric_limits<float>::max();
  Engine::FindGameObjectsWithTag("Enemy", enemies);
  for (SceneObject* e : enemies) {
    float d = glm::length(e->transform().position() - from);
    if (d < bestDist) {
      bestDist = d;
      best = e;
    }
  }
  return best;
}

}  // namespace

int Autopilot::Tick() {
  for (auto& [key, h] : held_) h.seen = false;
  bool handled = StoodAside() || Loading() || CloseAdCard() || OutsideGameplay() || GoOnFromPanel() || SkipTheIntro() ||
                 WaitAtTheLine() || ManTheGun() || RoamForCoins();
  if (!handled) DriveTheRoute();
  // A situation not looked at this frame has ended: when it comes back (the clear
  // panel of the next level) it starts its wait afresh.
  for (auto& [key, h] : held_)
    if (!h.seen) h.holds = false;
  return -1;
}

void Autopilot::Enter(const char* situation) {
  // One log line per change of plan: a run's log then tells what the pilot did.
  if (situation_ != situation) Log::Info("autopilot: {}", situation);
  situation_ = situation;
}

float Autopilot::HeldFor(std::string_view situation, bool holds) {
  auto it = held_.find(situation);
  if (it == held_.end()) it = held_.emplace(std::string(situation), Held{}).first;
  Held& h = it->second;
  h.seen = true;
  if (!holds) {
    h.holds = false;
    return -1;
  }
  if (!h.holds) {
    h.holds = true;
    h.since = Now();
  }
  return Now() - h.since;
}

bool Autopilot::TapWhenReady(const char* path, float after) {
  SceneObject* control = Shown(path);
  situationKey_.assign("shown ").append(path);
  float shownFor = HeldFor(situationKey_, AutopilotHands::Reachable(control));
  if (shownFor < after) return false;
  auto last = lastTap_.find(std::string_view(path));
  if (last != lastTap_.end() && Now() - last->second < tapAgainAfter) return false;
  if (last != lastTap_.end())
    last->second = Now();
  else
    lastTap_.emplace(path, Now());
  return hands_.Tap(control);
}

bool Autopilot::StoodAside() {
  if (!standAside || !standAside()) return false;
  Enter("stood aside");
  hands_.LetGo();
  return true;
}

bool Autopilot::Loading() {
  if (!SceneManager::loading()) return false;
  Enter("loading");
  hands_.LetGo();
  return true;
}

bool Autopilot::CloseAdCard() {
  using namespace on_screen;
  bool card = Shown(kAdCard) || Shown(kRewardedCard);
  if (!card) return false;
  Enter("ad card");
  hands_.LetGo();
  // The close control shows after the card's countdown; a person taps it at once.
  if (!TapWhenReady(kAdCardClose, 0.3f)) TapWhenReady(kRewardedClose, 0.3f);
  return true;
}

bool Autopilot::OutsideGameplay() {
  if (SceneManager::GetActiveScene().name() == kGameplayScene) return false;
  Enter("outside gameplay");
  hands_.LetGo();
  return true;
}

bool Autopilot::GoOnFromPanel() {
  using namespace on_screen;
  const char* way = nullptr;
  if (Shown(kUnlockPanel))
    way = kUnlockContinue;
  else if (Shown(kClearPanel))
    // The last level of a mode has no next button: back to the menu then.
    way = Shown(kClearNext) ? kClearNext : kClearMenu;
  else if (Shown(kFailPanel))
    way = kFailRetry;
  else if (Shown(kPausePanel))
    way = PauseWayOn();
  if (!way) return false;
  Enter("panel");
  hands_.LetGo();
  // The clear panel counts its coins up first; a player waits for the tally.
  TapWhenReady(way, readPanelFor);
  return true;
}

bool Autopilot::WaitAtTheLine() {
  SceneObject* countdown = Shown(on_screen::kCountdown);
  if (!countdown) return false;
  // "GO" stays up a moment after the start: a racer is away at once.
  if (auto* text = countdown->GetComponentInChildren<Text>(); text && text->text == "GO") return false;
  Enter("countdown");
  hands_.Drive(0, 0);
  return true;
}

bool Autopilot::ManTheGun() {
  using namespace on_screen;
  if (ManTheAAGun()) return true;
  bool tank = Shown(kTankGunView) != nullptr;
  if (!tank) {
    if (aiming_) hands_.LetGo();
    aiming_ = false;
    aimedAt_ = nullptr;
    return false;
  }
  Enter("tank gun");
  aiming_ = true;
  hands_.Drive(0, 0);
  const Transform* gun = AimFrame();
  SceneObject* fire = Shown(kTankFire);
  SceneObject* target = gun ? NearestEnemy(gun->position(), enemies_) : nullptr;
  if (!target) return true;

  // Line the gun up with the target: yaw and pitch error as seen along the line of
  // fire, each axis steered by its own learning servo.
  if (target != aimedAt_) {
    aimedAt_ = target;
    yaw_.NewTarget();
    pitch_.NewTarget();
  }
  AimPoint aim = AimPointOf(*target);
  Vec3 toTarget = aim.point - gun->position();
  Vec3 local = glm::inverse(gun->rotation()) * toTarget;
  float yawError = std::atan2(local.x, local.z) * math::Rad2Deg;
  float pitchError = std::atan2(local.y, std::hypot(local.x, local.z)) * math::Rad2Deg;
  hands_.Aim(yaw_.Command(yawError), pitch_.Command(pitchError));

  // On target: well inside the target's own size as seen from the gun.
  float distance = glm::length(toTarget);
  float tolerance = math::Clamp(std::atan2(aim.radius * 0.7f, std::max(distance, 1.0f)) * math::Rad2Deg, 0.3f, 3.0f);
  bool onTarget = std::fabs(yawError) < tolerance && std::fabs(pitchError) < tolerance;

  if (onTarget && Now() - lastShot_ >= shotInterval) {
    lastShot_ = Now();
    if (fire) {
      hands_.Tap(fire);
    } else {
      hands_.SetFire(true);
      hands_.SetFire(false);
    }
  }
  return true;
}

float Autopilot::ForwardSpeed(SceneObject& car, Vec3 position, Vec3 forward) {
  if (auto* body = car.GetComponent<Rigidbody>(); body && !body->isKinematic() && !tank::MovedByPosition(car))
    return glm::dot(body->velocity(), forward);
  // Without a body, or with one moved by position: how far it went over the last
  // tenth of a second. Physics moves things in fixed steps, so over a single frame
  // the distance jitters (no step, or two).
  float now = Time::time();
  track_.push_back({now, position});
  size_t drop = 0;  // a window's worth of readings: a handful
  while (track_.size() - drop > 2 && now - track_[drop + 1].first >= kSpeedWindow) ++drop;
  track_.erase(track_.begin(), track_.begin() + static_cast<std::ptrdiff_t>(drop));
  float span = now - track_.front().first;
  return span > 0 ? glm::dot(position - track_.front().second, forward) / span : 0.0f;
}

SceneObject* Autopilot::CurrentLevel() const {
  if (GameManager::Instance && GameManager::Instance->currentLevel) return GameManager::Instance->currentLevel;
  // A scene without a gameplay controller (a test range): the level is the
  // active object that carries a route.
  for (Scene* s : Engine::LiveScenesActiveFirst())
    for (auto& o : s->objects())
      if (o->IsAlive() && o->name() == "Route" && o->activeInHierarchy() && o->transform().parent())
        return &o->transform().parent()->object();
  return nullptr;
}

void Autopilot::DriveTheRoute() {
  SceneObject* car = Engine::FindWithTag("Player");
  SceneObject* level = CurrentLevel();
  if (!car || !level) {
    Enter("idle");
    hands_.Drive(0, 0);
    return;
  }
  Vec3 position = car->transform().position();
  if (car != car_ || level != level_) {
    car_ = car;
    level_ = level;
    TuneFor(*level);
    follower_.SetRoute(position, RouteOf(*level));
    track_.clear();
  }
  if (!follower_.hasRoute()) {
    Enter("idle");
    hands_.Drive(0, 0);
    return;
  }
  if (ControlsTakenAway()) {
    Enter("hands off");
    hands_.Drive(0, 0);
    return;
  }
  Enter(follower_.backingUp() ? "backing up" : "driving");
  Steer(*car);
}

void Autopilot::Steer(SceneObject& car) {
  Vec3 position = car.transform().position();
  Vec3 forward = car.transform().forward();
  DriveInput in = follower_.Update(position, forward, ForwardSpeed(car, position, forward), Time::deltaTime());
  if (follower_.wantsReset() && TapWhenReady(on_screen::kReset, 0)) follower_.TookReset();
  hands_.Drive(in.steer, in.throttle);
}

}  // namespace sc::app
