// The audio model: one-shots overlapping on one source, pitch, loops, gains, and
// the same timing whether a device mixes the sound or the silent clock advances it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

ClipRef Constant(float seconds, float level = 0.5f, int rate = 8000) {
  auto c = std::make_shared<AudioClip>();
  c->frequency = rate;
  c->samples.assign(size_t(seconds * float(rate)), level);
  return c;
}

// Runs the audio for `seconds` either through the mixer (as the sound device
// does, in frame-sized blocks) or through the silent clock.
void RunAudio(bool mixed, float seconds) {
  const float frame = 1.0f / 60.0f;
  for (float t = 0; t < seconds - 1e-6f; t += frame) {
    if (mixed) {
      const int rate = 48000;
      std::vector<float> out(size_t(rate * frame) * 2, 0.0f);
      AudioSystem::Mix(out.data(), int(rate * frame), rate);
    } else {
      AudioSystem::Advance(frame);
    }
  }
}

class AudioTest : public test::SceneFixture, public ::testing::WithParamInterface<bool> {
 protected:
  AudioSource* src = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    AudioSystem::Reset();
    src = Make("Sfx")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    AudioSystem::Reset();
    SceneFixture::TearDown();
  }
};

TEST_P(AudioTest, TwoOneShotsOnOneSourceBothPlayAndEndAtTheirOwnTimes) {
  src->PlayOneShot(Constant(1.0f));
  RunAudio(GetParam(), 0.25f);
  src->PlayOneShot(Constant(0.5f));  // ends at 0.75 s, the first at 1 s
  EXPECT_EQ(AudioSystem::oneShotCount(src), 2);
  RunAudio(GetParam(), 0.4f);  // 0.65 s
  EXPECT_EQ(AudioSystem::oneShotCount(src), 2);
  RunAudio(GetParam(), 0.2f);  // 0.85 s
  EXPECT_EQ(AudioSystem::oneShotCount(src), 1);
  RunAudio(GetParam(), 0.2f);  // 1.05 s
  EXPECT_EQ(AudioSystem::oneShotCount(src), 0);
  EXPECT_EQ(AudioSystem::voiceCount(), 0);
}

TEST_P(AudioTest, PitchScalesPlayingTime) {
  struct Case {
    float pitch, endsAfter;
  };
  for (Case c : {Case{2, 0.5f}, Case{1, 1}, Case{0.5f, 2}}) {
    SCOPED_TRACE(c.pitch);
    src->pitch = c.pitch;
    src->clip = Constant(1.0f);
    src->Play();
    src->PlayOneShot(Constant(1.0f));
    RunAudio(GetParam(), c.endsAfter - 0.05f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(AudioSystem::oneShotCount(src), 1);
    EXPECT_NEAR(src->time(), (c.endsAfter - 0.05f) * c.pitch, 0.02f);
    RunAudio(GetParam(), 0.1f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioSystem::oneShotCount(src), 0);
  }
}

TEST_P(AudioTest, ALoopKeepsPlayingAndWrapsItsPosition) {
  src->clip = Constant(0.5f);
  src->loop = true;
  src->Play();
  RunAudio(GetParam(), 1.2f);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.2f, 0.02f);
}

// A clip still being made (the sound bank's background start): the music source
// holds at its start and a one-shot waits, both silent and with no length; once
// the samples are there both play from their beginning, once.
TEST_P(AudioTest, AClipNotReadyPlaysNothingThenPlaysOnceReady) {
  auto pending = std::make_shared<AudioClip>();
  pending->readiness.set(false);
  src->clip = pending;
  src->Play();
  auto* shots = Make("Shots")->AddComponent<AudioSource>();
  shots->PlayOneShot(pending);
  EXPECT_EQ(pending->length(), 0.0f);
  EXPECT_FALSE(pending->wanted.get());
  RunAudio(GetParam(), 0.5f);
  EXPECT_TRUE(pending->wanted.get()) << "a source playing it asks for it (a sound made on demand)";
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(src->time(), 0.0f);
  EXPECT_EQ(AudioSystem::oneShotCount(shots), 1);
  if (GetParam()) {
    std::vector<float> out(64, 0.0f);
    AudioSystem::Mix(out.data(), 32, 8000);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
  }

  pending->frequency = 8000;
  pending->samples.assign(2400, 0.25f);  // 0.3 s
  pending->readiness.set(true);
  EXPECT_NEAR(pending->length(), 0.3f, 1e-6f);
  if (GetParam()) {
    std::vector<float> out(64, 0.0f);
    AudioSystem::Mix(out.data(), 32, 8000);
    EXPECT_NEAR(out[0], 0.5f, 1e-6f);  // the source and the one-shot, each at full volume
  }
  RunAudio(GetParam(), 0.2f);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_GT(src->time(), 0.15f);
  RunAudio(GetParam(), 0.2f);  // past the end: each played once
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(AudioSystem::oneShotCount(shots), 0);
}

INSTANTIATE_TEST_SUITE_P(MixedAndSilent, AudioTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mixed" : "Silent"; });

class AudioMixTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AudioSystem::Reset();
  }
  void TearDown() override {
    AudioSystem::Reset();
    AudioListener::SetVolume(1);
    SceneFixture::TearDown();
  }
  // The first left sample of a short mix.
  static float MixOnce() {
    std::vector<float> out(64, 0.0f);
    AudioSystem::Mix(out.data(), 32, 8000);
    return out[0];
  }
};

// The sound bank's clips are 16-bit: they mix at the level they were made at,
// and a float clip and a PCM clip of the same sound sound the same.
TEST_F(AudioMixTest, SixteenBitClipsMixAtTheirLevelLikeFloatClips) {
  auto pcm = std::make_shared<AudioClip>();
  pcm->frequency = 8000;
  pcm->pcm.assign(800, int16_t(-16384));  // -0.5, 0.1 s
  EXPECT_NEAR(pcm->length(), 0.1f, 1e-6f);
  auto* src = Make("Pcm")->AddComponent<AudioSource>();
  src->clip = pcm;
  src->Play();
  EXPECT_NEAR(MixOnce(), -0.5f, 1e-4f);
  src->clip = Constant(0.1f, -0.5f);
  src->Play();
  EXPECT_NEAR(MixOnce(), -0.5f, 1e-4f);
}

TEST_F(AudioMixTest, OverlappingSoundsAddUpScaledByTheirGains) {
  auto* src = Make("Sfx")->AddComponent<AudioSource>();
  auto mixer = std::make_shared<AudioMixer>();
  src->mixer = mixer;
  src->mixerGroup = "SFX";
  struct Case {
    float volume, listener, groupDb, oneShotScale, expected;
  };
  const Case cases[] = {
      {1, 1, 0, 1, 1.0f},         // two shots of 0.5 overlap
      {0.5f, 1, 0, 1, 0.5f},      // source volume
      {1, 0.5f, 0, 1, 0.5f},      // listener volume
      {1, 1, -6.0206f, 1, 0.5f},  // -6 dB is half
      {1, 1, -80, 1, 0},          // the settings' silent end
      {1, 1, 0, 0.5f, 0.75f},     // one-shot volume scale on the second shot
  };
  for (const Case& c : cases) {
    AudioSystem::Reset();
    src->volume = c.volume;
    AudioListener::SetVolume(c.listener);
    mixer->SetFloat("SFXVolume", c.groupDb);
    src->PlayOneShot(Constant(1));
    src->PlayOneShot(Constant(1), c.oneShotScale);
    EXPECT_NEAR(MixOnce(), c.expected, 1e-3f) << c.volume << " " << c.listener << " " << c.groupDb;
  }
}

TEST_F(AudioMixTest, MutedAndListenerPausedSourcesAreSilentButOnlyPausedOnesHold) {
  auto* muted = Make("Muted")->AddComponent<AudioSource>();
  muted->mute = true;
  muted->clip = Constant(1);
  muted->Play();
  EXPECT_FLOAT_EQ(MixOnce(), 0);
  EXPECT_GT(muted->time(), 0);  // a muted source goes on playing unheard

  auto* menu = Make("Menu")->AddComponent<AudioSource>();
  menu->ignoreListenerPause = true;
  menu->clip = Constant(1, 0.25f);
  menu->Play();
  AudioListener::SetPause(true);
  float mutedAt = muted->time();
  EXPECT_NEAR(MixOnce(), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(muted->time(), mutedAt);
  AudioListener::SetPause(false);
}

TEST_F(AudioMixTest, ADestroyedSourceDropsItsVoices) {
  auto* src = Make("Shell")->AddComponent<AudioSource>();
  src->PlayOneShot(Constant(1));
  src->clip = Constant(1);
  src->Play();
  EXPECT_EQ(AudioSystem::voiceCount(), 2);
  Destroy(&src->object());
  Step();
  EXPECT_EQ(AudioSystem::voiceCount(), 0);
  EXPECT_FLOAT_EQ(MixOnce(), 0);
}

TEST_F(AudioMixTest, GroupSettingsReachEverySourceOfTheGroupOnceAndTrimReachesAll) {
  // A scene's own music source follows the group; the source that carries the
  // setting itself (the audio manager's) is not scaled a second time.
  auto* scenic = Make("ModeMusic")->AddComponent<AudioSource>();
  auto* carrier = Make("Radio")->AddComponent<AudioSource>();
  for (AudioSource* s : {scenic, carrier}) {
    s->mixerGroup = "Music";
    s->clip = Constant(1, 0.5f);
  }
  carrier->carriesGroupSetting = true;
  struct Case {
    float volume;
    bool mute;
    float trimDb, scenic, carrier;  // expected left sample of each alone
  };
  const Case cases[] = {
      {1, false, 0, 0.5f, 0.5f}, {0.5f, false, 0, 0.25f, 0.5f},      {0, false, 0, 0, 0.5f},
      {1, true, 0, 0, 0.5f},     {1, false, -6.0206f, 0.25f, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << " " << c.mute << " " << c.trimDb);
    AudioGroups::SetVolume("Music", c.volume);
    AudioGroups::SetMute("Music", c.mute);
    AudioGroups::SetTrim("Music", c.trimDb);
    for (auto [src, expected] : {std::pair{scenic, c.scenic}, std::pair{carrier, c.carrier}}) {
      scenic->Stop();
      carrier->Stop();
      src->Play();
      EXPECT_NEAR(MixOnce(), expected, 1e-3f);
    }
  }
  // Another group and a source without one are untouched.
  auto* other = Make("Horn")->AddComponent<AudioSource>();
  other->mixerGroup = "SFX";
  other->clip = Constant(1, 0.5f);
  scenic->Stop();
  carrier->Stop();
  other->Play();
  EXPECT_NEAR(MixOnce(), 0.5f, 1e-3f);
}

TEST_F(AudioMixTest, AGroupMayPlayOnThroughAListenerPause) {
  auto* music = Make("Music")->AddComponent<AudioSource>();
  music->mixerGroup = "Music";
  music->clip = Constant(1, 0.25f);
  music->Play();
  auto* engine = Make("Engine")->AddComponent<AudioSource>();
  engine->mixerGroup = "SFX";
  engine->clip = Constant(1, 0.5f);
  engine->Play();
  AudioGroups::SetPlaysThroughPause("Music", true);
  AudioListener::SetPause(true);
  const float engineAt = engine->time();
  EXPECT_NEAR(MixOnce(), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(engine->time(), engineAt);
  AudioListener::SetPause(false);
  EXPECT_NEAR(MixOnce(), 0.75f, 1e-4f);
}

TEST_F(AudioMixTest, TheOutputLimiterKeepsEveryPileUpUnderTheCeilingAndLetsQuietSoundsThrough) {
  auto* src = Make("Guns")->AddComponent<AudioSource>();
  const int rate = 8000;
  std::vector<float> out(size_t(rate) * 2);
  // Quiet: passed as it is.
  src->PlayOneShot(Constant(0.5f, 0.3f));
  AudioSystem::MixOutput(out.data(), rate / 4, rate);
  EXPECT_NEAR(out[100], 0.3f, 1e-4f);
  // Eight full-scale shots at once: 8.0 summed, held under the ceiling throughout.
  for (int i = 0; i < 8; ++i) src->PlayOneShot(Constant(0.5f, 1.0f));
  float peak = 0;
  for (int block = 0; block < 4; ++block) {
    AudioSystem::MixOutput(out.data(), rate / 4, rate);
    for (int i = 0; i < rate / 2; ++i) peak = std::max(peak, std::fabs(out[size_t(i)]));
  }
  EXPECT_LE(peak, AudioSystem::kCeiling + 1e-6f);
  EXPECT_GT(peak, 0.8f * AudioSystem::kCeiling);
  // After the burst the gain comes back: a quiet sound is at its own level again.
  src->PlayOneShot(Constant(0.5f, 0.3f));
  AudioSystem::MixOutput(out.data(), rate / 4, rate);
  EXPECT_NEAR(out[2 * (rate / 4 - 1)], 0.3f, 0.01f);
}

}  // namespace
}  // namespace sc
