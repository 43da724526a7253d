// The sound settings panel: stored volumes reach the audio manager through the
// sliders, the three read-out forms, steps clamp at the ends, music at zero
// silences everything, the last extra music source is never touched, and saving
// stores the sources' volumes.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/components/ButtonLongPressListener.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/SliderController.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Drives the sound panel against a live audio manager and follows a volume from the preferences
// through slider or button to the audio sources and back. SetUp starts the manager with its own
// defaults; Open then builds the panel, whose start applies its volumes over them. Slider moves go
// through the wired handlers, while the button methods step the sources' volumes and leave the
// sliders alone, so the two can differ. Saving takes the sources' values. A test sets stored
// preferences before Open, because the panel reads them as it starts.
class SliderControllerTest : public test::SceneFixture {
 protected:
  AudioManager* audio = nullptr;
  SliderController* panel = nullptr;
  std::vector<AudioSource*> bgm;
  std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();

  void SetUp() override {
    SceneFixture::SetUp();
    AudioListener::SetVolume(1);
    auto* am = Make("AudioManager");
    audio = am->AddComponent<AudioManager>();
    audio->musicSource = Make("Music", nullptr)->AddComponent<AudioSource>();
    audio->sfXSource = Make("Sfx", nullptr)->AddComponent<AudioSource>();
    Step();  // the manager starts at its own defaults (0.5 / 0.7)
  }
  void TearDown() override {
    // The listener volume is global and one test drives it to zero, so it is put back for whatever
    // runs next.
    AudioListener::SetVolume(1);
    SceneFixture::TearDown();
  }
  // The panel as the scene builds it: inactive until the player opens it.
  void Open(int bgmCount = 3) {
    auto* root = Make("SoundSettings");
    // Kept inactive until every field and handler is set, so the panel starts only once fully
    // wired, on activation and the step that follows.
    root->SetActive(false);
    panel = root->AddComponent<SliderController>();
    for (int i = 0; i < bgmCount; ++i) {
      auto* src = Make("Bgm" + std::to_string(i), root)->AddComponent<AudioSource>();
      // 0.9 matches neither the manager's nor the panel's defaults, so a source that is left alone
      // can be told from one that was set.
      src->volume = 0.9f;
      bgm.push_back(src);
      panel->BGM.push_back(src);
    }
    auto* ms = Make("MusicSlider", root)->AddComponent<Slider>();
    auto* fs = Make("SfxSlider", root)->AddComponent<Slider>();
    // Both sliders are set to 1 before the handlers are attached, so this value reaches no source.
    ms->SetValueWithoutNotify(1);
    fs->SetValueWithoutNotify(1);
    ms->onValueChanged.Add([this](float) { panel->MusicVolume(); });
    fs->onValueChanged.Add([this](float) { panel->SfxVolume(); });
    panel->musicSlider = ms;
    panel->sfxSlider = fs;
    panel->musicValueDisplay = Make("MusicValue", root)->AddComponent<Text>();
    panel->sfxValueDisplay = Make("SfxValue", root)->AddComponent<Text>();
    // Starts at 0, so both mixer levels expected later have to come from the panel.
    mixer->Expose("volume", 0);
    panel->vehicleAudioMixer = mixer;
    root->SetActive(true);
    Step();
  }
  std::string MusicText() const { return panel->musicValueDisplay->text; }
  std::string SfxText() const { return panel->sfxValueDisplay->text; }
};

TEST_F(SliderControllerTest, FreshInstallOpensAtItsOwnDefaultsAndAppliesThem) {
  // Read before Open to show the manager's 0.5 and 0.7, which the panel's 0.4 and 0.8 then
  // replace.
  EXPECT_FLOAT_EQ(audio->musicSource->volume, 0.5f);
  EXPECT_FLOAT_EQ(audio->sfXSource->volume, 0.7f);
  Open();
  EXPECT_FLOAT_EQ(panel->musicSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(panel->sfxSlider->value(), 0.8f);
  EXPECT_FLOAT_EQ(audio->musicSource->volume, 0.4f) << "applied through the slider handler";
  EXPECT_FLOAT_EQ(audio->sfXSource->volume, 0.8f);
  EXPECT_EQ(MusicText(), "40%");
  EXPECT_EQ(SfxText(), "80%");
  EXPECT_FLOAT_EQ(bgm[0]->volume, 0.4f);
  EXPECT_FLOAT_EQ(bgm[1]->volume, 0.4f);
  EXPECT_FLOAT_EQ(bgm[2]->volume, 0.9f) << "the last extra source is never changed";
}

// With the slider already at 1, loading 1 changes nothing on it, so a start that counted on a
// change event alone could leave the manager at 0.5.
TEST_F(SliderControllerTest, StoredVolumeEqualToTheSliderStillReachesTheManager) {
  Prefs::SetFloat(keys::MusicVolume, 1.0f);  // the sliders are authored at 1
  Open();
  EXPECT_FLOAT_EQ(audio->musicSource->volume, 1.0f);
  EXPECT_EQ(MusicText(), "100%");
}

TEST_F(SliderControllerTest, ThreeReadOutForms) {
  Open();
  panel->musicSlider->SetValue(0.4f);
  // Going to 0.41 and back makes the last call a real change, so the slider handler is sure to
  // rewrite the text from its start form, \"40%\".
  panel->musicSlider->SetValue(0.41f);
  panel->musicSlider->SetValue(0.4f);
  EXPECT_EQ(MusicText(), "40 %") << "slider form has a blank";
  panel->IncreaseMusic();
  EXPECT_EQ(MusicText(), "45") << "button form is the bare number";
  EXPECT_FLOAT_EQ(panel->musicSlider->value(), 0.4f) << "buttons leave the slider";
  // The fallback of -1 comes back, which shows that no key was written by the slider or the
  // button.
  EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::MusicVolume, -1), -1) << "nothing stored before save";

  // The two middle cases fix the rounding: 12.5 goes down to 12 and 13.5 goes up to 14. Cutting
  // off the fraction would give 13 for the second, and always rounding halves up would give 13 for
  // the first.
  struct Case {
    float v;
    const char* start;
    const char* slider;
    const char* button;
  } cases[] = {{0.4f, "40%", "40 %", "40"},
               {0.125f, "12%", "12 %", "12"},
               {0.135f, "14%", "14 %", "14"},
               {0.0f, "0%", "0 %", "0"},
               {1.0f, "100%", "100 %", "100"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SliderController::StartForm(c.v), c.start);
    EXPECT_EQ(SliderController::SliderForm(c.v), c.slider);
    EXPECT_EQ(SliderController::ButtonForm(c.v), c.button);
  }
}

TEST_F(SliderControllerTest, StepsAndHoldStepsClampAtTheEnds) {
  Open();
  // Three hold steps of 0.25 from 0.4 would reach 1.15, so the last one has to stop at 1.
  panel->IncreaseMusicHold();
  panel->IncreaseMusicHold();
  panel->IncreaseMusicHold();
  EXPECT_FLOAT_EQ(audio->musicSource->volume, 1.0f);
  panel->IncreaseMusic();
  EXPECT_FLOAT_EQ(audio->musicSource->volume, 1.0f);
  EXPECT_EQ(MusicText(), "100");
  EXPECT_FLOAT_EQ(bgm[0]->volume, 1.0f) << "each extra source steps from its own volume";
  EXPECT_FLOAT_EQ(bgm[2]->volume, 0.9f);

  panel->DecreaseSfxHold();
  EXPECT_NEAR(audio->sfXSource->volume, 0.55f, 1e-5f);
  EXPECT_EQ(SfxText(), "55");
  // Twenty steps of 0.05 add up to 1.0, well over the 0.55 that is left, so the volume must stop
  // at 0 and not go negative.
  for (int i = 0; i < 20; ++i) panel->DecreaseSfx();
  EXPECT_FLOAT_EQ(audio->sfXSource->volume, 0.0f);
  EXPECT_EQ(SfxText(), "0");
  EXPECT_FLOAT_EQ(audio->musicSource->volume, 1.0f) << "effects buttons leave the music";
}

// The plus button as the menu wires it: a tap steps 0.05 on its click, a hold
// steps 0.25 once; the release of a hold is not a tap as well.
TEST_F(SliderControllerTest, AHeldVolumeButtonStepsByTheHoldStepOnly) {
  Screen::SetSize(1920, 1080);
  EventSystem::Reset();
  Open();
  SceneObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>()->Stretch();
  SceneObject* plus = Make("MusicPlus", canvas);
  plus->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0, 0}, {200, 200});
  plus->AddComponent<Image>();
  auto* button = plus->AddComponent<Button>();
  // Click and long press sit on the same object, so without coordination a hold would step 0.25
  // and then 0.05 more on release.
  button->onClick.Add([this] { panel->IncreaseMusic(); });
  plus->AddComponent<ButtonLongPressListener>()->onLongPress.Add([this] { panel->IncreaseMusicHold(); });
  // Gives the finger another graphic to be lifted over, 600 to the right of the button.
  SceneObject* elsewhere = Make("Elsewhere", canvas);
  elsewhere->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {600, 0}, {200, 200});
  elsewhere->AddComponent<Image>();
  Step();
  const Vec2 centre{960, 540}, off{1560, 540};
  auto volume = [this] { return audio->musicSource->volume; };

  float before = volume();
  EventSystem::PointerDown(0, centre);
  Step(60);  // a second at the fixed step: long past the half-second hold
  EventSystem::PointerUp(0, centre);
  Step();
  EXPECT_NEAR(volume() - before, 0.25f, 1e-5f) << "a hold is not also a tap";

  before = volume();
  EventSystem::PointerDown(0, centre);
  // One step is far shorter than the hold time, so only the click may count.
  Step();
  EventSystem::PointerUp(0, centre);
  Step();
  EXPECT_NEAR(volume() - before, 0.05f, 1e-5f) << "a tap after a hold is a tap";

  // A held finger that slides off lifts without a click; the next tap still counts.
  panel->musicSlider->SetValue(0.2f);
  // The button steps add to the source's volume, so it is put at a known 0.2: the hold then gives
  // 0.45 and the tap 0.5.
  audio->musicSource->volume = 0.2f;
  EventSystem::PointerDown(0, centre);
  Step(60);
  EventSystem::PointerUp(0, off);
  Step();
  EXPECT_NEAR(volume(), 0.45f, 1e-5f);
  EventSystem::PointerDown(0, centre);
  EventSystem::PointerUp(0, centre);
  // Checked without a step in between, so the click must be delivered within PointerUp itself.
  EXPECT_NEAR(volume(), 0.5f, 1e-5f);
}

TEST_F(SliderControllerTest, MusicAtZeroSilencesTheGameAndAnyValueBringsItBack) {
  Open();
  panel->musicSlider->SetValue(0);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
  float dB = 0;
  ASSERT_TRUE(mixer->GetFloat("volume", dB));
  EXPECT_FLOAT_EQ(dB, -40.0f);
  // Even the smallest move off zero restores the listener to its full 1 rather than to 0.01: it
  // works as a switch, not as a second volume.
  panel->musicSlider->SetValue(0.01f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  ASSERT_TRUE(mixer->GetFloat("volume", dB));
  EXPECT_FLOAT_EQ(dB, -7.0f);
}

TEST_F(SliderControllerTest, SaveStoresTheSourcesVolumesNotTheSliders) {
  Open();
  panel->IncreaseMusic();  // source 0.45, slider still 0.4
  // The effects source goes from 0.8 to 0.55 while its slider stays at 0.8, so the stored value
  // shows which of them was saved.
  panel->DecreaseSfxHold();
  panel->OnSoundSaveButton();
  EXPECT_NEAR(Prefs::GetFloat(keys::MusicVolume, -1), 0.45f, 1e-5f);
  EXPECT_NEAR(Prefs::GetFloat(keys::SfxVolume, -1), 0.55f, 1e-5f);
  EXPECT_NEAR(bgm[1]->volume, 0.45f, 1e-5f);
  EXPECT_FLOAT_EQ(bgm[2]->volume, 0.9f);
}

// A lone source is also the last one, so the slider, the hold step and saving must all pass over
// it and leave its 0.9.
TEST_F(SliderControllerTest, OneExtraSourceIsNeverChanged) {
  Open(1);
  panel->musicSlider->SetValue(0.2f);
  panel->IncreaseMusicHold();
  panel->OnSoundSaveButton();
  EXPECT_FLOAT_EQ(bgm[0]->volume, 0.9f);
}

TEST_F(SliderControllerTest, WithoutAnAudioManagerTheStartDoesNothing) {
  // Destroyed at once so that Instance is already empty when the panel starts.
  DestroyImmediate(&audio->object());
  ASSERT_FALSE(AudioManager::Instance);
  Open();
  // The slider keeps its authored 1 and the text stays empty, so neither defaults nor stored
  // values were loaded.
  EXPECT_FLOAT_EQ(panel->musicSlider->value(), 1.0f);
  EXPECT_EQ(MusicText(), "");
  panel->IncreaseMusic();  // nothing to step; must not crash
  panel->OnSoundSaveButton();
  EXPECT_FALSE(Prefs::HasKey(keys::MusicVolume));
}

}  // namespace
}  // namespace sc
