// The objective typewriter (real time, so it types on a frozen game), the
// objective panel and the overheat warning (scaled time, held while frozen).
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/ui/ingame/InGameRig.h"

namespace sc {
namespace {

// Drives the controller's timed messages through a fixture that adds an objective text, an
// objective panel and an overheat warning to the bare interface. The typewriter runs on real time
// and is stepped in 1 ms frames, while the two panels run on scaled time, so setting the time
// scale to 0 separates the clocks.
class MessagesTest : public test::InGameFixture {
 protected:
  void SetUp() override {
    InGameFixture::SetUp();
    BuildUi(false);
    ui->objectiveText = TextObj("ObjectiveText");
    ui->objectiveText->text = "old";
    ui->ObjectivePanel = Obj("ObjectivePanel");
    ui->overHeatRect = Obj("OverHeat");
    Step();
  }
  // Real seconds in 1 ms frames, fine enough to see each 0.066 s step.
  void Real(float seconds) { StepSeconds(seconds, 0.001f); }
};

TEST_F(MessagesTest, TheObjectiveTypesOneCharacterPerStepWhileTheGameIsFrozen) {
  Time::SetTimeScale(0);
  ui->StringAnimation("Go on");
  EXPECT_EQ(ui->objectiveText->text, "G") << "the old text is cleared and the first character shows at once";
  // The second character is due at 0.066 s; the extra 4 ms keep each later check just past its
  // step, so 0.202 s in all shows four characters.
  Real(0.07f);
  EXPECT_EQ(ui->objectiveText->text, "Go");
  Real(0.066f * 2);
  EXPECT_EQ(ui->objectiveText->text, "Go o");
  Real(0.066f);
  EXPECT_EQ(ui->objectiveText->text, "Go on") << "5 characters take 5 steps (the first at once)";
  Real(0.5f);
  EXPECT_EQ(ui->objectiveText->text, "Go on");
}

TEST_F(MessagesTest, MultiByteCharactersAreTypedWhole) {
  ui->StringAnimation("Café");
  // Four characters need three steps after the first, 0.198 s. Typing byte by byte would take a
  // fourth step for the two-byte last letter and show half of it here.
  Real(0.066f * 3 + 0.01f);
  EXPECT_EQ(ui->objectiveText->text, "Café");
}

TEST_F(MessagesTest, ObjectivePanelAndOverheatWarningWaitOnGameTime) {
  ui->objectiveDuration = 3;
  ui->ObjectiveDisplay();
  ui->OverHeatDisplay();
  EXPECT_TRUE(ui->ObjectivePanel->activeSelf());
  EXPECT_TRUE(ui->overHeatRect->activeSelf());
  Time::SetTimeScale(0);
  StepSeconds(10);
  EXPECT_TRUE(ui->ObjectivePanel->activeSelf()) << "held while the game is frozen";
  Time::SetTimeScale(1);
  StepSeconds(3.1f);
  EXPECT_FALSE(ui->ObjectivePanel->activeSelf());
  // The overheat warning has its own length, between 3.1 and 4.1 s of scaled time, whatever
  // objectiveDuration says.
  EXPECT_TRUE(ui->overHeatRect->activeSelf());
  StepSeconds(1.0f);
  EXPECT_FALSE(ui->overHeatRect->activeSelf());
}

// A second display does not cancel the first one's wait: the first ends at 2 s, so the panel is
// gone at 2.1 s although the second asked for 5 s from 1 s on.
TEST_F(MessagesTest, AnEarlierObjectiveHidesThePanelAtItsOwnEnd) {
  ui->objectiveDuration = 2;
  ui->ObjectiveDisplay();
  StepSeconds(1.0f);
  ui->objectiveDuration = 5;
  ui->ObjectiveDisplay();
  StepSeconds(1.1f);
  EXPECT_FALSE(ui->ObjectivePanel->activeSelf());
}

}  // namespace
}  // namespace sc
