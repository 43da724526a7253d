// The in-game canvas as a player meets it: every reference the interface needs is
// set, the controls are where scripts find them, and taps on them reach the
// interface through the event system.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/InGameCanvas.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Ui.h"
#include "game/core/AssistSettings.h"
#include "game/core/PrefKeys.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/analytics/Analytics.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Builds the in-game canvas in an otherwise bare fixture scene and checks it through what it
// leaves behind: active objects, sprites, texts, preferences, the time scale and recorded events.
// Tests that depend on a mode, level or fire mode set it before building, so that the interface
// starts with it. Input then goes through the event system or straight into the interface's
// methods. Screen size, event system, analytics, offline flag and audio pause are shared by the
// whole process, so the fixture sets or restores them around each test.
class InGameCanvasTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1280, 720);
    EventSystem::Reset();
    Analytics::Reset();
    Application::SetOffline(true);
  }
  // The offline flag and the audio pause outlive the scene, so both are put back before the base
  // fixture tears down.
  void TearDown() override {
    Application::SetOffline(false);
    AudioListener::SetPause(false);
    SceneFixture::TearDown();
  }
  // The inner block ends the build scope before the step, so the first frame runs on a finished
  // canvas. The returned pointer is good only while that canvas lives.
  InGameUIManager* Build() {
    InGameUIManager* ui = nullptr;
    {
      BuildScope scope(scene());
      ui = content::BuildInGameCanvas(scene()).ui;
    }
    Step();
    return ui;
  }
  // A finger down and up at the centre of the object's rectangle.
  void Tap(const std::string& path) {
    // Find without its second argument skips inactive objects, so tapping a hidden control fails
    // here instead of passing unnoticed. The assertion leaves only this helper; the calling test
    // goes on.
    SceneObject* o = scene().Find(path);
    ASSERT_NE(o, nullptr) << path;
    Vec2 c = o->GetComponent<RectTransform>()->WorldRect().center();
    // Down and up share one point with no frame between them, and callers check the result at
    // once, so a click has to act inside these calls.
    EventSystem::PointerDown(0, c);
    EventSystem::PointerUp(0, c);
  }
};

TEST_F(InGameCanvasTest, EveryReferenceOfTheInterfaceIsSet) {
  InGameUIManager* ui = Build();
  ASSERT_TRUE(ui);
  // Each flag is read once, after the build. Pairing it with its name lets one run report every
  // unset reference.
  const std::pair<const char*, bool> refs[] = {
      {"LoadingScreen", bool(ui->LoadingScreen)},
      {"vehicleControlsPanel", bool(ui->vehicleControlsPanel)},
      {"jeepPanel", bool(ui->jeepPanel)},
      {"failPanel", bool(ui->failPanel)},
      {"failText", bool(ui->failText)},
      {"pausePanel", bool(ui->pausePanel)},
      {"clearPanel", bool(ui->clearPanel)},
      {"bonusTextDefinition", bool(ui->bonusTextDefinition)},
      {"bonusTextValue", bool(ui->bonusTextValue)},
      {"nextButton", bool(ui->nextButton)},
      {"_AAFillBar", bool(ui->_AAFillBar)},
      {"_TankFillBar", bool(ui->_TankFillBar)},
      {"steeringButton", bool(ui->steeringButton)},
      {"arrowsButton", bool(ui->arrowsButton)},
      {"analogButton", bool(ui->analogButton)},
      {"BGM", bool(ui->BGM)},
      {"tankBGM", bool(ui->tankBGM)},
      {"AABGM", bool(ui->AABGM)},
      {"JeepBGM", bool(ui->JeepBGM)},
      {"RadioStartButton", bool(ui->RadioStartButton)},
      {"tankHealthBar", bool(ui->tankHealthBar)},
      {"tankPanel", bool(ui->tankPanel)},
      {"dragPanel", bool(ui->dragPanel)},
      {"tankShootPanel", bool(ui->tankShootPanel)},
      {"aaHealthBar", bool(ui->aaHealthBar)},
      {"aaPanel", bool(ui->aaPanel)},
      {"SensitivitySlider", bool(ui->SensitivitySlider)},
      {"SensitivityValue", bool(ui->SensitivityValue)},
      {"tankCrosshair", bool(ui->tankCrosshair)},
      {"aaCrosshair", bool(ui->aaCrosshair)},
      {"tankBullet", bool(ui->tankBullet)},
      {"aaBullet", bool(ui->aaBullet)},
      {"aaControlsPanel", bool(ui->aaControlsPanel)},
      {"vehiclePauseSettings", bool(ui->vehiclePauseSettings)},
      {"levelCompleteFillImage", bool(ui->levelCompleteFillImage)},
      {"ObjectivePanel", bool(ui->ObjectivePanel)},
      {"overHeatRect", bool(ui->overHeatRect)},
      {"objectiveText", bool(ui->objectiveText)},
      {"AutoShootON", bool(ui->AutoShootON)},
      {"AutoShootOff", bool(ui->AutoShootOff)},
  };
  for (auto [name, set] : refs) EXPECT_TRUE(set) << name;
  EXPECT_FALSE(ui->controlsSelected.empty());
  // If the two sprites were equal, the marked scheme button would look like the others, and the
  // sprite check in the touch test would prove nothing.
  EXPECT_NE(ui->controlsSelected, ui->controlsDefault);
  EXPECT_EQ(ui->allPanels.size(), 3u);
  // Checked for content first, because the loop over these canvases below would pass on an empty
  // list.
  EXPECT_FALSE(ui->allUICanvas.empty());
  EXPECT_FALSE(ui->tankHints.empty());
  EXPECT_FALSE(ui->AAHints.empty());
  // The sequences of the interface must survive any HUD or panel being hidden.
  for (const auto& hud : ui->allUICanvas) EXPECT_FALSE(ui->transform().IsChildOf(hud->transform()));
}

// The gun's aiming hint and fire button tell the fire mode the gun keeps: held
// in standard and hold mode, tap on and off in toggle mode. The hint stays on
// one line of its box (about 0.55 em a character).
TEST_F(InGameCanvasTest, TheAAHintAndFireButtonFollowTheFireMode) {
  using Mode = AssistSettings::FireMode;
  struct Case {
    Mode mode;
    const char* hint;
    const char* fire;
  };
  const Case cases[] = {
      {Mode::Standard, "Drag to aim, hold FIRE", "HOLD TO FIRE"},
      {Mode::Toggle, "Drag to aim, tap FIRE on/off", "TAP TO FIRE"},
      {Mode::Hold, "Drag to aim, hold FIRE", "HOLD TO FIRE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    AssistSettings::SetFireMode(c.mode);
    // A new canvas is built for each mode, after the mode is set, so this covers the texts at
    // start and not a change during play.
    Build();
    // The second argument also finds inactive objects; this test selects no gun level, so the
    // gun's HUD need not be showing.
    SceneObject* hint = scene().Find("Canvas/AAHUD/AAPanel/AimHint/Text", true);
    SceneObject* fire = scene().Find("Canvas/AAHUD/AAControls/FireButton", true);
    ASSERT_TRUE(hint && fire);
    const Text* text = hint->GetComponent<Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, c.hint);
    // The longest hint has 28 characters, so it needs 28 * 0.55 = 15.4 times the font size. Font
    // size and box width are both in canvas units, so no screen scale enters.
    const float width = float(text->text.size()) * 0.55f * text->fontSize;
    EXPECT_LE(width, hint->GetComponent<RectTransform>()->sizeDelta.x * TextScale::kFill) << "one line";
    const Text* caption = fire->GetComponentInChildren<Text>(true);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text, c.fire);
    // Destroying the live root objects takes their children along. Otherwise the next round's path
    // lookups could meet this round's canvas.
    for (auto& o : scene().objects())
      if (o->IsAlive() && !o->transform().parent()) Destroy(o.get());
    Step();
  }
  // The fire mode is static and would carry over into later tests.
  AssistSettings::SetFireMode(Mode::Standard);
}

TEST_F(InGameCanvasTest, PauseResumeAndTheSchemeButtonsWorkByTouch) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, 2);
  InGameUIManager* ui = Build();
  EXPECT_TRUE(scene().Find("Canvas/DrivingHUD/TimerPanel/TimeRemainingText")) << "the driving HUD shows in driving";

  Tap("Canvas/HUD/PauseButton");
  // Checked without a step in between: the tap alone opens the panel and stops time.
  EXPECT_TRUE(ui->pausePanel->activeInHierarchy());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);

  // Switched on directly, since the tap below can only find a button whose parents are active.
  ui->vehiclePauseSettings->SetActive(true);
  Tap("Canvas/PausePanel/VehicleSettings/TiltButton");
  EXPECT_EQ(Prefs::GetInt(keys::Controls), 2);
  // The tilt button in the scene is the interface's analogButton field. The cast is unchecked and
  // relies on the button's target graphic being an Image.
  EXPECT_EQ(static_cast<Image*>(ui->analogButton->targetGraphic.get())->sprite, ui->controlsSelected);

  Tap("Canvas/PausePanel/ResumeButton");
  EXPECT_FALSE(ui->pausePanel->activeInHierarchy());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  auto events = Analytics::RecentEvents();
  // The closing 2 is the level stored at the top of the test.
  EXPECT_NE(std::find(events.begin(), events.end(), "Mode1ResumeLevel2"), events.end());
}

TEST_F(InGameCanvasTest, TheClearPanelHidesItsNextButtonOnTheLastLevel) {
  Prefs::SetInt(keys::IsAALevel, 1);
  Prefs::SetInt(keys::selectedAALevel, 5);
  InGameUIManager* ui = Build();
  ui->OnAALevelComplete();
  Step();
  // Finding the restart button proves that the panel is open, so the missing next button below is
  // hidden by itself and not by its parent.
  EXPECT_TRUE(scene().Find("Canvas/ClearPanel/RestartButton"));
  EXPECT_FALSE(scene().Find("Canvas/ClearPanel/NextButton")) << "inactive on the mode's last level";
}

TEST_F(InGameCanvasTest, TheSensitivitySliderShowsItsValueInTheGunModes) {
  Prefs::SetInt(keys::IsAALevel, 1);
  // Stored before the build, so the slider has to start from the saved value.
  Prefs::SetFloat(keys::CameraSensitivity, 33.4f);
  InGameUIManager* ui = Build();
  EXPECT_FALSE(ui->jeepPanel->activeSelf()) << "no driving HUD in a gun mode";
  EXPECT_TRUE(ui->SensitivitySlider->object().activeSelf());
  EXPECT_EQ(ui->SensitivityValue->text, "33");
  ui->SensitivitySlider->SetValue(80.6f);
  // 80.6 tells rounding from truncation, which would show 80; 33.4 gives 33 either way.
  EXPECT_EQ(ui->SensitivityValue->text, "81");
  // Only the label is rounded; the preference keeps the exact slider value.
  EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::CameraSensitivity), 80.6f);
}

}  // namespace
}  // namespace sc
