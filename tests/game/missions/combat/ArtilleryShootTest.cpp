// The anti-aircraft gun: the heat budget and the overheat lock, the heat bar, the
// tracers from the pool, the hit ray, auto-shoot and the zoom.
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/ArtilleryButtonPressed.h"
#include "game/missions/combat/ArtilleryShoot.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/ObjectPool.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/camera/VirtualCamera.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// The fixture builds a complete gun with its fire button, heat bar, zoom slider, cameras and
// tracer pool, and the tests drive it as a player would. Hold and Release go through the button's
// press component, so a locked button is tested along with the gun. Most tests take one step first
// to start the components, then press and count frames. Heat is a budget that starts at 8, falls
// with each firing frame and locks the button when spent.
class ArtilleryShootTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->overHeatRect = Make("OverHeat");
    ui->overHeatRect->SetActive(false);
    gm = Make("GameManager")->AddComponent<GameManager>();

    pool = Make("Pool")->AddComponent<ObjectPool>();
    pool->objectToPool = Templates::Register("TestTracer", [](Scene& s) { return s.CreateObject("Tracer"); });
    // At two tracers a frame this lasts 20 firing frames, enough for the tests that count them.
    pool->amountToPool = 40;

    SceneObject* g = Make("AAGun");
    g->SetTag("Player");
    g->SetLayer(Layers::Player);
    g->AddComponent<BoxCollider>()->size = {3, 3, 3};
    g->AddComponent<AudioSource>();
    gun = g->AddComponent<ArtilleryShoot>();
    gun->bulletTimerCost = 0.1f;
    gun->shootPoint = Make("Muzzle", g);
    // The muzzle sits at height 1 facing +z, in line with the aircraft that Aircraft() places at
    // height 1 and z 80.
    gun->shootPoint->transform().SetLocalPosition({0, 1, 1});
    gun->shootParticle1 = Make("Flash1", g)->AddComponent<ParticleSystem>();
    gun->shootParticle2 = Make("Flash2", g)->AddComponent<ParticleSystem>();
    gun->heatImage = Make("HeatBar")->AddComponent<Image>();
    gun->artilleryShootButton = Make("FireButton")->AddComponent<Button>();
    press = gun->artilleryShootButton->object().AddComponent<ArtilleryButtonPressed>();
    press->Shoot = gun;
    gun->FOVslider = Make("Zoom")->AddComponent<Slider>();
    gun->FOVslider->minValue = 20;
    gun->FOVslider->maxValue = 60;
    gun->FOVslider->SetValue(50);
    gun->shootingCamera = Make("GunCam")->AddComponent<VirtualCamera>();
    gun->skyCam = Make("SkyCam")->AddComponent<Camera>();
  }
  void TearDown() override {
    // Input is shared by all tests in the process, so a button left down here would fire the gun
    // in the next one.
    Input::Reset();
    SceneFixture::TearDown();
  }

  SceneObject* Aircraft(int health = 1000, int damage = 1) {
    BuildScope scope(scene());
    SceneObject* a = Make("Aircraft");
    a->SetTag("Enemy");
    a->transform().SetPosition({0, 1, 80});
    a->AddComponent<BoxCollider>()->size = {10, 4, 10};
    auto* h = a->AddComponent<EnemyHealth>();
    h->health = health;
    h->damageAmount = damage;
    return a;
  }
  void Hold() {
    PointerEventData e;
    press->OnPointerDown(e);
  }
  void Release() {
    PointerEventData e;
    press->OnPointerUp(e);
  }
  bool Locked() const { return !gun->artilleryShootButton->interactable; }
  // Frames until `done` holds, at 60 per second; -1 after `limit` seconds.
  float SecondsUntil(const std::function<bool()>& done, float limit = 20) {
    // The frame is stepped before the check, so the shortest answer is 1/60 s, even if the
    // condition already held.
    for (int f = 1; f <= static_cast<int>(limit * 60); ++f) {
      Step();
      if (done()) return static_cast<float>(f) / 60.0f;
    }
    return -1;
  }
  int TracersInFlight() const {
    int n = 0;
    for (auto& t : pool->pooledObjects)
      if (t && t->activeSelf()) ++n;
    return n;
  }

  InGameUIManager* ui = nullptr;
  GameManager* gm = nullptr;
  ObjectPool* pool = nullptr;
  ArtilleryShoot* gun = nullptr;
  ArtilleryButtonPressed* press = nullptr;
};

TEST_F(ArtilleryShootTest, TheGunIsThePlayerObject) { EXPECT_EQ(gm->player.get(), &gun->object()); }

TEST_F(ArtilleryShootTest, HeldFromColdItOverheatsNearOnePointSixSecondsAndLocksForAboutSix) {
  Step();
  EXPECT_FLOAT_EQ(gun->heatImage->fillAmount(), 1);  // a cold gun shows a full bar
  Hold();
  float hot = SecondsUntil([&] { return Locked(); });
  // Sixty firing frames cost 6 a second while 1 a second flows back, so the budget of 8 shrinks by
  // 5 a second and lasts 1.6 s.
  EXPECT_NEAR(hot, 1.6f, 0.05f);  // 8 / (0.1 x 60 - 1)
  EXPECT_TRUE(gun->stopShooting);
  EXPECT_FALSE(press->enabled());
  EXPECT_TRUE(ui->overHeatRect->activeSelf());
  // The bar is read one frame after the lock, when it has to show empty.
  Step();
  EXPECT_FLOAT_EQ(gun->heatImage->fillAmount(), 0);
  float cool = SecondsUntil([&] { return !Locked(); });
  EXPECT_NEAR(cool, 6.0f, 0.1f);
  EXPECT_TRUE(press->enabled());
  EXPECT_TRUE(gun->stopShooting);  // the trigger stays released until pressed again
}

TEST_F(ArtilleryShootTest, ReleasingBeforeTheOverheatKeepsTheButtonAndTheGunCoolsBack) {
  Step();
  Hold();
  // Stopping at 3 leaves a wide margin before the lock; from 8 this takes about 1 s.
  SecondsUntil([&] { return gun->gunTemp <= 3; });
  Release();
  Step();
  EXPECT_FALSE(Locked());
  const float t = gun->gunTemp;
  Hold();
  Step();
  // A firing frame costs 0.1 and regains about 0.017, so one frame is enough to see the drop.
  EXPECT_LT(gun->gunTemp, t);  // it fires again at once
  Release();
  // From about 3 back to 8 takes some 5 s at 1 a second, so 6 s is ample.
  StepSeconds(6);
  EXPECT_GE(gun->gunTemp, 8);
  // The last cooling frame may pass 8 by up to its own gain of 1/60, about 0.017, but the gun must
  // not go on gaining after that.
  EXPECT_LT(gun->gunTemp, 8.02f);
}

TEST_F(ArtilleryShootTest, EachFiringFrameSendsTwoTracersAndHitsOnce) {
  SceneObject* a = Aircraft(1000, 3);
  Step();
  Hold();
  Step(5);
  EXPECT_EQ(TracersInFlight(), 10);
  // Two tracers leave per frame but only one hit counts: five frames at 3 damage take 15, not 30.
  EXPECT_EQ(a->GetComponent<EnemyHealth>()->health, 1000 - 5 * 3);
  Release();
  Step(5);
  EXPECT_EQ(TracersInFlight(), 10);  // nothing fired while released
}

TEST_F(ArtilleryShootTest, AnEmptyPoolSkipsTracersButNotTheShots) {
  SceneObject* a = Aircraft(1000, 1);
  // Four tracers are gone after two of the six frames, yet all six frames must still do damage.
  pool->amountToPool = 4;  // before the pool fills itself
  Step();
  Hold();
  Step(6);
  EXPECT_EQ(pool->pooledObjects.size(), 4u);
  EXPECT_EQ(TracersInFlight(), 4);
  EXPECT_EQ(a->GetComponent<EnemyHealth>()->health, 1000 - 6);
}

TEST_F(ArtilleryShootTest, AutoShootStartsOnAnEnemyAndRunsOnIntoEmptySky) {
  SceneObject* a = Aircraft(3, 1);
  Step();
  gun->isAutoShoot = true;
  // The fourth frame is the first without a target, and the trigger must stay held through it.
  Step(4);  // three hits bring it down, then the ray finds nothing
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(gun->stopShooting);
  float hot = SecondsUntil([&] { return Locked(); });
  // Four frames of heat are already spent when the timing starts, so about 1.5 s remain of the 1.6
  // s.
  EXPECT_GT(hot, 1.3f);  // it kept firing at nothing until it overheated
  EXPECT_LT(hot, 1.7f);
}

TEST_F(ArtilleryShootTest, AutoShootHoldsFireOnAnythingButAnEnemy) {
  SceneObject* a = Aircraft();
  a->SetTag("Untagged");
  Step();
  gun->isAutoShoot = true;
  Step(30);
  EXPECT_TRUE(gun->stopShooting);
  // An untouched budget shows that not one shot was paid for in the 30 frames.
  EXPECT_FLOAT_EQ(gun->gunTemp, 8);
}

TEST_F(ArtilleryShootTest, AnEnemyAlreadyDownIsNotHitAgain) {
  // With health already at 0 but the object still on, the ray can find it, and one more hit would
  // make the health negative.
  SceneObject* a = Aircraft(0, 1);
  Step();
  Hold();
  Step(3);
  EXPECT_EQ(a->GetComponent<EnemyHealth>()->health, 0);
}

TEST_F(ArtilleryShootTest, TheZoomSliderMovesOnlyTheGunCamera) {
  Step();
  EXPECT_FLOAT_EQ(gun->shootingCamera->lensFieldOfView, 50);
  EXPECT_FLOAT_EQ(gun->skyCam->fieldOfView, 50);
  // The handler is called directly, so the slider's own value stays at 50.
  gun->FovSlider(25);
  EXPECT_FLOAT_EQ(gun->shootingCamera->lensFieldOfView, 25);
  EXPECT_FLOAT_EQ(gun->skyCam->fieldOfView, 50);
}

TEST_F(ArtilleryShootTest, TheFireButtonAndFire1BothHoldTheTrigger) {
  Step();
  Input::SetButton("Fire1", true);
  Step();
  EXPECT_FALSE(gun->stopShooting);
  Input::SetButton("Fire1", false);
  Step();
  EXPECT_TRUE(gun->stopShooting);
}

TEST_F(ArtilleryShootTest, ToggleFireStartsOnOneTapStopsOnTheNextAndAnOverheatStillLocks) {
  // This setting is shared beyond the fixture, so the test turns it off again at its end. The
  // checks are EXPECTs, which do not stop the test, so that line is reached even when one fails.
  AssistSettings::SetToggleFire(true);
  Step();
  Hold();
  Release();
  // Half a second of fire spends about 2.5 of the 8, so the gun cannot have stopped through
  // overheating.
  Step(30);
  EXPECT_FALSE(gun->stopShooting) << "a tap keeps the gun firing after the release";
  Hold();
  Release();
  // Checked without a step: the second tap must stop the gun at once.
  EXPECT_TRUE(gun->stopShooting);
  Input::SetButton("Fire1", true);
  Step();
  Input::EndFrame();  // as the app does: the press lasts one frame
  Input::SetButton("Fire1", false);
  Step();
  Input::EndFrame();
  EXPECT_FALSE(gun->stopShooting) << "Fire1 toggles too";
  // Left firing, the gun overheats and locks as when held.
  EXPECT_GT(SecondsUntil([&] { return Locked(); }), 0);
  // The lock must also end the toggled fire, or the gun would resume by itself after cooling.
  EXPECT_TRUE(gun->stopShooting);
  AssistSettings::SetToggleFire(false);
}

}  // namespace
}  // namespace sc
