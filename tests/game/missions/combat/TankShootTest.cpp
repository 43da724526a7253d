// The tank gun: the gun view switch, one shell per reload, the hit ray, the final
// shot on the last enemy, auto-shoot and the fire modes of the trigger.
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/GunController.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/missions/combat/TankShoot.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class TankShootTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    fakeBullets = bullets = finalShells = 0;
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->tankPanel = Make("TankPanel");
    ui->dragPanel = Make("DragPanel");
    ui->dragPanel->SetActive(false);
    ui->tankShootPanel = Make("TankShootPanel");
    ui->tankShootPanel->SetActive(false);
    ui->AutoShootON = Make("AutoShootON");
    ui->AutoShootOff = Make("AutoShootOff");
    ui->AutoShootOff->SetActive(false);
    hud = Make("TankHUD");
    ui->allUICanvas.push_back(hud);

    gm = Make("GameManager")->AddComponent<GameManager>();
    gm->skyCam = Make("SkyCam");
    gm->skyCam->AddComponent<Camera>();
    level = Make("TankLevel")->AddComponent<TankLevelManager>();
    gm->activeTankLevel = level;

    tank = Make("Tank");
    tank->SetTag("Player");
    tank->SetLayer(Layers::Player);
    tank->AddComponent<BoxCollider>()->size = {3, 2, 6};
    gm->player = tank;
    gun = tank->AddComponent<TankShoot>();
    gun->rb = tank->AddComponent<Rigidbody>();
    gun->rb->useGravity = false;
    gun->tankFollowCam = Make("FollowCam", tank);
    gun->tankShootCam = Make("ShootCam", tank);
    gun->tankShootCam->transform().SetLocalPosition({0, 2, 1});
    gun->tankShootCam->SetActive(false);
    gun->shootPoint = Make("Muzzle", tank);
    gun->shootPoint->transform().SetLocalPosition({0, 1, 3.5f});
    // A part of the tank's own (a mantlet, a mudguard) in the line of fire never
    // stops the shot.
    SceneObject* mantlet = Make("Mantlet", tank);
    mantlet->SetLayer(Layers::Player);
    mantlet->transform().SetLocalPosition({0, 1, 4.5f});
    mantlet->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
    gun->projectileSpawnPoint = gun->shootPoint;
    gun->rayDistance = 200;
    SceneObject* gcObj = Make("Gun", tank);
    gun->gc = gcObj->AddComponent<GunController>();
    gun->gc->SetEnabled(false);
    gun->fakeBullet = Count("FakeBullet", fakeBullets);
    gun->bullet = Count("Bullet", bullets);
    gun->finalShell = Count("FinalShell", finalShells);
  }

  const Template* Count(const std::string& name, int& counter) {
    int* c = &counter;
    return Templates::Register("Test" + name, [c, name](Scene& s) {
      ++*c;
      return s.CreateObject(name);
    });
  }

  // A target straight ahead of the muzzle.
  SceneObject* Target(const std::string& tag, int health = 100, int damage = 40) {
    BuildScope scope(scene());
    SceneObject* t = Make("Target");
    t->SetTag(tag);
    t->transform().SetPosition({0, 1, 60});
    t->AddComponent<BoxCollider>()->size = {4, 4, 4};
    auto* h = t->AddComponent<EnemyHealth>();
    h->health = health;
    h->damageAmount = damage;
    return t;
  }

  InGameUIManager* ui = nullptr;
  GameManager* gm = nullptr;
  TankLevelManager* level = nullptr;
  SceneObject* tank = nullptr;
  SceneObject* hud = nullptr;
  TankShoot* gun = nullptr;
  int fakeBullets = 0, bullets = 0, finalShells = 0;
};

TEST_F(TankShootTest, TheGunViewSwapsHudAndCamerasAndFreezesTheTank) {
  Step();
  gun->OnShootCameraButton();
  EXPECT_FALSE(ui->tankPanel->activeSelf());
  EXPECT_TRUE(ui->tankShootPanel->activeSelf());
  EXPECT_TRUE(ui->dragPanel->activeSelf());
  EXPECT_FALSE(gun->tankFollowCam->activeSelf());
  EXPECT_TRUE(gun->tankShootCam->activeSelf());
  EXPECT_TRUE(gun->gc->enabled());
  EXPECT_EQ(gm->skyCam->transform().parent(), &gun->tankShootCam->transform());
  EXPECT_EQ(gun->rb->constraints, RigidbodyConstraints::FreezeAll);

  gun->isAutoShoot = true;
  gun->OnShootBackButton();
  EXPECT_TRUE(ui->tankPanel->activeSelf());
  EXPECT_FALSE(ui->tankShootPanel->activeSelf());
  EXPECT_FALSE(gun->tankShootCam->activeSelf());
  EXPECT_FALSE(gun->gc->enabled());
  EXPECT_FALSE(gun->isAutoShoot);  // leaving the view switches auto-shoot off
  EXPECT_TRUE(ui->AutoShootOff->activeSelf());
  // The body stays frozen and the sky camera stays on the gun mount.
  EXPECT_EQ(gun->rb->constraints, RigidbodyConstraints::FreezeAll);
  EXPECT_EQ(gm->skyCam->transform().parent(), &gun->tankShootCam->transform());
}

TEST_F(TankShootTest, OneShellPerReload) {
  Step();
  gun->Shoot();
  EXPECT_EQ(fakeBullets, 1);
  StepSeconds(2.4f);
  gun->Shoot();  // still reloading: ignored
  EXPECT_EQ(fakeBullets, 1);
  EXPECT_TRUE(gun->IsShooting);
  StepSeconds(0.15f);
  EXPECT_FALSE(gun->IsShooting);
  gun->Shoot();
  EXPECT_EQ(fakeBullets, 2);
}

TEST_F(TankShootTest, AMissStillFiresButDoesNoDamage) {
  SceneObject* rock = Target("Untagged");
  Step();
  gun->Shoot();
  EXPECT_EQ(fakeBullets, 1);
  EXPECT_TRUE(gun->IsShooting);
  EXPECT_EQ(rock->GetComponent<EnemyHealth>()->health, 100);
  EXPECT_EQ(bullets, 0);
}

// The final shot goes to the last enemy at 60 hit points or less; anything else is
// an ordinary hit that costs the enemy its damageAmount.
TEST_F(TankShootTest, TheFinalShotIsForTheLastEnemyAtSixtyOrLess) {
  struct Case {
    int health;
    int remaining;
    bool finalShot;
  };
  const Case cases[] = {{60, 2, false}, {60, 1, true}, {61, 1, false}, {61, 2, false}, {20, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "health " << c.health << ", enemies left " << c.remaining);
    TearDown();
    SetUp();
    SceneObject* enemy = Target("Enemy", c.health, 40);
    enemy->AddComponent<Rigidbody>()->useGravity = false;
    Step();  // the level counts its (empty) list first
    level->remainingEnemies = c.remaining;
    gun->OnShootCameraButton();
    gun->Shoot();
    EnemyHealth* h = enemy->GetComponent<EnemyHealth>();
    EXPECT_EQ(finalShells, c.finalShot ? 1 : 0);
    EXPECT_EQ(bullets, c.finalShot ? 0 : 1);
    EXPECT_EQ(h->health, c.finalShot ? c.health : c.health - 40);
    EXPECT_EQ(hud->activeSelf(), !c.finalShot);
    EXPECT_EQ(gun->tankShootCam->activeSelf(), !c.finalShot);
    EXPECT_EQ(enemy->GetComponent<Rigidbody>()->isKinematic(), c.finalShot);
    if (c.finalShot) {
      EXPECT_EQ(gm->skyCam->transform().parent(), &tank->transform());
    }
  }
}

TEST_F(TankShootTest, TheFinalShellIsAimedAtTheEnemy) {
  SceneObject* enemy = Target("Enemy", 50);
  enemy->transform().SetPosition({0, 1, 60});
  Step();
  level->remainingEnemies = 1;
  gun->isAutoShoot = true;
  gun->Shoot();
  ASSERT_EQ(finalShells, 1);
  SceneObject* shell = scene().Find("FinalShell");
  ASSERT_NE(shell, nullptr);
  Vec3 to = glm::normalize(enemy->transform().position() - shell->transform().position());
  EXPECT_GT(glm::dot(shell->transform().forward(), to), 0.999f);
  EXPECT_FALSE(gun->isAutoShoot);
}

TEST_F(TankShootTest, AutoShootFiresOnlyOnAnEnemyAndOnlyWhenLoaded) {
  SceneObject* wall = Target("Untagged");
  Step();
  level->remainingEnemies = 3;
  gun->isAutoShoot = true;
  StepSeconds(1);
  EXPECT_EQ(fakeBullets, 0);  // a ray on anything but an enemy fires nothing

  wall->SetTag("Enemy");
  Step(2);
  EXPECT_EQ(fakeBullets, 1);
  EXPECT_EQ(wall->GetComponent<EnemyHealth>()->health, 60);
  StepSeconds(2.4f);
  EXPECT_EQ(fakeBullets, 1);  // reloading
  StepSeconds(0.2f);
  EXPECT_EQ(fakeBullets, 2);

  gun->isAutoShoot = false;
  StepSeconds(3);
  EXPECT_EQ(fakeBullets, 2);
}

TEST_F(TankShootTest, TheAutoShootButtonInvertsTheFlag) {
  Step();
  gun->OnAutoShootButton();
  EXPECT_TRUE(gun->isAutoShoot);
  gun->OnAutoShootButton();
  EXPECT_FALSE(gun->isAutoShoot);
}

// The trigger ("Fire1") by fire mode, frame by frame as the game runs it (the
// input's press and release edges last one frame). shootInterval is 2.5 s.
class TankShootTriggerTest : public TankShootTest {
 protected:
  void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      Step();
      Input::EndFrame();
    }
  }
  void Trigger(bool down) { Input::SetButton("Fire1", down); }
  void Tap() {
    Trigger(true);
    Trigger(false);
    Frames(1.0f / 60);
  }
};

TEST_F(TankShootTriggerTest, ShellsByFireModeAndTrigger) {
  using Mode = AssistSettings::FireMode;
  struct Case {
    const char* what;
    Mode mode;
    bool tap;          // a tap (press and release in one frame) instead of a hold
    float heldFor;     // seconds the trigger stays down (a hold), then released
    int whileHeld;     // shells fired by then
    int afterRelease;  // shells 6 s after the release
  };
  const Case cases[] = {
      // 0, 2.5, 5 s: a shell each time the gun has reloaded, none after the release.
      {"hold, held 6 s", Mode::Hold, false, 6, 3, 3},
      {"hold, held just under one reload", Mode::Hold, false, 2.4f, 1, 1},
      {"hold, a tap", Mode::Hold, true, 0, 1, 1},
      // The default: one shell a press however long it is held.
      {"standard, held 6 s", Mode::Standard, false, 6, 1, 1},
      {"standard, a tap", Mode::Standard, true, 0, 1, 1},
      // One tap starts repeated fire that runs on by itself.
      {"toggle, a tap", Mode::Toggle, true, 0, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    AssistSettings::SetFireMode(c.mode);
    Step();
    gun->OnShootCameraButton();
    if (c.tap) {
      Tap();
    } else {
      Trigger(true);
      Frames(c.heldFor);
      Trigger(false);
    }
    EXPECT_EQ(fakeBullets, c.whileHeld);
    Frames(6);
    EXPECT_EQ(fakeBullets, c.afterRelease);
  }
  AssistSettings::SetFireMode(AssistSettings::FireMode::Standard);
}

TEST_F(TankShootTriggerTest, HeldFireWaitsForTheReload) {
  AssistSettings::SetFireMode(AssistSettings::FireMode::Hold);
  gun->shootInterval = 1.0f;
  Step();
  gun->OnShootCameraButton();
  Trigger(true);
  Frames(0.95f);
  EXPECT_EQ(fakeBullets, 1);  // still reloading
  Frames(0.1f);
  EXPECT_EQ(fakeBullets, 2);  // loaded again: fired at once
  Frames(0.95f);
  EXPECT_EQ(fakeBullets, 2);
  Trigger(false);
  AssistSettings::SetFireMode(AssistSettings::FireMode::Standard);
}

TEST_F(TankShootTriggerTest, ToggleStopsOnTheNextTapAndWhenTheGunViewIsLeft) {
  AssistSettings::SetFireMode(AssistSettings::FireMode::Toggle);
  Step();
  gun->OnShootCameraButton();
  Tap();
  EXPECT_TRUE(gun->fireLatched());
  Frames(3);
  EXPECT_EQ(fakeBullets, 2);
  Tap();  // stops; the gun is still reloading, so nothing more is fired
  EXPECT_FALSE(gun->fireLatched());
  Frames(6);
  EXPECT_EQ(fakeBullets, 2);

  Tap();
  EXPECT_EQ(fakeBullets, 3);
  gun->OnShootBackButton();
  EXPECT_FALSE(gun->fireLatched());
  Frames(6);
  EXPECT_EQ(fakeBullets, 3);
  AssistSettings::SetFireMode(AssistSettings::FireMode::Standard);
}

// The driving view has no fire button, and the paused game takes no shot.
TEST_F(TankShootTriggerTest, TheTriggerIsDeadOutsideTheGunViewAndWhilePaused) {
  AssistSettings::SetFireMode(AssistSettings::FireMode::Hold);
  Step();
  Trigger(true);
  Frames(3);
  EXPECT_EQ(fakeBullets, 0);
  Trigger(false);
  Frames(0.1f);

  gun->OnShootCameraButton();
  Time::SetTimeScale(0);
  Trigger(true);
  Frames(1);
  EXPECT_EQ(fakeBullets, 0);
  Time::SetTimeScale(1);
  Frames(0.1f);
  EXPECT_EQ(fakeBullets, 1);  // still held when the game goes on
  Trigger(false);
  AssistSettings::SetFireMode(AssistSettings::FireMode::Standard);
}

}  // namespace
}  // namespace sc
