// The game's mix as the sound device hears it: the run's audio manager, the
// gameplay interface's mode music and a player car, stepped frame by frame and
// rendered through the output mixer. The music follows the stored music volume,
// the engine note climbs with the throttle and holds in the pause, effects sit a
// few dB over the music, and a pile-up of everything never clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/levels/Levels.h"
#include "content/scenes/AudioSetup.h"
#include "content/scenes/InGameCanvas.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/audio/CarHorn.h"
#include "game/core/PrefKeys.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/analytics/Analytics.h"
#include "kits/vehicle/CarController.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

constexpr int kRate = 48000;
constexpr int kFramesPerStep = kRate / 60;

float Db(float linear) { return 20.0f * std::log10(std::max(linear, 1e-9f)); }

// Left channel of an interleaved stereo render.
struct Render {
  std::vector<float> left;
  float Rms(float from = 0, float to = 1e9f) const {
    const size_t a = std::min(left.size(), size_t(from * kRate));
    const size_t b = std::min(left.size(), size_t(to * kRate));
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(left[i]) * left[i];
    return b > a ? float(std::sqrt(sum / double(b - a))) : 0.0f;
  }
  float Peak() const {
    float p = 0;
    for (float s : left) p = std::max(p, std::fabs(s));
    return p;
  }
  // Sign changes per second: scales with the playback rate of a looped sound.
  float Crossings(float from) const {
    const size_t a = std::min(left.size(), size_t(from * kRate));
    int n = 0;
    for (size_t i = a + 1; i < left.size(); ++i) n += (left[i - 1] < 0) != (left[i] < 0);
    return float(n) / (float(left.size() - a) / kRate);
  }
};

class AudioSetupTest : public test::SceneFixture {
 protected:
  static void SetUpTestSuite() {
    Log::SetEcho(false);
    content::RegisterSounds();
  }
  void SetUp() override {
    SceneFixture::SetUp();
    Fresh();
  }
  void TearDown() override {
    Application::SetOffline(false);
    AudioListener::SetPause(false);
    SceneFixture::TearDown();
    AudioSystem::Reset();
    SceneManager::ClearRegistry();
  }
  // A new run: no audio manager, no sources, every group at its defaults. The
  // preference store is kept.
  void Fresh() {
    Engine::Shutdown();
    AudioManager::Instance.reset();
    SceneManager::ClearRegistry();
    Engine::Reset();
    AudioSystem::Reset();
    Screen::SetSize(1280, 720);
    EventSystem::Reset();
    Analytics::Reset();
    Application::SetOffline(true);
  }
  // The manager and the gameplay interface, with the driving mode started.
  InGameUIManager* BuildLevel() {
    InGameUIManager* ui = nullptr;
    {
      BuildScope scope(scene());
      content::BuildAudioManager(scene());
      ui = content::BuildInGameCanvas(scene()).ui;
    }
    Step();
    ui->OnJeepStart();
    return ui;
  }
  CarController* BuildCar(bool truck) {
    SceneObject* car = nullptr;
    {
      BuildScope scope(scene());
      car = content::MakePlayerCar(scene(), nullptr, truck);
    }
    Step();
    auto* cc = car->GetComponent<CarController>();
    cc->externalInput = true;
    // Held in place: the note comes from the pedal alone.
    cc->rigidbody()->SetKinematic(true);
    return cc;
  }
  Render Play(float seconds) {
    Render r;
    std::vector<float> block(size_t(kFramesPerStep) * 2);
    for (int i = 0; i < int(seconds * 60); ++i) {
      Step();
      AudioSystem::MixOutput(block.data(), kFramesPerStep, kRate);
      for (int f = 0; f < kFramesPerStep; ++f) r.left.push_back(block[size_t(2 * f)]);
    }
    return r;
  }
};

TEST_F(AudioSetupTest, TheLevelMusicAndTheRadioFollowTheStoredMusicVolume) {
  struct Levels {
    float mode, radio;
  };
  auto levelsAt = [&](float stored) {
    Fresh();
    Prefs::SetFloat(keys::MusicVolume, stored);
    BuildLevel();
    Levels l{};
    l.mode = Play(3).Rms(0.5f);
    AudioManager::Instance->StartRadio();
    l.radio = Play(3).Rms(1.5f);  // the mode track has faded out under it
    return l;
  };
  const Levels off = levelsAt(0), half = levelsAt(0.5f), full = levelsAt(1);
  EXPECT_GT(full.mode, 0.01f);
  EXPECT_GT(full.radio, 0.01f);
  EXPECT_LT(off.mode, 1e-5f);
  EXPECT_LT(off.radio, 1e-5f);
  EXPECT_NEAR(half.mode / full.mode, 0.5f, 0.03f);
  EXPECT_NEAR(half.radio / full.radio, 0.5f, 0.03f);
}

TEST_F(AudioSetupTest, TheRadioTakesThePlaceOfTheModeMusicAndTheMusicSwitchSilencesBoth) {
  InGameUIManager* ui = BuildLevel();
  const float modeAlone = Play(2).Rms(0.5f);
  ASSERT_GT(modeAlone, 0.005f);
  AudioManager::Instance->StartRadio();
  Play(2);
  EXPECT_NEAR(ui->JeepBGM->volume, 0.0f, 1e-6f);     // faded out under the radio
  EXPECT_FALSE(ui->RadioStartButton->activeSelf());  // the switch offers "RADIO OFF"
  AudioManager::Instance->StopRadio();
  Play(2);
  EXPECT_GT(ui->JeepBGM->volume, 0.1f);  // back once the radio is off
  EXPECT_TRUE(ui->RadioStartButton->activeSelf());
  AudioManager::Instance->ToggleMusic();
  EXPECT_LT(Play(1).Rms(), 1e-6f);
  AudioManager::Instance->ToggleMusic();
  EXPECT_GT(Play(1).Rms(), 0.005f);
}

TEST_F(AudioSetupTest, TheEngineNoteRisesWithThrottleAndHoldsInThePause) {
  Prefs::SetFloat(keys::MusicVolume, 0);  // the engine alone
  BuildLevel();
  for (bool truck : {false, true}) {
    SCOPED_TRACE(truck ? "truck" : "jeep");
    CarController* car = BuildCar(truck);
    car->throttleInput = 0;
    const Render idle = Play(1.5f);
    car->throttleInput = 1;
    const Render revved = Play(1.5f);
    ASSERT_GT(idle.Rms(0.5f), 0.005f);
    EXPECT_GT(revved.Crossings(0.5f), 1.3f * idle.Crossings(0.5f));
    EXPECT_GT(Db(revved.Rms(0.5f)) - Db(idle.Rms(0.5f)), 2.0f);
    // The pause holds every engine (the listener pause keeps only the music on).
    AudioListener::SetPause(true);
    EXPECT_LT(Play(0.5f).Rms(), 1e-6f);
    AudioListener::SetPause(false);
    car->KillEngine();
    Play(0.2f);
    EXPECT_LT(Play(0.5f).Rms(), 1e-6f);
    Destroy(&car->object());
    Step();
  }
}

TEST_F(AudioSetupTest, AtTheDefaultSettingsEffectsSitAFewDecibelsOverTheMusic) {
  BuildLevel();
  AudioManager::Instance->StartRadio();
  const float music = Play(4).Rms(1.5f);
  AudioManager::Instance->StopRadio();
  AudioManager::Instance->ToggleMusic();  // the effects alone
  Play(0.2f);
  CarController* car = BuildCar(false);
  car->KillEngine();
  auto* horn = car->object().GetComponentInChildren<CarHorn>();
  ASSERT_TRUE(horn);
  horn->PlayHorn();
  const float hornLevel = Play(1).Rms(0.1f);
  horn->StopHorn();
  Play(0.5f);
  AudioManager::Instance->PlaySfx("CheckPoint");
  const Render chime = Play(1);
  const float over = Db(hornLevel) - Db(music);
  EXPECT_GT(over, 1.0f);
  EXPECT_LT(over, 8.0f);
  EXPECT_LT(Db(chime.Peak()), Db(AudioSystem::kCeiling) + 1e-3f);
  EXPECT_GT(Db(chime.Rms(0, 0.3f)) - Db(music), -3.0f);
}

TEST_F(AudioSetupTest, EverythingAtOnceAtFullVolumeNeverClips) {
  Prefs::SetFloat(keys::MusicVolume, 1);
  Prefs::SetFloat(keys::SfxVolume, 1);
  BuildLevel();
  AudioManager::Instance->StartRadio();
  CarController* car = BuildCar(true);
  car->throttleInput = 1;
  car->object().GetComponentInChildren<CarHorn>()->PlayHorn();
  Play(0.5f);
  for (int i = 0; i < 4; ++i)
    for (const char* name : {"TankShoot", "MineExplosion", "PlaneDown", "FinalHit", "CarHorn"})
      AudioManager::Instance->PlaySfx(name);
  const Render r = Play(3);
  EXPECT_LE(r.Peak(), AudioSystem::kCeiling + 1e-6f);
  EXPECT_GT(r.Peak(), 0.5f);  // loud enough for the limiter to have had work
}

}  // namespace
}  // namespace sc
