// The pieces a driving level is built from: zones, checkpoints, gates, fly-bys,
// slow-motion stretches, the finish with its camera and saluting soldier, race
// opponents, and the templates they spawn (the checkpoint label, the free-roam
// coin). DrivingLevels.cpp puts them together per kind of level.
#include "content/levels/DrivingMissionParts.h"

#include <cmath>
#include <string>

#include "content/art/Art.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/missions/driving/ActivateWhileInZone.h"
#include "game/missions/driving/CheckPointManager.h"
#include "game/missions/driving/CheckPointSystem.h"
#include "game/missions/driving/FlyByActivator.h"
#include "game/missions/driving/FreeRoamScoreLarge.h"
#include "game/missions/driving/GateOpener.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/vehicle/AICarController.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"

namespace sc::content::driving {

namespace {

Quat Heading(float yaw) { return math::Euler(0, yaw, 0); }

Color PaintOf(const std::string& name) {
  if (name == "sand") return art::paint::DesertTan;
  if (name == "steel") return art::paint::Steel;
  if (name == "red") return art::paint::Red;
  return art::paint::OliveDrab;
}

}  // namespace

SceneObject* Zone(Scene& s, Transform* parent, const std::string& name, Vec3 position, float yaw, Vec3 size) {
  SceneObject* z = s.CreateObject(name, parent);
  z->transform().SetPositionAndRotation(position, Heading(yaw));
  auto* box = z->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->center = {0, size.y / 2, 0};
  box->size = size;
  return z;
}

const Template* CheckpointLabelTemplate() {
  // The "+15sec" that rises over the road just past a checkpoint (the checkpoint
  // faces the way it is driven, so the label is ahead of the vehicle, in view of
  // the follow camera) and goes after a moment.
  static const Template* t = nullptr;
  if (!t || !Templates::Get("Driving.CheckpointLabel"))
    t = Templates::Register("Driving.CheckpointLabel", [](Scene& s) {
      SceneObject* root = s.CreateObject("CheckpointLabel");
      SceneObject* label = s.CreateObject("Text", &root->transform());
      label->transform().SetLocalPosition({0, 4, 16});
      auto* text = label->AddComponent<TextMesh>();
      text->color = art::paint::Gold;
      text->characterSize = 2.0f;
      text->minPixelSize = 44;
      auto* rise = label->AddComponent<TweenAnimation>();
      rise->animationType = TweenType::LocalMove;
      rise->isRelative = true;
      rise->endValue = {0, 4, 0};
      rise->duration = 2.2f;
      Destroy(root, 2.4f);
      return root;
    });
  return t;
}

const Template* FreeRoamCoinTemplate() {
  static const Template* t = nullptr;
  if (!t || !Templates::Get("Driving.FreeRoamCoin"))
    t = Templates::Register("Driving.FreeRoamCoin", [](Scene& s) {
      SceneObject* coin = art::MakeCoin(s, true);
      coin->SetName("FreeRoamCoin");
      coin->transform().SetLocalScale(Vec3(2.2f));
      auto* trigger = coin->AddComponent<SphereCollider>();
      trigger->isTrigger = true;
      trigger->radius = 1.4f;
      coin->AddComponent<FreeRoamScoreLarge>();
      if (SceneObject* spin = coin->FindChild("Coin")) {
        auto* turn = spin->AddComponent<TweenAnimation>();
        turn->animationType = TweenType::LocalRotate;
        turn->isRelative = true;
        turn->endValue = {0, 360, 0};
        turn->duration = 2.0f;
        turn->loops = -1;
        turn->easeType = Ease::Linear;
      }
      return coin;
    });
  return t;
}

CheckPointSystem* BuildCheckpoints(Scene& s, Transform* parent, const std::vector<CheckpointData>& points) {
  SceneObject* holder = s.CreateObject("CheckPoints", parent);
  auto* system = holder->AddComponent<CheckPointSystem>();
  int k = 1;
  for (const CheckpointData& c : points) {
    SceneObject* arch = art::MakeCheckpointArch(s, &holder->transform(), c.width);
    arch->SetName("CheckPoint" + std::to_string(k++));
    arch->transform().SetPositionAndRotation(c.position, Heading(c.yaw));
    auto* box = arch->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->center = {0, 2, 0};
    box->size = {c.width + 2, 4, 4};
    auto* manager = arch->AddComponent<CheckPointManager>();
    manager->currentLevelSystem = system;
    manager->floatingText = CheckpointLabelTemplate();
    manager->timeValue = c.bonus;
    // Only the next checkpoint shows; the system reveals the rest in turn.
    if (k > 2) arch->SetActive(false);
    system->CheckPoints.push_back(arch);
  }
  return system;
}

void BuildGate(Scene& s, Transform* parent, const GateData& g, int index) {
  SceneObject* gate = art::MakeBarrierGate(s, parent, g.width);
  gate->SetName("Gate" + std::to_string(index));
  gate->transform().SetPositionAndRotation(g.position, Heading(g.yaw));
  SceneObject* bar = gate->FindChild("Bar");
  if (bar) {
    // The bar swings up about its hinge as the vehicle comes near.
    auto* lift = bar->AddComponent<TweenAnimation>();
    lift->animationType = TweenType::LocalRotate;
    lift->endValue = {0, 0, 80};
    lift->duration = 1.2f;
    lift->autoPlay = false;
  }
  // The zone lies on the approach, so the bar is up before the vehicle gets there.
  Vec3 ahead = Heading(g.yaw) * Vec3(0, 0, -14);
  SceneObject* zone =
      Zone(s, parent, "GateZone" + std::to_string(index), g.position + ahead, g.yaw, {g.width + 4, 4, 26});
  zone->AddComponent<GateOpener>()->rollBar = bar;
}

void BuildFlyBy(Scene& s, Transform* parent, const FlyByData& f, int index) {
  SceneObject* flyby = s.CreateObject("FlyBy" + std::to_string(index), parent);
  Vec3 dir = f.to - f.from;
  Quat facing = math::LookRotation(glm::length(dir) > 0.01f ? glm::normalize(dir) : Vec3(0, 0, 1));
  for (int i = 0; i < f.count; ++i) {
    SceneObject* plane =
        f.kind == "prop" ? art::MakePropPlane(s, &flyby->transform()) : art::MakeJet(s, &flyby->transform());
    // A loose echelon: each aircraft back and to the side of the one before.
    Vec3 offset = facing * Vec3(9.0f * float(i), 2.0f * float(i), -14.0f * float(i));
    plane->transform().SetPositionAndRotation(f.from + offset, facing);
    auto* sweep = plane->AddComponent<TweenAnimation>();
    sweep->animationType = TweenType::Move;
    sweep->endValue = f.to + offset;
    sweep->duration = f.duration;
    sweep->easeType = Ease::Linear;
  }
  flyby->SetActive(false);
  SceneObject* zone = Zone(s, parent, "FlyByZone" + std::to_string(index), f.trigger, f.yaw, {16, 5, 10});
  zone->AddComponent<FlyByActivator>()->flybyOBJ = flyby;
}

void BuildSlowMotion(Scene& s, Transform* parent, const SlowMotionData& z, int index) {
  SceneObject* zone = Zone(s, parent, "SlowMotionZone" + std::to_string(index), z.position, z.yaw, {14, 5, z.length});
  SceneObject* arrow = art::MakeGuideArrow(s, &zone->transform());
  arrow->transform().SetLocalPosition({0, 4.5f, z.length * 0.5f});
  arrow->SetActive(false);
  zone->AddComponent<ActivateWhileInZone>()->triggerArrow = arrow;
}

FinishParts BuildFinishParts(Scene& s, Transform* finish) {
  FinishParts p;
  // The finish camera: off to the side ahead of the zone, looking back at the
  // vehicle as it stops, the soldier in the shot.
  SceneObject* cam = s.CreateObject("CompleteCam", finish);
  cam->transform().SetLocalPosition({-9, 3.5f, 12});
  cam->transform().SetLocalRotation(math::LookRotation(Vec3(9, -2.5f, -12)));
  auto* c = cam->AddComponent<Camera>();
  c->fieldOfView = 45;
  c->depth = 3;
  cam->SetActive(false);
  p.completeCam = cam;

  SceneObject* soldier = art::MakeSalutingSoldier(s, finish);
  soldier->transform().SetLocalPosition({-7, 0, 4});
  soldier->transform().SetLocalRotation(Heading(110));
  soldier->SetActive(false);
  p.salutingSoldier = soldier;

  // Signal smoke marks the drop point until the finish camera takes over.
  SceneObject* smoke = art::MakeSmoke(s, finish);
  smoke->SetName("StopEffect");
  smoke->transform().SetLocalPosition({6, 0, 0});
  p.stopEffect = smoke;
  return p;
}

SceneObject* BuildOpponent(Scene& s, Transform* parent, const OpponentData& o,
                           const std::vector<Transform*>& waypoints) {
  SceneObject* car = art::MakeJeep(s, parent, PaintOf(o.color));
  car->SetName(o.name);
  car->SetTag("AiRacer");
  car->transform().SetPositionAndRotation(o.position + Vec3(0, 0.6f, 0), Heading(o.yaw));
  const VehicleRigSetup setup = VehicleRigSetup::Jeep();
  auto* rb = car->AddComponent<Rigidbody>();
  rb->mass = setup.preset.mass;
  auto* body = car->AddComponent<BoxCollider>();
  body->center = setup.bodyCenter;
  body->size = setup.bodySize;
  auto* controller = car->AddComponent<CarController>();
  controller->ApplyPreset(VehiclePreset::AIRacer());
  controller->registerAsPlayerVehicle = false;
  auto* ai = car->AddComponent<AICarController>();
  ai->SetWaypoints(waypoints);
  ai->racePace = o.pace;
  // The race holds them until "GO".
  ai->SetEnabled(false);
  return car;
}

void AddCelebration(Scene& s, SceneObject& car) {
  // The race finish shows children 6 to 10 of the winner's vehicle: a flag first,
  // then bursts of fireworks over it 1.2 s apart.
  Transform& t = car.transform();
  while (t.childCount() < 6) s.CreateObject("Spare" + std::to_string(t.childCount()), &t)->SetActive(false);
  SceneObject* flag = art::MakeProp(s, art::templates::CheckpointArch, &t);
  flag->SetName("Celebration6");
  flag->transform().SetLocalScale(Vec3(0.35f));
  flag->transform().SetLocalPosition({0, 2.2f, 0});
  flag->transform().SetSiblingIndex(6);
  flag->SetActive(false);
  for (int i = 7; i <= 10; ++i) {
    SceneObject* burst = art::MakeFireworks(s, &t);
    burst->SetName("Celebration" + std::to_string(i));
    burst->transform().SetLocalPosition({float(i % 2 ? -4 : 4), 6.0f + float(i - 7), float(i - 8) * 3.0f});
    burst->transform().SetSiblingIndex(i);
    burst->SetActive(false);
  }
}

}  // namespace sc::content::driving
