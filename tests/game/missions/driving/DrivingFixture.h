#pragma once
// A small driving scene for the mission tests: the gameplay controller with a timer
// display and a message line, the in-game interface with its fail and clear
// panels, a ground, and helpers that place trigger zones and vehicles.
#include <string>

#include "engine/physics/Physics.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"
#include "support/SceneFixture.h"

namespace sc::test {

class DrivingFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    BuildScope scope(scene());
    gm = Make("GameManager")->AddComponent<GameManager>();
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    SceneObject* canvas = Make("Canvas");
    gm->timeRemainingText = Make("Timer", canvas)->AddComponent<Text>();
    gm->rewardText = Make("Message", canvas)->AddComponent<Text>();
    gm->rewardText->object().SetActive(false);
    ui->failPanel = Inactive("FailPanel", canvas);
    ui->failText = Make("FailText", ui->failPanel)->AddComponent<Text>();
    ui->clearPanel = Inactive("ClearPanel", canvas);
    ui->vehicleControlsPanel = Make("VehicleControls", canvas);
    SceneObject* ground = Make("Ground");
    auto* g = ground->AddComponent<BoxCollider>();
    g->size = {400, 1, 400};
    g->center = {0, -0.5f, 0};
  }

  SceneObject* Inactive(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* o = Make(name, parent);
    o->SetActive(false);
    return o;
  }
  // A trigger box standing on the ground at `at`.
  SceneObject* Zone(const std::string& name, Vec3 at, Vec3 size = {10, 4, 6}) {
    SceneObject* z = Make(name);
    z->transform().SetPosition(at);
    auto* box = z->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->center = {0, size.y / 2, 0};
    box->size = size;
    return z;
  }
  // A kinematic body placed by hand: one collider, or two side by side (a vehicle
  // whose body and trailer both enter a zone in the same step).
  SceneObject* Body(const std::string& name, const std::string& tag, Vec3 at, int colliders = 1) {
    BuildScope scope(scene());
    SceneObject* car = Make(name);
    car->SetTag(tag);
    car->transform().SetPosition(at);
    car->AddComponent<Rigidbody>()->SetKinematic(true);
    for (int i = 0; i < colliders; ++i) {
      auto* box = car->AddComponent<BoxCollider>();
      box->size = {2, 1, 2};
      box->center = {0, 0.8f, 2.2f * static_cast<float>(i)};
    }
    return car;
  }
  // A drivable vehicle of the vehicle kit; only the player's registers as the
  // active player vehicle.
  SceneObject* Car(const std::string& name, const std::string& tag, Vec3 at) {
    BuildScope scope(scene());
    SceneObject* car = BuildVehicleRig(scene(), name, VehicleRigSetup::Jeep());
    car->SetTag(tag);
    car->transform().SetPosition(at);
    if (tag != "Player") car->GetComponent<CarController>()->registerAsPlayerVehicle = false;
    return car;
  }

  GameManager* gm = nullptr;
  InGameUIManager* ui = nullptr;
};

}  // namespace sc::test
