// An objective placed in a level types its message into the objective panel, keeps
// the panel up for its duration and goes 2 s after that.
#include <gtest/gtest.h>

#include "game/missions/driving/DrivingFixture.h"
#include "game/missions/driving/ShowObjective.h"

namespace sc {
namespace {

class ShowObjectiveTest : public test::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    BuildScope scope(scene());
    ui->ObjectivePanel = Inactive("ObjectivePanel");
    ui->objectiveText = Make("ObjectiveText", ui->ObjectivePanel)->AddComponent<Text>();
  }
  Ref<SceneObject> Objective(const std::string& text, int seconds) {
    BuildScope scope(scene());
    auto* o = Make("Objective")->AddComponent<ShowObjective>();
    o->messageText = text;
    o->messageDuration = seconds;
    return &o->object();
  }
};

TEST_F(ShowObjectiveTest, TypesTheMessageShowsThePanelAndGoesTwoSecondsLater) {
  Ref<SceneObject> o = Objective("Reach the depot", 4);
  Step();
  EXPECT_TRUE(ui->ObjectivePanel->activeSelf());
  EXPECT_EQ(ui->objectiveDuration, 4);
  StepSeconds(2);
  EXPECT_EQ(ui->objectiveText->text, "Reach the depot");
  StepSeconds(2.1f);
  EXPECT_FALSE(ui->ObjectivePanel->activeSelf());
  EXPECT_TRUE(o);
  StepSeconds(2);
  EXPECT_FALSE(o);
}

TEST_F(ShowObjectiveTest, TheLaterOfTwoObjectivesSetsTheDuration) {
  Objective("Follow the road", 6);
  Objective("Mind the gate", 3);
  Step();
  EXPECT_EQ(ui->objectiveDuration, 3);
}

}  // namespace
}  // namespace sc
