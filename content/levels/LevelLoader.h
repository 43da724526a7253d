#pragma once
// Reading level files. A file is refused with one line per problem, each naming the
// file and the JSON path (or line) of the fault:
//   tank_03.json: /enemies/2/hp: expected a number, found "ten"
// Files come from the copies built into the executable, or from a folder given
// with --levels (read again each time a level is loaded, so Restart shows edits).
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelData.h"

namespace sc::content {

// Lines of problems; empty when the file was accepted.
using LevelProblems = std::vector<std::string>;

// Levels per mode (driving 10, tank 10, anti-aircraft 5) and their names.
int LevelCount(LevelMode mode);
const char* ModeName(LevelMode mode);                   // "driving", "tank", "aa"
std::string LevelFileName(LevelMode mode, int number);  // "tank_03.json"

// Parse one file's text. `fileName` (without folder) sets the mode and number the
// file must declare. On problems `out` is left in an unspecified state.
LevelProblems ParseDrivingLevel(const std::string& fileName, std::string_view text, DrivingLevelData& out);
LevelProblems ParseTankLevel(const std::string& fileName, std::string_view text, TankLevelData& out);
LevelProblems ParseAALevel(const std::string& fileName, std::string_view text, AALevelData& out);

// Where level files are read from: empty = the built-in copies.
void SetLevelFolder(const std::string& folder);
const std::string& LevelFolder();

// Load level `number` of a mode from the current source.
LevelProblems LoadDrivingLevel(int number, DrivingLevelData& out);
LevelProblems LoadTankLevel(int number, TankLevelData& out);
LevelProblems LoadAALevel(int number, AALevelData& out);

// Every level of every mode from `folder` (empty = the built-in copies): all the
// problems, in mode and level order.
LevelProblems CheckAllLevels(const std::string& folder);

// "driving:3", "tank:10", "aa:5" -> mode and number; false for anything else.
bool ParseLevelChoice(std::string_view text, LevelMode& mode, int& number);

// The built-in copies (generated from content/levels/*.json at build time).
struct EmbeddedLevelFile {
  const char* name;
  const char* text;
};
const std::vector<EmbeddedLevelFile>& EmbeddedLevelFiles();

}  // namespace sc::content
