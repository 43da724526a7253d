#pragma once
// The keys-and-pad settings page: one row per action of the game with its two
// key slots and its pad button. Tapping a slot waits for the next key (or pad
// button) and binds it there; a key already in use elsewhere is refused with a
// message naming its action, and Escape or a second tap on the slot gives up.
// Every change is stored at once with the other settings; "RESET" restores the
// default keys. The bindings themselves live in the engine (Bindings).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class ControlsSettings : public Behaviour {
 public:
  static constexpr int kPadSlot = 2;  // slot index of the pad button (0, 1 keys)

  struct Row {
    int action = 0;
    Ref<Text> slots[3];  // key, second key, pad button
  };
  std::vector<Row> rows;
  Ref<Text> message;  // the last refusal or confirmation

  // Bound to the slot buttons: starts waiting for the slot's key or button.
  void OnSlotButton(int row, int slot);
  void OnResetButton();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Shows every slot's binding again.
  void Refresh();

  bool waiting() const { return waitRow_ >= 0; }

 private:
  void Say(const std::string& text);
  void StopWaiting();
  int waitRow_ = -1;
  int waitSlot_ = -1;
};

}  // namespace sc
