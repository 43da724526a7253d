// The sound bank: every name the game plays exists and is audible, unknown names
// are refused with a log line, loops have no seam, music makes a playlist, and
// making the sounds leaves the game's random sequence alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "content/sound/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/Globals.h"

namespace sc::content {
namespace {

// The clip's samples as -1..1, however it stores them.
std::vector<float> Samples(const AudioClip& c) {
  std::vector<float> out(c.frames());
  for (size_t i = 0; i < out.size(); ++i) out[i] = c.At(i);
  return out;
}

float Peak(const AudioClip& c) {
  float p = 0;
  for (float s : Samples(c)) p = std::max(p, std::fabs(s));
  return p;
}

float Rms(const AudioClip& c, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(c.At(i)) * c.At(i);
  return float(std::sqrt(sum / double(std::max<size_t>(1, to - from))));
}

class SoundBankTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Log::SetEcho(false);
    RegisterSounds();
  }
  // The sounds stay made across the suite (they are the bank's cache, not state).
  void SetUp() override { test::ResetGlobals(); }
};

// Every effect the game's components play by name, spelled as they play it.
const char* const kPlayedNames[] = {"Applause",           "Back Button",    "Button Click",  "CarBought",  "CarHorn",
                                    "CarSelect",          "CheckPoint",     "Cleared",       "CoinJingle", "CoinSound",
                                    "DailyRewardClaimed", "DestroyerSound", "FinalFIre",     "FinalHit",   "FlyBy",
                                    "Label Slide",        "LevelComplete",  "MineExplosion", "OnAim",      "OnAimEnd",
                                    "PlaneDown",          "RaceCountdown",  "TankShoot"};

TEST_F(SoundBankTest, EveryPlayedEffectIsInTheEffectListAndAudible) {
  auto names = SoundBank::EffectNames();
  for (const char* name : kPlayedNames) {
    SCOPED_TRACE(name);
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    ClipRef c = SoundBank::Get(name);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, name);
    EXPECT_GT(c->length(), 0.03f);
    EXPECT_LT(c->length(), 6.0f);
    EXPECT_GT(Peak(*c), 0.3f);
    EXPECT_LE(Peak(*c), 1.0f);
    for (float s : Samples(*c)) ASSERT_TRUE(std::isfinite(s));
  }
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SoundBankTest, UnknownOrMiscasedNameGivesNullAndOneLogLine) {
  for (const char* name : {"button click", "NoSuchSound", ""}) {
    Log::ClearCaptured();
    EXPECT_FALSE(SoundBank::Get(name)) << name;
    EXPECT_EQ(Log::Lines().size(), 1u) << name;
  }
}

TEST_F(SoundBankTest, EffectNamesAreUniqueAndAllResolve) {
  auto names = SoundBank::EffectNames();
  auto sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  for (const auto& n : names) EXPECT_TRUE(SoundBank::Get(n)) << n;
}

TEST_F(SoundBankTest, PlaylistHasThreeDistinctTracksOfTwentyToFortySeconds) {
  auto tracks = SoundBank::MusicTracks();
  ASSERT_GE(tracks.size(), 3u);
  for (auto& t : tracks) {
    SCOPED_TRACE(t->name);
    EXPECT_GE(t->length(), 20.0f);
    EXPECT_LE(t->length(), 40.0f);
    // Loud through the middle, not just at one spot.
    size_t n = t->frames();
    EXPECT_GT(Rms(*t, n / 4, n / 2), 0.05f);
    EXPECT_GT(Rms(*t, n / 2, 3 * n / 4), 0.05f);
  }
  for (size_t i = 0; i < tracks.size(); ++i)
    for (size_t j = i + 1; j < tracks.size(); ++j) {
      EXPECT_NE(tracks[i]->name, tracks[j]->name);
      EXPECT_NE(tracks[i]->frames(), tracks[j]->frames());
    }
}

TEST_F(SoundBankTest, ImpactSoundsGiveAChoice) {
  auto impacts = SoundBank::ImpactSounds();
  EXPECT_GE(impacts.size(), 3u);
  for (auto& c : impacts) EXPECT_GT(Peak(*c), 0.3f) << c->name;
}

// A loop is heard over and over: its end must run on into its start without a
// jump bigger than the sound's own steps, and it must not fade at either end.
TEST_F(SoundBankTest, LoopsRunOnWithoutASeam) {
  auto loops = SoundBank::LoopNames();
  for (const char* must :
       {"JeepIdle", "JeepMoving", "TruckIdle", "TruckMoving", "TankIdle", "TankMoving", "HornLoop", "ArtilleryFire"})
    EXPECT_NE(std::find(loops.begin(), loops.end(), must), loops.end()) << must;
  loops.push_back("CoinJingle");  // also played looped by the menu coin counter
  for (const auto& name : loops) {
    SCOPED_TRACE(name);
    ClipRef c = SoundBank::Get(name);
    ASSERT_TRUE(c);
    const std::vector<float> s = Samples(*c);
    ASSERT_GT(s.size(), 1000u);
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    auto at = steps.begin() + long(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), at, steps.end());
    float typicalLargeStep = *at;
    EXPECT_LE(std::fabs(s.front() - s.back()), typicalLargeStep + 1e-4f);
    if (name != "CoinJingle") {
      size_t edge = size_t(c->frequency / 20);  // 50 ms
      float head = Rms(*c, 0, edge), tail = Rms(*c, s.size() - edge, s.size());
      float body = Rms(*c, 0, s.size());
      EXPECT_GT(head, 0.3f * body);
      EXPECT_GT(tail, 0.3f * body);
    }
  }
}

TEST_F(SoundBankTest, SecondRegistrationKeepsTheSameClips) {
  ClipRef before = SoundBank::Get("TankShoot");
  RegisterSounds();
  EXPECT_EQ(SoundBank::Get("TankShoot"), before);
}

// Making the sounds draws nothing from the game's seeded generator, so a seeded
// run is the same with or without them, and the sounds are the same every run.
TEST(SoundBankFreshTest, MakingSoundsIsRepeatableAndLeavesTheGameRandomAlone) {
  Log::SetEcho(false);
  Random::Seed(42);
  float expected = Random::value();
  SoundBank::Clear();
  Random::Seed(42);
  RegisterSounds();
  EXPECT_EQ(Random::value(), expected);
  auto first = SoundBank::Get("MineExplosion")->pcm;
  auto march = SoundBank::MusicTracks().front()->pcm;
  SoundBank::Clear();
  RegisterSounds();
  EXPECT_EQ(SoundBank::Get("MineExplosion")->pcm, first);
  EXPECT_EQ(SoundBank::MusicTracks().front()->pcm, march);
}

// The window's start: every clip is there at once (not ready yet), the workers
// (the background one and the menu's helper) make them, and stopping joins
// them. A sound not made by the stop stays silent; a later start makes the
// rest, the same samples as made up front.
TEST(SoundBankFreshTest, BackgroundWorkersHandOutClipsAtOnceAndStopJoinsThem) {
  Log::SetEcho(false);
  SoundBank::Clear();
  RegisterSounds();
  auto expected = SoundBank::MusicTracks().back()->pcm;
  SoundBank::Clear();

  StartMakingSounds();
  ClipRef march = SoundBank::MusicTracks().back();  // made last
  ASSERT_TRUE(march);
  EXPECT_TRUE(SoundBank::Has("Button Click"));
  EXPECT_EQ(SoundBank::workersRunning(), 1);
  HurryMenuSounds();  // the menu theme is milliseconds of work away yet: a helper joins
  EXPECT_EQ(SoundBank::workersRunning(), 2);
  StopMakingSounds();
  EXPECT_EQ(SoundBank::workersRunning(), 0);
  // Stopped long before the last of a quarter second of sounds.
  EXPECT_FALSE(SoundBank::allMade());
  EXPECT_FALSE(march->ready());
  EXPECT_EQ(march->length(), 0.0f);

  StartMakingSounds();
  RegisterSounds();  // works with them and returns once every sound is made
  EXPECT_EQ(SoundBank::workersRunning(), 0);
  EXPECT_TRUE(SoundBank::allMade());
  HurryMenuSounds();  // nothing left to hurry
  EXPECT_EQ(SoundBank::workersRunning(), 0);
  ASSERT_TRUE(march->ready());
  EXPECT_EQ(march->pcm, expected);
  EXPECT_EQ(SoundBank::MusicTracks().back(), march);  // the clip handed out is the one made
  for (const std::string& name : SoundBank::EffectNames()) EXPECT_TRUE(SoundBank::Get(name)->ready()) << name;
}

// The radio's tracks are made only once a source plays one: a window run that
// never turns the radio on never holds them. (Waits below only wait for work to
// finish; nothing is timed.)
TEST(SoundBankFreshTest, RadioTracksAreMadeOnceOneIsPlayed) {
  Log::SetEcho(false);
  SoundBank::Clear();
  StartMakingSounds();
  auto waitUntil = [](auto done) {
    for (int i = 0; i < 6000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return done();
  };
  ASSERT_TRUE(waitUntil([] { return SoundBank::waitingForRadio(); })) << "everything else made, then a wait";
  for (const std::string& name : SoundBank::EffectNames()) EXPECT_TRUE(SoundBank::Get(name)->ready()) << name;
  const std::vector<ClipRef> tracks = SoundBank::MusicTracks();
  ASSERT_FALSE(tracks.empty());
  for (const ClipRef& t : tracks) EXPECT_FALSE(t->ready()) << t->name << " made before anyone asked";
  EXPECT_EQ(SoundBank::workersRunning(), 1) << "the worker waits for the radio";

  // The mixer marks a track a source plays before it is made (AudioTest): that
  // one is made, the others wait on.
  tracks.front()->wanted.set(true);
  ASSERT_TRUE(waitUntil([&] { return tracks.front()->ready() && SoundBank::waitingForRadio(); }));
  for (size_t i = 1; i < tracks.size(); ++i) EXPECT_FALSE(tracks[i]->ready()) << tracks[i]->name;
  EXPECT_FALSE(SoundBank::allMade());
  for (const ClipRef& t : tracks) t->wanted.set(true);
  ASSERT_TRUE(waitUntil([&] {
    for (const ClipRef& t : tracks)
      if (!t->ready()) return false;
    return true;
  }));
  EXPECT_TRUE(SoundBank::allMade());
  EXPECT_FALSE(SoundBank::waitingForRadio());
  StopMakingSounds();
  EXPECT_EQ(SoundBank::workersRunning(), 0);
}

}  // namespace
}  // namespace sc::content
