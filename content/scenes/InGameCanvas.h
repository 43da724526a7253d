#pragma once
// The gameplay scene's interface: the HUDs of the three modes, the pause panel with
// its settings, the clear and fail panels, the objective panel, the overheat warning,
// hints, crosshairs, the auto-shoot indicator and the special-vehicle unlock canvas,
// with the InGameUIManager that drives them. Object names are stable: scripts and the
// pilot click them ("Canvas/PausePanel/ResumeButton").
#include <cstdint>

#include "engine/core/Scene.h"

namespace sc {

class Button;
class GameManager;
class HudScaleLayout;
class Image;
class Slider;
class Text;
class InGameUIManager;

namespace content {

// The views of the in-game HUD (what a player sees at once), the bits of its scale
// layout: two elements sharing a view never meet, whatever the HUD scale. The
// driving HUD's controls show in every driving view of their steering scheme
// (arrows or wheel; tilt shows neither), with one of: the objective panel (a
// level's start), the race boards, or the centre alerts (countdown, wrong way).
namespace hudview {
constexpr uint32_t kArrowsObjective = 1u << 0, kWheelObjective = 1u << 1;
constexpr uint32_t kArrowsRace = 1u << 2, kWheelRace = 1u << 3;
constexpr uint32_t kArrowsAlert = 1u << 4, kWheelAlert = 1u << 5;
// A level with the anti-aircraft gun and the driving HUD at once: the gun's
// controls with the driving controls (at 100% some already touch: those stay).
constexpr uint32_t kArrowsGun = 1u << 11, kWheelGun = 1u << 12;
constexpr uint32_t kWithDriving = kArrowsGun | kWheelGun;
constexpr uint32_t kArrows = kArrowsObjective | kArrowsRace | kArrowsAlert | kArrowsGun;
constexpr uint32_t kWheel = kWheelObjective | kWheelRace | kWheelAlert | kWheelGun;
constexpr uint32_t kDriving = kArrows | kWheel;
constexpr uint32_t kObjective = kArrowsObjective | kWheelObjective;
constexpr uint32_t kRace = kArrowsRace | kWheelRace;
constexpr uint32_t kAlert = kArrowsAlert | kWheelAlert;
constexpr uint32_t kTankDrive = 1u << 6;
constexpr uint32_t kTankGun = 1u << 7;
constexpr uint32_t kAA = 1u << 8;
constexpr uint32_t kMessage = 1u << 9;    // the driving message line: over the HUD, on the screen
constexpr uint32_t kTutorial = 1u << 10;  // the first level's tutorial panel, under the objective
constexpr uint32_t kAll = kDriving | kTankDrive | kTankGun | kAA;
}  // namespace hudview

// The groups of the HUD scale layout: the elements of one grow by one factor, so
// they keep their spacing (each corner's cluster; a top edge's column).
namespace hudgroup {
enum : int {
  kTopRight = 1,        // the pause button, the race's finish-order board
  kDrivingTopLeft,      // camera, reset, radio; the map, the race's live board, the objective
  kDrivingTop,          // the timer
  kDrivingBottomLeft,   // steering arrows
  kDrivingWheel,        // the steering wheel (bottom left, instead of the arrows)
  kDrivingBottomRight,  // pedals and horn
  kDrivingCentre,       // countdown and wrong-way warning
  kTankGunButtons,      // fire, back to driving, auto-shoot, zoom
  kTankSight,           // crosshair and ammunition mark
  kTankBottom,          // the aiming hint along the bottom edge
  kTankTopLeft,         // the health bar
  kAAButtons,           // fire and auto-shoot
  kAASight,             // crosshair, ammunition mark, overheat warning
  kAABottom,            // the heat bar and the aiming hint along the bottom edge
  kAATopLeft,           // health bar, aircraft counter
};
}  // namespace hudgroup

// The controls other parts of the scene wire to (gun buttons, horn, keys), handed
// back by the builder so nothing looks them up by name.
struct InGameCanvas {
  InGameUIManager* ui = nullptr;
  Button* pause = nullptr;   // top right, every mode
  Button* resume = nullptr;  // pause panel
  Button* horn = nullptr;    // driving HUD
  Button* camera = nullptr;
  Button* reset = nullptr;
  Button* tankAim = nullptr;      // tank driving view: into the gun view
  Button* tankAimBack = nullptr;  // tank gun view: back to driving
  Button* tankFire = nullptr;
  Button* tankZoom = nullptr;  // tank gun view: the zoom camera on, and off again
  Button* tankUnZoom = nullptr;
  // "Canvas/TankHUD/UICanvas": the tank levels' enemy and objective markers,
  // under every tank control (CombatMarkers.h).
  SceneObject* tankMarkers = nullptr;
  Button* aaFire = nullptr;
  // "Canvas/AAHUD/AAMarkers": the aircraft's markers, under every gun control.
  SceneObject* aaMarkers = nullptr;
  Button* clearNext = nullptr;    // clear panel
  Button* failRestart = nullptr;  // fail panel
  // The anti-aircraft gun's controls besides its fire button.
  Button* aaAutoShoot = nullptr;         // toggles the gun's auto-shoot
  SceneObject* aaAutoShootOn = nullptr;  // its indicator labels
  SceneObject* aaAutoShootOff = nullptr;
  Slider* aaZoom = nullptr;       // the gun view's field of view
  Image* aaHeat = nullptr;        // the gun's heat budget (full = cold)
  Text* aaEnemiesLeft = nullptr;  // aircraft still to shoot down
  // Sizes the HUD's elements with the player's HUD scale (on the main canvas).
  HudScaleLayout* hudLayout = nullptr;
};

// Builds the interface into a scene being built. The gameplay controller's interface
// fields (timer text, message line, countdown, fade, special-vehicle canvas, main
// canvas) are set and its on-screen buttons bound: on `gm` when given, else on the
// GameManager already created in the scene (build it first), else they stay unbound.
InGameCanvas BuildInGameCanvas(Scene& s, GameManager* gm = nullptr);

}  // namespace content
}  // namespace sc
