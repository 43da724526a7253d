// The tank levels as built from their data, and the player's tanks: the enemies
// the controller does not bring in wait from the start, the stationary tanks'
// shells reach the hull where the firing point stops it, the ground enemies are
// set up for the navmesh, and every player tank carries its gun, drive, health
// and mine handling with the gun's line of fire on the sight. With the HUD's
// marker layer, every enemy gets its pointer and health bar and the firing
// point its objective marker, in the palette the assists chose.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/art/Art.h"
#include "content/levels/Levels.h"
#include "content/scenes/CombatTemplates.h"
#include "content/scenes/UiBuilder.h"
#include "content/scenes/VehicleCatalog.h"
#include "content/sound/SoundBank.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Ui.h"
#include "game/core/AssistSettings.h"
#include "game/missions/combat/EffectPool.h"
#include "game/missions/combat/EnemyAiTutorial.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/EnemyHealthBarFollow.h"
#include "game/missions/combat/EnemyPointer.h"
#include "game/missions/combat/EnemyTankBehaviour.h"
#include "game/missions/combat/GunController.h"
#include "game/missions/combat/OnMineCollision.h"
#include "game/missions/combat/PlayerHealth.h"
#include "game/missions/combat/StopTanksOnCollision.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/missions/combat/TankMovement.h"
#include "game/missions/combat/TankShoot.h"
#include "support/SceneFixture.h"

namespace sc::content {
namespace {

class TankLevelsTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    art::RegisterArtTemplates();
    combat::RegisterCombatTemplates();
    RegisterSounds();  // the engine loops
  }

  // Firing point at the origin facing north: the tank stops with its middle 5.2 m
  // short of it (half the 4 m zone and half its 6.4 m hull).
  static TankLevelData Level() {
    TankLevelData d;
    d.number = 1;
    d.start = {{0, 0, -60}, 0};
    d.firingPoint = {{0, 0, 0}, 0};
    EnemyData tank;
    tank.kind = "heavy";
    tank.damage = 7;
    tank.firePeriod = 2;
    tank.position = {-50, 0, 90};
    EnemyData roamer;
    roamer.kind = "jeep";
    roamer.position = {30, 0, 80};
    roamer.sight = 90;
    roamer.roam = 6;
    d.enemies = {tank, roamer, tank, roamer};
    d.mines = {{0, 0, -30}};
    d.stopVolumes = {StopVolumeData{{{0, 0, 20}, 0}, {14, 4, 3}}};
    return d;
  }

  static void Box(SceneObject* o) {
    BoxCollider* hull = o->AddComponent<BoxCollider>();
    hull->center = {0, 0.7f, 0};
    hull->size = {3.4f, 2.6f, 6.5f};
  }

  PlayerHealth* PlayerAt(Vec3 at) {
    BuildScope scope(scene());
    SceneObject* tank = Make("Player Tank Final");
    tank->SetTag("Player");
    tank->SetLayer(Layers::Player);
    tank->transform().SetPosition(at);
    auto* rb = tank->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->mass = 9000;
    BoxCollider* hull = tank->AddComponent<BoxCollider>();
    hull->center = {0, 1.3f, 0};
    hull->size = {3.4f, 2.2f, 6.4f};
    return tank->AddComponent<PlayerHealth>();
  }
};

TEST_F(TankLevelsTest, OnlyTheElementTheControllerNeverBringsInWaitsFromTheStart) {
  SceneObject* level = nullptr;
  {
    BuildScope scope(scene());
    level = BuildTankLevel(scene(), nullptr, Level());
  }
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->transform().GetChild(0)->object().name(), "StartPoint");
  auto* manager = level->GetComponent<TankLevelManager>();
  ASSERT_EQ(manager->enemies.size(), 4u);
  for (size_t i = 0; i < manager->enemies.size(); ++i) {
    SceneObject* e = manager->enemies[i];
    EXPECT_EQ(e->activeSelf(), i == 1) << i;
    // The gun's ray tests the tag of what it hits: tag, hit points and collider
    // share the root.
    EXPECT_TRUE(e->CompareTag("Enemy"));
    EXPECT_NE(e->GetComponent<EnemyHealth>(), nullptr);
    EXPECT_NE(e->GetComponent<BoxCollider>(), nullptr);
  }
  EXPECT_NE(manager->enemies[0]->GetComponent<EnemyTankBehaviour>(), nullptr);
  auto* ai = manager->enemies[1]->GetComponent<EnemyAiTutorial>();
  ASSERT_NE(ai, nullptr);
  EXPECT_FLOAT_EQ(ai->sightRange, 90);
  EXPECT_FLOAT_EQ(ai->walkPointRange, 6);
  auto* agent = manager->enemies[1]->GetComponent<NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_GT(agent->baseOffset, 0.5f);
  EXPECT_FALSE(manager->enemies[1]->GetComponent<Rigidbody>()->useGravity);
  EXPECT_EQ(level->GetComponentsInChildren<StopTanksOnCollision>(true).size(), 1u);
  SceneObject* route = level->FindChild("Route");
  ASSERT_NE(route, nullptr);
  ASSERT_EQ(route->transform().childCount(), 1);  // ends at the firing point
}

// The shell flies along the enemy's muzzle, above the point the tank turns to:
// it must still strike the hull standing where the firing point stops it, for
// every tank model, and strike it as a shell does, not as a wall would.
TEST_F(TankLevelsTest, StationaryTanksShellTheHullAtTheFiringPoint) {
  for (const char* kind : {"medium", "heavy", "desert"}) {
    SCOPED_TRACE(kind);
    test::ResetGlobals();
    SetUp();
    TankLevelData d = Level();
    d.enemies[0].kind = kind;
    PlayerHealth* player = PlayerAt({0, 0, -5.2f});
    SceneObject* level = nullptr;
    {
      BuildScope scope(scene());
      level = BuildTankLevel(scene(), nullptr, d);
    }
    level->SetActive(true);
    level->GetComponent<TankLevelManager>()->enemies[1]->SetActive(false);  // only the tank shoots
    level->GetComponent<TankLevelManager>()->enemies[0]->SetActive(true);
    Step();
    const float full = player->currentHealth;
    ASSERT_GT(full, 0);
    StepSeconds(2 + 2.5f);  // one period, then the flight
    EXPECT_FLOAT_EQ(player->currentHealth, full - 7);
    // A shell hits; it does not shove a 9 t tank down the road.
    EXPECT_LT(glm::length(player->transform().position() - Vec3(0, 0, -5.2f)), 0.2f);
  }
}

// A running level builds nothing per shot or per kill: the enemies' shells, the
// bursts they leave on the hull, the aim ray's sparks and the wreck are copies the
// level warmed in the scene's effect pool when it was built.
TEST_F(TankLevelsTest, ShotsAndKillsTakeTheCopiesWarmedAtLoad) {
  PlayerHealth* player = PlayerAt({0, 0, -5.2f});
  SceneObject* level = nullptr;
  {
    BuildScope scope(scene());
    level = BuildTankLevel(scene(), nullptr, Level());
  }
  const Template* kinds[] = {Templates::Get("Combat.EnemyShell.7"), Templates::Get("Tank.HullBurst"),
                             Templates::Get(combat::templates::HitSparks),
                             Templates::Get(combat::templates::BurningWreck)};
  int warmed[4];
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(kinds[i], nullptr) << i;
    warmed[i] = EffectPool::Copies(kinds[i]);
    EXPECT_GT(warmed[i], 0) << kinds[i]->name;
  }
  level->SetActive(true);
  auto* manager = level->GetComponent<TankLevelManager>();
  manager->enemies[1]->SetActive(false);  // only the tank shoots
  manager->enemies[0]->SetActive(true);
  Step();
  const float full = player->currentHealth;
  StepSeconds(3 * 2 + 2.5f);  // three periods and the last flight
  EXPECT_FLOAT_EQ(player->currentHealth, full - 3 * 7);
  auto* health = manager->enemies[0]->GetComponent<EnemyHealth>();
  while (!health->destroyed()) health->TakeDamage();
  Step();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(EffectPool::Copies(kinds[i]), warmed[i]) << kinds[i]->name;
}

// The final shell flies down the line the last enemy's shells come up: it must
// pass through them and strike the enemy.
TEST_F(TankLevelsTest, TheFinalShellFliesThroughIncomingShells) {
  {
    BuildScope scope(scene());
    BuildTankLevel(scene(), nullptr, Level());  // registers the level's shells
  }
  SceneObject* enemy = nullptr;
  EnemyHealth* health = nullptr;
  {
    BuildScope scope(scene());
    enemy = Make("Enemy");
    enemy->SetTag("Enemy");
    enemy->transform().SetPosition({0, 0.6f, 90});
    Box(enemy);
    health = enemy->AddComponent<EnemyHealth>();
    health->health = 50;
    health->damageAmount = 50;
  }
  SceneObject* tank = Instantiate(PlayerTankTemplates()[0], {0, 0, -20}, math::Euler(0, 0, 0));
  const Template* finalShell = tank->GetComponent<TankShoot>()->finalShell;
  const Template* incoming = Templates::Get("Combat.EnemyShell.7");
  ASSERT_TRUE(finalShell && incoming);
  Step();
  // Two of the enemy's shells on their way, nose to nose with the final shell.
  Instantiate(incoming, {0, 0.8f, 40}, math::Euler(0, 180, 0));
  Instantiate(incoming, {0, 0.8f, 55}, math::Euler(0, 180, 0));
  SceneObject* shell = Instantiate(finalShell, {0, 0.8f, 0}, math::Euler(0, 0, 0));
  ASSERT_NE(shell, nullptr);
  StepSeconds(2);
  EXPECT_TRUE(health->destroyed());
}

TEST_F(TankLevelsTest, EveryPlayerTankCarriesItsGunDriveHealthAndMineHandling) {
  std::vector<const Template*> tanks = PlayerTankTemplates();
  ASSERT_EQ(tanks.size(), TankCatalog().size());
  ASSERT_GE(tanks.size(), 5u);  // the starting tank, two specials, two to buy
  std::vector<float> speeds;
  for (size_t i = 0; i < tanks.size(); ++i) {
    SCOPED_TRACE(i);
    SceneObject* tank = Instantiate(tanks[i], {0, 0, 0}, math::Euler(0, 0, 0));
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->name(), "Player Tank Final");  // the enemy pointers find it by name
    EXPECT_TRUE(tank->CompareTag("Player"));
    auto* move = tank->GetComponent<TankMovement>();
    auto* shoot = tank->GetComponent<TankShoot>();
    ASSERT_TRUE(move && shoot);
    EXPECT_NE(tank->GetComponent<PlayerHealth>(), nullptr);
    EXPECT_NE(tank->GetComponent<OnMineCollision>(), nullptr);
    ASSERT_TRUE(move->engineAudio && move->engineIdleClip && move->engineMovingClip);
    EXPECT_EQ(move->engineAudio->clip, move->engineIdleClip);
    ASSERT_TRUE(move->zoomCam);
    EXPECT_FALSE(move->zoomCam->object().activeSelf());
    speeds.push_back(move->moveSpeed);

    ASSERT_TRUE(shoot->gc && shoot->tankShootCam && shoot->shootPoint && shoot->projectileSpawnPoint);
    EXPECT_FALSE(shoot->gc->enabled());  // only in the gun view
    EXPECT_TRUE(shoot->fakeBullet && shoot->bullet && shoot->explosionParticle && shoot->finalShell);
    // The crosshair shows where the shell goes: the hit ray starts on the view's
    // mount and runs along it, and the mount turns with the barrel.
    EXPECT_EQ(shoot->shootPoint.get(), shoot->tankShootCam.get());
    SceneObject* barrel =
        tank->transform().Find("Turret/Barrel") ? &tank->transform().Find("Turret/Barrel")->object() : nullptr;
    ASSERT_NE(barrel, nullptr);
    EXPECT_TRUE(shoot->tankShootCam->transform().IsChildOf(barrel->transform()));
    // The final shell (0.3 m across) is spawned clear of the tank's own hull
    // whichever way the turret is turned: else it bursts on its own tank.
    Bounds hull = tank->GetComponent<BoxCollider>()->bounds();
    Transform& turret = *tank->transform().Find("Turret");
    for (float yaw : {0.0f, 30.0f, 60.0f, 90.0f, 135.0f, 180.0f, -45.0f}) {
      turret.SetLocalRotation(math::Euler(0, yaw, 0));
      Vec3 d = glm::abs(shoot->projectileSpawnPoint->transform().position() - hull.center) - hull.extents;
      EXPECT_GT(std::max({d.x, d.y, d.z}), 0.35f) << "turret at " << yaw;
    }
    Destroy(tank);
    Step();
  }
  // Each tank drives differently (its own stats).
  for (size_t i = 1; i < speeds.size(); ++i) EXPECT_NE(speeds[i], speeds[0]) << i;
}

// The markers in the tank HUD's layer: one per enemy (its navigation marker, so
// it goes with the enemy, and the bar the enemy's hit points fill) and the
// firing point's; enemies and objectives differ by shape and by colour, and the
// colour-safe palette swaps red and green for orange and blue.
TEST_F(TankLevelsTest, EveryEnemyAndTheFiringPointGetTheirMarkers) {
  for (bool safe : {false, true}) {
    SCOPED_TRACE(safe ? "colour-safe" : "standard palette");
    AssistSettings::SetColourSafe(safe);
    SceneObject* level = nullptr;
    SceneObject* layer = nullptr;
    {
      BuildScope scope(scene());
      layer = ui::Fill(scene(), ui::MakeCanvas(scene(), "Canvas"), "UICanvas");
      level = BuildTankLevel(scene(), nullptr, Level(), layer);
    }
    auto* manager = level->GetComponent<TankLevelManager>();
    ASSERT_EQ(layer->transform().childCount(), 1 + int(manager->enemies.size()));
    std::vector<EnemyPointer*> pointers = layer->GetComponentsInChildren<EnemyPointer>(true);
    ASSERT_EQ(pointers.size(), manager->enemies.size() + 1);
    for (SceneObject* e : manager->enemies) {
      auto* health = e->GetComponent<EnemyHealth>();
      ASSERT_TRUE(health->navMarker && health->HealthBarFill);
      EXPECT_TRUE(health->navMarker->transform().IsChildOf(layer->transform()));
      EXPECT_TRUE(health->HealthBarFill->object().transform().IsChildOf(health->navMarker->transform()));
      auto* pointer = health->navMarker->GetComponent<EnemyPointer>();
      ASSERT_NE(pointer, nullptr);
      EXPECT_EQ(pointer->target.get(), e);
      EXPECT_EQ(pointer->img->sprite, "marker_enemy_down");
      EXPECT_EQ(pointer->leftSprite, "marker_enemy_left");
      EXPECT_EQ(pointer->img->color, AssistSettings::EnemyMarkerColor());
      EXPECT_EQ(health->HealthBarFill->color, AssistSettings::EnemyMarkerColor());
      auto* follow = health->navMarker->GetComponentInChildren<EnemyHealthBarFollow>(true);
      ASSERT_NE(follow, nullptr);
      EXPECT_EQ(follow->target.get(), e);
    }
    const Color enemy = AssistSettings::EnemyMarkerColor();
    EXPECT_GT(enemy.r, enemy.b);  // red or orange, never the objective's hue
    SceneObject* objective = layer->FindChild("ObjectiveMarker");
    ASSERT_NE(objective, nullptr);
    auto* ring = objective->GetComponent<EnemyPointer>();
    EXPECT_EQ(ring->target.get(), level->FindChild("FiringPoint"));
    EXPECT_EQ(ring->img->sprite, "marker_objective");
    const Color friendly = AssistSettings::ObjectiveMarkerColor();
    EXPECT_EQ(ring->img->color, friendly);
    // Standard: green objectives; colour-safe: blue ones, with no red or green pair.
    EXPECT_TRUE(safe ? friendly.b > friendly.g : friendly.g > friendly.b);

    // A destroyed enemy takes its marker with it.
    EnemyHealth* first = manager->enemies[1]->GetComponent<EnemyHealth>();
    Step();
    while (!first->destroyed()) first->TakeDamage();
    EXPECT_FALSE(first->navMarker->activeSelf());
    Destroy(level);
    Destroy(&layer->transform().parent()->object());
    Step();
  }
  AssistSettings::SetColourSafe(false);
}

}  // namespace
}  // namespace sc::content
