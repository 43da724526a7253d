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

SceneObject* FinishZone(Scene& s, Transform* parent, const Placement& at, float width) {
  SceneObject* zone = art::MakeFinishZone(s, parent, width);
  zone->SetName("FinishZone");
  zone->transform().SetPositionAndRotation(at.position, math::Euler(0, at.yaw, 0));
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  trigger->center = {0, 2, 0};
  trigger->size = {width + 1, 4, 6};
  zone->AddComponent<StandInDeliveryFinish>();
  return zone;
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

// A stand-in delivery until the driving missions bring theirs: drive the route to
// the finish zone.
SceneObject* BuildDrivingLevel(Scene& s, Transform* parent, const DrivingLevelData& data) {
  SceneObject* level = s.CreateObject("JeepLevel" + std::to_string(data.number), parent);
  level->transform().SetPositionAndRotation(data.start.position, math::Euler(0, data.start.yaw, 0));

  SceneObject* car = MakePlayerCar(s, &level->transform(), data.vehicle == "truck");
  car->transform().SetLocalPosition({0, 0.6f, 0});
  level->AddComponent<StandInDrivingLevel>()->vehicle = car;

  SceneObject* route = s.CreateObject("Route", &level->transform());
  int k = 1;
  for (Vec3 p : data.route) {
    SceneObject* wp = s.CreateObject("Waypoint" + std::to_string(k++), &route->transform());
    wp->transform().SetPosition(p);
  }
  FinishZone(s, &route->transform(), data.finish, data.finishWidth);

  level->SetActive(false);
  return level;
}

}  // namespace sc::content
