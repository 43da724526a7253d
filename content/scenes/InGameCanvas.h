#pragma once
// The gameplay scene's interface: the HUDs of the three modes, the pause panel with
// its settings, the clear and fail panels, the objective panel, the overheat warning,
// hints, crosshairs, the auto-shoot indicator and the special-vehicle unlock canvas,
// with the InGameUIManager that drives them. Object names are stable: scripts and the
// pilot click them ("Canvas/PausePanel/ResumeButton").
#include "engine/core/Scene.h"

namespace sc {

class Button;
class GameManager;
class Image;
class Slider;
class Text;
class InGameUIManager;

namespace content {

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
  Button* clearNext = nullptr;    // clear panel
  Button* failRestart = nullptr;  // fail panel
  // The anti-aircraft gun's controls besides its fire button.
  Button* aaAutoShoot = nullptr;         // toggles the gun's auto-shoot
  SceneObject* aaAutoShootOn = nullptr;  // its indicator labels
  SceneObject* aaAutoShootOff = nullptr;
  Slider* aaZoom = nullptr;       // the gun view's field of view
  Image* aaHeat = nullptr;        // the gun's heat budget (full = cold)
  Text* aaEnemiesLeft = nullptr;  // aircraft still to shoot down
};

// Builds the interface into a scene being built. The gameplay controller's interface
// fields (timer text, message line, countdown, fade, special-vehicle canvas, main
// canvas) are set and its on-screen buttons bound: on `gm` when given, else on the
// GameManager already created in the scene (build it first), else they stay unbound.
InGameCanvas BuildInGameCanvas(Scene& s, GameManager* gm = nullptr);

}  // namespace content
}  // namespace sc
