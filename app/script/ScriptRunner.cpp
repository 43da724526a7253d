/*
 * Plays a parsed script against the running game. Each Tick runs commands from pc_ on until one
 * has to wait, ends the frame or settles the run: -1 means still going, 0 quit and 1 failed, and
 * status_ keeps a settled result. begun_ and startedAt_ time the current command, and Tick clears
 * begun_ when it moves on. Pointer commands find their target through ObjectPath and act through
 * EventSystem, while held_ remembers the presses not yet lifted. RunEnded gives the result when
 * something other than the script stops the run.
 */
#include "app/script/ScriptRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/script/ObjectPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace sc::app {
namespace {

// The run's clock is a float sum of frame steps: 60 steps of 1/60 s may fall a
// hair short of 1 s, and a wait must not cost a whole extra frame for it.
constexpr float kClockSlack = 1e-4f;
// An absolute margin for comparing a typed number with a stored float: 0.50005 passes for 0.5,
// 0.5002 does not.
constexpr float kFloatPrefTolerance = 1e-4f;

std::string Seconds(float s) { return fmt::format("{:g} s", s); }

// Text shown in a failure line: quoted, with line breaks visible.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else
      out += c;
  }
  return out + "\"";
}

// A scene may be given by name or by build index, the name being tried first: "2" matches a scene
// called 2 or the one with build index 2. An empty string is kept out of the index test, since
// strtol would turn it into 0 and match the scene with that index.
bool SameScene(const Scene& s, const std::string& wanted) {
  if (s.name() == wanted) return true;
  char* end = nullptr;
  long idx = std::strtol(wanted.c_str(), &end, 10);
  return !wanted.empty() && end && *end == '\0' && s.buildIndex() == idx;
}

// The displayed text of an object: its own UI text or 3D label, else the first UI
// text below it (a button's label is its child "Text").
bool DisplayedText(SceneObject& o, std::string& out) {
  if (auto* t = o.GetComponent<Text>()) {
    out = t->text;
    return true;
  }
  if (auto* t = o.GetComponent<TextMesh>()) {
    out = t->text;
    return true;
  }
  if (auto* t = o.GetComponentInChildren<Text>(true)) {
    out = t->text;
    return true;
  }
  return false;
}

// Follows the rules of the parser's integer argument but returns false instead of throwing, so
// that ExpectPref can report the mismatch together with the stored value. `out` is left alone on
// failure.
bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (s.empty() || !end || *end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// Accepts only a whole, finite number, so "nan" or "1.5x" in a script fails the expectation.
bool ParseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  errno = 0;
  float v = std::strtof(s.c_str(), &end);
  if (s.empty() || !end || *end != '\0' || errno != 0 || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, ScriptHost host) : script_(std::move(script)), host_(std::move(host)) {}

// Returns null when the script cannot be read or parsed. That message goes to stderr and not
// through host.report, which is used only for failures while playing.
std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(const std::string& path, ScriptHost host) {
  Script s;
  std::string error;
  if (!Script::Load(path, s, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  return std::make_unique<ScriptRunner>(std::move(s), std::move(host));
}

// 0 stands for no current command; it cannot be confused with a real line, as the parser counts
// from 1.
int ScriptRunner::currentLine() const { return finished() ? 0 : script_.commands[pc_].line; }

// Commands that give Next share one Tick: two `key` lines followed by a `click` all take effect in
// the same frame, and the click then ends it. Once a result is settled, further calls return it
// without running anything.
int ScriptRunner::Tick() {
  if (status_ >= 0) return status_;
  while (pc_ < script_.commands.size()) {
    switch (Run(script_.commands[pc_])) {
      case Outcome::Next:
        ++pc_;
        // Makes the next command start its own clock; left set, a following `wait` would count
        // from the start of this one.
        begun_ = false;
        continue;
      case Outcome::NextFrame:
        ++pc_;
        begun_ = false;
        return -1;
      case Outcome::Waiting:
        return -1;
      case Outcome::Failed:
        return status_ = 1;
      case Outcome::Quit:
        return status_ = 0;
    }
  }
  // Running out of commands is no result: the game plays on, and RunEnded later reports 0 for it.
  return -1;
}

int ScriptRunner::RunEnded(const std::string& why) {
  // A result the script has already reached outweighs the reason the run was stopped.
  if (status_ >= 0) return status_;
  // A plain wait that has served its time when the limit falls is done: a script
  // ending in `wait 5` run with --seconds 5 has not been cut short.
  if (!finished() && script_.commands[pc_].op == ScriptOp::Wait && begun_ && Elapsed() >= script_.commands[pc_].seconds)
    ++pc_;
  if (finished()) return 0;
  const ScriptCommand& c = script_.commands[pc_];
  // Called outside Tick, so the outcome Fail returns is not used and the status is set by hand
  // below.
  Fail(c, fmt::format("expected the script to run to its end, found the run stopped by {} at '{}'", why,
                      Script::Name(c.op)));
  return status_ = 1;
}

// Records and reports the failure at once, and returns Failed so that a command can write `return
// Fail(...)`. Call it once per failure, or the message is reported twice.
ScriptRunner::Outcome ScriptRunner::Fail(const ScriptCommand& c, const std::string& expectedFound) {
  failure_ = fmt::format("script {}:{}: {}", script_.file, c.line, expectedFound);
  if (host_.report)
    host_.report(failure_);
  else
    std::fprintf(stderr, "%s\n", failure_.c_str());
  return Outcome::Failed;
}

// The first call for a command starts its clock and returns just the slack, so `wait 0` passes
// immediately. A command with a time limit therefore has to call this on its first run, even if it
// has no use for the result yet. For `wait 1`, a measured 0.99995 s plus the slack of 0.0001 is
// enough.
float ScriptRunner::Elapsed() {
  float now = Time::realtimeSinceStartup();
  if (!begun_) {
    begun_ = true;
    startedAt_ = now;
  }
  return now - startedAt_ + kClockSlack;
}

ScriptRunner::Outcome ScriptRunner::Run(const ScriptCommand& c) {
  switch (c.op) {
    case ScriptOp::Wait:
      return Elapsed() >= c.seconds ? Outcome::Next : Outcome::Waiting;
    case ScriptOp::WaitScene:
      return WaitScene(c);
    case ScriptOp::WaitActive:
      return WaitActive(c);
    case ScriptOp::Click:
      return Click(c);
    case ScriptOp::Press:
      return Press(c);
    case ScriptOp::Release:
      return Release(c);
    case ScriptOp::Hold:
      return Hold(c);
    case ScriptOp::Key:
      Input::SetKey(c.target, c.down);
      return Outcome::Next;
    case ScriptOp::Axis:
      Input::SetAxis(c.target, c.value);
      return Outcome::Next;
    case ScriptOp::SetPref:
      return SetPref(c);
    case ScriptOp::ExpectActive:
      return ExpectActive(c, true);
    case ScriptOp::ExpectInactive:
      return ExpectActive(c, false);
    case ScriptOp::ExpectText:
      return ExpectText(c);
    case ScriptOp::ExpectPref:
      return ExpectPref(c);
    case ScriptOp::Shot:
      return Shot(c);
    case ScriptOp::Quit:
      return Outcome::Quit;
  }
  return Outcome::Next;
}

// Checks the scene before the time, so a scene that arrives on the very frame the timeout falls
// still counts. Success ends the frame even when the scene was active from the start, and the next
// command runs on the following Tick.
ScriptRunner::Outcome ScriptRunner::WaitScene(const ScriptCommand& c) {
  float elapsed = Elapsed();
  Scene& active = SceneManager::GetActiveScene();
  if (SameScene(active, c.target)) return Outcome::NextFrame;
  if (elapsed < c.seconds) return Outcome::Waiting;
  return Fail(c, fmt::format("expected scene '{}' within {}, found '{}'{}", c.target, Seconds(c.seconds), active.name(),
                             SceneManager::loading() ? " (a load still running)" : ""));
}

// A missing object, an ambiguous name and an inactive object all count as "not yet", because any
// of them may change while the game loads or opens a panel. They become a failure only at the
// timeout, which then tells which of them it was.
ScriptRunner::Outcome ScriptRunner::WaitActive(const ScriptCommand& c) {
  float elapsed = Elapsed();
  ObjectLookup found = ObjectPath::Resolve(c.target);
  if (found.object && found.object->activeInHierarchy()) return Outcome::NextFrame;
  if (elapsed < c.seconds) return Outcome::Waiting;
  return Fail(c, fmt::format("expected '{}' active within {}, found {}", c.target, Seconds(c.seconds),
                             found.object ? "it inactive" : found.found));
}

// On success returns the object and sets `centre` to the middle of its world rectangle. On null
// the failure has already been reported and its outcome stored in `failed`: callers return that
// and must not call Fail again.
SceneObject* ScriptRunner::PointerTarget(const ScriptCommand& c, Vec2& centre, Outcome& failed) {
  ObjectLookup found = ObjectPath::Resolve(c.target);
  if (!found.object) {
    failed =
        Fail(c, fmt::format("expected one object '{}' to {}, found {}", c.target, Script::Name(c.op), found.found));
    return nullptr;
  }
  // A finger cannot aim at what is not on screen: a script that tries is wrong.
  if (!found.object->activeInHierarchy()) {
    failed = Fail(c, fmt::format("expected '{}' active to {}, found it inactive", c.target, Script::Name(c.op)));
    return nullptr;
  }
  auto* rect = found.object->GetComponent<RectTransform>();
  if (!rect) {
    failed =
        Fail(c, fmt::format("expected a UI element at '{}', found an object without a screen rectangle", c.target));
    return nullptr;
  }
  centre = rect->WorldRect().center();
  return found.object;
}

// Not a failure (a covered button simply does not fire, as for a player), but a
// script author wants to know where the tap went.
void ScriptRunner::NoteWhatWasHit(const ScriptCommand& c, SceneObject* target, Vec2 p) {
  SceneObject* hit = EventSystem::RaycastTop(p);
  // A hit on a descendant counts as a hit on the target, as when a tap on a button lands on its
  // label.
  if (hit && (hit == target || hit->transform().IsChildOf(target->transform()))) return;
  Log::Info("script {}:{}: {} at ({:.0f}, {:.0f}) landed on {}, not on '{}'", script_.file, c.line, Script::Name(c.op),
            p.x, p.y, hit ? "'" + hit->Path() + "'" : "nothing", c.target);
}

// Gives the lowest id not in use: with the first and third ids held, the second is returned. The
// search ends because held_ is finite, and lifted ids become free again.
int ScriptRunner::FreePointerId() const {
  for (int id = kFirstPointerId;; ++id)
    if (std::none_of(held_.begin(), held_.end(), [id](const Held& h) { return h.pointerId == id; })) return id;
}

// Matches by the text of the press or by the object, so a press on "Canvas/Play" can be released
// as "Play" if both resolve to the same object. The text alone still works when the object can no
// longer be found. The returned pointer leads into held_ and is good only until that vector
// changes.
ScriptRunner::Held* ScriptRunner::FindHeld(const std::string& path, SceneObject* object) {
  for (auto& h : held_)
    if (h.path == path || (object && h.object == object)) return &h;
  return nullptr;
}

ScriptRunner::Outcome ScriptRunner::Click(const ScriptCommand& c) {
  Vec2 p;
  Outcome failed = Outcome::Failed;
  SceneObject* target = PointerTarget(c, p, failed);
  if (!target) return failed;
  NoteWhatWasHit(c, target, p);
  // The id is used for down and up within this one Tick, so the tap is not entered in held_; it
  // only has to differ from the fingers already down.
  int id = FreePointerId();
  EventSystem::PointerDown(id, p);
  EventSystem::PointerUp(id, p);
  return Outcome::NextFrame;
}

ScriptRunner::Outcome ScriptRunner::Press(const ScriptCommand& c) {
  Vec2 p;
  Outcome failed = Outcome::Failed;
  SceneObject* target = PointerTarget(c, p, failed);
  if (!target) return failed;
  // One element takes one finger: a second press, even under another spelling of its path, is a
  // script error.
  if (Held* h = FindHeld(c.target, target))
    return Fail(
        c, fmt::format("expected '{}' free to press, found it still held by the press of '{}'", c.target, h->path));
  NoteWhatWasHit(c, target, p);
  int id = FreePointerId();
  // The position is stored with the id because Release lifts at this point and does not look up
  // the rectangle again.
  held_.push_back({c.target, target, id, p});
  EventSystem::PointerDown(id, p);
  return Outcome::NextFrame;
}

ScriptRunner::Outcome ScriptRunner::Release(const ScriptCommand& c) {
  // The finger lifts where it went down, even if the element has moved or gone.
  ObjectLookup found = ObjectPath::Resolve(c.target);
  // found.object may be null here; the search then rests on the path text alone.
  Held* h = FindHeld(c.target, found.object);
  if (!h) return Fail(c, fmt::format("expected a press on '{}' to release, found none held", c.target));
  // Copied out first, since h points into held_ and the erase below shifts or ends that element.
  Held lift = *h;
  held_.erase(held_.begin() + (h - held_.data()));
  EventSystem::PointerUp(lift.pointerId, lift.position);
  return Outcome::NextFrame;
}

// Spreads one command over several Ticks: the first presses and starts the clock, later ones wait,
// and the last one releases. Press answers NextFrame, but this returns Waiting instead so that pc_
// stays on the command until the release. begun_ tells the first Tick from the rest, so the press
// happens once.
ScriptRunner::Outcome ScriptRunner::Hold(const ScriptCommand& c) {
  if (!begun_) {
    Outcome pressed = Press(c);
    if (pressed == Outcome::Failed) return pressed;
    Elapsed();  // the hold's clock starts with the press
    // `hold PATH 0` presses and releases within the same Tick; Release then ends the frame.
    return c.seconds <= kClockSlack ? Release(c) : Outcome::Waiting;
  }
  if (Elapsed() < c.seconds) return Outcome::Waiting;
  return Release(c);
}

// The parser has already converted the value, so the type only selects which field of the command
// to store.
ScriptRunner::Outcome ScriptRunner::SetPref(const ScriptCommand& c) {
  switch (c.prefType) {
    case PrefType::Int:
      Prefs::SetInt(c.target, c.intValue);
      break;
    case PrefType::Float:
      Prefs::SetFloat(c.target, c.value);
      break;
    case PrefType::String:
      Prefs::SetString(c.target, c.text);
      break;
  }
  return Outcome::Next;
}

// Looks once and does not wait; a state that takes time to come about needs a `wait-active` or
// `wait` before it. A missing or ambiguous object fails `expect-inactive` as well: being gone is
// not the same as being inactive.
ScriptRunner::Outcome ScriptRunner::ExpectActive(const ScriptCommand& c, bool wantActive) {
  ObjectLookup found = ObjectPath::Resolve(c.target);
  const char* want = wantActive ? "active" : "inactive";
  if (!found.object) return Fail(c, fmt::format("expected '{}' {}, found {}", c.target, want, found.found));
  if (found.object->activeInHierarchy() == wantActive) return Outcome::Next;
  std::string why;
  // Name the ancestor that hides an object that is itself switched on.
  if (!wantActive || !found.object->activeSelf()) {
    why = wantActive ? "it inactive" : "it active";
  } else {
    // Climbs to the nearest ancestor that is switched off: for Canvas/Panel/Button with only Panel
    // off, the message names Canvas/Panel.
    Transform* t = found.object->transform().parent();
    while (t && t->object().activeSelf()) t = t->parent();
    why = t ? fmt::format("it inactive under the inactive '{}'", t->object().Path()) : "it inactive";
  }
  return Fail(c, fmt::format("expected '{}' {}, found {}", c.target, want, why));
}

// Compares the whole text exactly, including case, blanks and line breaks; a line break is written
// as \n inside a quoted argument.
ScriptRunner::Outcome ScriptRunner::ExpectText(const ScriptCommand& c) {
  ObjectLookup found = ObjectPath::Resolve(c.target);
  if (!found.object)
    return Fail(c, fmt::format("expected text {} on '{}', found {}", Quote(c.text), c.target, found.found));
  std::string shown;
  if (!DisplayedText(*found.object, shown))
    return Fail(c, fmt::format("expected text {} on '{}', found no text there", Quote(c.text), c.target));
  if (shown == c.text) return Outcome::Next;
  return Fail(c, fmt::format("expected text {} on '{}', found {}", Quote(c.text), c.target, Quote(shown)));
}

ScriptRunner::Outcome ScriptRunner::ExpectPref(const ScriptCommand& c) {
  auto expected = [&] { return fmt::format("expected pref '{}' = {}", c.target, c.text); };
  // What the file holds, not what this run has in memory: a write that did not
  // reach the file (full disk, read-only store) fails here.
  std::optional<StoredValue> stored = Prefs::ReadStored(c.target);
  // Tells a key that exists in memory but is missing from the store from one that was not set at
  // all.
  if (!stored) {
    if (Prefs::HasKey(c.target))
      return Fail(c, expected() + ", found it only in memory (the save file was not written)");
    return Fail(c, expected() + ", found no stored value");
  }
  // The stored type decides how the script's text is read. "5" matches an int 5, a float 5 or the
  // string "5", while "5.0" does not match an int 5, because ParseInt stops at the point.
  switch (stored->type) {
    case PrefType::Int: {
      int want = 0;
      if (ParseInt(c.text, want) && want == stored->intValue) return Outcome::Next;
      return Fail(c, fmt::format("{}, found int {}", expected(), stored->intValue));
    }
    case PrefType::Float: {
      float want = 0;
      if (ParseFloat(c.text, want) && std::fabs(want - stored->floatValue) <= kFloatPrefTolerance) return Outcome::Next;
      return Fail(c, fmt::format("{}, found float {:g}", expected(), stored->floatValue));
    }
    case PrefType::String:
      if (stored->text == c.text) return Outcome::Next;
      return Fail(
          c, fmt::format("expected pref '{}' = {}, found string {}", c.target, Quote(c.text), Quote(stored->text)));
  }
  // Reached only when the stored type is none of the three above.
  return Fail(c, fmt::format("{}, found a value of unknown type {}", expected(), int(stored->type)));
}

// An empty saveScreenshot means there is no window, and the command then fails instead of passing
// without a file. On success the script goes on within the same Tick.
ScriptRunner::Outcome ScriptRunner::Shot(const ScriptCommand& c) {
  if (!host_.saveScreenshot)
    return Fail(c,
                fmt::format("expected a window to save '{}', found a headless run (shot needs the window)", c.target));
  if (!host_.saveScreenshot(c.target))
    return Fail(c, fmt::format("expected '{}' saved, found it could not be written", c.target));
  return Outcome::Next;
}

}  // namespace sc::app
