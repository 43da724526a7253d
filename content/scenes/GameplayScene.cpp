#include "content/art/Art.h"
#include "content/levels/LevelLoader.h"
#include "content/levels/Levels.h"
#include "content/scenes/AudioSetup.h"
#include "content/scenes/DrivingHud.h"
#include "content/scenes/InGameCanvas.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/UiBuilder.h"
#include "content/scenes/VehicleCatalog.h"
#include "content/world/GameplayWorld.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/HudScale.h"
#include "game/audio/CarHornButton.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/TankMovement.h"
#include "game/missions/driving/ActivateObjectOnContact.h"
#include "game/missions/driving/EnableDisableEvents.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/vehicle/VehicleCamera.h"

namespace sc::content {

using namespace ui;

namespace {

// The cameras: the vehicle kit's follow camera is the main camera of every mode
// with a vehicle; the sky camera rig rides with the tank (its camera stays off
// until the tank's gun view uses it).
void BuildCameras(Scene& s, GameManager& gm) {
  SceneObject* main = s.CreateObject("Main Camera");
  main->SetTag("MainCamera");
  main->transform().SetPositionAndRotation({0, 12, -270}, math::Euler(20, 0, 0));
  auto* cam = main->AddComponent<Camera>();
  cam->fieldOfView = 60;
  main->AddComponent<VehicleCamera>();
  gm.vehicleCamera = main;

  SceneObject* sky = s.CreateObject("SkyCam");
  auto* skyCam = sky->AddComponent<Camera>();
  skyCam->fieldOfView = 60;
  skyCam->depth = 1;
  skyCam->SetEnabled(false);
  gm.skyCam = sky;

  // Celebration of a special vehicle unlock, in front of the camera.
  SceneObject* fireworks = art::MakeFireworks(s, &main->transform());
  fireworks->SetName("FireWorks");
  fireworks->transform().SetLocalPosition({0, 4, 25});
  fireworks->SetActive(false);
  gm.fireWorks = fireworks;
}

// The first-run tutorial: a hint panel with arrows at the driving controls, a skip
// control, and the trigger a short way down every driving route that ends it.
// GameManager shows elements 0, 1, 2 and 4 on a first run; element 3 (the skip
// control) stays hidden as the scene leaves it.
void BuildTutorial(Scene& s, GameManager& gm, const std::vector<SceneObject*>& drivingLevels, HudScaleLayout* layout) {
  SceneObject* canvas = MakeCanvas(s, "TutorialCanvas", 5);
  // Under the objective panel (both show at the start of the first level).
  Image* panel = Panel(s, canvas, "TutorialPanel", anchor::Top, {0, -640}, {1100, 150}, palette::Panel, 24);
  panel->raycastTarget = false;
  Label(s, &panel->object(), "Text", "Hold GAS to drive, steer with the arrows. Follow the road!", anchor::Center,
        {0, 0}, {1040, 120}, 42);
  // Left of the gas pedal, pointing at it (the horn sits above it).
  Image* gasArrow = Panel(s, canvas, "TutorialGasArrow", anchor::BottomRight, {-330, 340}, {110, 110}, palette::Orange,
                          0, "arrow_right");
  gasArrow->raycastTarget = false;
  Image* steerArrow = Panel(s, canvas, "TutorialSteerArrow", anchor::BottomLeft, {295, 350}, {110, 110},
                            palette::Orange, 0, "arrow_down");
  steerArrow->raycastTarget = false;
  // The panel and the arrows grow with the HUD: the arrows with the controls they
  // point at, the panel on its own as far as it stays clear of the objective panel.
  if (layout) {
    layout->Add(panel->rect(), hudview::kTutorial);
    layout->Add(gasArrow->rect(), hudview::kTutorial, hudgroup::kDrivingBottomRight);
    layout->Add(steerArrow->rect(), hudview::kTutorial, hudgroup::kDrivingBottomLeft);
  }
  Button* skip = MakeButton(s, canvas, "TutorialSkipButton", "SKIP TUTORIAL", anchor::TopRight, {-220, -200}, {340, 90},
                            palette::Steel, 32);
  skip->onClick.Add([g = &gm] { g->Tutorial3Button(); });

  SceneObject* triggers = s.CreateObject("TutorialTriggers");
  SceneObject* reveal = s.CreateObject("TutorialDone", &triggers->transform());
  reveal->SetActive(false);
  for (SceneObject* level : drivingLevels) {
    Transform* route = level->transform().Find("Route");
    Transform* first = route ? route->GetChild(0) : nullptr;
    if (!first) continue;
    SceneObject* t = s.CreateObject("TutorialTrigger", &triggers->transform());
    t->transform().SetPositionAndRotation(first->position(), first->rotation());
    auto* box = t->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->center = {0, 2, 0};
    box->size = {12, 4, 4};
    t->AddComponent<ActivateObjectOnContact>()->ObjecttoActivate = reveal;
  }

  for (SceneObject* o : {&panel->object(), &gasArrow->object(), &steerArrow->object(), &skip->object(), triggers}) {
    o->SetActive(false);
    gm.tutorialSequenceStart.push_back(o);
  }
}

// The tank HUD's controls: aim and back through the gameplay controller's
// forwarding buttons (each does nothing without a tank gun on the player), the
// zoom pair on the tank's movement. The fire button is not bound here: it holds
// the "Fire1" trigger while pressed, which the tank gun reads by the fire mode
// (a click would fire a second time at the release of a long press). The tank
// is spawned after the scene is built, so each click looks up the player then.
void BindTankHud(const InGameCanvas& hud, GameManager& gm) {
  GameManager* g = &gm;
  auto movement = [g]() -> TankMovement* { return g->player ? g->player->GetComponent<TankMovement>() : nullptr; };
  Button* zoom = hud.tankZoom;
  Button* unZoom = hud.tankUnZoom;
  // Only one of the pair shows: ZOOM while the sight is wide, the way back while
  // zoomed.
  auto showZoomed = [zoom, unZoom](bool zoomed) {
    if (zoom) zoom->object().SetActive(!zoomed);
    if (unZoom) unZoom->object().SetActive(zoomed);
  };
  auto leaveZoom = [movement, showZoomed] {
    TankMovement* m = movement();
    if (m && m->zoomCam && m->zoomCam->object().activeSelf()) m->UnZoom();
    showZoomed(false);
  };
  if (hud.tankAim) hud.tankAim->onClick.Add([g] { g->_TankAim(); });
  // Leaving the gun view also leaves the zoom, which only the gun view can undo.
  if (hud.tankAimBack)
    hud.tankAimBack->onClick.Add([g, leaveZoom] {
      leaveZoom();
      g->_TankAimBack();
    });
  if (zoom)
    zoom->onClick.Add([movement, showZoomed] {
      if (TankMovement* m = movement()) {
        m->Zoom();
        showZoomed(true);
      }
    });
  if (unZoom) unZoom->onClick.Add(leaveZoom);
}

// The level the controller will start, read from the store by the same rules it
// uses (tank flag first, then driving, then anti-aircraft; a number outside the
// list plays level 1). Nothing is chosen when no flag is set.
struct ChosenLevel {
  bool any = false;
  LevelMode mode = LevelMode::Driving;
  int number = 1;
};
ChosenLevel ChosenFromStore() {
  ChosenLevel c;
  const char* key = nullptr;
  if (Prefs::GetInt(keys::IsTankLevel, 0) > 0) {
    c.mode = LevelMode::Tank;
    key = keys::selectedTankLevel;
  } else if (Prefs::GetInt(keys::IsJeepLevel, 0) != 0) {
    c.mode = LevelMode::Driving;
    key = keys::selectedJeepLevel;
  } else if (Prefs::GetInt(keys::IsAALevel, 0) != 0) {
    c.mode = LevelMode::AA;
    key = keys::selectedAALevel;
  } else {
    return c;
  }
  c.any = true;
  int n = Prefs::GetInt(key, 0);
  c.number = n >= 1 && n <= LevelCount(c.mode) ? n : 1;
  return c;
}

// A level file that was refused: one line on screen over the empty level, so the
// player (or designer) sees why nothing is there; the problems go to the log.
void ShowRefusedLevel(Scene& s, LevelMode mode, int n, const LevelProblems& problems) {
  for (const std::string& p : problems) Log::Error("level refused: {}", p);
  SceneObject* canvas = MakeCanvas(s, "LevelErrorCanvas", 20);
  std::string line = problems.empty() ? LevelFileName(mode, n) + ": cannot be loaded" : problems.front();
  if (problems.size() > 1) line += fmt::format(" (and {} more)", problems.size() - 1);
  Image* panel = Panel(s, canvas, "LevelErrorPanel", anchor::Center, {0, 0}, {1500, 110}, palette::Panel, 16);
  panel->raycastTarget = false;
  Label(s, &panel->object(), "Text", line, anchor::Center, {0, 0}, {1460, 90}, 30);
}

// The tank mode's cameras: the tank brings its own driving camera (tagged
// "MainCamera") and the sky camera draws the gun view and the final shot, so the
// vehicle follow camera has nothing to do.
void SetUpTankCameras(GameManager& gm) {
  if (gm.vehicleCamera) gm.vehicleCamera->SetActive(false);
  if (Camera* sky = gm.skyCam ? gm.skyCam->GetComponent<Camera>() : nullptr) sky->SetEnabled(true);
}

// Every level slot of every mode (ten driving, ten tank, five anti-aircraft) as an
// inactive object, so every index the controller and the interface use exists;
// only the chosen level is built from its file, the other slots stay empty.
// What an anti-aircraft level wires its gun to: the interface's gun controls and
// the scene's cameras.
AAHud AAHudOf(const InGameCanvas& hud, const GameManager& gm) {
  AAHud h;
  h.fire = hud.aaFire;
  h.autoShoot = hud.aaAutoShoot;
  h.autoShootOn = hud.aaAutoShootOn;
  h.autoShootOff = hud.aaAutoShootOff;
  h.zoom = hud.aaZoom;
  h.heat = hud.aaHeat;
  h.enemiesLeft = hud.aaEnemiesLeft;
  h.skyCam = gm.skyCam ? gm.skyCam->GetComponent<Camera>() : nullptr;
  h.mainCamera = gm.vehicleCamera.get();
  h.markers = hud.aaMarkers;
  return h;
}

std::vector<SceneObject*> BuildLevelSlots(Scene& s, GameManager& gm, const InGameCanvas& hud,
                                          const DrivingSceneParts& drivingParts) {
  SceneObject* root = s.CreateObject("Levels");
  Transform* parent = &root->transform();
  const ChosenLevel chosen = ChosenFromStore();
  auto slot = [&](LevelMode mode, int n, const char* name) -> SceneObject* {
    SceneObject* built = nullptr;
    if (chosen.any && chosen.mode == mode && chosen.number == n) {
      LevelProblems problems;
      if (mode == LevelMode::Driving) {
        DrivingLevelData data;
        if ((problems = LoadDrivingLevel(n, data)).empty()) built = BuildDrivingLevel(s, parent, data, drivingParts);
      } else if (mode == LevelMode::Tank) {
        TankLevelData data;
        if ((problems = LoadTankLevel(n, data)).empty()) built = BuildTankLevel(s, parent, data, hud.tankMarkers);
      } else {
        AALevelData data;
        if ((problems = LoadAALevel(n, data)).empty()) built = BuildAALevel(s, parent, data, AAHudOf(hud, gm));
      }
      if (!built) ShowRefusedLevel(s, mode, n, problems);
    }
    if (!built) {
      built = s.CreateObject(name + std::to_string(n), parent);
      built->SetActive(false);
    }
    return built;
  };
  std::vector<SceneObject*> driving;
  for (int n = 1; n <= LevelCount(LevelMode::Driving); ++n) {
    driving.push_back(slot(LevelMode::Driving, n, "JeepLevel"));
    gm.jeepLevels.push_back(driving.back());
  }
  for (int n = 1; n <= LevelCount(LevelMode::Tank); ++n) gm.TankLevels.push_back(slot(LevelMode::Tank, n, "TankLevel"));
  for (int n = 1; n <= LevelCount(LevelMode::AA); ++n) gm.aaLevels.push_back(slot(LevelMode::AA, n, "AALevel"));
  return driving;
}

}  // namespace

SceneBuild BuildGameplay(Scene& s) {
  // The controller comes first: its creation step (the mode dispatch) runs before
  // any other component of the scene is enabled, and the fields set below are in
  // place by then because the scene's callbacks wait for the build to end.
  SceneObject* gmObj = s.CreateObject("GameManager");
  GameManager* gm = gmObj->AddComponent<GameManager>();
  BuildAudioManager(s);
  co_yield 0.05f;

  BuildGameplayWorld(s);
  co_yield 0.3f;

  BuildCameras(s, *gm);
  const InGameCanvas hud = BuildInGameCanvas(s, gm);
  BindTankHud(hud, *gm);
  co_yield 0.5f;

  // The driving missions' boards and intro frame, and the intro's holder the
  // controller switches on in the driving mode (a driving level fills it).
  const DrivingMissionHud drivingHud =
      BuildDrivingMissionHud(s, hud.ui && hud.ui->jeepPanel ? hud.ui->jeepPanel.get() : nullptr);
  SceneObject* intro = s.CreateObject("TimeLineDirector");
  intro->SetActive(false);
  gm->timeLineDirector = intro;

  // Every level of every mode, inactive until the controller picks one; only the
  // chosen one is built (load time and memory do not grow with the level count).
  std::vector<SceneObject*> driving = BuildLevelSlots(s, *gm, hud, {gm, hud.ui, &drivingHud, intro});
  const ChosenLevel chosen = ChosenFromStore();
  if (chosen.any && chosen.mode == LevelMode::Tank) SetUpTankCameras(*gm);
  co_yield 0.75f;
  gm->cars = PlayerTankTemplates();
  gm->VehicleData = SpecialVehicles();
  co_yield 0.85f;

  // The fly-bys' holder (a driving level brings its own fly-bys).
  SceneObject* flybys = s.CreateObject("FlybyContainer");
  flybys->SetActive(false);
  gm->flybyContainer = flybys;
  SceneObject* tracks = s.CreateObject("TankTrackSpinner");
  gm->tankTrackSpinner = tracks;

  // The fence across the tank range's side track that only tank level 1 keeps.
  SceneObject* fence = s.CreateObject("Fence");
  for (int i = 0; i < 6; ++i) {
    SceneObject* bags = art::MakeProp(s, art::templates::Sandbags, &fence->transform());
    bags->transform().SetPositionAndRotation({-90.0f - 3.2f * float(i), 0, 211}, math::Euler(0, 0, 0));
  }
  gm->fenceObj = fence;

  BuildTutorial(s, *gm, driving, hud.hudLayout);

  // The level opens out of black.
  SceneObject* start = s.CreateObject("LevelStartEvents");
  start->AddComponent<EnableDisableEvents>()->OnEnableEvent.Add([gm] { gm->FadeToBlack(); });
  // The horn button held down sounds the vehicle's horn for as long as it is held.
  if (hud.horn) hud.horn->object().AddComponent<CarHornButton>();
  co_yield 0.9f;
  // The free-roam coins and their guide line find their way on this mesh.
  BakeGameplayNavMesh(s);
  co_yield 1.0f;
}

}  // namespace sc::content
