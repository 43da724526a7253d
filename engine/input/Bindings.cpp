/*
 * Translates physical keys and pad buttons into the logical names the game reads, and lets the
 * player rebind them. The fixed action table says what each slot stands for; one shared state
 * holds what is bound to it now. BindKey, BindPad and Parse keep a key in at most one slot and a
 * button on at most one action, and LogicalKey and ForPad rely on this by taking the first match.
 * For rebinding, BeginCapture arms a capture, the next press fills it, and a Take call collects
 * the result for binding. Changes reach the preferences only through Save.
 */
#include "engine/input/Bindings.h"

#include <array>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace sc {
namespace {

constexpr int kPadButtons = 12;
// A PadButton value is used as an index here, so the order must match that enum. The names are
// also written into the stored bindings, so renaming one makes Parse refuse values that hold the
// old name.
constexpr const char* kPadNames[kPadButtons] = {
    "A",      "B",        "X",        "Y",        "Back", "Start", "LeftShoulder", "RightShoulder",
    "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

// An action: its two key slots' logical names (the out-of-the-box keys; a
// slot's bound key arrives as this name), and what its pad button stands for.
struct Action {
  // Written to the stored bindings: entries are matched by id, so rows may be reordered, but a
  // renamed id makes Parse refuse older values.
  const char* id;
  const char* label;
  const char* slotName[Bindings::kKeySlots];  // "" when the slot has no default key
  const char* padOut;                         // logical key, or "Fire1"
  int padDefault;                             // index into kPadNames, -1 none
};

// Space is both the handbrake and the gun's trigger (the modes never overlap),
// LeftCtrl fires only. The d-pad drives like the arrow keys.
constexpr Action kActions[] = {
    {"Accelerate", "ACCELERATE", {"W", "Up"}, "Up", 8},
    {"Brake", "BRAKE / REVERSE", {"S", "Down"}, "Down", 9},
    {"SteerLeft", "STEER LEFT", {"A", "Left"}, "Left", 10},
    {"SteerRight", "STEER RIGHT", {"D", "Right"}, "Right", 11},
    {"Handbrake", "HANDBRAKE / FIRE", {"Space", ""}, "Space", -1},
    {"Fire", "FIRE", {"LeftCtrl", ""}, "Fire1", 0},
    {"Horn", "HORN", {"H", ""}, "H", 2},
    {"Camera", "CAMERA", {"C", ""}, "C", 3},
    {"Reset", "RESET CAR", {"R", ""}, "R", 4},
    {"Pause", "PAUSE", {"P", ""}, "P", 5},
    {"Back", "BACK", {"", ""}, "Escape", 1},
    {"Confirm", "NEXT / RETRY", {"Return", ""}, "Return", -1},
    {"TiltLeft", "LEAN LEFT", {"Q", ""}, "Q", 6},
    {"TiltRight", "LEAN RIGHT", {"E", ""}, "E", 7},
};
constexpr int kCount = int(std::size(kActions));

struct State {
  std::array<std::array<std::string, Bindings::kKeySlots>, kCount> keys;
  // Zero is a real button index, not "none", so a new State needs Defaults before its table is
  // read.
  std::array<int, kCount> pads{};
  bool capturing = false;
  std::optional<std::string> capturedKey;
  std::optional<PadButton> capturedPad;
  std::string swallowUp;  // the captured key's release is not the game's either
};

void Defaults(State& s) {
  for (int a = 0; a < kCount; ++a) {
    for (int k = 0; k < Bindings::kKeySlots; ++k) s.keys[size_t(a)][size_t(k)] = kActions[a].slotName[k];
    s.pads[size_t(a)] = kActions[a].padDefault;
  }
}

// Filled with the defaults on first use, so lookups work even before Load.
State& S() {
  static State s = [] {
    State st;
    Defaults(st);
    return st;
  }();
  return s;
}

// LogicalKey passes these through unchanged, so no binding can take them away. The length test
// keeps the plain letter F bindable.
bool Reserved(const std::string& k) { return k == "Escape" || (k.size() >= 2 && k[0] == 'F' && isdigit(k[1])); }

// The names the window back end gives keys.
bool KnownKey(const std::string& k) {
  if (k.size() == 1) return (k[0] >= 'A' && k[0] <= 'Z') || (k[0] >= '0' && k[0] <= '9');
  static const char* const named[] = {"Space",     "Return",     "Tab",     "Backspace", "Up",
                                      "Down",      "Left",       "Right",   "LeftCtrl",  "RightCtrl",
                                      "LeftShift", "RightShift", "LeftAlt", "RightAlt"};
  for (const char* n : named)
    if (k == n) return true;
  return false;
}

int PadIndex(const std::string& name) {
  for (int i = 0; i < kPadButtons; ++i)
    if (name == kPadNames[i]) return i;
  return -1;
}

bool ValidAction(int a) { return a >= 0 && a < kCount; }

// The name a slot's key arrives as: the slot's own default key, else the
// action's first one, else what its pad button stands for (a key-less action).
std::string SlotLogical(int a, int k) {
  // Handbrake's empty second slot gives "Space"; Back has no default key at all and gives
  // "Escape".
  if (kActions[a].slotName[k][0]) return kActions[a].slotName[k];
  if (kActions[a].slotName[0][0]) return kActions[a].slotName[0];
  return kActions[a].padOut;
}

// Who holds `key`, other than (action, slot): "" when nobody.
std::string KeyHolder(const State& s, const std::string& key, int action, int slot) {
  // The action's own other slot counts as a holder too. An empty key would match an empty slot, so
  // callers rule that out first.
  for (int a = 0; a < kCount; ++a)
    for (int k = 0; k < Bindings::kKeySlots; ++k)
      if ((a != action || k != slot) && s.keys[size_t(a)][size_t(k)] == key) return kActions[a].label;
  return "";
}

std::string PadHolder(const State& s, int pad, int action) {
  // The pad must be a real index: -1 would match actions that have no button.
  for (int a = 0; a < kCount; ++a)
    if (a != action && s.pads[size_t(a)] == pad) return kActions[a].label;
  return "";
}

// Keeps empty pieces: "Space||" gives "Space", "" and "", so Parse can insist on a fixed number of
// parts.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

}  // namespace

int Bindings::actionCount() { return kCount; }
const char* Bindings::ActionId(int a) { return ValidAction(a) ? kActions[a].id : ""; }
const char* Bindings::ActionLabel(int a) { return ValidAction(a) ? kActions[a].label : ""; }

std::string Bindings::Key(int a, int slot) {
  if (!ValidAction(a) || slot < 0 || slot >= kKeySlots) return "";
  return S().keys[size_t(a)][size_t(slot)];
}

std::optional<PadButton> Bindings::Pad(int a) {
  if (!ValidAction(a) || S().pads[size_t(a)] < 0) return std::nullopt;
  return PadButton(S().pads[size_t(a)]);
}

const char* Bindings::PadName(PadButton b) {
  int i = int(b);
  return i >= 0 && i < kPadButtons ? kPadNames[i] : "";
}

const char* Bindings::PadLabel(PadButton b) {
  static constexpr const char* kLabels[kPadButtons] = {"A",  "B",  "X",    "Y",      "BACK",   "START",
                                                       "LB", "RB", "D-UP", "D-DOWN", "D-LEFT", "D-RIGHT"};
  int i = int(b);
  return i >= 0 && i < kPadButtons ? kLabels[i] : "";
}

// Returns "" on success, else a message with nothing changed. An empty key clears the slot. A key
// held elsewhere is refused, not moved, so its old slot must be cleared or rebound first; binding
// a slot to the key it already has succeeds.
std::string Bindings::BindKey(int a, int slot, const std::string& key) {
  if (!ValidAction(a) || slot < 0 || slot >= kKeySlots) return "No such control";
  if (!key.empty()) {
    if (Reserved(key)) return key + " cannot be bound";
    if (!KnownKey(key)) return key + " is not a key the game knows";
    std::string holder = KeyHolder(S(), key, a, slot);
    if (!holder.empty()) return key + " is already used for " + holder;
  }
  S().keys[size_t(a)][size_t(slot)] = key;
  return "";
}

std::string Bindings::BindPad(int a, PadButton b) {
  if (!ValidAction(a)) return "No such control";
  int i = int(b);
  if (i < 0 || i >= kPadButtons) return "No such pad button";
  std::string holder = PadHolder(S(), i, a);
  if (!holder.empty()) return std::string("Pad ") + PadLabel(b) + " is already used for " + holder;
  S().pads[size_t(a)] = i;
  return "";
}

void Bindings::RestoreDefaults() { Defaults(S()); }

// Writes entries such as "Accelerate=W|Up|DpadUp", joined by ";". Each key slot ends in "|" even
// when empty and an unbound pad leaves the last part empty, so Handbrake's default is
// "Handbrake=Space||".
std::string Bindings::Serialize() {
  std::string out;
  for (int a = 0; a < kCount; ++a) {
    if (a) out += ';';
    out += kActions[a].id;
    out += '=';
    for (int k = 0; k < kKeySlots; ++k) out += S().keys[size_t(a)][size_t(k)] + '|';
    if (S().pads[size_t(a)] >= 0) out += kPadNames[S().pads[size_t(a)]];
  }
  return out;
}

bool Bindings::Parse(const std::string& text) {
  // Built aside and checked whole: a damaged value changes nothing. Actions the
  // value does not mention (added in a later version) keep their defaults.
  State next;
  Defaults(next);
  for (const std::string& entry : Split(text, ';')) {
    if (entry.empty()) continue;
    auto eq = entry.find('=');
    if (eq == std::string::npos) return false;
    const std::string id = entry.substr(0, eq);
    int a = -1;
    for (int i = 0; i < kCount; ++i)
      if (id == kActions[i].id) a = i;
    if (a < 0) return false;
    std::vector<std::string> parts = Split(entry.substr(eq + 1), '|');
    if (parts.size() != size_t(kKeySlots) + 1) return false;
    for (int k = 0; k < kKeySlots; ++k) {
      const std::string& key = parts[size_t(k)];
      if (!key.empty() && (Reserved(key) || !KnownKey(key))) return false;
      next.keys[size_t(a)][size_t(k)] = key;
    }
    const std::string& pad = parts[size_t(kKeySlots)];
    if (pad.empty()) {
      next.pads[size_t(a)] = -1;
    } else {
      int p = PadIndex(pad);
      if (p < 0) return false;
      next.pads[size_t(a)] = p;
    }
  }
  // Checked on the finished table, not entry by entry: when two actions have swapped keys, the
  // first entry read takes a key the second still holds by default.
  for (int a = 0; a < kCount; ++a) {
    for (int k = 0; k < kKeySlots; ++k) {
      const std::string& key = next.keys[size_t(a)][size_t(k)];
      if (!key.empty() && !KeyHolder(next, key, a, k).empty()) return false;
    }
    if (next.pads[size_t(a)] >= 0 && !PadHolder(next, next.pads[size_t(a)], a).empty()) return false;
  }
  State& s = S();
  // Only the tables are copied, so a capture in progress goes on.
  s.keys = next.keys;
  s.pads = next.pads;
  return true;
}

void Bindings::Load() {
  // Comes first so that a missing value, or one Parse refuses, leaves the defaults in place.
  RestoreDefaults();
  if (!Prefs::HasKey(kPrefKey)) return;
  const std::string text = Prefs::GetString(kPrefKey, "");
  if (!Parse(text)) Log::Warning("bindings: the stored \"{}\" value is damaged; the default keys are used", kPrefKey);
}

void Bindings::Save() { Prefs::SetString(kPrefKey, Serialize()); }

// With Accelerate's first slot rebound from W to T, T comes out as "W" and the now unused W as "".
// If W is then bound to Horn, it comes out as "H".
std::string Bindings::LogicalKey(const std::string& physical) {
  // An empty name has to leave here, or it would match the first empty slot.
  if (physical.empty() || Reserved(physical)) return physical;
  const State& s = S();
  bool someonesDefault = false;
  for (int a = 0; a < kCount; ++a)
    for (int k = 0; k < kKeySlots; ++k) {
      if (s.keys[size_t(a)][size_t(k)] == physical) return SlotLogical(a, k);
      // Only noted for now, because a later action may hold this key.
      if (physical == kActions[a].slotName[k]) someonesDefault = true;
    }
  // A default key given away stands for nothing; any other key is just itself.
  return someonesDefault ? "" : physical;
}

Bindings::PadOutput Bindings::ForPad(PadButton b) {
  const int i = int(b);
  for (int a = 0; a < kCount; ++a)
    if (S().pads[size_t(a)] == i) {
      const std::string out = kActions[a].padOut;
      // Fire1 is not a key name, so it is reported through the flag with an empty key.
      return out == "Fire1" ? PadOutput{"", true} : PadOutput{out, false};
    }
  return {};
}

// Drops results nobody collected, so a later Take call cannot return a press from an earlier
// capture.
void Bindings::BeginCapture() {
  State& s = S();
  s.capturing = true;
  s.capturedKey.reset();
  s.capturedPad.reset();
}
void Bindings::CancelCapture() { S().capturing = false; }
bool Bindings::capturing() { return S().capturing; }

// Returns true when the event belongs to the capture. The name is stored unchecked; BindKey
// decides whether it can be used.
bool Bindings::CaptureKey(const std::string& physical, bool down) {
  State& s = S();
  if (!down) {
    if (physical != s.swallowUp) return false;
    s.swallowUp.clear();
    return true;
  }
  if (!s.capturing) return false;
  s.capturing = false;
  // Set for Escape as well, so its release is claimed like that of any captured key.
  s.swallowUp = physical;
  if (physical != "Escape") s.capturedKey = physical;  // Escape: changed my mind
  return true;
}

bool Bindings::CapturePad(PadButton b, bool down) {
  State& s = S();
  if (!down || !s.capturing) return false;
  // The first key or button ends the capture, so one BeginCapture yields at most one of the two.
  s.capturing = false;
  s.capturedPad = b;
  return true;
}

// Hands the result over once; further calls give nullopt until another key is captured.
std::optional<std::string> Bindings::TakeCapturedKey() {
  auto k = S().capturedKey;
  S().capturedKey.reset();
  return k;
}

std::optional<PadButton> Bindings::TakeCapturedPad() {
  auto p = S().capturedPad;
  S().capturedPad.reset();
  return p;
}

// Besides restoring the default bindings, this ends a capture and forgets its results and the
// release still awaited.
void Bindings::Reset() {
  State& s = S();
  s = State{};
  Defaults(s);
}

}  // namespace sc
