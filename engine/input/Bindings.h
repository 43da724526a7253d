#pragma once
// The desktop keys and pad buttons of the game's actions, and the player's own
// choice of them. The game reads actions by the key names they had out of the box
// ("W", "Space", "H"...): a key the player bound to an action arrives as that
// action's name, and a default key that now belongs to nothing arrives as
// nothing. So with the default bindings every key is itself, and the code that
// reads keys never has to know about rebinding.
//
// Each action has two key slots (accelerate is W and Up) and one pad button.
// One key or button serves one slot only: a second use is refused with a message
// saying who has it. Escape (also the phone's back button) and the function keys
// (F3 frame overlay, F11 full screen) stay what they are and cannot be bound.
//
// Stored in the preference store as one string, "Bindings":
//   "Accelerate=W|Up|DpadUp;Brake=S|Down|DpadDown;..." (an empty slot is blank).
// A stored value that names an unknown key or button, or binds one twice, is
// damage: it is ignored whole and the defaults apply.
#include <optional>
#include <string>

#include "engine/input/InputEvent.h"

namespace sc {

class Bindings {
 public:
  static constexpr int kKeySlots = 2;
  static constexpr const char* kPrefKey = "Bindings";

  static int actionCount();
  static const char* ActionId(int action);       // "Accelerate"
  static const char* ActionLabel(int action);    // "ACCELERATE"
  static std::string Key(int action, int slot);  // "" when the slot is empty
  static std::optional<PadButton> Pad(int action);
  static const char* PadName(PadButton b);   // "A", "Start", "DpadUp"... (stored)
  static const char* PadLabel(PadButton b);  // "A", "START", "D-UP"... (shown)

  // "" when done; otherwise the refusal shown to the player. Binding a slot to
  // the key it has already is fine; "" as key empties the slot.
  static std::string BindKey(int action, int slot, const std::string& key);
  static std::string BindPad(int action, PadButton b);
  static void RestoreDefaults();

  static std::string Serialize();
  // False (and nothing changed) for a damaged value.
  static bool Parse(const std::string& text);
  // From and to the preference store. Load takes the defaults when nothing valid
  // is stored (one log line when something damaged was).
  static void Load();
  static void Save();

  // The logical key a physical key press stands for: itself, the name of the
  // action slot it is bound to, or "" when it stands for nothing now.
  static std::string LogicalKey(const std::string& physical);
  // What a pad button stands for: a logical key, or "Fire1" (the fire button) when
  // `isFire`; "" for nothing.
  struct PadOutput {
    std::string key;
    bool isFire = false;
  };
  static PadOutput ForPad(PadButton b);

  // Capture for the settings page: the next key or pad press is kept for it
  // instead of reaching the game. Escape cancels a key capture.
  static void BeginCapture();
  static void CancelCapture();
  static bool capturing();
  // True when the press was taken by the capture (the caller drops it).
  static bool CaptureKey(const std::string& physical, bool down);
  static bool CapturePad(PadButton b, bool down);
  static std::optional<std::string> TakeCapturedKey();
  static std::optional<PadButton> TakeCapturedPad();

  // Defaults, no capture (the test reset and Input::Reset).
  static void Reset();
};

}  // namespace sc
