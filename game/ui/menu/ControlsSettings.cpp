/*
 * Runs the rebinding page around one piece of state: waitRow_ and waitSlot_ name the slot that
 * waits for a press, or are both -1. OnSlotButton starts a capture in Bindings, Update polls it
 * and binds or refuses the result, and Refresh rewrites every slot from Bindings, so no binding is
 * cached here.
 */
#include "game/ui/menu/ControlsSettings.h"

#include "engine/input/Bindings.h"

namespace sc {

namespace {
constexpr const char* kWaiting = "...";
constexpr const char* kEmpty = "-";
}  // namespace

void ControlsSettings::OnEnable() {
  StopWaiting();
  Say("");
  Refresh();
}

void ControlsSettings::OnDisable() { StopWaiting(); }

void ControlsSettings::Say(const std::string& text) {
  if (message) message->SetText(text);
}

// Cancels a capture only when this page has a slot waiting, so it can be called at any time.
void ControlsSettings::StopWaiting() {
  if (waitRow_ >= 0) Bindings::CancelCapture();
  waitRow_ = waitSlot_ = -1;
}

void ControlsSettings::Refresh() {
  for (size_t r = 0; r < rows.size(); ++r) {
    const Row& row = rows[r];
    for (int slot = 0; slot < 3; ++slot) {
      if (!row.slots[slot]) continue;
      std::string shown;
      if (int(r) == waitRow_ && slot == waitSlot_) {
        shown = kWaiting;
      } else if (slot == kPadSlot) {
        auto pad = Bindings::Pad(row.action);
        shown = pad ? Bindings::PadLabel(*pad) : kEmpty;
      } else {
        shown = Bindings::Key(row.action, slot);
        if (shown.empty()) shown = kEmpty;
      }
      row.slots[slot]->SetText(shown);
    }
  }
}

void ControlsSettings::OnSlotButton(int row, int slot) {
  if (row < 0 || row >= int(rows.size()) || slot < 0 || slot > kPadSlot) return;
  // A second tap on the slot that waits gives up; a tap on another moves the wait.
  const bool same = row == waitRow_ && slot == waitSlot_;
  // This clears the pair that `same` was worked out from, so the comparison has to come first.
  StopWaiting();
  if (same) {
    Say("");
  } else {
    waitRow_ = row;
    waitSlot_ = slot;
    Bindings::BeginCapture();
    Say(slot == kPadSlot ? "Press a pad button (Escape gives up)" : "Press a key (Escape gives up)");
  }
  Refresh();
}

void ControlsSettings::OnResetButton() {
  StopWaiting();
  Bindings::RestoreDefaults();
  Bindings::Save();
  Say("Default keys restored");
  Refresh();
}

void ControlsSettings::Update() {
  if (waitRow_ < 0) return;
  const int action = rows[size_t(waitRow_)].action;
  // Both kinds are taken, so a press of the wrong kind ends the wait with a message.
  auto key = Bindings::TakeCapturedKey();
  auto pad = Bindings::TakeCapturedPad();
  if (!key && !pad) {
    if (Bindings::capturing()) return;
    // Escape: the capture ended with nothing.
    StopWaiting();
    Say("");
    Refresh();
    return;
  }
  std::string refusal;
  if (waitSlot_ == kPadSlot)
    refusal = pad ? Bindings::BindPad(action, *pad) : "That is a key: press a pad button";
  else
    refusal = key ? Bindings::BindKey(action, waitSlot_, *key) : "That is a pad button: press a key";
  // Cleared before Refresh, which would otherwise draw the waiting dots over the binding. A
  // refusal ends the wait too: the slot must be tapped again.
  waitRow_ = waitSlot_ = -1;
  if (refusal.empty()) {
    Bindings::Save();
    Say(std::string(Bindings::ActionLabel(action)) + " set");
  } else {
    Say(refusal);
  }
  Refresh();
}

}  // namespace sc
