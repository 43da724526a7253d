// The script language: every command reads into the right fields, comments and
// blank lines are skipped, and a malformed line is refused with its line number.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/script/Script.h"

namespace sc::app {
namespace {

// Checks how script text becomes a list of commands or a single error message. Comments and blank
// lines give no command but still count, so each command keeps the line number of its source.
// ParseOk serves the good scripts: it fails the test with the parser's error but still returns the
// Script, so callers assert the command count before they index. Refused scripts go to Parse
// directly, where the error must name file and line and the output must stay as it was. Load adds
// the reading from disk and uses the path as the script's file name.
Script ParseOk(const std::string& text) {
  Script s;
  std::string error;
  EXPECT_TRUE(Script::Parse(text, "t.txt", s, error)) << error;
  return s;
}

TEST(ScriptParse, EveryCommand) {
  Script s = ParseOk(R"(# a comment, then a blank line

wait 1.5
wait-scene MainMenu
wait-scene Gameplay 12
wait-active Canvas/MainMenuPanel/PlayButton
wait-active "Level 3" 4
click Canvas/MainMenuPanel/PlayButton
press GasButton
release GasButton
hold BrakeButton 0.75
key W down
key Escape up
axis Horizontal -0.5
axis Mouse X  2
axis "Mouse Y" -1
key Left Shift down
set-pref Coins int -2000
set-pref MusicVolume float 0.25
set-pref Name string  Steel Convoy  
set-pref Empty string ""
expect-active Canvas/Title
expect-inactive LoadingCanvas/LoadingScreen
expect-text Canvas/Title STEEL CONVOY
expect-text Hint "Tap \"GO\"\nnow"
expect-pref Coins 1000
expect-pref Name Steel Convoy
shot out/menu.png
   quit
)");
  ASSERT_EQ(s.commands.size(), 27u);
  const auto& c = s.commands;
  EXPECT_EQ(s.file, "t.txt");

  EXPECT_EQ(c[0].op, ScriptOp::Wait);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_FLOAT_EQ(c[0].seconds, 1.5f);

  EXPECT_EQ(c[1].op, ScriptOp::WaitScene);
  EXPECT_EQ(c[1].target, "MainMenu");
  // A wait without a time of its own gets the default timeout; the 12 on the next command replaces
  // it.
  EXPECT_FLOAT_EQ(c[1].seconds, Script::kDefaultTimeout);
  EXPECT_FLOAT_EQ(c[2].seconds, 12);

  EXPECT_EQ(c[3].op, ScriptOp::WaitActive);
  EXPECT_EQ(c[3].target, "Canvas/MainMenuPanel/PlayButton");
  EXPECT_FLOAT_EQ(c[3].seconds, Script::kDefaultTimeout);
  // Without the quotes the name would end at the blank: Level would be the target, 3 its timeout
  // and the 4 left over.
  EXPECT_EQ(c[4].target, "Level 3") << "a quoted name keeps its space";
  EXPECT_FLOAT_EQ(c[4].seconds, 4);

  EXPECT_EQ(c[5].op, ScriptOp::Click);
  EXPECT_EQ(c[6].op, ScriptOp::Press);
  EXPECT_EQ(c[6].target, "GasButton");
  EXPECT_EQ(c[7].op, ScriptOp::Release);
  EXPECT_EQ(c[8].op, ScriptOp::Hold);
  EXPECT_EQ(c[8].target, "BrakeButton");
  EXPECT_FLOAT_EQ(c[8].seconds, 0.75f);

  EXPECT_EQ(c[9].op, ScriptOp::Key);
  EXPECT_EQ(c[9].target, "W");
  EXPECT_TRUE(c[9].down);
  EXPECT_FALSE(c[10].down);
  EXPECT_EQ(c[11].op, ScriptOp::Axis);
  EXPECT_EQ(c[11].target, "Horizontal");
  EXPECT_FLOAT_EQ(c[11].value, -0.5f);
  // For key and axis the last word is the value and everything before it the name, so Mouse X
  // needs no quotes. The other side of this rule is among the refused cases: a lone `axis Mouse X`
  // is read as the axis Mouse with the value X.
  EXPECT_EQ(c[12].target, "Mouse X") << "a name with a blank, before the value";
  EXPECT_FLOAT_EQ(c[12].value, 2);
  EXPECT_EQ(c[13].target, "Mouse Y");
  EXPECT_EQ(c[14].target, "Left Shift");
  EXPECT_TRUE(c[14].down);

  // The line names its type, so set-pref converts the value while parsing and stores it in
  // intValue, value or text to match prefType.
  EXPECT_EQ(c[15].op, ScriptOp::SetPref);
  EXPECT_EQ(c[15].prefType, PrefType::Int);
  EXPECT_EQ(c[15].intValue, -2000);
  EXPECT_EQ(c[16].prefType, PrefType::Float);
  EXPECT_FLOAT_EQ(c[16].value, 0.25f);
  EXPECT_EQ(c[17].prefType, PrefType::String);
  EXPECT_EQ(c[17].text, "Steel Convoy") << "unquoted text: inner blanks kept, outer trimmed";
  EXPECT_EQ(c[18].text, "");

  EXPECT_EQ(c[19].op, ScriptOp::ExpectActive);
  EXPECT_EQ(c[20].op, ScriptOp::ExpectInactive);
  EXPECT_EQ(c[20].target, "LoadingCanvas/LoadingScreen");
  EXPECT_EQ(c[21].op, ScriptOp::ExpectText);
  EXPECT_EQ(c[21].text, "STEEL CONVOY");
  // The raw string hands the backslashes to the parser unchanged. Inside quotes the parser turns
  // them into a real quote mark and a real line break.
  EXPECT_EQ(c[22].text, "Tap \"GO\"\nnow");
  EXPECT_EQ(c[23].op, ScriptOp::ExpectPref);
  EXPECT_EQ(c[23].target, "Coins");
  // expect-pref names no type, so its value stays text. It can be compared only when the script
  // runs and the stored type is known.
  EXPECT_EQ(c[23].text, "1000");
  EXPECT_EQ(c[24].text, "Steel Convoy");
  EXPECT_EQ(c[25].op, ScriptOp::Shot);
  EXPECT_EQ(c[25].target, "out/menu.png");
  // This line is indented in the script: blanks before a command are skipped.
  EXPECT_EQ(c[26].op, ScriptOp::Quit);
  EXPECT_EQ(c[26].line, 29);
}

TEST(ScriptParse, WindowsLineEndingsAndEmptyScript) {
  // A carriage return left on the line would become part of its last word, and then neither the
  // number nor quit would be recognised.
  Script s = ParseOk("wait 1\r\nquit\r\n");
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[1].op, ScriptOp::Quit);
  // A script without commands is valid and not an error.
  EXPECT_TRUE(ParseOk("# nothing to do\n\n").commands.empty());
}

TEST(ScriptParse, MalformedLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* script;
    const char* error;  // the whole message, file and line included
  };
  // Some limits are easy to miss. A wait or hold may be 0, but a timeout must be more than 0. nan
  // is refused although common number parsers accept it. 3000000000 is beyond the 32-bit maximum
  // of 2147483647. A # after a command does not open a comment, so `# settle` is left over and
  // refused.
  const Case cases[] = {
      {"wait 1\nclik Play", "script t.txt:2: expected a command"},
      {"wait", "script t.txt:1: wait: expected a number of seconds (0 or more), found the end of the line"},
      {"wait soon", "script t.txt:1: wait: expected a number of seconds (0 or more), found 'soon'"},
      {"wait -1", "script t.txt:1: wait: expected a number of seconds (0 or more), found '-1'"},
      {"wait nan", "script t.txt:1: wait: expected a number of seconds (0 or more), found 'nan'"},
      {"wait 2 # settle", "script t.txt:1: wait: expected the end of the line, found '# settle'"},
      {"\n\nwait-scene", "script t.txt:3: wait-scene: expected a scene name, found the end of the line"},
      {"wait-scene MainMenu 0", "script t.txt:1: wait-scene: expected a timeout in seconds (more than 0), found '0'"},
      {"wait-active Panel later",
       "script t.txt:1: wait-active: expected a timeout in seconds (more than 0), found "
       "'later'"},
      {"click", "script t.txt:1: click: expected an object path, found the end of the line"},
      {"click A B", "script t.txt:1: click: expected the end of the line, found 'B'"},
      {"press", "script t.txt:1: press: expected an object path"},
      {"release A B", "script t.txt:1: release: expected the end of the line, found 'B'"},
      {"hold Gas", "script t.txt:1: hold: expected a number of seconds (0 or more), found the end of the line"},
      {"key W", "script t.txt:1: key: expected down or up, found the end of the line"},
      {"key W pressed", "script t.txt:1: key: expected down or up, found 'pressed'"},
      {"axis Horizontal", "script t.txt:1: axis: expected an axis value (a number), found the end of the line"},
      {"axis Horizontal left", "script t.txt:1: axis: expected an axis value (a number), found 'left'"},
      {"axis Mouse X", "script t.txt:1: axis: expected an axis value (a number), found 'X'"},
      {"set-pref Coins", "script t.txt:1: set-pref: expected a type (int, float or string), found the end"},
      {"set-pref Coins long 5", "script t.txt:1: set-pref: expected a type (int, float or string), found 'long'"},
      {"set-pref Coins int 5.5", "script t.txt:1: set-pref: expected a 32-bit integer, found '5.5'"},
      {"set-pref Coins int 3000000000", "script t.txt:1: set-pref: expected a 32-bit integer, found '3000000000'"},
      {"set-pref Volume float loud", "script t.txt:1: set-pref: expected a number, found 'loud'"},
      {"set-pref Name string", "script t.txt:1: set-pref: expected a text (\"\" for an empty one), found the end"},
      {"set-pref Name string \"open", "script t.txt:1: set-pref: expected a closing quote, found the end of the line"},
      {"set-pref Name string \"a\" b", "script t.txt:1: set-pref: expected the end of the line, found 'b'"},
      {"expect-active", "script t.txt:1: expect-active: expected an object path"},
      {"expect-inactive A B", "script t.txt:1: expect-inactive: expected the end of the line, found 'B'"},
      {"expect-text Title", "script t.txt:1: expect-text: expected a text (\"\" for an empty one), found the end"},
      {"expect-text \"Title\"x GO",
       "script t.txt:1: expect-text: expected a blank after the closing quote, found "
       "'x GO'"},
      {"expect-pref Coins", "script t.txt:1: expect-pref: expected a value, found the end of the line"},
      {"shot", "script t.txt:1: shot: expected a file name, found the end of the line"},
      {"quit now", "script t.txt:1: quit: expected the end of the line, found 'now'"},
  };
  for (const auto& tc : cases) {
    Script s;
    s.commands.resize(3);  // a refused script leaves the output alone
    std::string error;
    EXPECT_FALSE(Script::Parse(tc.script, "t.txt", s, error)) << tc.script;
    // rfind with position 0 can match only at the very start, so this is a prefix test. An entry
    // may stop before the message does, but file, line and command have to agree.
    EXPECT_EQ(error.rfind(tc.error, 0), 0u) << "script: " << tc.script << "\nerror:   " << error;
    // In the first case `wait 1` is good and only the second line is refused. Commands stored
    // along the way would change the count of 3.
    EXPECT_EQ(s.commands.size(), 3u);
  }
}

TEST(ScriptParse, LoadReadsAFileAndNamesAMissingOne) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "sc_script_parse";
  // A directory left from an earlier run is no error here, and the stream below overwrites the old
  // file.
  fs::create_directories(dir);
  fs::path file = dir / "ok.txt";
  // The temporary stream is destroyed at the end of this statement, which writes out and closes
  // the file before Load opens it.
  std::ofstream(file) << "wait 1\nquit\n";
  Script s;
  std::string error;
  ASSERT_TRUE(Script::Load(file.string(), s, error)) << error;
  EXPECT_EQ(s.file, file.string());
  EXPECT_EQ(s.commands.size(), 2u);

  // A file that cannot be read has no line to blame, so the message carries the path alone,
  // without the line number that parse errors have.
  EXPECT_FALSE(Script::Load((dir / "missing.txt").string(), s, error));
  EXPECT_EQ(error, "script " + (dir / "missing.txt").string() + ": cannot read the file");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sc::app
