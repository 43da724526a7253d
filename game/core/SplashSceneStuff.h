#pragma once
// The splash scene: policy consent controls, and the hand-over to the main menu.
// A player who has accepted before goes straight on: the menu load starts when the
// splash is first enabled. Without stored consent the panel stays up long enough to
// read and answer it (`consentSeconds` of real time), then the splash moves on by
// itself; accepting moves on at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/LoadingScreenManager.h"

namespace sc {

class SplashSceneStuff : public Behaviour {
 public:
  Ref<LoadingScreenManager> LoadingScreen;
  Ref<SceneObject> privacyPanel;
  Ref<Image> acceptButtonImage;
  std::string acceptedSprite = "check";
  // Real seconds the consent panel waits for an answer before the menu loads.
  float consentSeconds = 4;

  void Start() override;
  void OnPolicyAccept();
  void OnPolicyReject();
  void ReadPolicy() {}
  void ReadTerms() {}

  // True once the menu load has started (one load per splash).
  bool loadStarted() const { return loadStarted_; }

 private:
  Task WaitForAnswer();
  void LoadMenu();
  bool loadStarted_ = false;
};

// A bare loader that jumps straight to the gameplay scene (build index 2).
class TempSplash : public Behaviour {
 public:
  void Start() override;
};

}  // namespace sc
