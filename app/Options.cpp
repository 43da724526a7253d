/*
 * Fills an Options struct from argv through CLI11. Each option is bound to a field, and the
 * validators run inside the parse, returning an empty string to accept a value or the reason to
 * refuse it. Once the parse succeeds, a last step derives the fields that depend on whether an
 * option was given at all. Any failure ends in an exit code for the caller instead of an
 * exception.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/prefs/Prefs.h"

namespace sc::app {
namespace {

constexpr double kMaxSeconds = 1e9;  // about 31 years; more is a typo, not a run

// Each option's own check: "" when the value is usable, else what is wrong.

std::string CheckSeconds(const std::string& v) {
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an older error would
  // otherwise refuse a good value.
  errno = 0;
  double d = std::strtod(v.c_str(), &end);
  // strtod stops at the first character it cannot use, so the end test catches "5x". It also
  // accepts "inf" and "nan", which the finite test turns away, and an empty string needs its own
  // test because there the end is already the terminator.
  if (v.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(d) || d < 0 || d > kMaxSeconds)
    return v + " is not a number of seconds from 0 to 1e9";
  return "";
}

// The game's scenes by name and build index (the same list the message names).
constexpr const char* kScenes[] = {"Splash", "MainMenu", "Gameplay"};

std::string CheckScene(const std::string& v) {
  // A number must be a build index of the game; it never wraps into another scene.
  const std::string known = " is not a scene (use Splash, MainMenu, Gameplay or 0..2)";
  for (const char* name : kScenes)
    if (v == name) return "";
  // Digits only: strtoll alone would also take leading spaces and a sign, as in " 1" or "+1".
  if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos) return v + known;
  char* end = nullptr;
  errno = 0;
  long long idx = std::strtoll(v.c_str(), &end, 10);
  // With three scenes "2" passes and "3" is refused; a digit string too long for long long is
  // caught by ERANGE.
  if (*end != '\0' || errno == ERANGE || idx < 0 || idx >= (long long)std::size(kScenes)) return v + known;
  return "";
}

std::string CheckSave(const std::string& v) {
  if (v.empty()) return "empty path";
  std::string why = Prefs::CheckFile(v);
  if (why.empty()) return "";
  return v + " " + why + "; refusing to use it as the save file";
}

CLI::Validator Check(std::string (*check)(const std::string&), const char* name) {
  return CLI::Validator([check](std::string& v) { return check(v); }, "", name);
}

}  // namespace

// Fields whose option is absent keep the value the caller passed in, so the defaults of Options
// hold. When this returns true, exitCode is left untouched.
bool ParseOptions(int argc, char** argv, Options& o, int& exitCode) {
  CLI::App cli{"Steel Convoy: drive, fight and hold the line in army vehicles."};
  cli.add_flag("--headless", o.headless, "no window and no sound device; fixed frame step");
  cli.add_option("--fps", o.fps, "frame step of a headless run")->check(CLI::Range(1, 1000));
  cli.add_option("--seconds", o.seconds, "stop after that much game time")->check(Check(CheckSeconds, "SECONDS"));
  cli.add_option("--frames", o.frames, "stop after that many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--save", o.save, "preference store file")->check(Check(CheckSave, "FILE"));
  auto* seed = cli.add_option("--seed", o.seed, "random seed");
  cli.add_option("--scene", o.scene, "first scene, by name or build index")->check(Check(CheckScene, "SCENE"));
  cli.add_option("--script", o.script, "input script")->check(CLI::ExistingFile);
  cli.add_flag("--autoplay", o.autoplay, "the built-in pilot plays every level that starts");
  cli.add_flag("--campaign", o.campaign, "the pilot plays the whole game through the menus (implies --autoplay)");
  cli.add_option("--campaign-loops", o.campaignLoops, "passes of the campaign; 0 plays on until the run is stopped")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--offline", o.offline, "report no network");
  cli.add_flag("--dump-prefs", o.dumpPrefs, "print every stored key as JSON on exit");
  cli.add_option("--screenshot", o.screenshot, "save a PNG of the last frame (window mode)");
  cli.add_option("--log", o.log, "also write the log there");
  cli.add_option("--config", o.config, "settings file (ad unit ids, web links)");
  cli.add_option("--width", o.width, "window width")->check(CLI::Range(320, 8192));
  cli.add_option("--height", o.height, "window height")->check(CLI::Range(240, 8192));
  cli.add_flag("--fullscreen", o.fullscreen, "start in full screen");
  cli.add_option("--levels", o.levelsDir, "read the level files from this folder")->check(CLI::ExistingDirectory);
  // expected(0, 1) lets the option stand without a folder; checkLevelsDir alone therefore cannot
  // tell whether the check was asked for.
  auto* check = cli.add_option("--check-levels", o.checkLevelsDir, "check every level file (of DIR) and exit")
                    ->expected(0, 1)
                    ->check(CLI::ExistingDirectory);
  cli.add_option("--level", o.level, "start this level directly: driving:N, tank:N or aa:N");
  cli.add_flag("--frame-stats", o.frameStats, "print frame time, allocations, draw calls and peak memory at exit");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    exitCode = cli.exit(e);
    return false;
  } catch (const CLI::CallForAllHelp& e) {
    exitCode = cli.exit(e);
    return false;
  } catch (const CLI::CallForVersion& e) {
    exitCode = cli.exit(e);
    return false;
  } catch (const CLI::ParseError& e) {
    // Every refusal is one line and status 2; nothing of the run has started.
    std::string what = e.what();
    // CLI11 messages may span lines; joining them keeps the refusal to one line on stderr.
    for (char& ch : what)
      if (ch == '\n') ch = ' ';
    std::fprintf(stderr, "steel-convoy: %s (see --help)\n", what.c_str());
    exitCode = 2;
    return false;
  }
  // Asks the option, not the value: "--seed 1" equals the default yet still counts as given.
  o.seedGiven = seed->count() > 0;
  // Applied after the parse, so the order of the flags on the command line does not matter.
  if (o.campaign) o.autoplay = true;
  o.checkLevels = check->count() > 0;
  return true;
}

}  // namespace sc::app
