#pragma once
// The reusable scene loader: starts an asynchronous load and shows a panel with a
// bar, a radial fill and a percentage while it runs.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

class LoadingScreenManager : public Behaviour {
 public:
  Ref<SceneObject> loadingScreen;
  Ref<Image> loadingBarFill;
  Ref<Image> loadingBardRadialFill;
  Ref<Text> loadingProgressValue;

  void LoadLevel(int sceneIndex);
  void LoadLevelString(const std::string& sceneIndex);
  void LoadLeveAdditive(int sceneIndex);
  void LoadLevelAdditiveString(const std::string& sceneName);

  // The read-out of one progress value: fills set to p, text "p×100%" with no
  // decimals, where p = progress / 0.9 clamped to 0..1.
  void ShowProgress(float loadProgress);

 private:
  Task LoadSequence(int index, std::string name, bool additive, bool waitFrameFirst);
};

}  // namespace sc
