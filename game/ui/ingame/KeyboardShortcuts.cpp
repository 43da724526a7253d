#include "game/ui/ingame/KeyboardShortcuts.h"

#include <set>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace sc {

bool KeyboardShortcuts::Usable(const Button* b) {
  if (!b || !b->isActiveAndEnabled() || !b->object().activeInHierarchy() || !b->IsInteractable()) return false;
  // A finger at the button's centre must land on the button (or its icon and
  // caption): a panel over it (paused, time up, level clear) takes the tap, so it
  // takes the key as well.
  const auto* rect = b->object().GetComponent<RectTransform>();
  if (!rect) return false;
  SceneObject* top = EventSystem::RaycastTop(rect->WorldRect().center());
  return top && (top == &b->object() || top->transform().IsChildOf(b->object().transform()));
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
