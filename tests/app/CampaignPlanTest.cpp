// The campaign's book and referee: the levels come in the game's order, a level
// gets three tries, the run counts as won only when every level is; a level with a
// finish is judged by its clear and fail panels, free roam by three coins and a
// way out through the pause menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CampaignPlan.h"

namespace sc::app {
namespace {

// Level numbers restart at 1 in each mode while the list runs on from index 0, so index 9 is
// driving level 10 and index 10 is tank level 1.
TEST(CampaignPlanTest, OrdersEveryLevelDrivingThenTankThenAntiAircraft) {
  CampaignPlan plan;
  const auto& levels = plan.levels();
  ASSERT_EQ(levels.size(), 25u);
  EXPECT_EQ(levels[0].level.mode, CampaignMode::Driving);
  EXPECT_EQ(levels[9].level.number, 10);
  EXPECT_EQ(levels[10].level.mode, CampaignMode::Tank);
  EXPECT_EQ(levels[10].level.number, 1);
  EXPECT_EQ(levels[20].level.mode, CampaignMode::AA);
  EXPECT_EQ(levels[24].level.number, 5);
}

TEST(CampaignPlanTest, RetriesALevelUpToThreeTimesThenGoesOn) {
  CampaignPlan plan;
  plan.TryEnded(false, 10, "fail panel");
  plan.TryEnded(false, 12, "fail panel");
  // This compares addresses, so Current() has to point into the plan's own list; a pointer to a
  // copy would fail here.
  ASSERT_EQ(plan.Current(), &plan.levels()[0]) << "two failed tries leave the level to play";
  // The third loss settles the level, yet TryEnded still returns the record of the level just
  // tried, not of the one Current() moves on to.
  LevelRecord* r = plan.TryEnded(false, 8, "fail panel");
  EXPECT_EQ(r->outcome, LevelOutcome::Lost);
  EXPECT_EQ(r->tries, 3);
  // Time adds up over failed tries too: 10 + 12 + 8 = 30.
  EXPECT_FLOAT_EQ(r->seconds, 30);
  EXPECT_EQ(plan.Current()->level.number, 2);

  // Level 2 counts its tries from zero: one loss and one win make 2, and the win settles it with a
  // try to spare.
  r = plan.TryEnded(false, 5, "fail panel");
  r = plan.TryEnded(true, 20, "");
  EXPECT_EQ(r->outcome, LevelOutcome::Won);
  EXPECT_EQ(r->tries, 2);
  EXPECT_FALSE(plan.allWon());
}

TEST(CampaignPlanTest, IsWonOnlyWhenEveryLevelIsWonNowOrBefore) {
  CampaignPlan plan;
  // Decide settles the current level without a try, so the loop below plays the other 24 and the
  // table still reaches 25.
  plan.Decide(LevelOutcome::WonEarlier, "");
  while (plan.Current()) plan.TryEnded(true, 1, "");
  EXPECT_TRUE(plan.done());
  EXPECT_TRUE(plan.allWon());
  const std::string table = plan.Table();
  EXPECT_NE(table.find("won before"), std::string::npos);
  EXPECT_NE(table.find("25 of 25 levels won"), std::string::npos);

  plan.Restart();
  EXPECT_EQ(plan.Current(), &plan.levels()[0]) << "a new loop plays every level again";
  // Locking settles the ten tank levels unplayed, leaving 10 driving and 5 anti-aircraft levels
  // for the loop: 15 wins.
  plan.LockMode(CampaignMode::Tank, "mode locked");
  while (plan.Current()) plan.TryEnded(true, 1, "");
  EXPECT_TRUE(plan.done());
  EXPECT_FALSE(plan.allWon()) << "a locked mode is not won";
  EXPECT_NE(plan.Table().find("15 of 25 levels won"), std::string::npos);
}

// One try as the campaign sees it: frames of panels and the coin total, then the
// scene it left for ("" when it has not left).
struct TryCase {
  const char* name;
  bool freeRoam;
  std::vector<LevelSight> frames;
  const char* leftFor;
  TryVerdict want;
};

// The flags are positional: clear panel, fail panel, pause panel, then the coin total. Swapped
// flags would still compile.
LevelSight Playing(int coins) { return {false, false, false, coins}; }
LevelSight Clear(int coins) { return {true, false, false, coins}; }
LevelSight Fail(int coins) { return {false, true, false, coins}; }
LevelSight Pause(int coins) { return {false, false, true, coins}; }

TEST(LevelRefereeTest, JudgesATryFromWhatTheScreenShowed) {
  const TryCase cases[] = {
      {"clear panel wins", false, {Playing(0), Clear(1000)}, "", TryVerdict::Won},
      {"fail panel loses", false, {Playing(0), Fail(0)}, "", TryVerdict::Failed},
      {"a later clear does not undo a loss", false, {Fail(0), Clear(1000)}, "", TryVerdict::Failed},
      {"still driving", false, {Playing(0), Pause(0), Playing(0)}, "", TryVerdict::Playing},
      {"left through pause without a finish", false, {Pause(0), Playing(0)}, "MainMenu", TryVerdict::LeftEarly},
      {"free roam: three coins, out through pause",
       true,
       {Playing(0), Playing(200), Playing(200), Playing(400), Playing(600), Pause(600), Playing(600)},
       "MainMenu",
       TryVerdict::Won},
      {"free roam: two coins is too few",
       true,
       {Playing(0), Playing(200), Playing(400), Pause(400)},
       "MainMenu",
       TryVerdict::LeftEarly},
      {"free roam: restart from pause is not leaving for the menu",
       true,
       {Playing(200), Playing(400), Playing(600), Playing(800), Pause(800)},
       "Gameplay",
       TryVerdict::LeftEarly},
      {"free roam: resumed after the pause, then a fail panel",
       true,
       {Playing(200), Playing(400), Playing(600), Playing(800), Pause(800), Playing(800), Fail(800)},
       "MainMenu",
       TryVerdict::Failed},
      {"free roam: no clear panel wins it", true, {Clear(1000)}, "", TryVerdict::Playing},
  };
  for (const TryCase& c : cases) {
    // The first frame's total is the baseline, so seeing that frame again adds no coin: a case
    // running from 200 to 800 in steps of 200 has three pick-ups, not four.
    LevelReferee ref(c.freeRoam, c.frames.front().coins);
    for (const LevelSight& s : c.frames) ref.See(s);
    // Leaving is reported after the last frame, and a fail panel seen before it still decides the
    // try.
    if (*c.leftFor) ref.LeftFor(c.leftFor);
    EXPECT_EQ(ref.verdict(), c.want) << c.name << " (" << ref.note() << ")";
  }
}

TEST(LevelRefereeTest, CountsEachRiseOfTheCoinTotalAsOnePickUp) {
  LevelReferee ref(true, 1000);
  // The rises are 1000 to 1200, 1200 to 1250 and 1250 to 1450; their size does not matter, and
  // repeated totals add nothing.
  for (int coins : {1000, 1200, 1200, 1250, 1450, 1450}) ref.See(Playing(coins));
  EXPECT_EQ(ref.coinsCollected(), 3);
  // Three coins alone have not won the try, so giving up still fails it and keeps the reason as
  // the note.
  ref.GiveUp("over 900 s");
  EXPECT_EQ(ref.verdict(), TryVerdict::Failed);
  EXPECT_EQ(ref.note(), "over 900 s");
}

}  // namespace
}  // namespace sc::app
