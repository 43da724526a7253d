#pragma once
// The whole game played through the menus (--campaign): from the splash and its
// consent through every driving level in order, then every tank level, then every
// anti-aircraft level, as a person would: the menu pilot (AutopilotMenu) taps its
// way to each level, the level pilot (Autopilot) plays it, and the campaign answers
// the result panels itself: back to the menu after a win, retry after a loss
// (three tries a level), so that every visit to the menu can claim a daily reward
// or buy a tank. At the end of a loop it prints the table of what became of each
// level; the run ends after the last loop with status 0 when every level was won.
//
// For the soak tests it logs, at the start of each frame and only once the store
// has committed them, the values that show progress ("campaign: committed ..."),
// and at the end of each loop the process's resident memory.
#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "app/AutopilotMenu.h"
#include "app/CampaignPlan.h"
#include "engine/core/Ref.h"

namespace sc {
class GameManager;
}

namespace sc::app {

class Campaign {
 public:
  // Run-clock seconds a try may take before the campaign pauses and restarts it.
  float maxTrySeconds = 900;
  // Run-clock seconds the menu may take to start the next level.
  float maxMenuSeconds = 300;
  // Seconds the clear and fail panels are read before tapping on.
  float readPanelFor = 2.5f;

  // `loops` full passes (0: until the run is stopped); later passes replay every
  // level from the level lists.
  explicit Campaign(int loops = 1);
  // The level pilot's stand-aside hook points back here.
  Campaign(const Campaign&) = delete;
  Campaign& operator=(const Campaign&) = delete;

  // One frame (a FrameDriver): -1 to go on, else the run's exit status.
  int Tick();

  const CampaignPlan& plan() const { return plan_; }
  int loop() const { return loop_; }

  // The progress values as committed to the store ("Coins=1100 ...").
  static std::string ProgressLine();
  // Resident memory of this process in KiB; -1 where it cannot be read.
  static long ResidentKiB();

 private:
  void LogCommits();
  int InMenu();
  void InGameplay();
  void StartTry();
  void EndTry(const std::string& nextScene);
  int EndLoop();
  bool TapPanel(const char* path, float after);

  Autopilot pilot_;
  AutopilotMenu menu_;
  PacedTaps panelTaps_;  // the result panels of the gameplay scene
  CampaignPlan plan_;
  LevelReferee referee_;
  int loops_ = 1;
  int loop_ = 1;
  bool standAside_ = false;  // the campaign has the controls this frame
  bool inLevel_ = false;
  bool leaving_ = false;
  Ref<GameManager> level_;  // the gameplay controller of the try under way
  float tryStart_ = 0;
  float menuSince_ = 0;
  float startedAt_ = 0;  // when play was tapped for the level (0: not waiting)
  static constexpr float kStartTimeout = 60;
  float loopStart_ = 0;
  std::string committed_;
};

}  // namespace sc::app
