// An anti-aircraft level as its builder wires it: the gun is the player and fires
// through the interface's controls, two aircraft fly from the start and each one
// shot down brings in the next and leaves a falling wreck, the aircraft's shots
// wear the gun's health down, and the tracer pool holds steady under fire; every
// aircraft carries its HUD marker.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/art/Art.h"
#include "content/levels/LevelLoader.h"
#include "content/levels/Levels.h"
#include "content/scenes/CombatTemplates.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/core/AssistSettings.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/AALevelManager.h"
#include "game/missions/combat/AircraftFire.h"
#include "game/missions/combat/ArtilleryButtonPressed.h"
#include "game/missions/combat/ArtilleryShoot.h"
#include "game/missions/combat/CrashIntoGround.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/EnemyHealthBarFollow.h"
#include "game/missions/combat/EnemyPointer.h"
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
    canvas = ui::MakeCanvas(scene(), "Canvas");
    hud.markers = ui::Fill(scene(), canvas, "AAMarkers");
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
  SceneObject* canvas = nullptr;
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

// Each aircraft of each shipped level, in either palette: its marker sits in the
// HUD's marker layer and is the aircraft's navigation marker (so it goes when
// the aircraft is shot down), measured from the gun, with the bar its hit points
// fill, in the enemy colour. Flying, its chevron stays on the screen (over it, or
// at the edge aiming at it); one waiting to be brought in shows none until it
// comes.
TEST_F(AALevelTest, EveryAircraftOfEveryLevelCarriesItsMarkerUntilShotDown) {
  Screen::SetSize(1280, 720);
  const std::set<std::string> chevrons{"marker_enemy_down", "marker_enemy_left", "marker_enemy_right",
                                       "marker_enemy_up"};
  for (int n = 1; n <= LevelCount(LevelMode::AA); ++n)
    for (bool safe : {false, true}) {
      SCOPED_TRACE(fmt::format("aa_{:02} {}", n, safe ? "colour-safe" : "standard palette"));
      AssistSettings::SetColourSafe(safe);
      AALevelData d;
      ASSERT_TRUE(LoadAALevel(n, d).empty());
      Build(d);
      {
        // The tank HUD's marker layer is in the real scene too: the aircraft's
        // markers must stay in their own.
        BuildScope scope(scene());
        ui::Fill(scene(), canvas, "UICanvas");
      }
      auto* manager = level->GetComponent<AALevelManager>();
      ASSERT_EQ(hud.markers->transform().childCount(), int(d.aircraft.size()));
      level->SetActive(true);
      Step(3);
      auto pointerOf = [](EnemyHealth* e) { return e->navMarker->GetComponent<EnemyPointer>(); };
      for (int i = 0; i < int(d.aircraft.size()); ++i) {
        SCOPED_TRACE(Aircraft()[size_t(i)]->name());
        EnemyHealth* e = HealthOf(i);
        ASSERT_TRUE(e->navMarker && e->HealthBarFill);
        EXPECT_EQ(e->navMarker->name(), Aircraft()[size_t(i)]->name() + "Marker");
        EXPECT_EQ(e->navMarker->transform().parent(), &hud.markers->transform()) << "stays in its layer";
        EXPECT_TRUE(e->HealthBarFill->object().transform().IsChildOf(e->navMarker->transform()));
        EnemyPointer* p = pointerOf(e);
        ASSERT_TRUE(p && p->img);
        EXPECT_EQ(p->target.get(), &e->object());
        EXPECT_EQ(p->player.get(), &Gun()->object());
        EXPECT_EQ(p->img->color, AssistSettings::EnemyMarkerColor());
        EXPECT_EQ(e->HealthBarFill->color, AssistSettings::EnemyMarkerColor());
        auto* follow = e->navMarker->GetComponentInChildren<EnemyHealthBarFollow>(true);
        ASSERT_TRUE(follow);
        EXPECT_EQ(follow->target.get(), &e->object());
        const bool flying = Aircraft()[size_t(i)]->activeSelf();
        EXPECT_EQ(p->img->object().activeInHierarchy(), flying);
        if (!flying) continue;
        EXPECT_TRUE(chevrons.count(p->img->sprite)) << p->img->sprite;
        const Vec2 c = p->img->rect()->WorldRect().center();
        EXPECT_TRUE(c.x > 0 && c.x < 1280 && c.y > 0 && c.y < 720) << c.x << "," << c.y;
      }

      // Shot down: the marker goes with it at once, and the aircraft brought in
      // next shows its own.
      EnemyHealth* first = HealthOf(0);
      const size_t next = size_t(manager->enemySpawnIndex + 1);
      while (!first->destroyed()) first->TakeDamage();
      EXPECT_FALSE(first->navMarker->activeSelf());
      Step(2);
      EXPECT_FALSE(pointerOf(first)->img->object().activeInHierarchy());
      if (next < Aircraft().size()) {
        ASSERT_TRUE(Aircraft()[next]->activeSelf());
        EXPECT_TRUE(pointerOf(HealthOf(int(next)))->img->object().activeInHierarchy());
      }
      Destroy(level);
      Destroy(canvas);
      Destroy(&hud.skyCam->object());
      Step();
    }
  AssistSettings::SetColourSafe(false);
}

}  // namespace
}  // namespace sc::content
