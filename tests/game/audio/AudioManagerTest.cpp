// The audio manager: effects by exact name, the radio playlist and its wrap rules,
// the auto-advance 2 s before a track ends, the one-manager-per-run rule across a
// scene load, and the saved volumes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/audio/AudioManager.h"
#include "game/core/PrefKeys.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// A silent clip of `seconds` (10 samples per second keeps the tests small).
ClipRef Clip(const std::string& name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->frequency = 10;
  c->samples.assign(static_cast<size_t>(seconds * 10), 0.0f);
  return c;
}

class AudioManagerTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AudioSystem::Reset();
  }
  void TearDown() override {
    SceneFixture::TearDown();
    AudioSystem::Reset();
    SceneManager::ClearRegistry();
  }

  // A manager with two sources and `tracks` music tracks of `length` seconds.
  AudioManager* MakeManager(Scene& s, int tracks = 3, float length = 60) {
    BuildScope scope(s);
    SceneObject* o = s.CreateObject("AudioManager");
    auto* am = o->AddComponent<AudioManager>();
    SceneObject* music = s.CreateObject("Music", &o->transform());
    SceneObject* sfx = s.CreateObject("Sfx", &o->transform());
    am->musicSource = music->AddComponent<AudioSource>();
    am->sfXSource = sfx->AddComponent<AudioSource>();
    for (int i = 0; i < tracks; ++i)
      am->musicSounds.push_back({"Track" + std::to_string(i), Clip("t" + std::to_string(i), length)});
    am->sfXSounds.push_back({"Button Click", Clip("click", 0.2f)});
    am->sfXSounds.push_back({"Label Slide", Clip("slide", 0.5f)});
    am->impactSounds.push_back({"Impact", Clip("impact", 0.3f)});
    return am;
  }
  std::string Playing(AudioManager* am) { return am->musicSource->isPlaying() ? am->musicSource->clip->name : ""; }
};

TEST_F(AudioManagerTest, EffectNamesAreExactAndMissingOnesAreLoggedAndSilent) {
  AudioManager* am = MakeManager(scene());
  Step();
  am->PlaySfx("button click");
  EXPECT_TRUE(Log::Contains("Music Not Found"));
  EXPECT_EQ(AudioSystem::oneShotCount(am->sfXSource.get()), 0);

  am->PlaySfx("Button Click");
  am->PlaySfx("Button Click");
  // Effects are one-shots, so two clicks overlap on the one source.
  EXPECT_EQ(AudioSystem::oneShotCount(am->sfXSource.get()), 2);
  EXPECT_FALSE(am->sfXSource->loop);
}

TEST_F(AudioManagerTest, RadioPlaysTheNextTrackOnEachLevelStartAndWraps) {
  AudioManager* am = MakeManager(scene(), 3);
  Step();
  std::vector<std::string> played;
  for (int start = 0; start < 4; ++start) {
    am->StartRadio();
    played.push_back(Playing(am));
  }
  EXPECT_EQ(played, (std::vector<std::string>{"t0", "t1", "t2", "t0"}));
  EXPECT_EQ(am->musicIndex, 1);
}

TEST_F(AudioManagerTest, TheSettingsReachTheGroupsAndAFailedLevelsMuteEndsAtTheNextStart) {
  AudioManager* am = MakeManager(scene(), 3);
  am->musicSource->mixerGroup = "Music";
  am->sfXSource->mixerGroup = "SFX";
  Prefs::SetFloat(keys::MusicVolume, 0.3f);
  Step();
  EXPECT_FLOAT_EQ(AudioGroups::volume("Music"), 0.3f);
  EXPECT_FLOAT_EQ(AudioGroups::volume("SFX"), 0.7f);
  am->SfxVolume(0.25f);
  EXPECT_FLOAT_EQ(AudioGroups::volume("SFX"), 0.25f);
  am->musicSource->volume = 0.8f;  // the settings screen's plus button writes the source
  Step();
  EXPECT_FLOAT_EQ(AudioGroups::volume("Music"), 0.8f);
  am->ToggleSfX();
  EXPECT_TRUE(AudioGroups::mute("SFX"));

  // The fail panel mutes the radio only; the player's music switch stays on, and
  // the next level's radio is heard again.
  am->musicSource->mute = true;
  Step();
  EXPECT_FALSE(AudioGroups::mute("Music"));
  am->StartRadio();
  EXPECT_FALSE(am->musicSource->mute);
  // A player who switched the music off keeps it off.
  am->ToggleMusic();
  EXPECT_TRUE(AudioGroups::mute("Music"));
  am->StartRadio();
  EXPECT_TRUE(am->musicSource->mute);
}

TEST_F(AudioManagerTest, NextAndPreviousWrapAtBothEnds) {
  AudioManager* am = MakeManager(scene(), 3);
  Step();
  am->ChangeMusicPrevious();  // index 0 -> last
  EXPECT_EQ(Playing(am), "t2");
  EXPECT_EQ(am->musicIndex, 2);
  am->ChangeMusicNext();  // last -> first
  EXPECT_EQ(Playing(am), "t0");
  EXPECT_EQ(am->musicIndex, 0);
}

TEST_F(AudioManagerTest, TrackChangesTwoSecondsBeforeItsEnd) {
  AudioManager* am = MakeManager(scene(), 3, 60);
  Step();
  am->StartRadio();  // plays track 0, index now 1
  AudioSystem::Advance(57.9f);
  Step();
  EXPECT_EQ(Playing(am), "t0");
  AudioSystem::Advance(0.2f);  // past 58 s
  Step();
  // The radio left the index one ahead, so the advance skips to track 2.
  EXPECT_EQ(Playing(am), "t2");
  EXPECT_EQ(am->musicIndex, 2);
}

TEST_F(AudioManagerTest, ImpactWaitsForTheEffectsSourceMainClip) {
  AudioManager* am = MakeManager(scene());
  am->sfXSounds.push_back({"CoinJingle", Clip("jingle", 5)});
  Step();
  am->PlaySfxLoop("CoinJingle");
  ASSERT_TRUE(am->sfXSource->isPlaying());
  am->PlayImpactSounds();
  EXPECT_EQ(am->sfXSource->clip->name, "jingle");

  am->sfXSource->Stop();
  am->PlayImpactSounds();
  EXPECT_EQ(am->sfXSource->clip->name, "impact");
  EXPECT_TRUE(am->sfXSource->isPlaying());

  am->impactSounds.clear();
  am->sfXSource->Stop();
  am->PlayImpactSounds();  // an empty list plays nothing
  EXPECT_FALSE(am->sfXSource->isPlaying());
}

TEST_F(AudioManagerTest, WhooshIgnoresCallsDuringItsGuardTime) {
  AudioManager* am = MakeManager(scene());
  Step();
  am->MenuWhooshFunction();
  am->MenuWhooshFunction();
  EXPECT_EQ(AudioSystem::oneShotCount(am->sfXSource.get()), 1);
  StepSeconds(2.1f);
  am->MenuWhooshFunction();
  EXPECT_EQ(AudioSystem::oneShotCount(am->sfXSource.get()), 2);
}

TEST_F(AudioManagerTest, VolumesComeFromTheStoreOnceWithTheirDefaults) {
  AudioManager* am = MakeManager(scene());
  Step();
  EXPECT_FLOAT_EQ(am->musicSource->volume, 0.5f);
  EXPECT_FLOAT_EQ(am->sfXSource->volume, 0.7f);
  am->MusicVolume(1.4f);  // clamped like an engine volume
  EXPECT_FLOAT_EQ(am->musicSource->volume, 1.0f);
}

TEST_F(AudioManagerTest, StoredVolumesAreApplied) {
  Prefs::SetFloat(keys::MusicVolume, 0.25f);
  Prefs::SetFloat(keys::SfxVolume, 0.1f);
  AudioManager* am = MakeManager(scene());
  Step();
  EXPECT_FLOAT_EQ(am->musicSource->volume, 0.25f);
  EXPECT_FLOAT_EQ(am->sfXSource->volume, 0.1f);
}

TEST_F(AudioManagerTest, FirstManagerSurvivesALoadOfASceneWithAnother) {
  // Both scenes carry a manager, as a scene opened on its own would.
  static AudioManager* built = nullptr;
  SceneManager::Register("A", 0, [this](Scene& s) -> SceneBuild {
    built = MakeManager(s, 3);
    co_return;
  });
  SceneManager::Register("B", 1, [this](Scene& s) -> SceneBuild {
    MakeManager(s, 1);
    co_return;
  });
  ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
  Step();
  AudioManager* first = built;
  ASSERT_EQ(AudioManager::Instance.get(), first);
  first->StartRadio();
  ASSERT_TRUE(SceneManager::LoadSceneNow("B"));
  Step(2);
  EXPECT_EQ(AudioManager::Instance.get(), first);
  EXPECT_EQ(first->musicIndex, 1);
  EXPECT_EQ(first->musicSounds.size(), 3u);
  EXPECT_EQ(Playing(first), "t0");
  EXPECT_EQ(Engine::FindObjectsOfType<AudioManager>().size(), 1u);
}

}  // namespace
}  // namespace sc
