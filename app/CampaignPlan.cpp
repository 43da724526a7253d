/*
 * Keeps the level records and judges single tries, from plain values handed in by the caller. The
 * current level is not stored: it is the first record still pending, so deciding a record is what
 * moves the plan on. A referee serves one try; it is fed what each frame showed, then told how the
 * scene was left, and its verdict and note are what the caller books in the plan.
 */
#include "app/CampaignPlan.h"

#include <fmt/format.h>

namespace sc::app {

const char* ModeName(CampaignMode m) {
  switch (m) {
    case CampaignMode::Driving:
      return "driving";
    case CampaignMode::Tank:
      return "tank";
    case CampaignMode::AA:
      return "aa";
  }
  return "?";
}

const char* OutcomeName(LevelOutcome o) {
  switch (o) {
    case LevelOutcome::Pending:
      return "not played";
    case LevelOutcome::Won:
      return "won";
    case LevelOutcome::WonEarlier:
      return "won before";
    case LevelOutcome::Lost:
      return "lost";
    case LevelOutcome::Locked:
      return "locked";
  }
  return "?";
}

CampaignPlan::CampaignPlan() {
  // The order the game opens them in: the tank mode after driving level 4, the
  // anti-aircraft mode after driving level 7; a player finishes driving first.
  const std::pair<CampaignMode, int> modes[] = {
      {CampaignMode::Driving, 10}, {CampaignMode::Tank, 10}, {CampaignMode::AA, 5}};
  for (auto [mode, count] : modes)
    for (int n = 1; n <= count; ++n) {
      LevelRecord r;
      r.level = {mode, n};
      levels_.push_back(r);
    }
}

// The pointer reaches into levels_ and stays good because the vector does not grow after
// construction.
LevelRecord* CampaignPlan::Current() {
  for (auto& r : levels_)
    if (r.outcome == LevelOutcome::Pending) return &r;
  return nullptr;
}

bool CampaignPlan::done() const {
  for (const auto& r : levels_)
    if (r.outcome == LevelOutcome::Pending) return false;
  return true;
}

bool CampaignPlan::allWon() const {
  for (const auto& r : levels_)
    if (r.outcome != LevelOutcome::Won && r.outcome != LevelOutcome::WonEarlier) return false;
  return true;
}

LevelRecord* CampaignPlan::TryEnded(bool won, float seconds, const std::string& note) {
  LevelRecord* r = Current();
  if (!r) return nullptr;
  // Seconds add up over the tries while the note is replaced, so the table shows the total time
  // and the last reason. Failures one and two leave the level pending; the third reaches kMaxTries
  // and loses it.
  ++r->tries;
  r->seconds += seconds;
  r->note = note;
  if (won)
    r->outcome = LevelOutcome::Won;
  else if (r->tries >= kMaxTries)
    r->outcome = LevelOutcome::Lost;
  return r;
}

void CampaignPlan::Decide(LevelOutcome outcome, const std::string& note) {
  if (LevelRecord* r = Current()) {
    r->outcome = outcome;
    r->note = note;
  }
}

void CampaignPlan::LockMode(CampaignMode mode, const std::string& note) {
  for (auto& r : levels_)
    if (r.level.mode == mode && r.outcome == LevelOutcome::Pending) {
      r.outcome = LevelOutcome::Locked;
      r.note = note;
    }
}

void CampaignPlan::Restart() {
  for (auto& r : levels_) {
    // Saved first, since a fresh record would name driving level 1.
    CampaignLevel l = r.level;
    r = LevelRecord();
    r.level = l;
  }
}

std::string CampaignPlan::Table() const {
  std::string out = fmt::format("{:<8} {:>5}  {:<10} {:>5} {:>9} {:>12}  {}\n", "mode", "level", "outcome", "tries",
                                "game s", "coins after", "tank / note");
  float seconds = 0;
  for (const auto& r : levels_) {
    std::string coins = r.coinsAfter >= 0 ? std::to_string(r.coinsAfter) : "-";
    std::string extra = r.vehicle;
    if (!r.note.empty()) extra += (extra.empty() ? "" : " / ") + r.note;
    out += fmt::format("{:<8} {:>5}  {:<10} {:>5} {:>9.1f} {:>12}  {}\n", ModeName(r.level.mode), r.level.number,
                       OutcomeName(r.outcome), r.tries, r.seconds, coins, extra);
    seconds += r.seconds;
  }
  int won = 0;
  for (const auto& r : levels_) won += r.outcome == LevelOutcome::Won || r.outcome == LevelOutcome::WonEarlier;
  out += fmt::format("{} of {} levels won, {:.1f} game seconds in levels\n", won, levels_.size(), seconds);
  return out;
}

void LevelReferee::See(const LevelSight& s) {
  // Each rise counts as one pick-up whatever its size: 100 to 150 adds 1. Rises under the clear
  // panel are not counted, and a drop only lowers the base for the next comparison.
  if (s.coins > lastCoins_ && !s.clearPanel) ++collected_;
  lastCoins_ = s.coins;
  if (s.clearPanel || s.failPanel) pauseWasLast_ = false;
  // Stays set after the panel closes, until a clear or fail panel shows, so it still holds when
  // the scene is left.
  if (s.pausePanel) pauseWasLast_ = true;
  if (verdict_ != TryVerdict::Playing) return;
  // The first verdict stands, and a fail panel outranks a clear panel seen in the same frame. In
  // free roam the clear panel decides nothing.
  if (s.failPanel) {
    verdict_ = TryVerdict::Failed;
    note_ = "fail panel";
  } else if (s.clearPanel && !freeRoam_) {
    verdict_ = TryVerdict::Won;
    note_.clear();
  }
}

void LevelReferee::LeftFor(const std::string& scene) {
  if (verdict_ != TryVerdict::Playing) return;
  if (!freeRoam_) {
    verdict_ = TryVerdict::LeftEarly;
    note_ = "left before the end";
    return;
  }
  bool throughPause = pauseWasLast_ && scene == "MainMenu";
  // Both conditions are needed: 3 coins and the pause menu win, while 2 coins or a restart count
  // as leaving early.
  if (throughPause && collected_ >= kFreeRoamCoins) {
    verdict_ = TryVerdict::Won;
    note_ = fmt::format("free roam: {} coins", collected_);
  } else {
    verdict_ = TryVerdict::LeftEarly;
    note_ = fmt::format("free roam: left {} after {} coins", throughPause ? "through the pause menu" : "otherwise",
                        collected_);
  }
}

void LevelReferee::GiveUp(const std::string& why) {
  // A verdict already reached is not overturned by a late timeout.
  if (verdict_ != TryVerdict::Playing) return;
  verdict_ = TryVerdict::Failed;
  note_ = why;
}

}  // namespace sc::app
