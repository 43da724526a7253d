/*
 * Runs the campaign as a state machine ticked once a frame, which switches between menu and
 * gameplay according to the active scene. In the menu it steers the menu pilot toward the plan's
 * current level; in gameplay it shows the referee the panels and coins, and taps the way out once
 * there is a verdict. Leaving the scene books the try in the plan, which then names the same level
 * again or the next one. When no level is pending, the loop's table is printed and the run either
 * ends with a status or starts the plan over.
 */
#include "app/Campaign.h"

#include <fmt/format.h>

#include <cstdio>

#include "content/scenes/VehicleCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/driving/FreeRoamManager.h"

#if defined(__linux__)
#include <unistd.h>
#endif

namespace sc::app {
namespace {

// The gameplay scene's panels the campaign answers itself (content/scenes/
// InGameCanvasPanels.cpp); the ad cards and the special-vehicle panel are the
// level pilot's.
namespace on_screen {
constexpr const char* kAdCard = "AdsController/AdCard";
constexpr const char* kRewardedCard = "AdsController/RewardedAdCard";
constexpr const char* kUnlockPanel = "SpecialUnlockCanvas/Panel";
constexpr const char* kClearPanel = "Canvas/ClearPanel";
constexpr const char* kClearMenu = "Canvas/ClearPanel/MainMenuButton";
constexpr const char* kFailPanel = "Canvas/FailPanel";
constexpr const char* kFailRetry = "Canvas/FailPanel/RestartButton";
constexpr const char* kFailMenu = "Canvas/FailPanel/MainMenuButton";
constexpr const char* kPausePanel = "Canvas/PausePanel";
constexpr const char* kPauseButton = "Canvas/HUD/PauseButton";
constexpr const char* kPauseRestart = "Canvas/PausePanel/RestartButton";
constexpr const char* kPauseMenu = "Canvas/PausePanel/MainMenuButton";
}  // namespace on_screen

constexpr const char* kGameplay = "Gameplay";

float Now() { return Time::realtimeSinceStartup(); }

// Being found by path is taken as being on screen, so this relies on the lookup passing over
// inactive objects.
bool Shown(const char* path) { return Engine::Find(path) != nullptr; }

// The level's slot in the gameplay scene (content/scenes/GameplayScene.cpp).
std::string LevelObject(CampaignLevel l) {
  const char* slot = l.mode == CampaignMode::Driving ? "JeepLevel"
                     : l.mode == CampaignMode::Tank  ? "TankLevel"
                                                     : "AALevel";
  return fmt::format("Levels/{}{}", slot, l.number);
}

// A free roam manager that is set but inactive does not count: the referee would otherwise ignore
// the clear panel of a level with a finish.
bool FreeRoamLevel() {
  GameManager* gm = GameManager::Instance.get();
  return gm && gm->freeRoamManager && gm->freeRoamManager->object().activeInHierarchy();
}

}  // namespace

// The hook reads the flag at the moment the pilot asks, so the flag must be settled for the frame
// before pilot_.Tick() runs.
Campaign::Campaign(int loops) : loops_(loops) {
  pilot_.standAside = [this] { return standAside_; };
}

std::string Campaign::ProgressLine() {
  std::string line = fmt::format(
      "Coins={} HighestJeepLevelCleared={} HighestTankLevelCleared={} "
      "HighestAALevelCleared={}",
      Prefs::GetInt(keys::Coins, 0), Prefs::GetInt(keys::HighestJeepLevelCleared, 0),
      Prefs::GetInt(keys::HighestTankLevelCleared, 0), Prefs::GetInt(keys::HighestAALevelCleared, 0));
  // A tank's name doubles as its pref key. Tanks without a price are left out, as there is no
  // purchase to report.
  for (const auto& tank : content::TankCatalog())
    if (tank && tank->price > 0) line += fmt::format(" {}={}", tank->name, Prefs::GetInt(tank->name, 0));
  // The claim time has no blanks ("O" format); absent reads as "-".
  std::string claimed = Prefs::GetString(keys::LastRewardTime, "");
  line += fmt::format(" LastRewardTime={}", claimed.empty() ? "-" : claimed);
  return line;
}

long Campaign::ResidentKiB() {
#if defined(__linux__)
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    int got = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    // The second field of statm counts pages, so it is scaled by the page size: 2500 pages of 4096
    // bytes give 2500 * 4 = 10000 KiB.
    if (got == 2) return resident * (sysconf(_SC_PAGESIZE) / 1024);
  }
#endif
  return -1;
}

void Campaign::LogCommits() {
  // The store writes at the end of every frame that changed it: at the start of a
  // frame with nothing pending, what the store holds is what the game holds.
  if (Prefs::dirty() || !Prefs::persistent()) return;
  std::string line = ProgressLine();
  // Only a changed line is logged. The first one always is, since committed_ starts out empty.
  if (line == committed_) return;
  committed_ = line;
  Log::Info("campaign: committed {}", line);
}

int Campaign::Tick() {
  LogCommits();
  standAside_ = false;
  if (SceneManager::loading()) {
    // Remembered until loading is over, because a retry comes back to a scene of the same name.
    // The try is booked on the first frame after the load.
    if (inLevel_) leaving_ = true;
    pilot_.Tick();
    return -1;
  }
  const std::string scene = SceneManager::GetActiveScene().name();
  // The scene name alone would miss a restart, so a load seen earlier or a different GameManager
  // also ends the try. After a restart the code below begins the next try within this same frame.
  if (inLevel_ && (leaving_ || scene != kGameplay || GameManager::Instance.get() != level_.get())) {
    EndTry(scene);
    if (plan_.done()) return EndLoop();
  }
  if (scene == kGameplay) {
    // Goes before the pilot's tick so that standAside_ is already set when the pilot asks whether
    // it may act.
    InGameplay();
    pilot_.Tick();
    return -1;
  }
  // Ad cards in the menu are the level pilot's too (it closes them anywhere).
  pilot_.Tick();
  if (Shown(on_screen::kAdCard) || Shown(on_screen::kRewardedCard)) return -1;
  return InMenu();
}

int Campaign::InMenu() {
  LevelRecord* r = plan_.Current();
  if (!r) return EndLoop();
  // Zero means the clock is not running. Ending a try or a loop zeroes it, so the time is counted
  // from the first menu frame handled here.
  if (menuSince_ <= 0) menuSince_ = Now();
  if (Now() - menuSince_ > maxMenuSeconds) {
    Log::Error("campaign: the menu did not start {} {} within {:.0f} s ({})", ModeName(r->level.mode), r->level.number,
               maxMenuSeconds, menu_.situation());
    plan_.Decide(LevelOutcome::Lost, "the menu did not start it");
    // Gives the next level a full window of its own; with the old start time it would be written
    // off on the very next frame.
    menuSince_ = Now();
    return plan_.done() ? EndLoop() : -1;
  }
  // Play was tapped: the menu runs its play sequence (an ad, the loader) without
  // the player until the gameplay scene starts.
  if (startedAt_ > 0 && Now() - startedAt_ < kStartTimeout) return -1;
  // Reached when no start is pending or when 60 s went by without the gameplay scene. Clearing the
  // time lets the menu pilot work toward the level again.
  startedAt_ = 0;
  // The flag is true in the first loop only: later loops replay levels this run has already been
  // through.
  MenuGoal goal{r->level, loop_ == 1};
  switch (menu_.Tick(goal)) {
    case MenuReport::Nothing:
      break;
    case MenuReport::Started:
      if (r->level.mode == CampaignMode::Tank) r->vehicle = menu_.chosenTank();
      startedAt_ = Now();
      Log::Info("campaign: starting {} {}", ModeName(r->level.mode), r->level.number);
      break;
    case MenuReport::Cleared:
      plan_.Decide(LevelOutcome::WonEarlier, "");
      menuSince_ = Now();
      break;
    case MenuReport::LevelLocked:
      plan_.Decide(LevelOutcome::Locked, "locked in the level list");
      menuSince_ = Now();
      break;
    case MenuReport::ModeLocked:
      plan_.LockMode(r->level.mode, "mode locked");
      menuSince_ = Now();
      break;
  }
  return plan_.done() ? EndLoop() : -1;
}

void Campaign::StartTry() {
  startedAt_ = 0;
  inLevel_ = true;
  leaving_ = false;
  // Kept to tell this try's controller from the one a restart brings in.
  level_ = GameManager::Instance;
  tryStart_ = Now();
  // Starting from the present coin total makes only rises during this try count as pick-ups.
  referee_ = LevelReferee(FreeRoamLevel(), Prefs::GetInt(keys::Coins, 0));
  if (LevelRecord* r = plan_.Current()) {
    if (!Engine::Find(LevelObject(r->level)))
      Log::Error("campaign: the gameplay scene did not activate {}", LevelObject(r->level));
    Log::Info("campaign: {} {} try {}{}", ModeName(r->level.mode), r->level.number, r->tries + 1,
              referee_.freeRoam() ? " (free roam)" : "");
  }
}

void Campaign::InGameplay() {
  using namespace on_screen;
  // Done ahead of the early returns, so the paced taps get their frame start even on frames
  // without a tap.
  panelTaps_.BeginFrame();
  if (!inLevel_) {
    if (!GameManager::Instance) return;  // the scene is still starting
    StartTry();
  }
  LevelRecord* r = plan_.Current();
  if (!r) return;
  referee_.See({Shown(kClearPanel), Shown(kFailPanel), Shown(kPausePanel), Prefs::GetInt(keys::Coins, 0)});
  // An ad card or the special-vehicle panel comes first: the level pilot has them.
  if (Shown(kAdCard) || Shown(kRewardedCard) || Shown(kUnlockPanel)) return;
  // tries counts finished tries only: with 2 booked, the one under way is the third and last, so a
  // failure leads to the menu instead of a restart.
  const bool lastTry = r->tries + 1 >= CampaignPlan::kMaxTries;
  switch (referee_.verdict()) {
    case TryVerdict::Won:
      // Back to the menu after every win: the menu is where rewards and tanks are.
      standAside_ = true;
      TapPanel(kClearMenu, readPanelFor);
      return;
    case TryVerdict::Failed:
      standAside_ = true;
      // A try that was called off may have no fail panel. It then leaves through the pause menu:
      // the pause button is tapped without a reading delay, and once the pause panel shows, its
      // restart or menu button.
      if (Shown(kFailPanel))
        TapPanel(lastTry ? kFailMenu : kFailRetry, readPanelFor);
      else if (Shown(kPausePanel))
        TapPanel(lastTry ? kPauseMenu : kPauseRestart, readPanelFor);
      else
        TapPanel(kPauseButton, 0);
      return;
    case TryVerdict::Playing:
      if (Now() - tryStart_ > maxTrySeconds) {
        Log::Error("campaign: {} {} try {} took over {:.0f} s: restarting it", ModeName(r->level.mode), r->level.number,
                   r->tries + 1, maxTrySeconds);
        // Only turns the verdict to Failed. The tapping starts on the next frame, through the
        // Failed case above.
        referee_.GiveUp(fmt::format("over {:.0f} s", maxTrySeconds));
      }
      return;
    case TryVerdict::LeftEarly:
      return;
  }
}

bool Campaign::TapPanel(const char* path, float after) { return panelTaps_.Tap(path, after); }

void Campaign::EndTry(const std::string& nextScene) {
  // Must come before the verdict is read: free roam is judged only here, by the scene that
  // follows.
  referee_.LeftFor(nextScene);
  inLevel_ = false;
  leaving_ = false;
  menuSince_ = 0;
  const bool won = referee_.verdict() == TryVerdict::Won;
  // The record is returned because a decided level is no longer the plan's current one. Its tries
  // already include this try, so the logged number matches the one logged at the start.
  LevelRecord* r = plan_.TryEnded(won, Now() - tryStart_, referee_.note());
  if (!r) return;
  r->coinsAfter = Prefs::GetInt(keys::Coins, 0);
  Log::Info("campaign: {} {} {} (try {}, {:.1f} s, {} coins{}{})", ModeName(r->level.mode), r->level.number,
            won ? "won" : "not won", r->tries, r->seconds, r->coinsAfter, referee_.note().empty() ? "" : ", ",
            referee_.note());
}

int Campaign::EndLoop() {
  const float seconds = Now() - loopStart_;
  std::printf("campaign loop %d\n%s", loop_, plan_.Table().c_str());
  std::fflush(stdout);
  Log::Info("campaign: loop {} done in {:.1f} s, {}, resident memory {} KiB", loop_, seconds,
            plan_.allWon() ? "every level won" : "not every level won", ResidentKiB());
  const bool allWon = plan_.allWon();
  // With loops_ at 0 this never ends the run, but a loop with a level not won still does, with
  // status 1, on the next line. With loops_ at 2, a fully won first loop goes on and the second
  // returns the status.
  if (loops_ > 0 && loop_ >= loops_) return allWon ? 0 : 1;
  if (!allWon) return 1;
  ++loop_;
  loopStart_ = Now();
  menuSince_ = 0;
  plan_.Restart();
  return -1;
}

}  // namespace sc::app
