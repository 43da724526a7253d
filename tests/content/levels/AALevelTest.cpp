// An anti-aircraft level as its builder wires it: the gun is the player and fires
// through the interface's controls, two aircraft fly from the start and each one
// shot down brings in the next and leaves a falling wreck, the aircraft's shots
// wear the gun's health down, and the tracer pool holds steady under fire.
#include <gtest/gtest.h>

#include "content/art/Art.h"
#include "content/levels/Levels.h"
#include "content/scenes/CombatTemplates.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/AALevelManager.h"
#include "game/missions/combat/AircraftFire.h"
#include "game/missions/combat/ArtilleryButtonPressed.h"
#include "game/missions/combat/ArtilleryShoot.h"
#include "game/missions/combat/CrashIntoGround.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/GunController.h"
#include "game/missions/combat/ObjectPool.h"
#include "game/missions/combat/PlayerHealth.h"
#include "kits/camera/VirtualCamera.h"
#include "support/SceneFixture.h"

namespace sc::content {
namespace {

class AALevelTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    art::RegisterArtTemplates();
    combat::RegisterCombatTemplates();
    Prefs::SetInt(keys::IsAALevel, 1);
  }

  // Three aircraft circling the gun; the last two come in one by one.
  AALevelData Level(int count = 3) {
    AALevelData d;
    d.number = 2;
    d.gun.placement = {{0, 0, 0}, 0};
    d.gun.health = 50;
    d.gun.tracerPool = 40;
    d.gun.zoomMin = 20;
    d.gun.zoomMax = 60;
    d.gun.zoomStart = 50;
    for (int i = 0; i < count; ++i) {
      AircraftData a;
      a.hp = 6;
      a.hitCost = 2;
      a.damage = 15;
      a.fireMin = a.fireMax = 2;
      a.flight.center = {0, 40, 0};
      a.flight.radius = 60 + 10.0f * float(i);
      a.flight.startAngle = 120.0f * float(i);
      d.aircraft.push_back(a);
    }
    return d;
  }

  SceneObject* Build(const AALevelData& d) {
    BuildScope scope(scene());
    SceneObject* canvas = ui::MakeCanvas(scene(), "Canvas");
    hud.fire = ui::MakeButton(scene(), canvas, "FireButton", "FIRE", ui::anchor::Center, {0, 0}, {200, 200});
    hud.zoom = ui::MakeSlider(scene(), canvas, "Zoom", ui::anchor::Bottom, {0, 100}, {400, 40}, 0, 1, 0);
    hud.heat = ui::FillBar(scene(), canvas, "Heat", ui::anchor::Top, {0, -100}, {400, 30});
    hud.enemiesLeft = ui::Label(scene(), canvas, "Left", "", ui::anchor::Top, {0, -200}, {100, 50});
    SceneObject* sky = Make("SkyCam");
    hud.skyCam = sky->AddComponent<Camera>();
    hud.skyCam->fieldOfView = 70;
    level = BuildAALevel(scene(), nullptr, d, hud);
    return level;
  }

  ArtilleryShoot* Gun() { return level->GetComponentInChildren<ArtilleryShoot>(); }
  std::vector<Ref<SceneObject>>& Aircraft() { return level->GetComponent<AALevelManager>()->enemies; }
  EnemyHealth* HealthOf(int i) { return Aircraft()[static_cast<size_t>(i)]->GetComponentInChildren<EnemyHealth>(true); }
  int TracersInFlight() {
    int n = 0;
    for (auto& t : ObjectPool::SharedInstance->pooledObjects) n += t->activeSelf() ? 1 : 0;
    return n;
  }

  AAHud hud;
  SceneObject* level = nullptr;
};

TEST_F(AALevelTest, TheGunIsThePlayerAndTakesTheInterfacesControls) {
  Build(Level());
  level->SetActive(true);
  Step(2);
  ArtilleryShoot* gun = Gun();
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(gun->object().CompareTag("Player"));
  EXPECT_EQ(gun->object().layer(), Layers::Player);
  EXPECT_EQ(gun->artilleryShootButton.get(), hud.fire);
  EXPECT_EQ(gun->heatImage.get(), hud.heat);
  ASSERT_TRUE(gun->shootParticle1 && gun->shootParticle2 && gun->shootPoint);
  EXPECT_NE(gun->shootParticle1->object().transform().parent(), gun->shootParticle2->object().transform().parent())
      << "one flash at each muzzle";
  EXPECT_FLOAT_EQ(gun->object().GetComponent<PlayerHealth>()->currentHealth, 50);
  EXPECT_FLOAT_EQ(gun->object().GetComponentInChildren<GunController>()->XlookLimit, 60);
  EXPECT_EQ(hud.enemiesLeft->text, "3");

  // The zoom opens at the level's value on both cameras; moving the slider then
  // changes the gun's view only.
  EXPECT_FLOAT_EQ(gun->shootingCamera->lensFieldOfView, 50);
  EXPECT_FLOAT_EQ(hud.skyCam->fieldOfView, 50);
  hud.zoom->SetValue(25);
  EXPECT_FLOAT_EQ(gun->shootingCamera->lensFieldOfView, 25);
  EXPECT_FLOAT_EQ(hud.skyCam->fieldOfView, 50);

  // Holding the fire button fires: heat spent, two tracers a frame from a pool
  // that never grows, and the heat bar falls.
  PointerEventData e;
  hud.fire->object().GetComponent<ArtilleryButtonPressed>()->OnPointerDown(e);
  Step(10);
  EXPECT_EQ(TracersInFlight(), 20);
  EXPECT_LT(hud.heat->fillAmount(), 0.95f);
  Step(30);
  EXPECT_EQ(TracersInFlight(), 40) << "the pool is all in flight";
  EXPECT_EQ(ObjectPool::SharedInstance->pooledObjects.size(), 40u);
  hud.fire->object().GetComponent<ArtilleryButtonPressed>()->OnPointerUp(e);
}

TEST_F(AALevelTest, EachAircraftDownBringsTheNextAndFallsAsAWreck) {
  Build(Level());
  level->SetActive(true);
  Step(2);
  EXPECT_TRUE(Aircraft()[0]->activeSelf());
  EXPECT_TRUE(Aircraft()[1]->activeSelf());
  EXPECT_FALSE(Aircraft()[2]->activeSelf());

  EnemyHealth* first = HealthOf(0);
  Vec3 at = first->transform().position();
  for (int i = 0; i < 3; ++i) first->TakeDamage();  // 6 hit points, 2 a hit
  EXPECT_FALSE(Aircraft()[0]->activeSelf()) << "the carrier goes with it";
  EXPECT_TRUE(Aircraft()[2]->activeSelf());
  EXPECT_EQ(hud.enemiesLeft->text, "2");
  Step();
  CrashIntoGround* wreck = nullptr;
  for (auto& o : scene().objects())
    if (o->IsAlive() && o->activeInHierarchy())
      if (auto* c = o->GetComponent<CrashIntoGround>()) wreck = c;
  ASSERT_NE(wreck, nullptr);
  ASSERT_TRUE(wreck->rb);
  StepSeconds(1);
  EXPECT_LT(wreck->transform().position().y, at.y - 5) << "it goes down";
}

TEST_F(AALevelTest, AircraftLeftAloneWearTheGunDownToALoss) {
  Build(Level(2));
  level->SetActive(true);
  Step(2);
  auto* health = Gun()->object().GetComponent<PlayerHealth>();
  // Two aircraft, one shot each every 2 s at 15 hit points: the 50 of the gun
  // last four shots. A shell takes about a second to arrive.
  StepSeconds(3.5f);
  EXPECT_LT(health->currentHealth, 50);
  StepSeconds(3);
  EXPECT_LE(health->currentHealth, 0);
  EXPECT_TRUE(health->isDead);
}

}  // namespace
}  // namespace sc::content
