#pragma once
// The splash scene: policy consent controls, and the hand-over to the main menu,
// which starts by itself as soon as the splash is first enabled.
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

  void Start() override;
  void OnPolicyAccept();
  void OnPolicyReject();
  void ReadPolicy() {}
  void ReadTerms() {}
};

// A bare loader that jumps straight to the gameplay scene (build index 2).
class TempSplash : public Behaviour {
 public:
  void Start() override;
};

}  // namespace sc
