#pragma once
// Desktop keys for on-screen buttons: a key press taps the button it is bound to,
// exactly as a finger would, so a hidden, locked or covered button (a panel over
// it at its centre) ignores its key too.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class KeyboardShortcuts : public Behaviour {
 public:
  struct Binding {
    std::string key;
    Ref<Button> button;
  };
  // In order: for one key, the first usable button wins (Escape pauses, or resumes
  // when the pause panel is up).
  std::vector<Binding> bindings;

  void Bind(const std::string& key, Button* button) { bindings.push_back({key, button}); }
  void Update() override;

  // True when a tap at the button's centre would reach it: active, interactable
  // and the topmost target there (the button or one of its own children).
  static bool Usable(const Button* b);
};

}  // namespace sc
