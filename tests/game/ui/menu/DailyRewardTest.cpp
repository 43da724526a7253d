// The daily reward: availability over elapsed time since the last claim, the
// countdown, claiming and paying, the double-claim error, a damaged claim time,
// and the one calendar of the run.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/DailyRewardCalendar.h"
#include "game/ui/menu/DailyRewardPanel.h"
#include "game/ui/menu/UIManager.h"
#include "kits/tween/TweenAnimation.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Tests the reward calendar and its panel together, on a clock the tests control. SetUp makes this
// fixed moment the device time; a test then stores the last claim in Prefs, calls Build to put
// calendar and panel on one object, and steps a frame so both start. The calendar turns the stored
// day and time into the reward on offer, and the panel shows it as cells, day buttons, a countdown
// and a claim button. A claim writes the day, time and coins back to Prefs. The stored claim has
// to be in place before that first step.
const DateTime kNow = DateTime::FromLocal(2024, 5, 10, 12, 0, 0, 0, 120);
// One amount for each of the seven days. The last is 0, which pays no coins and makes the panel
// show the unit alone.
const int kAmounts[] = {100, 200, 300, 400, 500, 750, 0};

class DailyRewardTest : public test::SceneFixture {
 protected:
  // These point at what the latest Build made. A test that builds twice must save the first
  // calendar itself if it still needs it.
  DailyRewardCalendar* calendar = nullptr;
  DailyRewardPanel* panel = nullptr;
  SceneObject* root = nullptr;

  void SetUp() override {
    SceneFixture::SetUp();
    // The source returns the same moment on every call, so a countdown moves only by the frame
    // time the calendar adds to its own clock.
    RewardClock::SetSource([] { return kNow; });
    Templates::Register("TestDayCell", [](Scene& s) {
      SceneObject* o = s.CreateObject("DayCell");
      auto* cell = o->AddComponent<DailyRewardDayCell>();
      cell->textDay = s.CreateObject("Day", &o->transform())->AddComponent<Text>();
      cell->textReward = s.CreateObject("Reward", &o->transform())->AddComponent<Text>();
      cell->imageRewardBackground = s.CreateObject("Back", &o->transform())->AddComponent<Image>();
      cell->imageReward = s.CreateObject("Picture", &o->transform())->AddComponent<Image>();
      // An unusual colour that can be recognised later: a day not yet reachable is expected to
      // have it on its background too.
      cell->imageReward->color = Color::Hex(0x445566);
      return o;
    });
  }
  void TearDown() override {
    // The clock source is static and would outlive this fixture, so the fixed time is taken out
    // again.
    RewardClock::SetSource(nullptr);
    SceneFixture::TearDown();
  }

  Scene* building = nullptr;  // a scene being loaded, else the active one
  // While a scene builder runs, new objects must go into the scene being loaded, which is not the
  // active one yet.
  Scene& target() { return building ? *building : scene(); }
  SceneObject* New(const std::string& name, SceneObject* parent = nullptr) {
    return target().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  // The daily reward object as the menu builds it (inside a build scope).
  void Build(bool keepOpen = true) {
    BuildScope scope(target());
    root = New("Daily Rewards Landscape");
    // As in the menu: the object's own canvas comes before the calendar.
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>()->Stretch();
    calendar = root->AddComponent<DailyRewardCalendar>();
    calendar->keepOpen = keepOpen;
    for (int i = 0; i < 7; ++i) calendar->rewards.push_back({"Coins", kAmounts[i], "coin"});
    // Day 7 has amount 0, so this unit is the whole of its reward text.
    calendar->rewards.back().unit = "Medal";
    panel = root->AddComponent<DailyRewardPanel>();
    panel->canvas = New("Window", root);
    panel->dayCellTemplate = Templates::Get("TestDayCell");
    panel->dailyRewardsGroup = New("Cells", panel->canvas);
    panel->panelReward = New("RewardPopup", panel->canvas);
    panel->textReward = New("Text", panel->panelReward)->AddComponent<Text>();
    panel->imageReward = New("Picture", panel->panelReward)->AddComponent<Image>();
    panel->buttonCloseReward = New("Collect", panel->panelReward)->AddComponent<Button>();
    panel->buttonClaim = New("Claim", panel->canvas)->AddComponent<Button>();
    panel->buttonClose = New("Close", panel->canvas)->AddComponent<Button>();
    panel->buttonCloseWindow = New("CloseWindow", panel->canvas)->AddComponent<Button>();
    panel->textTimeDue = New("TimeDue", panel->canvas)->AddComponent<Text>();
    panel->unclaimedSprite = "day";
    panel->currentSprite = "day-today";
    auto* days = New("Days", panel->canvas);
    // The order of the children matters, because ClaimedMark and IconSprite find them by index:
    // Icon is 0, Label 1, Amount 2, Claimed 3 and Star 4. A new child belongs at the end.
    for (int d = 1; d <= 7; ++d) {
      auto* b = New("Day" + std::to_string(d), days);
      New("Icon", b)->AddComponent<Image>();
      New("Label", b);
      New("Amount", b);
      // Starts hidden, so a mark that is visible later was switched on by the panel.
      New("Claimed", b)->SetActive(false);
      New("Star", b);
      auto* pulse = b->AddComponent<TweenAnimation>();
      pulse->animationType = TweenType::Scale;
      pulse->endValue = {1.1f, 1.1f, 1};
      // Set up as an endless swing between normal size and 1.1, but neither enabled nor played on
      // its own. A pulse seen in a test was therefore started by the panel.
      pulse->loops = -1;
      pulse->loopType = LoopType::Yoyo;
      pulse->autoPlay = false;
      pulse->SetEnabled(false);
      panel->MyButtons.push_back(b);
    }
    panel->panelReward->SetActive(false);
  }
  // Stores a claim of lastDay made that many hours before the fixed time. Fractions work, and a
  // negative value puts the claim in the future, as if the device clock had been moved back: -24
  // stores a time one day ahead.
  void ClaimedHoursAgo(int lastDay, double hours) {
    Prefs::SetInt(keys::LastReward, lastDay);
    Prefs::SetString(keys::LastRewardTime, RewardClock::FormatRoundTrip(kNow - TimeSpan::FromSeconds(hours * 3600.0)));
  }
  // Days count from 1 and the button list from 0, hence the subtraction here and in the two
  // helpers below.
  bool ClaimedMark(int day) { return panel->MyButtons[day - 1]->transform().GetChild(3)->object().activeSelf(); }
  TweenAnimation* Pulse(int day) { return panel->MyButtons[day - 1]->GetComponent<TweenAnimation>(); }
  std::string IconSprite(int day) {
    return panel->MyButtons[day - 1]->transform().GetChild(0)->object().GetComponent<Image>()->sprite;
  }
};

// The rows sit on both sides of each limit. Below 24 hours nothing is offered, from 24 up to 48
// the day after the last one, and from 48 on day 1 again.
TEST_F(DailyRewardTest, AvailabilityOverElapsedTime) {
  struct Case {
    int lastDay;
    double hours;
    int available;
    const char* what;
  } cases[] = {
      {3, 0, 0, "just claimed"},
      {3, 23, 0, "23 hours"},
      {3, 24, 4, "24 hours: the next day"},
      {3, 47, 4, "47 hours: still the next day"},
      {3, 48, 1, "48 hours: missed a day, back to day 1"},
      {3, 200, 1, "days later"},
      {7, 30, 1, "after the last day, day 1 again"},
      {3, -24, 4, "clock moved back a day"},
      {3, -23, 0, "clock moved back less than a day"},
      {12, 30, 1, "a stored day beyond the list is not trusted"},
  };
  for (const auto& c : cases) {
    // A calendar outlives scene loads and a second one removes itself, so without this reset the
    // first row's calendar would stay and answer for all the others.
    Engine::Reset();
    Prefs::OpenInMemory();
    ClaimedHoursAgo(c.lastDay, c.hours);
    Build();
    Step();
    EXPECT_EQ(calendar->availableReward, c.available) << c.what;
    EXPECT_EQ(panel->readyToClaim, c.available > 0) << c.what;
    // Claim and close are never shown together: the player can either take a reward or leave.
    EXPECT_EQ(panel->buttonClaim->object().activeSelf(), c.available > 0) << c.what;
    EXPECT_EQ(panel->buttonClose->object().activeSelf(), c.available == 0) << c.what;
  }
}

TEST_F(DailyRewardTest, CellsAndDayButtonsShowTheState) {
  // Day 3 claimed 30 hours ago lies between 24 and 48 hours, so day 4 is on offer: three days
  // claimed, one available, three still out of reach.
  ClaimedHoursAgo(3, 30);
  Build();
  Step();
  ASSERT_EQ(panel->dailyRewardsUI.size(), 7u);
  for (int d = 1; d <= 7; ++d) {
    DailyRewardDayCell* cell = panel->dailyRewardsUI[d - 1].get();
    const RewardDayState want =
        d <= 3 ? RewardDayState::Claimed
               : (d == 4 ? RewardDayState::UnclaimedAvailable : RewardDayState::UnclaimedUnavailable);
    EXPECT_EQ(cell->state, want) << "day " << d;
    // Claimed days and the one on offer have the claim colour; later days have the colour of the
    // cell's picture.
    EXPECT_EQ(cell->imageRewardBackground->color, d <= 4 ? cell->colorClaim : Color::Hex(0x445566)) << "day " << d;
    EXPECT_EQ(ClaimedMark(d), d <= 3) << "day " << d;
    EXPECT_EQ(IconSprite(d), d == 4 ? "day-today" : "day") << "day " << d;
  }
  EXPECT_EQ(panel->dailyRewardsUI[0]->textDay->text, "Day 1");
  EXPECT_EQ(panel->dailyRewardsUI[5]->textReward->text, "750 Coins");
  EXPECT_EQ(panel->dailyRewardsUI[6]->textReward->text, "Medal") << "an amount below 1 shows the unit";
}

TEST_F(DailyRewardTest, FreshInstallOpensOnDayOneAndAClaimPays) {
  Build();
  EXPECT_FALSE(panel->canvas->activeSelf()) << "hidden until the calendar starts";
  Step();
  EXPECT_TRUE(panel->canvas->activeSelf());
  EXPECT_EQ(calendar->availableReward, 1);
  StepSeconds(0.3f);
  EXPECT_TRUE(Pulse(1)->enabled() && Pulse(1)->isPlaying()) << "the claimable day pulses";
  EXPECT_FALSE(Pulse(2)->isPlaying());

  // Goes through the button's click event, so the panel's hookup is tested as well. Other tests
  // call OnClaimButton directly.
  panel->buttonClaim->onClick.Invoke();
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 100);
  EXPECT_TRUE(panel->panelReward->activeSelf());
  EXPECT_EQ(panel->textReward->text, "You got 100 Coins!");
  EXPECT_EQ(Prefs::GetInt(keys::LastReward, 0), 1);
  auto stored = RewardClock::ParseRoundTrip(Prefs::GetString(keys::LastRewardTime));
  ASSERT_TRUE(stored);
  // Equality to the tick holds only if writing the time as text and reading it back loses nothing.
  EXPECT_EQ(*stored, calendar->now) << "the claim time is the calendar's clock, to the tick";
  EXPECT_EQ(calendar->availableReward, 0);
  EXPECT_FALSE(panel->buttonClaim->object().activeSelf());
  EXPECT_TRUE(ClaimedMark(1));
  EXPECT_FALSE(Pulse(1)->isPlaying()) << "a claimed day stops pulsing";
  // The claim may stop the pulse in mid-swing, so the button has to be put back to its normal size
  // and not left slightly enlarged.
  EXPECT_EQ(panel->MyButtons[0]->transform().localScale(), Vec3(1, 1, 1));

  // Empties the captured log first, so the message found below can only come from the second
  // claim.
  Log::ClearCaptured();
  // Called on the calendar itself, as the claim button is hidden by now. The calendar has to
  // refuse by itself and leave coins and stored day alone.
  calendar->ClaimPrize();
  EXPECT_TRUE(Log::Contains("Error! The player is trying to claim the same reward twice."));
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 100) << "a second claim pays nothing";
  EXPECT_EQ(Prefs::GetInt(keys::LastReward, 0), 1);

  panel->buttonCloseReward->onClick.Invoke();
  EXPECT_FALSE(panel->panelReward->activeSelf());
  EXPECT_TRUE(panel->canvas->activeSelf()) << "kept open";
}

TEST_F(DailyRewardTest, RewardWithoutCoinsShowsItsUnitAndPaysNothing) {
  // Day 6 claimed 25 hours ago puts day 7 on offer, the one with amount 0.
  ClaimedHoursAgo(6, 25);
  Build(false);
  Step();
  ASSERT_EQ(calendar->availableReward, 7);
  panel->OnClaimButton();
  EXPECT_EQ(panel->textReward->text, "You got Medal!");
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 0);
  panel->OnCloseRewardButton();
  EXPECT_FALSE(panel->canvas->activeSelf()) << "not kept open";
}

TEST_F(DailyRewardTest, CountdownFromTwentyThreeHours) {
  ClaimedHoursAgo(2, 23);
  Build(false);
  Step();
  EXPECT_FALSE(panel->canvas->activeSelf()) << "nothing to claim and not kept open";
  // 24 - 23 leaves one hour, and the first frame takes it just below that. Part seconds are cut
  // off and not rounded, so the text already reads 00:59:59.
  EXPECT_EQ(panel->textTimeDue->text, "You Can Claim In 00:59:59") << "one frame after 01:00:00";
  StepSeconds(60);
  EXPECT_EQ(panel->textTimeDue->text, "You Can Claim In 00:58:59");
  EXPECT_EQ(DailyRewardPanel::CountdownText(TimeSpan::FromHours(1)), "You Can Claim In 01:00:00");
  // Hours run on past 24 and do not turn into days. A claim time 23:05 in the future needs 23:05 +
  // 24:00 = 47:05 until the next reward.
  EXPECT_EQ(DailyRewardPanel::CountdownText(TimeSpan::FromHours(47) + TimeSpan::FromMinutes(5)),
            "You Can Claim In 47:05:00")
      << "a clock moved back shows the whole wait";
}

TEST_F(DailyRewardTest, CountdownReachingZeroOffersTheNextDay) {
  ClaimedHoursAgo(2, 24 - 2.0 / 3600);  // two seconds to go
  Build();
  Step();
  EXPECT_FALSE(panel->readyToClaim);
  Time::SetTimeScale(0);  // the clock runs on unscaled time
  // Three seconds are enough to pass the two that remain. No claim or refresh is called here, so
  // the panel must notice the end of the wait by itself and offer day 3.
  StepSeconds(3);
  EXPECT_TRUE(panel->readyToClaim);
  EXPECT_EQ(calendar->availableReward, 3);
  EXPECT_TRUE(panel->buttonClaim->object().activeSelf());
  EXPECT_EQ(panel->textTimeDue->text, "");
}

TEST_F(DailyRewardTest, DamagedClaimTimeCountsAsNeverClaimedWithOneLogLine) {
  Prefs::SetInt(keys::LastReward, 5);
  // Not in the round-trip format, so it can't be read as a claim time. The stored day 5 is then
  // ignored too, and the calendar starts over at day 1.
  Prefs::SetString(keys::LastRewardTime, "5/10/2024 12:00:00 PM");
  Build();
  Step();
  // Two more refreshes meet the same bad text. They must not log it again, or a panel that updates
  // often would flood the log.
  panel->UpdateUI();
  panel->UpdateUI();
  EXPECT_EQ(calendar->availableReward, 1);
  EXPECT_EQ(calendar->lastReward, 0);
  int lines = 0;
  // Each comparison adds 1 for a line that holds the message and 0 for one that doesn't.
  for (const auto& l : Log::Lines()) lines += l.find("is not a date-time") != std::string::npos;
  EXPECT_EQ(lines, 1);
  panel->OnClaimButton();
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 100) << "day 1 pays";
  EXPECT_TRUE(RewardClock::ParseRoundTrip(Prefs::GetString(keys::LastRewardTime))) << "repaired by the claim";
}

TEST_F(DailyRewardTest, DebugClockAndReset) {
  Build();
  panel->isDebug = true;
  Step();
  panel->OnClaimButton();  // day 1 now
  // The debug buttons add up: one hour is too early for day 2, and with the day added the offset
  // is 1 + 24 = 25 hours, inside the window for the next day.
  panel->OnAdvanceHourButton();
  EXPECT_EQ(calendar->availableReward, 0);
  panel->OnAdvanceDayButton();
  EXPECT_EQ(calendar->availableReward, 2);
  panel->OnClaimButton();
  // The default of -1 would show if the claim had stored no offset at all.
  EXPECT_EQ(Prefs::GetInt(keys::DebugTime, -1), 25) << "whole hours of the offset at the claim";
  // Removes the stored day, time and offset together. If the offset stayed behind, the calendar
  // would go on running 25 hours ahead of the device.
  panel->OnResetButton();
  EXPECT_FALSE(Prefs::HasKey(keys::LastReward));
  EXPECT_FALSE(Prefs::HasKey(keys::LastRewardTime));
  EXPECT_FALSE(Prefs::HasKey(keys::DebugTime));
  EXPECT_FALSE(ClaimedMark(1));
  Step();
  EXPECT_EQ(calendar->availableReward, 1);
  EXPECT_TRUE(panel->readyToClaim);
}

TEST_F(DailyRewardTest, StoredDebugOffsetsBeyondTheClocksRangeCountAsNone) {
  // ±2^31 hours would overflow the tick arithmetic; the calendar runs as if no
  // offset were stored, and a claim writes a sane offset back.
  for (int hours : {INT_MIN, INT_MAX, -int(RewardClock::kMaxDebugHours) - 1}) {
    Engine::Reset();
    Prefs::OpenInMemory();
    // 30 hours on the true clock offers day 4. An offset that was wrongly applied would move the
    // elapsed time out of the 24 to 48 hour window and change the answer.
    ClaimedHoursAgo(3, 30);
    Prefs::SetInt(keys::DebugTime, hours);
    Build();
    Step();
    EXPECT_EQ(calendar->debugTime.ticks, 0) << hours;
    EXPECT_EQ(calendar->availableReward, 4) << hours;
    panel->OnClaimButton();
    EXPECT_EQ(Prefs::GetInt(keys::DebugTime, -1), 0) << hours;
  }
  // The limit applies to size and not to sign: two days back is within range and is used as
  // stored.
  EXPECT_EQ(RewardClock::DebugOffset(-48).ticks, TimeSpan::FromHours(-48).ticks) << "a real offset is kept";
}

TEST_F(DailyRewardTest, OneCalendarPerRunSurvivesLoads) {
  Build();
  Step();
  // Saved before the second Build, which points the calendar member at the copy.
  DailyRewardCalendar* first = calendar;
  EXPECT_EQ(DailyRewardCalendar::Instance(), first);
  // The calendar's object has moved to the persistent scene, which is how it survives when the
  // menu scene is replaced.
  EXPECT_EQ(&first->object().scene(), &Engine::PersistentScene());
  Build();  // the menu opened again
  // These references turn empty once their object is destroyed; a plain pointer could not show
  // that.
  Ref<DailyRewardCalendar> copy(calendar);
  Ref<DailyRewardPanel> copyPanel(panel);
  Step(3);  // the copy's parts that were waiting for their first frame never get it
  EXPECT_FALSE(copy) << "the copy removed itself";
  EXPECT_FALSE(copyPanel) << "with its panel";
  EXPECT_EQ(DailyRewardCalendar::Instance(), first);
}

// The same through real scene loads: the copy that comes with the second load
// goes before any of its parts reaches its first frame.
TEST_F(DailyRewardTest, KeptAcrossRealSceneLoads) {
  SceneManager::Register("RewardMenuTest", 90, [this](Scene& s) -> SceneBuild {
    // Sends the objects of Build into the scene being loaded. It is cleared again as soon as they
    // exist, so later calls use the active scene.
    building = &s;
    Build();
    building = nullptr;
    co_yield 1.0f;
  });
  SceneManager::LoadSceneAsync("RewardMenuTest");
  Step(5);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "RewardMenuTest");
  Ref<DailyRewardCalendar> first(DailyRewardCalendar::Instance());
  ASSERT_TRUE(first);
  // Loads the same scene a second time, so its builder makes another calendar and panel while the
  // first pair is still alive.
  SceneManager::LoadSceneAsync("RewardMenuTest");
  Step(5);
  EXPECT_EQ(DailyRewardCalendar::Instance(), first.get());
  // One panel in the whole engine means the second load's copy went away completely and not just
  // its calendar.
  EXPECT_EQ(Engine::FindObjectsOfType<DailyRewardPanel>(true).size(), 1u);
  // The registered builder holds a pointer to this test object, so it must be gone before the test
  // ends.
  SceneManager::ClearRegistry();
}

TEST_F(DailyRewardTest, ResumeReadsTheDeviceClockAgain) {
  ClaimedHoursAgo(1, 20);
  Build();
  Step();
  EXPECT_EQ(calendar->availableReward, 0);
  // Moves the device clock on while the app is away: 20 + 5 = 25 hours since the claim, enough for
  // day 2. Until it reads the source again, the calendar still counts from the old time.
  RewardClock::SetSource([] { return kNow + TimeSpan::FromHours(5); });
  Engine::SendApplicationPause(true);
  Engine::SendApplicationPause(false);
  // No frame is stepped after the return, so the resume call itself has to work out the reward
  // anew.
  EXPECT_EQ(calendar->availableReward, 2);
}

TEST_F(DailyRewardTest, ClaimRefreshesTheMenuHeader) {
  auto* menu = Make("UIManager");
  auto* ui = menu->AddComponent<UIManager>();
  ui->HeaderCoinValueDisplay = Make("Coins1")->AddComponent<Text>();
  ui->HeaderCoinValueDisplay2 = Make("Coins2")->AddComponent<Text>();
  // Day 1 pays 100 on top of these 40. Both header texts must show 140 straight after the claim,
  // with no further frame in between.
  Prefs::SetInt(keys::Coins, 40);
  Build();
  Step();
  panel->OnClaimButton();
  EXPECT_EQ(ui->HeaderCoinValueDisplay->text, "140");
  EXPECT_EQ(ui->HeaderCoinValueDisplay2->text, "140");
}

}  // namespace
}  // namespace sc
