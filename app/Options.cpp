#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace sc::app {

bool ParseOptions(int argc, char** argv, Options& o, int& exitCode) {
  CLI::App cli{"Steel Convoy: drive, fight and hold the line in army vehicles."};
  cli.add_flag("--headless", o.headless, "no window and no sound device; fixed frame step");
  cli.add_option("--fps", o.fps, "frame step of a headless run")->check(CLI::Range(1, 1000));
  cli.add_option("--seconds", o.seconds, "stop after that much game time")->check(CLI::NonNegativeNumber);
  cli.add_option("--frames", o.frames, "stop after that many frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--save", o.save, "preference store file");
  auto* seed = cli.add_option("--seed", o.seed, "random seed");
  cli.add_option("--scene", o.scene, "first scene, by name or build index");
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
  auto* check = cli.add_option("--check-levels", o.checkLevelsDir, "check every level file (of DIR) and exit")
                    ->expected(0, 1)
                    ->check(CLI::ExistingDirectory);
  cli.add_option("--level", o.level, "start this level directly: driving:N, tank:N or aa:N");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    exitCode = cli.exit(e);
    return false;
  }
  o.seedGiven = seed->count() > 0;
  if (o.campaign) o.autoplay = true;
  o.checkLevels = check->count() > 0;
  return true;
}

}  // namespace sc::app
