#include "game/ui/ingame/KeyboardShortcuts.h"

#include <set>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace sc {

bool KeyboardShortcuts::Usable(const Button* b) {
  return b && b->isActiveAndEnabled() && b->object().activeInHierarchy() && b->IsInteractable();
}

void KeyboardShortcuts::Update() {
  std::set<std::string> handled;
  // Decide every key before acting: a tap can show the next binding's button
  // (pause shows resume), which must wait for the next press.
  std::vector<Button*> taps;
  for (auto& bind : bindings) {
    if (handled.count(bind.key) || !Input::GetKeyDown(bind.key) || !Usable(bind.button.get())) continue;
    handled.insert(bind.key);
    taps.push_back(bind.button.get());
  }
  for (Button* b : taps) b->onClick.Invoke();
}

}  // namespace sc
