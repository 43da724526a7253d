#include "content/scenes/MainMenuBestTimes.h"

#include "content/scenes/UiBuilder.h"
#include "game/ui/menu/LevelBestTime.h"
#include "game/ui/menu/LevelSelector.h"

namespace sc::content::menu {

using namespace ui;

void AddBestTimes(Scene& s, const LevelList& driving) {
  for (size_t i = 0; i < driving.buttons.size() && i < driving.selectors.size(); ++i) {
    Button* b = driving.buttons[i];
    // Under the level number, clear of the state badge in the top corner.
    Text* t = Label(s, &b->object(), "BestTime", "", anchor::Bottom, {0, 26}, {236, 40}, 28, palette::Sand);
    t->object().SetActive(false);
    auto* best = b->object().AddComponent<LevelBestTime>();
    best->level = driving.selectors[i]->level;
    best->label = t;
  }
}

}  // namespace sc::content::menu
