#include <cmath>
#include <string>

#include "content/art/Art.h"
#include "content/levels/Levels.h"
#include "content/sound/SoundBank.h"
#include "content/sound/VehicleEngine.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/audio/CarHorn.h"
#include "game/missions/driving/StandInDeliveryFinish.h"
#include "game/missions/driving/StandInDrivingLevel.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"

namespace sc::content {
namespace {

// One stand-in delivery: a start on a road of the map, a heading and a straight
// run to the finish. Every level keeps to one straight road so any vehicle can
// reach the finish by holding the throttle; the levels differ by road, direction,
// length and vehicle. The driving missions replace them with routes through
// checkpoints, gates and fly-bys.
struct DeliveryRun {
  Vec3 start;
  float yaw;     // degrees, 0 = north (+z), 90 = east
  float length;  // metres to the finish
  bool truck;
};

const DeliveryRun kRuns[10] = {
    {{0, 0, -240}, 0, 150, false},    {{-280, 0, -100}, 90, 170, true}, {{0, 0, -40}, 0, 190, false},
    {{30, 0, 100}, 90, 220, true},    {{0, 0, 280}, 180, 230, false},   {{-20, 0, 200}, -90, 240, true},
    {{270, 0, 100}, -90, 250, false}, {{0, 0, -285}, 0, 300, true},     {{-10, 0, -100}, -90, 260, false},
    {{0, 0, 290}, 180, 330, true},
};

constexpr float kLaneOffset = 2.5f;  // keep right of the centre line
constexpr float kWaypointSpacing = 40.0f;

SceneObject* FinishZone(Scene& s, Transform* parent, Vec3 localPos) {
  SceneObject* zone = art::MakeFinishZone(s, parent, 10);
  zone->SetName("FinishZone");
  zone->transform().SetLocalPosition(localPos);
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  trigger->center = {0, 2, 0};
  trigger->size = {11, 4, 6};
  zone->AddComponent<StandInDeliveryFinish>();
  return zone;
}

SceneObject* DrivingLevel(Scene& s, Transform* parent, int n, const DeliveryRun& run) {
  SceneObject* level = s.CreateObject("JeepLevel" + std::to_string(n), parent);
  level->transform().SetPositionAndRotation(run.start, math::Euler(0, run.yaw, 0));

  SceneObject* car = MakePlayerCar(s, &level->transform(), run.truck);
  car->transform().SetLocalPosition({kLaneOffset, 0.6f, 0});
  level->AddComponent<StandInDrivingLevel>()->vehicle = car;

  SceneObject* route = s.CreateObject("Route", &level->transform());
  int k = 1;
  for (float d = kWaypointSpacing; d < run.length - 5; d += kWaypointSpacing, ++k) {
    SceneObject* wp = s.CreateObject("Waypoint" + std::to_string(k), &route->transform());
    wp->transform().SetLocalPosition({kLaneOffset, 0, d});
  }
  FinishZone(s, &route->transform(), {kLaneOffset, 0, run.length});

  level->SetActive(false);
  return level;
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

std::vector<SceneObject*> BuildDrivingLevels(Scene& s, Transform* parent) {
  std::vector<SceneObject*> levels;
  for (int i = 0; i < 10; ++i) levels.push_back(DrivingLevel(s, parent, i + 1, kRuns[i]));
  return levels;
}

}  // namespace sc::content
