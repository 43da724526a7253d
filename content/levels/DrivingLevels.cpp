// The driving level builder: one level file's struct becomes the level object the
// gameplay controller activates. Every kind has the player's vehicle (tagged
// "Player"), a child "Route" with the waypoints in driving order ending at the
// finish zone (the pilot and the tutorial follow it; free roam has none) and the
// intro cutscene. A delivery adds its checkpoints, gates, fly-bys and slow-motion
// zones and the finish with its camera shot; a race its opponents, finish line and
// boards; free roam its coin manager and guide line.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "content/levels/DrivingMissionParts.h"
#include "content/levels/Levels.h"
#include "content/scenes/DrivingHud.h"
#include "content/scenes/InGameMinimap.h"
#include "content/sound/SoundBank.h"
#include "content/sound/VehicleEngine.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Ui.h"
#include "game/audio/CarHorn.h"
#include "game/core/GameManager.h"
#include "game/missions/driving/AIRaceEnd.h"
#include "game/missions/driving/CheckPointSystem.h"
#include "game/missions/driving/FreeRoamManager.h"
#include "game/missions/driving/JeepEnd.h"
#include "game/missions/driving/PositioningCheckPoint.h"
#include "game/missions/driving/ShowObjective.h"
#include "game/missions/driving/TimelineSelector.h"
#include "game/missions/driving/VehiclePositionDisplay.h"
#include "game/ui/ingame/DrivingRoute.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/cutscene/CutsceneDirector.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"

namespace sc::content {
namespace {

using namespace driving;

Quat Heading(float yaw) { return math::Euler(0, yaw, 0); }

// The way the vehicle goes: from the start through the route (a race: its lap)
// to the finish.
std::vector<Vec3> RouteLine(const DrivingLevelData& d) {
  std::vector<Vec3> line{d.start.position};
  const std::vector<Vec3>& points = d.mission.kind == "race" ? d.mission.raceWaypoints : d.route;
  line.insert(line.end(), points.begin(), points.end());
  if (d.mission.kind != "freeroam") line.push_back(d.finish.position);
  return line;
}

float DistanceToLine(Vec3 p, const std::vector<Vec3>& line) {
  float best = 1e9f;
  Vec2 q{p.x, p.z};
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    Vec2 a{line[i].x, line[i].z}, b{line[i + 1].x, line[i + 1].z};
    Vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? math::Clamp01(glm::dot(q - a, ab) / len2) : 0.0f;
    best = std::min(best, glm::length(q - (a + ab * t)));
  }
  return best;
}

// The map's trees and rocks keep clear of the roads but not of the dirt tracks:
// the ones standing in this level's way are taken down for the level.
void ClearTheWay(Scene& s, const std::vector<Vec3>& line) {
  SceneObject* nature = s.Find("World/Nature", true);
  if (!nature || line.size() < 2) return;
  for (Transform* t : nature->transform().children())
    if (DistanceToLine(t->position(), line) < 6.0f) t->object().SetActive(false);
}

// "Route": one waypoint per point, then `finish` moved in as the last child.
Transform* MakeRoute(Scene& s, Transform* level, const std::vector<Vec3>& points) {
  SceneObject* route = s.CreateObject("Route", level);
  int k = 1;
  for (Vec3 p : points) {
    SceneObject* wp = s.CreateObject("Waypoint" + std::to_string(k++), &route->transform());
    wp->transform().SetPosition(p);
  }
  return &route->transform();
}

// A finish pad with its trigger, across the road at `at`.
SceneObject* FinishPad(Scene& s, Transform* parent, const std::string& name, const Placement& at, float width) {
  SceneObject* zone = Zone(s, parent, name, at.position, at.yaw, {width + 1, 4, 6});
  SceneObject* pad = art::MakeFinishZone(s, &zone->transform(), width);
  pad->SetName("FinishMarker");  // child 0: the race finish hides it
  return zone;
}

void BuildDelivery(Scene& s, SceneObject& level, const DrivingLevelData& d, const DrivingSceneParts& parts,
                   DrivingRoute& mapRoute) {
  const DrivingMissionData& m = d.mission;
  Transform* lt = &level.transform();
  mapRoute.checkpoints = BuildCheckpoints(s, lt, m.checkpoints);
  for (size_t i = 0; i < m.gates.size(); ++i) BuildGate(s, lt, m.gates[i], int(i) + 1);
  for (size_t i = 0; i < m.flybys.size(); ++i) BuildFlyBy(s, lt, m.flybys[i], int(i) + 1);
  for (size_t i = 0; i < m.slowMotionZones.size(); ++i) BuildSlowMotion(s, lt, m.slowMotionZones[i], int(i) + 1);

  Transform* route = MakeRoute(s, lt, d.route);
  SceneObject* finish = FinishPad(s, route, "FinishZone", d.finish, d.finishWidth);
  FinishParts shot = BuildFinishParts(s, &finish->transform());
  auto* end = finish->AddComponent<JeepEnd>();
  end->CompleteCam = shot.completeCam;
  end->salutingSoldier = shot.salutingSoldier;
  end->stopEffect = shot.stopEffect;
  end->delay = m.finishDelay;
  if (parts.gm) end->vehicleCamera = parts.gm->vehicleCamera;
}

void BuildRace(Scene& s, SceneObject& level, SceneObject& car, const DrivingLevelData& d,
               const DrivingSceneParts& parts, DrivingRoute& mapRoute) {
  const DrivingMissionData& m = d.mission;
  Transform* lt = &level.transform();
  // The opponents drive the lap, through the line and on a little past it (a
  // waypoint right on the line would have them brake for it).
  SceneObject* circuit = s.CreateObject("RaceWaypoints", lt);
  std::vector<Transform*> waypoints;
  std::vector<Vec3> lap = m.raceWaypoints;
  lap.push_back(d.finish.position);
  lap.push_back(d.finish.position + Heading(d.finish.yaw) * Vec3(0, 0, 40));
  for (size_t i = 0; i < lap.size(); ++i) {
    SceneObject* wp = s.CreateObject("RaceWaypoint" + std::to_string(i + 1), &circuit->transform());
    wp->transform().SetPosition(lap[i]);
    waypoints.push_back(&wp->transform());
  }
  SceneObject* grid = s.CreateObject("Opponents", lt);
  std::vector<SceneObject*> opponents;
  for (const OpponentData& o : m.opponents) opponents.push_back(BuildOpponent(s, &grid->transform(), o, waypoints));
  for (SceneObject* o : opponents) mapRoute.opponents.push_back(o);
  AddCelebration(s, car);

  Transform* route = MakeRoute(s, lt, m.raceWaypoints);
  SceneObject* finish = FinishPad(s, route, "RaceFinish", d.finish, d.finishWidth);
  finish->AddComponent<AIRaceEnd>();

  // The finish-order board's own trigger on the line (it switches itself off after
  // the fourth arrival, which must not take the race finish with it).
  SceneObject* line = Zone(s, lt, "FinishLine", d.finish.position, d.finish.yaw, {d.finishWidth + 1, 4, 6});
  auto* order = line->AddComponent<PositioningCheckPoint>();
  if (parts.hud) {
    const RaceBoards& b = parts.hud->race;
    order->pos1 = b.pos1;
    order->pos2 = b.pos2;
    order->pos3 = b.pos3;
    order->pos4 = b.pos4;
    order->currentPlayerPos = b.currentPlayerPos;
    b.finishOrderBoard->SetActive(true);
    b.liveBoard->SetActive(true);
    auto* live = b.liveBoard->AddComponent<VehiclePositionDisplay>();
    live->endPos = finish;
    for (size_t i = 0; i < opponents.size() && i < 3; ++i) {
      live->carsArray[i] = opponents[i];
      live->carsTransfomArray[i] = opponents[i];
    }
    live->firstPos = b.firstPos;
    live->secondPos = b.secondPos;
    live->thirdPos = b.thirdPos;
  }
}

void BuildFreeRoam(Scene& s, SceneObject& level, const DrivingLevelData& d, const DrivingSceneParts& parts,
                   DrivingRoute& mapRoute) {
  SceneObject* holder = s.CreateObject("FreeRoam", &level.transform());
  auto* roam = holder->AddComponent<FreeRoamManager>();
  mapRoute.freeRoam = roam;
  roam->coinPref = FreeRoamCoinTemplate();
  roam->distanceToSpawn = d.mission.coinSearchRadius;
  if (parts.ui) roam->inputButtons = parts.ui->vehicleControlsPanel;
  // The guide line: its own object in the level (the manager rides on the
  // vehicle), in world space, chevrons running toward the coin.
  SceneObject* guide = s.CreateObject("GuideLine", &level.transform());
  auto* line = guide->AddComponent<LineRenderer>();
  line->SetWidth(1.2f);
  line->SetColor(art::paint::Gold.WithAlpha(0.85f));
  line->arrowSpeed = 6;
  roam->PathtoCoin = line;
  // Free roam has no clock: its panel goes with it (the manager hides the text).
  if (parts.gm && parts.gm->timeRemainingText)
    if (Transform* panel = parts.gm->timeRemainingText->transform().parent()) panel->object().SetActive(false);
}

// The intro: its camera moves through the level's shots while the vehicle waits;
// the frame with the skip control shows while it plays. The selector lives on the
// controller's intro holder; only this level's entry of its list is filled.
void BuildIntro(Scene& s, SceneObject& level, const DrivingLevelData& d, const DrivingSceneParts& parts) {
  SceneObject* holder = parts.timeLineDirector;
  if (!holder) return;
  auto* selector = holder->AddComponent<TimelineSelector>();
  auto* director = holder->AddComponent<CutsceneDirector>();
  director->wrapMode = DirectorWrapMode::None;
  selector->director = director;

  SceneObject* camObj = s.CreateObject("CutsceneCamera", &holder->transform());
  auto* cam = camObj->AddComponent<Camera>();
  cam->depth = 2;  // over the follow camera while the intro plays
  camObj->SetActive(false);
  selector->cutsceneCamera = camObj;

  SceneObject* audio = s.CreateObject("CutsceneAudio", &holder->transform());
  auto* engine = audio->AddComponent<AudioSource>();
  engine->clip = SoundBank::Get(d.vehicle == "truck" ? "TruckIdle" : "JeepIdle");
  engine->loop = true;
  engine->playOnAwake = true;
  engine->volume = 0.5f;
  engine->mixerGroup = "SFX";
  selector->cutsceneAudio = audio;

  const DrivingMissionData& m = d.mission;
  selector->asset.resize(10);
  if (!m.intro.empty() && d.number >= 1 && d.number <= 10) {
    auto asset = std::make_shared<CutsceneAsset>();
    asset->name = "Intro" + std::to_string(d.number);
    CameraTrack track;
    track.target = camObj;
    for (const ShotData& shot : m.intro) {
      Vec3 look = shot.lookAt - shot.position;
      track.poses.push_back({shot.time, shot.position,
                             math::LookRotation(glm::length(look) > 0.01f ? glm::normalize(look) : Vec3(0, 0, 1)),
                             shot.fieldOfView});
    }
    asset->cameraTracks.push_back(track);
    asset->duration = m.intro.back().time + 0.5f;
    selector->asset[static_cast<size_t>(d.number - 1)] = asset;
  }

  // The objective comes up once the intro is over.
  SceneObject* objective = nullptr;
  if (!m.objective.empty()) {
    objective = s.CreateObject("Objective", &level.transform());
    auto* show = objective->AddComponent<ShowObjective>();
    show->messageText = m.objective;
    show->messageDuration = m.objectiveSeconds;
    objective->SetActive(false);
  }
  Ref<TimelineSelector> sel(selector);
  const IntroFrame* frame = parts.hud ? &parts.hud->intro : nullptr;
  Ref<SceneObject> frameCanvas = frame ? frame->canvas : nullptr;
  if (frame) {
    frame->title->SetText(m.title);
    frame->skipButton->onClick.Add([sel] {
      if (sel) sel->StopTimeLine();
    });
  }
  // The driving HUD fades out of the way while the intro plays (the pause button
  // stays); the intro's frame takes its place. A canvas group, not the panel's
  // active flag, which the interface sets as the mode starts.
  Ref<CanvasGroup> hudGroup;
  if (parts.ui && parts.ui->jeepPanel) {
    SceneObject* panel = parts.ui->jeepPanel;
    hudGroup =
        panel->GetComponent<CanvasGroup>() ? panel->GetComponent<CanvasGroup>() : panel->AddComponent<CanvasGroup>();
  }
  auto showHud = [hudGroup](bool shown) {
    if (!hudGroup) return;
    hudGroup->alpha = shown ? 1.0f : 0.0f;
    hudGroup->interactable = shown;
    hudGroup->blocksRaycasts = shown;
  };
  selector->OnTimeLineStart.Add([sel, frameCanvas, showHud] {
    // A level without an intro has ended it already by now.
    if (!sel || !sel->introPlaying()) return;
    if (frameCanvas) frameCanvas->SetActive(true);
    showHud(false);
  });
  Ref<SceneObject> objectiveRef = objective;
  selector->OnTimeLineEnd.Add([frameCanvas, showHud, objectiveRef] {
    if (frameCanvas) frameCanvas->SetActive(false);
    showHud(true);
    if (objectiveRef) objectiveRef->SetActive(true);
  });
}
}  // namespace

SceneObject* MakePlayerCar(Scene& s, Transform* parent, bool truck) {
  SceneObject* car = truck ? art::MakeTruck(s, parent) : art::MakeJeep(s, parent);
  car->SetName(truck ? "PlayerTruck" : "PlayerJeep");
  car->SetTag("Player");
  car->SetLayer(Layers::Player);
  // The kit's rig sizes and tuning for the two vehicles; the model's own wheel
  // objects are the car's wheels.
  const VehicleRigSetup setup = truck ? VehicleRigSetup::Truck() : VehicleRigSetup::Jeep();
  auto* rb = car->AddComponent<Rigidbody>();
  rb->mass = setup.preset.mass;
  auto* body = car->AddComponent<BoxCollider>();
  body->center = setup.bodyCenter;
  body->size = setup.bodySize;
  auto* controller = car->AddComponent<CarController>();
  controller->ApplyPreset(setup.preset);
  AddEngineSound(s, *controller, truck ? "TruckMoving" : "JeepMoving");

  // The horn, on its own source so it sounds over the effects (held on the HUD's
  // horn button).
  SceneObject* horn = s.CreateObject("Horn", &car->transform());
  horn->transform().SetLocalPosition({0, 1, 1.5f});
  auto* hornSource = horn->AddComponent<AudioSource>();
  hornSource->clip = SoundBank::Get("HornLoop");
  hornSource->loop = true;
  hornSource->mixerGroup = "SFX";
  horn->AddComponent<CarHorn>();

  // The vehicle's own finish camera: behind and above, looking at the vehicle. It
  // stays off until the finish switches to it.
  SceneObject* finish = s.CreateObject("FinishCam", &car->transform());
  finish->transform().SetLocalPosition({-6, 4, 9});
  finish->transform().SetLocalRotation(math::LookRotation(Vec3(6, -3, -9)));
  finish->AddComponent<Camera>()->fieldOfView = 50;
  finish->SetActive(false);
  return car;
}

SceneObject* BuildDrivingLevel(Scene& s, Transform* parent, const DrivingLevelData& data,
                               const DrivingSceneParts& parts) {
  const DrivingMissionData& m = data.mission;
  SceneObject* level = s.CreateObject("JeepLevel" + std::to_string(data.number), parent);
  Transform* lt = &level->transform();

  SceneObject* car = MakePlayerCar(s, lt, data.vehicle == "truck");
  car->transform().SetPositionAndRotation(data.start.position + Vec3(0, 0.6f, 0), Heading(data.start.yaw));
  if (parts.gm) parts.gm->player = car;
  ClearTheWay(s, RouteLine(data));

  // The way along the roads the HUD's map and wrong-way warning read.
  DrivingRoute& mapRoute = *BuildDrivingRoute(*level, data);
  if (m.kind == "race")
    BuildRace(s, *level, *car, data, parts, mapRoute);
  else if (m.kind == "freeroam")
    BuildFreeRoam(s, *level, data, parts, mapRoute);
  else
    BuildDelivery(s, *level, data, parts, mapRoute);
  BuildIntro(s, *level, data, parts);

  level->SetActive(false);
  return level;
}

}  // namespace sc::content
