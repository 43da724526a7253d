#pragma once
// An input script: one command a line, read whole and checked before the run
// starts, so a typo on line 40 never surfaces after a minute of play. The runner
// (ScriptRunner) plays the commands frame by frame. docs/scripting.md is the
// player-facing description of the language.
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace sc::app {

enum class ScriptOp {
  Wait,            // wait S
  WaitScene,       // wait-scene NAME [S]
  WaitActive,      // wait-active PATH [S]
  Click,           // click PATH
  Press,           // press PATH
  Release,         // release PATH
  Hold,            // hold PATH S
  Key,             // key NAME down|up
  Axis,            // axis NAME VALUE
  SetPref,         // set-pref KEY int|float|string VALUE
  ExpectActive,    // expect-active PATH
  ExpectInactive,  // expect-inactive PATH
  ExpectText,      // expect-text PATH TEXT
  ExpectPref,      // expect-pref KEY VALUE
  Shot,            // shot FILE
  Quit,            // quit
};

struct ScriptCommand {
  ScriptOp op = ScriptOp::Quit;
  int line = 0;
  // The object path, scene name, key or axis name, preference key or file.
  std::string target;
  // The text of expect-text, the value of set-pref and expect-pref (unquoted).
  std::string text;
  // Duration of wait and hold, timeout of wait-scene and wait-active.
  float seconds = 0;
  float value = 0;                       // axis value, and the float of set-pref float
  int intValue = 0;                      // set-pref int
  bool down = false;                     // key
  PrefType prefType = PrefType::String;  // set-pref
};

struct Script {
  // A wait with no timeout of its own gives up after this many real seconds.
  static constexpr float kDefaultTimeout = 30.0f;

  std::string file;  // as named on the command line; failures quote it
  std::vector<ScriptCommand> commands;

  // Parses a whole script. On the first malformed line returns false with `error`
  // set to "script FILE:LINE: what is wrong".
  static bool Parse(const std::string& text, const std::string& file, Script& out, std::string& error);
  // Reads and parses a file; an unreadable file is an error too.
  static bool Load(const std::string& path, Script& out, std::string& error);
  // The command word of an op ("wait-active").
  static const char* Name(ScriptOp op);
};

}  // namespace sc::app
