// The intro cutscene: the selected driving level's intro plays when the selector
// starts (level 1's without a stored level), the skip jumps to 20 s and hides the
// cutscene's camera and sound, and the end of the intro is reported once.
#include <gtest/gtest.h>

#include "game/core/PrefKeys.h"
#include "game/missions/driving/TimelineSelector.h"
#include "kits/cutscene/CutsceneDirector.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Assembles a selector with a director, three 25 s intros and a 5 s delivery cutscene, and counts
// the start and end events. Each test stores a level if it needs one, builds the scene and steps
// once so the selector starts; it then reads which asset plays and how often the end was reported.
class TimelineSelectorTest : public test::SceneFixture {
 protected:
  // Called by each test rather than from SetUp, because the stored level has to be in place before
  // the selector starts.
  void Build() {
    BuildScope scope(scene());
    SceneObject* root = Make("Intro");
    selector = root->AddComponent<TimelineSelector>();
    selector->director = root->AddComponent<CutsceneDirector>();
    for (int i = 0; i < 3; ++i) {
      auto a = std::make_shared<CutsceneAsset>();
      a->name = "Intro" + std::to_string(i + 1);
      a->duration = 25;
      selector->asset.push_back(a);
    }
    selector->jeepDeliver = std::make_shared<CutsceneAsset>();
    selector->jeepDeliver->name = "JeepDeliver";
    selector->jeepDeliver->duration = 5;
    selector->cutsceneCamera = Make("CutsceneCamera");
    // Starts hidden, so finding it active later shows that starting the intro switched it on.
    selector->cutsceneCamera->SetActive(false);
    selector->cutsceneAudio = Make("CutsceneAudio");
    selector->OnTimeLineStart.Add([this] { ++starts; });
    selector->OnTimeLineEnd.Add([this] { ++ends; });
  }
  // Gives an empty string unless the director is playing an asset, so a stopped director and a
  // missing asset read the same.
  std::string Playing() const {
    auto& d = *selector->director;
    return d.state() == PlayState::Playing && d.playableAsset ? d.playableAsset->name : "";
  }

  TimelineSelector* selector = nullptr;
  int starts = 0;
  int ends = 0;
};

TEST_F(TimelineSelectorTest, PlaysTheIntroOfTheSelectedLevel) {
  // A stored value of 0 means the key is left unset. Otherwise level n takes entry n - 1 of the
  // list: level 3 plays asset[2], "Intro3".
  const std::pair<int, const char*> cases[] = {{0, "Intro1"}, {2, "Intro2"}, {3, "Intro3"}};
  for (auto [stored, intro] : cases) {
    SCOPED_TRACE(intro);
    // Each case needs a fresh engine and empty preferences, or the previous selector and level
    // would carry over. The counters belong to the fixture and are reset by hand.
    Engine::Reset();
    Prefs::DeleteAll();
    if (stored) Prefs::SetInt(keys::selectedJeepLevel, stored);
    starts = ends = 0;
    Build();
    Step();
    EXPECT_EQ(Playing(), intro);
    EXPECT_TRUE(selector->cutsceneCamera->activeSelf());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 0);
  }
}

TEST_F(TimelineSelectorTest, TheIntroEndsOnceAtItsEndAndHandsTheViewBack) {
  Build();
  Step();
  StepSeconds(24.5f);
  EXPECT_EQ(ends, 0);
  // Takes the total past 25 s, the length of the intro.
  StepSeconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(selector->cutsceneCamera->activeSelf());
  EXPECT_FALSE(selector->cutsceneAudio->activeSelf());
  selector->JeepDeliverTimeline();  // a later cutscene is not the intro
  EXPECT_EQ(Playing(), "JeepDeliver");
  // Runs past the 5 s delivery cutscene, whose end must leave the intro's count at 1.
  StepSeconds(6);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimelineSelectorTest, TheSkipJumpsToTwentySecondsAndEndsTheIntro) {
  Build();
  Step();
  StepSeconds(3);
  selector->StopTimeLine();
  EXPECT_FLOAT_EQ(selector->director->time(), 20);
  EXPECT_FALSE(selector->cutsceneCamera->activeSelf());
  EXPECT_FALSE(selector->cutsceneAudio->activeSelf());
  EXPECT_EQ(ends, 1);
  // From 20 s only 5 s of the intro are left, so this passes its natural end and shows that the
  // skip is not followed by a second report.
  StepSeconds(6);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimelineSelectorTest, ALevelWithoutAnIntroStartsAtOnce) {
  // Only three intros exist, so level 7 has no entry; the end is still reported, so whatever waits
  // for it can go on.
  Prefs::SetInt(keys::selectedJeepLevel, 7);
  Build();
  Step();
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(Log::Contains("no intro cutscene"));
}

}  // namespace
}  // namespace sc
