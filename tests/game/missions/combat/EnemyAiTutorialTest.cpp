// A ground enemy on the navmesh: it roams to points with ground under them (the
// track scroll shown) until the player is within sightRange; from that frame it
// stands, faces the player and fires every 7 to 10 s for the rest of its life, its
// ray damaging the player's health.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/EnemyAiTutorial.h"
#include "game/missions/combat/PlayerHealth.h"
#include "support/SceneFixture.h"
#include "tests/game/missions/combat/CombatSounds.h"

namespace sc {
namespace {

MeshRef Quad(float half) {
  auto m = std::make_shared<Mesh>();
  m->vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
  m->indices = {0, 1, 2, 0, 2, 3};
  return m;
}

// Shown ones: a spent shot or mark is switched off back into the effect pool.
int CountRoots(const std::string& name) {
  int n = 0;
  for (SceneObject* r : Engine::ActiveScene().Roots()) n += r->name() == name && r->activeSelf();
  return n;
}

class EnemyAiTutorialTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AudioSystem::Reset();
    shot = Templates::Register("TestInfantryShot", [](Scene& s) { return s.CreateObject("InfantryShot"); });
    blast = Templates::Register("TestInfantryHit", [](Scene& s) { return s.CreateObject("InfantryHit"); });
  }
  void TearDown() override {
    SceneFixture::TearDown();
    AudioSystem::Reset();
  }
  // 200 m of flat ground (navmesh and a collider on the Ground layer), the player
  // at `playerAt` and the enemy at the centre.
  void Build(Vec3 playerAt) {
    NavMeshBuildSettings nav;
    nav.cellSize = 0.5f;
    nav.cellHeight = 0.2f;
    nav.tileSize = 64;
    ASSERT_TRUE(NavMesh::BakeFromSources(scene(), {{Quad(100), Mat4(1), NavAreas::Walkable}}, nav));
    BuildScope scope(scene());
    test::MakeCombatSounds(scene());
    SceneObject* ground = Make("Ground");
    ground->SetLayer(Layers::Ground);
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {200, 1, 200};

    player = Make("Player Tank Final");
    player->SetTag("Player");
    player->SetLayer(Layers::Player);
    player->transform().SetPosition(playerAt);
    player->AddComponent<BoxCollider>()->size = {3, 3, 5};
    health = player->AddComponent<PlayerHealth>();

    SceneObject* gmo = Make("GameManager");
    auto* gm = gmo->AddComponent<GameManager>();
    gm->player = player;
    spinner = Make("TrackSpinner");
    spinner->SetActive(false);
    gm->tankTrackSpinner = spinner;

    SceneObject* e = Make("Infantry");
    e->SetTag("Enemy");
    e->SetLayer(Layers::Enemy);
    auto* agent = e->AddComponent<NavMeshAgent>();
    agent->baseOffset = 1;
    e->AddComponent<Rigidbody>()->useGravity = false;
    enemy = e->AddComponent<EnemyAiTutorial>();
    SceneObject* muzzle = Make("ShootPoint", e);
    muzzle->transform().SetLocalPosition({0, 0, 1});
    enemy->shootPoint = muzzle;
    enemy->projectile = shot;
    enemy->explosionParticle = blast;
    enemy->sightRange = 30;
    enemy->walkPointRange = 8;
    enemy->damageAmount = 15;
    enemy->rayDistance = 100;
  }

  const Template* shot = nullptr;
  const Template* blast = nullptr;
  Ref<SceneObject> player, spinner;
  PlayerHealth* health = nullptr;
  EnemyAiTutorial* enemy = nullptr;
};

TEST_F(EnemyAiTutorialTest, OutOfSightItRoamsOnTheNavmeshWithTheTracksScrolling) {
  Build({0, 0, 90});
  Step();
  Vec3 start = enemy->transform().position();
  float travelled = 0;
  Vec3 last = start;
  for (int i = 0; i < 600; ++i) {
    Step();
    Vec3 p = enemy->transform().position();
    travelled += glm::length(p - last);
    last = p;
    if (enemy->walkPointSet) {
      EXPECT_LE(std::abs(enemy->walkPoint.x - p.x), 8 + 4.0f);
      EXPECT_LE(std::abs(enemy->walkPoint.z - p.z), 8 + 4.0f);
    }
  }
  EXPECT_GT(travelled, 5);
  EXPECT_TRUE(spinner->activeSelf());
  EXPECT_FALSE(enemy->playerDetected);
  EXPECT_FALSE(enemy->rb->isKinematic());
  EXPECT_EQ(CountRoots("InfantryShot"), 0);
  EXPECT_FLOAT_EQ(health->currentHealth, 100);
}

TEST_F(EnemyAiTutorialTest, WithNoGroundUnderTheCandidateItHeadsForThePlayer) {
  Build({0, 0, 90});
  enemy->whatIsGround = Layers::Mask(Layers::Water);  // nothing there
  Step(2);
  EXPECT_FALSE(enemy->walkPointSet);
  EXPECT_NEAR(enemy->agent->destination().z, 90, 1.0f);
}

TEST_F(EnemyAiTutorialTest, TheFrameThePlayerComesInSightItStandsFacesAndFiresThenKeepsFiring) {
  Build({0, 0, 90});
  Step(30);
  ASSERT_FALSE(enemy->playerDetected);
  float period = enemy->timeBetweenAttacks;
  EXPECT_GE(period, 7);
  EXPECT_LE(period, 10);
  EXPECT_FLOAT_EQ(period, std::round(period));

  Vec3 e = enemy->transform().position();
  player->transform().SetPosition({e.x + 12, 0, e.z + 16});  // 20 m away
  Step();
  EXPECT_TRUE(enemy->playerDetected);
  EXPECT_TRUE(enemy->rb->isKinematic());
  EXPECT_EQ(CountRoots("InfantryShot"), 1);
  EXPECT_FLOAT_EQ(health->currentHealth, 85);
  EXPECT_EQ(CountRoots("InfantryHit"), 1);
  Vec3 toPlayer = glm::normalize(player->transform().position() - enemy->transform().position());
  EXPECT_GT(glm::dot(enemy->transform().forward(), toPlayer), 0.99f);
  Step();
  EXPECT_FALSE(spinner->activeSelf());

  // It brakes to a stand (the agent is sent to where it is) within a second.
  StepSeconds(1.0f);
  // Leaving the range changes nothing: it stays put and fires on its period.
  player->transform().SetPosition({e.x + 90, 0, e.z + 120});  // 150 m: beyond the ray
  Vec3 standing = enemy->transform().position();
  StepSeconds(period - 1.3f);
  EXPECT_EQ(CountRoots("InfantryShot"), 1);
  EXPECT_EQ(CountRoots("InfantryHit"), 0);  // the first impact went after 2 s
  StepSeconds(0.5f);
  EXPECT_EQ(CountRoots("InfantryShot"), 2);
  EXPECT_TRUE(enemy->playerDetected);
  EXPECT_NEAR(glm::length(enemy->transform().position() - standing), 0, 0.05f);
  EXPECT_FLOAT_EQ(health->currentHealth, 85);
}

TEST_F(EnemyAiTutorialTest, ItsOwnDamagePathRemovesItHalfASecondAfterItRunsOut) {
  Build({0, 0, 90});
  enemy->health = 20;
  Step();
  Ref<SceneObject> self = &enemy->object();
  enemy->TakeDamage(10);
  StepSeconds(1.0f);
  EXPECT_TRUE(self);
  enemy->TakeDamage(10);
  StepSeconds(0.4f);
  EXPECT_TRUE(self);
  StepSeconds(0.2f);
  EXPECT_FALSE(self);
}

}  // namespace
}  // namespace sc
