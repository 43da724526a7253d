#pragma once
// A small in-game interface for the tests: the controller with the panels, texts
// and bars the behaviours under test touch, plus an audio manager whose effects
// can be counted. Only what a behaviour needs is built; nothing else of the scene.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/analytics/Analytics.h"
#include "support/SceneFixture.h"

namespace sc::test {

// A silent clip of `seconds` (10 samples a second keeps it small).
inline ClipRef SilentClip(const std::string& name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->frequency = 10;
  c->samples.assign(static_cast<size_t>(seconds * 10), 0.0f);
  return c;
}

class InGameFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AudioSystem::Reset();
    Analytics::Reset();
    AudioListener::SetPause(false);
  }
  void TearDown() override {
    SceneFixture::TearDown();
    AudioSystem::Reset();
    Analytics::Reset();
    AudioListener::SetPause(false);
    SceneManager::ClearRegistry();
  }

 public:
  InGameUIManager* ui = nullptr;
  AudioManager* audio = nullptr;

  SceneObject* Obj(const std::string& name, bool active = false) {
    SceneObject* o = Make(name);
    o->SetActive(active);
    return o;
  }
  Text* TextObj(const std::string& name, bool active = true) {
    SceneObject* o = Make(name);
    auto* t = o->AddComponent<Text>();
    o->SetActive(active);
    return t;
  }
  Image* ImageObj(const std::string& name) { return Make(name)->AddComponent<Image>(); }

  // The controller with its panels, tally texts and fill bar. `withAudio` adds an
  // audio manager whose effects last `effectSeconds` ("CoinJingle" 10 s), so the
  // one-shots still sounding can be counted.
  InGameUIManager* BuildUi(bool withAudio = true) {
    BuildScope scope(scene());
    if (withAudio) {
      SceneObject* a = Make("AudioManager");
      audio = a->AddComponent<AudioManager>();
      audio->musicSource = Make("Music", a)->AddComponent<AudioSource>();
      audio->sfXSource = Make("Sfx", a)->AddComponent<AudioSource>();
      audio->sfXSounds = {{"LevelComplete", SilentClip("LevelComplete", 0.5f)},
                          {"CoinJingle", SilentClip("CoinJingle", 10.0f)},
                          {"Button Click", SilentClip("Button Click", 0.1f)}};
    }
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->pausePanel = Obj("PausePanel");
    ui->clearPanel = Obj("ClearPanel");
    ui->failPanel = Obj("FailPanel");
    ui->allPanels = {ui->pausePanel, ui->clearPanel, ui->failPanel};
    ui->failText = TextObj("FailText");
    ui->failText->text = "Destroyed";
    ui->nextButton = Obj("NextButton", true);
    ui->bonusTextDefinition = TextObj("CoinsEarned");
    ui->bonusTextValue = TextObj("TotalCoins");
    ui->levelCompleteFillImage = ImageObj("Fill");
    ui->levelCompleteFillImage->SetFillAmount(0);
    ui->dragPanel = Obj("DragPanel", true);
    ui->aaControlsPanel = Obj("AAControls", true);
    for (auto* m : {&ui->JeepBGM, &ui->tankBGM, &ui->AABGM, &ui->BGM}) *m = Make("Music")->AddComponent<AudioSource>();
    return ui;
  }

  // Effects still sounding on the audio manager's effects source.
  int Effects() const { return AudioSystem::oneShotCount(audio->sfXSource.get()); }
  bool Sent(const std::string& event) const {
    for (const auto& e : Analytics::RecentEvents())
      if (e == event) return true;
    return false;
  }
};

}  // namespace sc::test
