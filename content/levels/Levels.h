#pragma once
// The level builders: each turns one level file's struct (LevelData.h) into the
// level object the gameplay controller activates, placed on the shared map, and
// the player's vehicles (the driving vehicle inside each driving level, the tank
// templates of the spawn list). The object is returned inactive.
#include <vector>

#include "content/levels/LevelData.h"
#include "engine/core/Scene.h"

namespace sc {
struct Template;
class Button;
class Camera;
class Image;
class Slider;
class Text;

class GameManager;
class InGameUIManager;
namespace content {

// What an anti-aircraft level wires its gun to outside the level: the in-game
// interface's gun controls and the scene's cameras. Every handle may be null (a
// level built without an interface, in a test, leaves that part unbound).
struct AAHud {
  Button* fire = nullptr;       // held to fire; the gun's heat locks it
  Button* autoShoot = nullptr;  // toggles auto-shoot
  SceneObject* autoShootOn = nullptr;
  SceneObject* autoShootOff = nullptr;
  Slider* zoom = nullptr;             // vertical field of view, degrees
  Image* heat = nullptr;              // the heat budget as a filled bar
  Text* enemiesLeft = nullptr;        // aircraft still to shoot down
  Camera* skyCam = nullptr;           // the scene's sky camera
  SceneObject* mainCamera = nullptr;  // the vehicle follow camera: off while the gun's view shows
  SceneObject* markers = nullptr;     // the HUD layer each aircraft's marker goes in (CombatMarkers.h)
};

struct DrivingMissionHud;

// What a driving level is wired to outside itself: the controller, the
// interface, the driving missions' HUD pieces and the intro holder the controller
// switches on. Any of them may be missing (a test builds a level on its own).
struct DrivingSceneParts {
  GameManager* gm = nullptr;
  InGameUIManager* ui = nullptr;
  const DrivingMissionHud* hud = nullptr;
  SceneObject* timeLineDirector = nullptr;
};

// "JeepLevel<n>": the vehicle (tagged "Player"), a child "Route" with the
// waypoints in driving order ending at the finish zone (none in free roam), and
// the level's delivery, race or free roam (DrivingLevels.cpp).
SceneObject* BuildDrivingLevel(Scene& s, Transform* parent, const DrivingLevelData& level,
                               const DrivingSceneParts& parts = {});
// "TankLevel<n>": child 0 is the tank's start point; the level carries a
// TankLevelManager, a firing point and its enemies. With a marker layer (the tank
// HUD's "UICanvas") each enemy gets its pointer and health bar there and the
// firing point its objective marker (CombatMarkers.h).
SceneObject* BuildTankLevel(Scene& s, Transform* parent, const TankLevelData& level,
                            SceneObject* markerLayer = nullptr);
// "AALevel<n>": the gun "AAGun" (which registers itself as the player), its view
// camera, the tracer pool and the aircraft "Aircraft<i>" on their flight paths,
// counted by an AALevelManager; with a marker layer each aircraft gets its
// marker "Aircraft<i>Marker" there.
SceneObject* BuildAALevel(Scene& s, Transform* parent, const AALevelData& level, const AAHud& hud = {});

// The spawnable tanks in the order of the vehicle catalog ("SelectedVehicle").
std::vector<const Template*> PlayerTankTemplates();
// A driving vehicle: the model with its body, colliders and car controller.
SceneObject* MakePlayerCar(Scene& s, Transform* parent, bool truck);

}  // namespace content
}  // namespace sc
