// The pilot's rules for the driving missions: skip the intro like an impatient
// player, drive races harder than deliveries, and in free roam follow the guide
// line to the coins and then leave through the pause menu.
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/core/GameManager.h"
#include "game/missions/driving/AIRaceEnd.h"
#include "game/missions/driving/FreeRoamManager.h"

namespace sc::app {
namespace {

// Controls of the driving missions (content/scenes/DrivingHud.cpp, InGameCanvas*).
namespace on_screen {
constexpr const char* kSkipIntro = "IntroCanvas/SkipButton";
constexpr const char* kPauseButton = "Canvas/HUD/PauseButton";
constexpr const char* kResume = "Canvas/PausePanel/ResumeButton";
constexpr const char* kPauseMenu = "Canvas/PausePanel/MainMenuButton";
}  // namespace on_screen

// Seconds between two fresh looks at the guide line: it is redrawn every frame
// from the vehicle, and a route laid anew every frame would forget being stuck.
constexpr float kRelayGuideAfter = 4.0f;

FreeRoamManager* FreeRoamOf(SceneObject* level) {
  if (!level || !level->activeInHierarchy()) return nullptr;
  GameManager* gm = GameManager::Instance;
  if (gm && gm->freeRoamManager) return gm->freeRoamManager;
  return level->GetComponentInChildren<FreeRoamManager>();
}

}  // namespace

bool Autopilot::SkipTheIntro() {
  SceneObject* skip = Engine::Find(on_screen::kSkipIntro);
  if (!skip) return false;
  Enter("intro");
  hands_.Drive(0, 0);
  // A moment to see where the level is, then on with it.
  TapWhenReady(on_screen::kSkipIntro, 1.0f);
  return true;
}

const char* Autopilot::PauseWayOn() const {
  bool done = roamLevel_ && roamLevel_ == CurrentLevel() && coinsTaken_ >= freeRoamCoins;
  return done ? on_screen::kPauseMenu : on_screen::kResume;
}

void Autopilot::TuneFor(SceneObject& level) {
  RouteFollower defaults;
  follower_.maxSpeed = defaults.maxSpeed;
  follower_.cornerSpeed = defaults.cornerSpeed;
  follower_.arriveRadius = defaults.arriveRadius;
  // A race is won on the straights and through the bends the opponents take fast.
  if (level.GetComponentInChildren<AIRaceEnd>()) {
    follower_.maxSpeed = 26;
    follower_.cornerSpeed = 9;
  }
}

bool Autopilot::RoamForCoins() {
  SceneObject* level = CurrentLevel();
  FreeRoamManager* roam = FreeRoamOf(level);
  SceneObject* car = Engine::FindWithTag("Player");
  if (!roam || !car) return false;
  if (roamLevel_ != level) {
    roamLevel_ = level;
    coinsTaken_ = 0;
    coinTarget_ = nullptr;
    chasingCoin_ = false;
  }
  // The coin driven to has gone (the reference clears itself): it was collected.
  if (chasingCoin_ && !coinTarget_) {
    ++coinsTaken_;
    chasingCoin_ = false;
    Log::Info("autopilot: free-roam coin {} collected", coinsTaken_);
  }
  if (coinsTaken_ >= freeRoamCoins) {
    Enter("leaving free roam");
    hands_.Drive(0, 0);  // off the gas (a slow car holds its brakes), then the pause menu
    TapWhenReady(on_screen::kPauseButton, 0.5f);
    return true;
  }
  SceneObject* coin = roam->coin;
  LineRenderer* line = roam->PathtoCoin;
  if (!coin || !roam->isCoinSpawned) {
    Enter("waiting for a coin");
    hands_.Drive(0, 0);
    return true;
  }
  if (coin != coinTarget_ || (Time::time() - routeLaidAt_ >= kRelayGuideAfter && !follower_.backingUp())) {
    // The guide line runs from the vehicle to the coin along the roads; a line not
    // yet drawn for this coin leads straight at it.
    std::vector<Vec3>& points = guidePoints_;
    points.clear();
    if (line && coin == coinTarget_)
      for (int i = 1; i < line->positionCount(); ++i) points.push_back(line->GetPosition(i));
    points.push_back(coin->transform().position());
    if (coin != coinTarget_) track_.clear();
    coinTarget_ = coin;
    chasingCoin_ = true;
    routeLaidAt_ = Time::time();
    follower_.SetRoute(car->transform().position(), points);
    // The route runs out at the coin: the follower would brake for it, but the
    // coin is taken by driving through it.
    follower_.arriveRadius = 0.5f;
  }
  Enter(follower_.backingUp() ? "backing up" : "following the guide line");
  Steer(*car);
  return true;
}

}  // namespace sc::app
