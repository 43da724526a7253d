#pragma once
// Plays a parsed script against the running game, one call per frame before the
// engine steps. UI commands go through the event system as a finger would (a
// pointer down and up at the centre of the element's screen rectangle), so a
// covered or disabled button does not fire; keys and axes go into Input.
//
// Pacing: lines that act on the game or wait for it (click, press, release, hold,
// wait-scene, wait-active) give the game one frame before the next line runs, so
// what they started has settled; the others (expectations, set-pref, key, axis,
// a finished wait) run straight on in the same frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/script/Script.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sc {
class SceneObject;
}

namespace sc::app {

struct ScriptHost {
  // Saves a picture of the last drawn frame; empty in a headless run.
  std::function<bool(const std::string& file)> saveScreenshot;
  // Where the one failure line goes (standard error when empty).
  std::function<void(const std::string& line)> report;
};

class ScriptRunner {
 public:
  // Pointer ids of the script's presses: clear of the mouse (-1) and fingers (0..9).
  static constexpr int kFirstPointerId = 100;

  explicit ScriptRunner(Script script, ScriptHost host = {});

  // Reads and checks a script file; a malformed line is printed on standard error
  // and the result is null, before anything of the run has started.
  static std::unique_ptr<ScriptRunner> FromFile(const std::string& path, ScriptHost host = {});

  // One frame: runs what is due. -1 to go on (also once the script has ended
  // without `quit`), 0 after `quit`, 1 after a failure.
  int Tick();
  // The run stopped for another reason (`why`: "the --seconds limit", ...). A
  // script cut short has not shown what it set out to show: 1 with a failure line.
  int RunEnded(const std::string& why);
  void SetHost(ScriptHost host) { host_ = std::move(host); }

  bool finished() const { return pc_ >= script_.commands.size(); }
  // The failure line, empty while nothing failed.
  const std::string& failure() const { return failure_; }
  // Line of the command now running (0 once finished).
  int currentLine() const;

 private:
  enum class Outcome {
    Next,       // done; the next line runs now
    NextFrame,  // done; the next line runs on the next frame
    Waiting,    // not done; try again next frame
    Failed,
    Quit,
  };
  struct Held {
    std::string path;  // as the press line wrote it
    Ref<SceneObject> object;
    int pointerId;
    Vec2 position;
  };

  Outcome Run(const ScriptCommand& c);
  Outcome Fail(const ScriptCommand& c, const std::string& expectedFound);
  float Elapsed();

  Outcome WaitScene(const ScriptCommand& c);
  Outcome WaitActive(const ScriptCommand& c);
  Outcome Click(const ScriptCommand& c);
  Outcome Press(const ScriptCommand& c);
  Outcome Release(const ScriptCommand& c);
  Outcome Hold(const ScriptCommand& c);
  Outcome SetPref(const ScriptCommand& c);
  Outcome ExpectActive(const ScriptCommand& c, bool wantActive);
  Outcome ExpectText(const ScriptCommand& c);
  Outcome ExpectPref(const ScriptCommand& c);
  Outcome Shot(const ScriptCommand& c);

  // The element a pointer line aims at, and the centre of its screen rectangle;
  // null after reporting the failure.
  SceneObject* PointerTarget(const ScriptCommand& c, Vec2& centre, Outcome& failed);
  void NoteWhatWasHit(const ScriptCommand& c, SceneObject* target, Vec2 p);
  int FreePointerId() const;
  Held* FindHeld(const std::string& path, SceneObject* object);

  Script script_;
  ScriptHost host_;
  size_t pc_ = 0;
  bool begun_ = false;   // the current line has started (waits noted their start)
  float startedAt_ = 0;  // real seconds of the run when the current line started
  int status_ = -1;      // 0 after quit, 1 after a failure
  std::vector<Held> held_;
  std::string failure_;
};

}  // namespace sc::app
