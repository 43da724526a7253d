// The race finish: first or second wins (with its bonus), a second opponent across
// before the player loses the race there, and once decided nothing entering counts.
// The race waits for its intro, then the countdown releases the opponents at "GO".
#include <gtest/gtest.h>

#include "game/core/PrefKeys.h"
#include "game/missions/driving/AIRaceEnd.h"
#include "game/missions/driving/DrivingFixture.h"
#include "game/missions/driving/TimelineSelector.h"
#include "kits/cutscene/CutsceneDirector.h"
#include "kits/vehicle/AICarController.h"

namespace sc {
namespace {

class AIRaceEndTest : public test::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    Prefs::SetInt(keys::IsJeepLevel, 1);
  }
  void BuildFinish() {
    BuildScope scope(scene());
    SceneObject* zone = Zone("RaceFinish", {0, 0, 50}, {30, 4, 4});
    marker = Make("FinishMarker", zone);
    race = zone->AddComponent<AIRaceEnd>();
  }
  SceneObject* Player() {
    SceneObject* car = Car("Jeep", "Player", {0, 0.2f, 0});
    BuildScope scope(scene());
    while (car->transform().childCount() < 11)
      Inactive("Celebration" + std::to_string(car->transform().childCount()), car);
    return car;
  }
  static bool ChildShown(SceneObject* car, int i) { return car->transform().GetChild(i)->object().activeSelf(); }

  SceneObject* marker = nullptr;
  AIRaceEnd* race = nullptr;
};

struct RaceCase {
  const char* what;
  std::vector<int> opponentsBefore;  // colliders of each opponent crossing before the player
  bool won;
  int posIndex;
  int bonus;
};

TEST_F(AIRaceEndTest, TheOutcomeFollowsTheOrderOfCrossing) {
  const RaceCase cases[] = {
      {"first", {}, true, 0, 350},
      {"second", {1}, true, 1, 300},
      {"second behind an opponent of two colliders", {2}, true, 1, 300},
      {"third: lost at the second opponent", {1, 1}, false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrivingFixture::SetUp();  // a fresh scene and store for every case
    Prefs::SetInt(keys::IsJeepLevel, 1);
    BuildFinish();
    SceneObject* car = Player();
    Step();
    for (size_t i = 0; i < c.opponentsBefore.size(); ++i) {
      Body("Opponent" + std::to_string(i), "AiRacer", {8.0f * float(i) - 8, 0, 50}, c.opponentsBefore[i]);
      StepSeconds(0.1f);
    }
    EXPECT_EQ(ui->failPanel->activeSelf(), !c.won);
    if (!c.won) {
      EXPECT_EQ(ui->failText->text, " Race Lost Finish in the first two next time ");
      Time::SetTimeScale(1);  // as the restart does; the player's crossing must not count
    }
    car->transform().SetPosition({6, 0.2f, 50});
    StepSeconds(0.2f);
    EXPECT_TRUE(race->hasEnded);
    EXPECT_EQ(race->posIndex, c.posIndex);
    EXPECT_EQ(ChildShown(car, 6), c.won);
    EXPECT_EQ(marker->activeSelf(), !c.won);
    if (!c.won) continue;
    EXPECT_EQ(race->triggeringCar.get(), car);
    EXPECT_FALSE(car->GetComponent<CarController>()->engineRunning);
    EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic());
    // The celebration: children 7 to 10, 1.2 s apart, then the win.
    EXPECT_TRUE(ChildShown(car, 7));
    EXPECT_FALSE(ChildShown(car, 8));
    StepSeconds(1.2f);
    EXPECT_TRUE(ChildShown(car, 8));
    StepSeconds(2.4f);
    EXPECT_TRUE(ChildShown(car, 10));
    EXPECT_FALSE(gm->levelCompleted);
    StepSeconds(1.3f);
    EXPECT_TRUE(gm->levelCompleted);
    EXPECT_EQ(ui->bonusEarnedThisLevel, c.bonus);
    EXPECT_EQ(ui->coinsEarnedThisLevel, 150);
    EXPECT_EQ(Prefs::GetInt(keys::ClearedLevels, 0), 1);  // the special vehicle progression ran
    EXPECT_FALSE(car->activeSelf());
  }
}

TEST_F(AIRaceEndTest, OpponentsAfterThePlayerChangeNothing) {
  Prefs::SetInt(keys::selectedAILevel, 3);
  BuildFinish();
  SceneObject* car = Player();
  Step();
  car->transform().SetPosition({0, 0.2f, 50});
  StepSeconds(0.2f);
  Body("Opponent0", "AiRacer", {-8, 0, 50});
  Body("Opponent1", "AiRacer", {8, 0, 50});
  StepSeconds(5);
  EXPECT_EQ(race->posIndex, 0);
  EXPECT_FALSE(ui->failPanel->activeSelf());
  EXPECT_EQ(ui->bonusEarnedThisLevel, 350);
  EXPECT_EQ(ui->coinsEarnedThisLevel, 300);
}

TEST_F(AIRaceEndTest, TheOpponentsWaitForTheIntroAndTheCountdown) {
  // The race is built before the intro, so it starts before the intro has begun.
  BuildFinish();
  CarController* me = Car("Jeep", "Player", {0, 0.2f, -20})->GetComponent<CarController>();
  SceneObject* intro;
  {
    BuildScope scope(scene());
    intro = Make("Intro");
    auto* selector = intro->AddComponent<TimelineSelector>();
    selector->director = intro->AddComponent<CutsceneDirector>();
    auto a = std::make_shared<CutsceneAsset>();
    a->duration = 3;
    selector->asset = {a};
    gm->countdownBG = Make("CountdownBG")->AddComponent<Image>();
    gm->startingText = Make("StartingText")->AddComponent<Text>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* o = Car("Opponent" + std::to_string(i), "AiRacer", {6.0f * float(i) - 6, 0.2f, -10});
      // Enabled as the level left them, and not listed on the controller: the race
      // finds its opponents by their tag.
      o->AddComponent<AICarController>();
    }
  }
  gm->timeRemaining = 3;
  gm->isTimedLevel = true;
  auto released = [&] {
    int n = 0;
    for (auto& ai : gm->allAiCars) n += ai->enabled();
    return n;
  };
  Step();
  ASSERT_EQ(gm->allAiCars.size(), 3u);
  EXPECT_EQ(released(), 0);
  StepSeconds(3.0f + 4.0f);  // the intro, then 3, 2 and most of 1
  EXPECT_EQ(released(), 0);
  EXPECT_EQ(gm->startingText->text, "1");
  // The player is held on the grid as well.
  EXPECT_FALSE(me->engineRunning);
  StepSeconds(0.4f);
  EXPECT_EQ(gm->startingText->text, "GO");
  EXPECT_EQ(released(), 3);
  EXPECT_TRUE(me->engineRunning);
  // The race clock ran out meanwhile: it stops at 00:00 and nothing fails.
  EXPECT_EQ(gm->timeRemainingText->text, "00:00");
  EXPECT_FALSE(gm->levelFailed);
  EXPECT_FALSE(ui->failPanel->activeSelf());
}

}  // namespace
}  // namespace sc
