#pragma once
// The command line of steel-convoy (a stable interface, used by the tests).
#include <string>

namespace sc::app {

struct Options {
  bool headless = false;
  int fps = 60;
  float seconds = -1;  // < 0: no limit
  long frames = -1;    // < 0: no limit
  std::string save;    // empty: the platform save folder
  unsigned seed = 1;
  bool seedGiven = false;
  std::string scene;  // name or build index; empty: the splash
  std::string script;
  bool autoplay = false;
  // The whole game through the menus (implies autoplay); passes of it (0: until
  // the run is stopped).
  bool campaign = false;
  int campaignLoops = 1;
  bool offline = false;
  bool dumpPrefs = false;
  std::string screenshot;
  std::string log;
  std::string config;  // settings file (ad keys, web links)
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Level files: a folder read instead of the built-in copies, a check of every
  // file (in `checkLevelsDir`, or the built-in copies when empty) and a level
  // started directly ("driving:3", "tank:10", "aa:5").
  std::string levelsDir;
  bool checkLevels = false;
  std::string checkLevelsDir;
  std::string level;
  bool frameStats = false;  // print per-frame figures as one JSON line at exit
};

// Parses argv; false with `exitCode` set after --help (0) or a refusal: one line
// on stderr and status 2, before anything of the run is touched.
bool ParseOptions(int argc, char** argv, Options& out, int& exitCode);

}  // namespace sc::app
