// The gun's aim: drag axes times sensitivity, the pitch limits of each mode, and a
// world yaw that is the accumulated drag alone, whatever the vehicle's heading.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/GunController.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class GunControllerTest : public test::SceneFixture {
 protected:
  void TearDown() override {
    Input::Reset();
    SceneFixture::TearDown();
  }
  GunController* Build(float heading = 0) {
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->tankHints.push_back(Make("Hint"));
    ui->tankHints[0]->SetActive(false);
    SceneObject* tank = Make("Tank");
    tank->transform().SetRotation(math::Euler(0, heading, 0));
    turret = Make("Turret", tank);
    SceneObject* mount = Make("GunMount", tank);
    auto* gc = mount->AddComponent<GunController>();
    gc->playerBody = turret;
    gc->defaultGunPosition = {0, 1, 0};
    gc->maxGunPosition = {0, 10, 0};
    return gc;
  }
  float Pitch() const { return SignedAngle(turret->transform().eulerAngles().x); }
  float Yaw() const { return SignedAngle(turret->transform().eulerAngles().y); }
  static float SignedAngle(float a) { return a > 180 ? a - 360 : a; }

  InGameUIManager* ui = nullptr;
  SceneObject* turret = nullptr;
};

TEST_F(GunControllerTest, EachModeHasItsOwnUpwardLimit) {
  struct Case {
    bool tank, aa;
    float dragY;  // per frame, positive lifts the gun
    float pitch;
  };
  const Case cases[] = {
      {true, false, 0, 1.5f},    // pulled into range on the first frame
      {true, false, 50, 1.5f},   // the tank cannot lift above 1.5 degrees down
      {true, false, -50, 2.5f},  // nor dip below 2.5
      {false, true, 50, -4.0f},  // the anti-aircraft gun lifts to 4 degrees up
      {false, true, -50, 2.5f},  //
      {true, true, 50, -4.0f},   // both flags: the anti-aircraft limit wins
      {false, false, 50, 0.0f},  // no mode: limit 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tank " << c.tank << " aa " << c.aa << " drag " << c.dragY);
    TearDown();
    SetUp();
    Prefs::SetInt(keys::IsTankLevel, c.tank ? 1 : 0);
    Prefs::SetInt(keys::IsAALevel, c.aa ? 1 : 0);
    Prefs::SetFloat(keys::CameraSensitivity, 60);
    GunController* gc = Build();
    Input::SetAxis("Mouse Y", c.dragY);
    StepSeconds(1);
    EXPECT_NEAR(gc->xRotation, c.pitch, 1e-4f);
    EXPECT_NEAR(Pitch(), c.pitch, 1e-3f);
    // The mount rides between its pitch-0 and pitch-90 heights.
    EXPECT_NEAR(gc->transform().localPosition().y, 1 + 9 * c.pitch / 90, 1e-4f);
  }
}

TEST_F(GunControllerTest, YawIsTheDragAloneNotTheTanksHeading) {
  Prefs::SetInt(keys::IsTankLevel, 1);
  Prefs::SetFloat(keys::CameraSensitivity, 30);
  GunController* gc = Build(/*heading=*/90);
  Step();
  EXPECT_NEAR(Yaw(), 0, 1e-3f);  // world yaw 0 although the tank faces east
  Input::SetAxis("Mouse X", 1);
  StepSeconds(0.5f);
  EXPECT_NEAR(gc->yRotation, 15, 1e-3f);  // 1 axis unit x 30 per second x 0.5 s
  EXPECT_NEAR(Yaw(), 15, 1e-2f);
}

TEST_F(GunControllerTest, WithoutASavedSensitivityTheGunStaysStillUntilTheSliderSetsOne) {
  Prefs::SetInt(keys::IsAALevel, 1);
  GunController* gc = Build();
  Input::SetAxis("Mouse X", 1);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(gc->yRotation, 0);
  gc->mouseSensitivity = 20;  // what the interface's slider hands over
  StepSeconds(0.5f);
  EXPECT_NEAR(gc->yRotation, 10, 1e-3f);
}

TEST_F(GunControllerTest, IdleAimShowsTheHintsAndDraggingHidesThem) {
  Prefs::SetInt(keys::IsTankLevel, 1);
  Prefs::SetFloat(keys::CameraSensitivity, 30);
  Build();
  Step();
  ui->hintTimer = 0;
  StepSeconds(5.9f);
  EXPECT_FALSE(ui->tankHints[0]->activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(ui->tankHints[0]->activeSelf());
  Input::SetAxis("Mouse X", 1);
  Step();
  EXPECT_FALSE(ui->tankHints[0]->activeSelf());
}

}  // namespace
}  // namespace sc
