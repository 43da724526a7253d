#pragma once
// The built-in pilot (--autoplay): plays every level that starts, through the same
// inputs as a person. Each frame it looks at the screen and takes the first rule
// that applies:
//
//   0. the campaign has the controls      hands off (standAside)
//   1. a scene is loading                 hands off
//   2. a full-screen ad card is up        tap its close control once it shows
//   3. not in the gameplay scene          hands off (the menu is the player's)
//   4. a result or pause panel is up      after a moment, tap the way on: next
//                                         level, retry, continue, resume (free
//                                         roam, once done: the main menu)
//   5. an intro cutscene plays            tap its skip control
//   6. the race countdown is running      wait at the line until "GO"
//   7. a gun view is up                   aim at the nearest enemy with aim drags,
//                                         fire when on target (the anti-aircraft
//                                         gun: AutopilotAA.cpp)
//   8. free roam                          follow the guide line to each coin; after
//                                         three, leave through the pause menu
//   9. otherwise                          drive the level's route, unless the
//                                         game has taken the driving controls away
//
// It reads the scene (the level's "Route" waypoints, the vehicle tagged "Player",
// the enemies tagged "Enemy", which panels are up, the free-roam guide line) but
// never moves an object or calls a game operation: AutopilotHands is its only way
// to act. The driving missions' rules live in AutopilotDriving.cpp.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AutopilotAim.h"
#include "app/AutopilotHands.h"
#include "app/AutopilotRoute.h"
#include "engine/core/Ref.h"

namespace sc {
class SceneObject;
}

namespace sc::app {

class Autopilot {
 public:
  // Seconds a player takes to read a panel before tapping on.
  float readPanelFor = 2.0f;
  // Seconds between two taps on the same control.
  float tapAgainAfter = 1.0f;
  // Seconds between two shots of a gun that fires one round per tap.
  float shotInterval = 0.8f;
  // The campaign (--campaign) answers some screens itself: while this says so the
  // pilot keeps its hands off.
  std::function<bool()> standAside;
  // Free roam: coins to collect before leaving through the pause menu.
  int freeRoamCoins = 3;

  // One frame, before the engine steps; always -1 (the pilot never ends a run).
  Autopilot() { yaw_.wraps = true; }

  int Tick();

  // For tests and the log: the rule taken this frame.
  const std::string& situation() const { return situation_; }
  const RouteFollower& route() const { return follower_; }

 private:
  bool StoodAside();
  bool Loading();
  bool CloseAdCard();
  bool OutsideGameplay();
  bool GoOnFromPanel();
  bool WaitAtTheLine();
  bool ManTheGun();
  // The anti-aircraft gun: tracks the aircraft, holds fire in bursts and lets the
  // barrels cool before they lock (AutopilotAA.cpp).
  bool ManTheAAGun();
  void DriveTheRoute();

  // The driving missions (AutopilotDriving.cpp).
  bool SkipTheIntro();
  bool RoamForCoins();
  // The pause panel's way on: resume, or the main menu once free roam is done.
  const char* PauseWayOn() const;
  // Pace for the level: a race is driven harder than a delivery.
  void TuneFor(SceneObject& level);
  // One frame along the follower's route (reset button when stuck).
  void Steer(SceneObject& car);

  // Taps `path` once it has been up for `after` seconds (and not just tapped).
  bool TapWhenReady(const char* path, float after);
  // Real seconds a situation has held (0 the frame it starts); -1 when it does not.
  float HeldFor(std::string_view situation, bool holds);
  void Enter(const char* situation);
  SceneObject* CurrentLevel() const;
  // Signed speed along the car's nose, m/s.
  float ForwardSpeed(SceneObject& car, Vec3 position, Vec3 forward);
  static constexpr float kSpeedWindow = 0.1f;  // seconds of track behind a speed reading

  AutopilotHands hands_;
  RouteFollower follower_;
  AimServo yaw_, pitch_;
  // Situations met so far. One that ends keeps its entry (not holding), so that
  // looking at the same screens frame after frame allocates nothing.
  struct Held {
    float since = 0;  // real time it began
    bool holds = false;
    bool seen = false;  // looked at this frame
  };
  std::map<std::string, Held, std::less<>> held_;
  std::map<std::string, float, std::less<>> lastTap_;  // control path -> real time of its last tap
  std::string situationKey_;                           // TapWhenReady's key, built in place
  std::vector<SceneObject*> enemies_;                  // the frame's "Enemy" objects
  std::vector<Vec3> guidePoints_;                      // free roam: the route along the guide line
  Ref<SceneObject> car_, level_, aimedAt_;
  std::vector<std::pair<float, Vec3>> track_;  // recent (game time, position) of the car, oldest first
  float lastShot_ = -1e9f;
  bool aiming_ = false;
  bool letCool_ = false;  // anti-aircraft gun: fire held back until the heat bar recovers
  std::string situation_;
  // Free roam: the coin being driven to, the coins taken, when the route to it was
  // last laid along the guide line.
  Ref<SceneObject> coinTarget_;
  bool chasingCoin_ = false;  // coinTarget_ was set (it clears when the coin goes)
  int coinsTaken_ = 0;
  float routeLaidAt_ = -1e9f;
  Ref<SceneObject> roamLevel_;
};

}  // namespace sc::app
