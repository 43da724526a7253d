#include "content/scenes/Scenes.h"
#include "content/scenes/UiBuilder.h"
#include "game/core/LoadingScreenManager.h"

namespace sc::content {

using namespace ui;

// Placeholder until the gameplay scene is built: a title.
SceneBuild BuildGameplay(Scene& s) {
  SceneObject* canvas = MakeCanvas(s, "Canvas");
  Label(s, canvas, "Title", "GAMEPLAY", anchor::Top, {0, -140}, {1600, 160}, 100, palette::Sand);
  co_yield 0.5f;
  BuildLoadingScreen(s, "STEEL CONVOY");
  co_yield 1.0f;
}

}  // namespace sc::content
