// Gates and fly-bys: the player's vehicle in a gate zone plays the gate's opening
// tween, and driving into a fly-by zone starts the set piece; opponents do neither.
#include <gtest/gtest.h>

#include "game/missions/driving/DrivingFixture.h"
#include "game/missions/driving/FlyByActivator.h"
#include "game/missions/driving/GateOpener.h"
#include "kits/tween/TweenAnimation.h"

namespace sc {
namespace {

// Sets up two trigger zones on one line, a gate zone at z 20 wired to a tweened bar and a fly-by
// zone at z 60 wired to an inactive object. The tests put a kinematic body in the first zone, then
// move it to the second, and compare what a "Player" tag and an "AiRacer" tag set off.
class GateOpenerTest : public test::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    BuildScope scope(scene());
    bar = Make("RollBar");
    tween = bar->AddComponent<TweenAnimation>();
    tween->animationType = TweenType::LocalRotate;
    tween->endValue = {0, 0, 80};
    tween->duration = 1.5f;
    tween->autoPlay = false;
    // Neither autoplay nor an enabled component can start the tween, so a finished tween points to
    // the gate zone.
    tween->SetEnabled(false);
    Zone("GateZone", {0, 0, 20})->AddComponent<GateOpener>()->rollBar = bar;
    flyby = Inactive("Jets");
    Zone("FlyByZone", {0, 0, 60})->AddComponent<FlyByActivator>()->flybyOBJ = flyby;
  }
  SceneObject* bar = nullptr;
  TweenAnimation* tween = nullptr;
  SceneObject* flyby = nullptr;
};

TEST_F(GateOpenerTest, ThePlayerOpensTheGateAndStartsTheFlyBy) {
  Step();
  SceneObject* car = Body("Jeep", "Player", {0, 0, 20});
  // Longer than the tween's 1.5 s, so the bar has reached its 80 degrees.
  StepSeconds(2);
  EXPECT_TRUE(tween->enabled());
  EXPECT_TRUE(tween->isComplete());
  EXPECT_NEAR(bar->transform().localEulerAngles().z, 80, 0.5f);
  // The zones span z 17 to 23 and 57 to 63, so the gate contact leaves the fly-by alone.
  EXPECT_FALSE(flyby->activeSelf());
  car->transform().SetPosition({0, 0, 60});
  StepSeconds(0.1f);
  EXPECT_TRUE(flyby->activeSelf());
}

TEST_F(GateOpenerTest, AnOpponentOpensNothing) {
  Step();
  SceneObject* car = Body("Opponent", "AiRacer", {0, 0, 20});
  StepSeconds(2);
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_FALSE(tween->isComplete());
  car->transform().SetPosition({0, 0, 60});
  StepSeconds(0.1f);
  EXPECT_FALSE(flyby->activeSelf());
}

}  // namespace
}  // namespace sc
