// The cutscene director: playback, jumps to a playing position, ends and replays.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "kits/KitFixture.h"
#include "kits/camera/VirtualCamera.h"
#include "kits/cutscene/CutsceneDirector.h"

namespace sc {
namespace {

// Plays a small "Intro" cutscene and checks camera, activation and sound tracks at chosen moments.
// SetUp builds the asset with a camera move, a soldier shown for a while, a one-shot and a held
// sound, and counts onStopped calls. Tests reach a moment either by stepping frames after Play or
// by jumping with SetTime, and the two differ: a jump applies the state of that moment at once but
// does not fire the one-shots it passes. Clip makes constant-valued audio of a given length, so no
// sound files are needed.
ClipRef Clip(float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->frequency = 1000;
  // At 1000 Hz there is one sample per millisecond, so Clip(0.5f) holds 500.
  c->samples.assign(size_t(seconds * 1000), 0.1f);
  return c;
}

class CutsceneDirectorTest : public test::KitFixture {
 protected:
  CutsceneDirector* director = nullptr;
  VirtualCamera* shot = nullptr;
  SceneObject* soldier = nullptr;
  AudioSource* sfx = nullptr;
  AudioSource* voice = nullptr;
  CutsceneRef intro;
  int stopped = 0;

  void SetUp() override {
    KitFixture::SetUp();
    AudioSystem::Reset();
    director = Make("Director")->AddComponent<CutsceneDirector>();
    director->onStopped.Add([this] { ++stopped; });
    shot = Make("IntroCam")->AddComponent<VirtualCamera>();
    soldier = Make("Soldier");
    // It starts hidden, so only the activation track can make it appear.
    soldier->SetActive(false);
    sfx = Make("Sfx")->AddComponent<AudioSource>();
    voice = Make("Voice")->AddComponent<AudioSource>();
    intro = std::make_shared<CutsceneAsset>();
    intro->name = "Intro";
    // Two seconds longer than the last camera key, which leaves a stretch where the camera has to
    // hold its final pose.
    intro->duration = 12;
    // Between the keys at 0 and 10 s, x equals the time in seconds and the field of view falls by
    // 2 degrees per second from 60.
    intro->cameraTracks.push_back(
        {&shot->object(), {{0, {0, 0, 0}, Quat(1, 0, 0, 0), 60}, {10, {10, 0, 0}, Quat(1, 0, 0, 0), 40}}, false});
    // Active from 2 s until 5 s; the last number is an end time, not a length.
    intro->activations.push_back({soldier, 2, 5});
    intro->sounds.push_back({3, Clip(0.5f), sfx, 1, false});
    // Held from 1 s with an 8 s clip, so it falls silent at 9 s. Its playing position is the
    // director's time minus 1.
    intro->sounds.push_back({1, Clip(8), voice, 1, true});
  }
  void TearDown() override {
    AudioSystem::Reset();
    KitFixture::TearDown();
  }
};

TEST_F(CutsceneDirectorTest, PlaysThroughTheAssetOnGameTime) {
  director->Play(intro);
  EXPECT_EQ(director->state(), PlayState::Playing);
  StepSeconds(1.5f);
  EXPECT_NEAR(director->time(), 1.5f, 0.02f);
  EXPECT_NEAR(shot->transform().position().x, 1.5f, 0.05f);
  EXPECT_FALSE(soldier->activeSelf());
  EXPECT_TRUE(voice->isPlaying());  // the held sound began at 1 s
  StepSeconds(1.0f);                // 2.5 s: the soldier's stretch
  EXPECT_TRUE(soldier->activeSelf());
  EXPECT_EQ(AudioSystem::oneShotCount(sfx), 0);
  StepSeconds(0.6f);  // past 3 s: the one-shot plays once
  EXPECT_EQ(AudioSystem::oneShotCount(sfx), 1);
  StepSeconds(2.0f);  // 5.1 s: the soldier's stretch is over
  EXPECT_FALSE(soldier->activeSelf());
}

// Setting the playing position puts the scene in the state of that moment at once.
TEST_F(CutsceneDirectorTest, SettingTheTimeAppliesThatMoment) {
  struct Case {
    float time, cameraX, fov;
    bool soldierActive;
    float voiceAt;  // -1: the held sound is not playing
  };
  // At 4 s the field of view is 60 - 2 * 4 = 52 and the voice is 4 - 1 = 3 s in. At 11 s the
  // camera stays on its last key (10, 40) and the voice has already run out. The times go
  // backwards as well as forwards, so each jump must undo what the one before it set.
  const Case cases[] = {
      {4, 4, 52, true, 3},
      {1.5f, 1.5f, 57, false, 0.5f},
      {0, 0, 60, false, -1},
      {11, 10, 40, false, -1},
  };
  director->Play(intro);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time " << c.time);
    director->SetTime(c.time);
    EXPECT_FLOAT_EQ(director->time(), c.time);
    EXPECT_NEAR(shot->transform().position().x, c.cameraX, 1e-3f);
    EXPECT_NEAR(shot->lensFieldOfView, c.fov, 1e-3f);
    EXPECT_EQ(soldier->activeSelf(), c.soldierActive);
    if (c.voiceAt < 0) {
      EXPECT_FALSE(voice->isPlaying());
    } else {
      EXPECT_TRUE(voice->isPlaying());
      EXPECT_NEAR(voice->time(), c.voiceAt, 1e-3f);
    }
  }
  // A jump over the one-shot's time does not play it.
  EXPECT_EQ(AudioSystem::oneShotCount(sfx), 0);
}

TEST_F(CutsceneDirectorTest, AJumpPastTheEndStopsOnTheNextFrame) {
  director->Play(intro);
  Step();
  director->SetTime(20);  // the skip button's jump, beyond this cutscene's length
  // The jump applies the final pose immediately, while the stop and its callback wait for the next
  // frame.
  EXPECT_NEAR(shot->transform().position().x, 10, 1e-3f);
  EXPECT_EQ(stopped, 0);
  Step();
  EXPECT_EQ(director->state(), PlayState::Paused);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(voice->isPlaying());
  // Further frames after the end must not raise onStopped again.
  Step(10);
  EXPECT_EQ(stopped, 1);
}

TEST_F(CutsceneDirectorTest, EndModesStopHoldOrLoop) {
  struct Case {
    DirectorWrapMode mode;
    PlayState state;
    float time;
    int stops;
  };
  // Thirteen seconds overrun the 12 s asset by one. None goes back to 0 and stops, Hold stays at
  // 12 still playing, and Loop wraps to 13 - 12 = 1.
  for (Case c :
       {Case{DirectorWrapMode::None, PlayState::Paused, 0, 1}, Case{DirectorWrapMode::Hold, PlayState::Playing, 12, 0},
        Case{DirectorWrapMode::Loop, PlayState::Playing, 1, 0}}) {
    SCOPED_TRACE(int(c.mode));
    stopped = 0;
    director->wrapMode = c.mode;
    director->Play(intro);
    // Cleared again because Play can itself stop a cutscene still running from the previous case,
    // as it is after Hold.
    stopped = 0;
    StepSeconds(13);
    EXPECT_EQ(director->state(), c.state);
    EXPECT_NEAR(director->time(), c.time, 0.05f);
    EXPECT_EQ(stopped, c.stops);
  }
}

TEST_F(CutsceneDirectorTest, PlayingAnotherAssetStopsTheFirst) {
  auto deliver = std::make_shared<CutsceneAsset>();
  deliver->duration = 5;
  deliver->cameraTracks.push_back({&shot->object(), {{0, {0, 50, 0}, Quat(1, 0, 0, 0), 70}}, false});
  director->Play(intro);
  StepSeconds(2);
  director->Play(deliver);
  // The first cutscene's stop is reported from inside Play, with no frame in between.
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(director->playableAsset, deliver);
  EXPECT_FLOAT_EQ(director->time(), 0);
  EXPECT_FALSE(voice->isPlaying());
  // Play applies the new asset's first key at once, so no frame shows the old shot.
  EXPECT_EQ(shot->transform().position(), Vec3(0, 50, 0));
}

TEST_F(CutsceneDirectorTest, ATrackWithoutTargetMovesTheMainCamera) {
  SceneObject* main = Make("Main Camera");
  main->SetTag("MainCamera");
  Camera* cam = main->AddComponent<Camera>();
  intro->cameraTracks[0].target = nullptr;
  director->Play(intro);
  director->SetTime(5);
  // At 5 s the intro's camera keys give x = 5 and a field of view of 60 - 2 * 5 = 50.
  EXPECT_NEAR(main->transform().position().x, 5, 1e-3f);
  EXPECT_NEAR(cam->fieldOfView, 50, 1e-3f);
}

TEST_F(CutsceneDirectorTest, PausedByFrozenTimeAndByPause) {
  director->Play(intro);
  Time::SetTimeScale(0);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(director->time(), 0);
  // Normal speed is restored first, so that the next reading of 0 can only come from Pause.
  Time::SetTimeScale(1);
  director->Pause();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(director->time(), 0);
  director->Resume();
  StepSeconds(1);
  EXPECT_NEAR(director->time(), 1, 0.02f);
}

}  // namespace
}  // namespace sc
