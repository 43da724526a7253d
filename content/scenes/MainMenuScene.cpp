#include "content/scenes/Scenes.h"
#include "content/scenes/UiBuilder.h"
#include "game/core/LoadingScreenManager.h"

namespace sc::content {

using namespace ui;

// Placeholder until the main menu is built: a title on the menu background.
SceneBuild BuildMainMenu(Scene& s) {
  SceneObject* canvas = MakeCanvas(s, "Canvas");
  Image* bg = FullPanel(s, canvas, "Background", palette::Olive);
  bg->sprite = "camo";
  Label(s, canvas, "Title", "STEEL CONVOY", anchor::Top, {0, -140}, {1600, 160}, 120, palette::Sand);
  co_yield 0.5f;
  BuildLoadingScreen(s, "STEEL CONVOY");
  co_yield 1.0f;
}

}  // namespace sc::content
