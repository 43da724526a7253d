#pragma once
// The campaign's book (--campaign): every level of the game in the order a player
// takes them (driving 1..10, tank 1..10, anti-aircraft 1..5), what became of each,
// and the referee that decides, from what the screen showed, whether one try of a
// level was won. Pure bookkeeping: nothing here looks at a scene or touches input,
// so the rules are tested on their own.
#include <string>
#include <vector>

namespace sc::app {

enum class CampaignMode { Driving, Tank, AA };

const char* ModeName(CampaignMode m);

struct CampaignLevel {
  CampaignMode mode = CampaignMode::Driving;
  int number = 1;
};

enum class LevelOutcome {
  Pending,     // not decided yet
  Won,         // won in this run
  WonEarlier,  // the level list showed it cleared before this run reached it
  Lost,        // every try failed
  Locked,      // the menu never offered it (its mode or the level was locked)
};

const char* OutcomeName(LevelOutcome o);

struct LevelRecord {
  CampaignLevel level;
  LevelOutcome outcome = LevelOutcome::Pending;
  int tries = 0;
  float seconds = 0;    // run-clock seconds in the gameplay scene, every try
  int coinsAfter = -1;  // the stored coin total when the level was left; -1 unknown
  std::string vehicle;  // tank levels: the tank chosen in the shop
  std::string note;     // why a try or the level ended as it did
};

class CampaignPlan {
 public:
  static constexpr int kMaxTries = 3;

  CampaignPlan();

  // The level to play next; null once every level is decided.
  LevelRecord* Current();
  const std::vector<LevelRecord>& levels() const { return levels_; }
  bool done() const;
  // Every level won, in this run or before it.
  bool allWon() const;

  // A try of the current level ended. A failed try leaves the level pending while
  // tries remain (retry), else it is lost. Returns the record it was booked on.
  LevelRecord* TryEnded(bool won, float seconds, const std::string& note);
  // The current level was decided without a try of this run.
  void Decide(LevelOutcome outcome, const std::string& note);
  // Every level still pending in `mode` cannot be reached.
  void LockMode(CampaignMode mode, const std::string& note);
  // Starts the book again for a replay of every level (the next loop).
  void Restart();

  // The table printed at the end: mode, level, outcome, tries, game seconds, coins
  // after, and the tank and note where there is one.
  std::string Table() const;

 private:
  std::vector<LevelRecord> levels_;
};

// What the campaign saw of the gameplay scene in one frame.
struct LevelSight {
  bool clearPanel = false;
  bool failPanel = false;
  bool pausePanel = false;
  int coins = 0;  // the stored coin total
};

enum class TryVerdict { Playing, Won, Failed, LeftEarly };

// Judges one try of one level. A level with a finish is won when its clear panel
// shows and lost when its fail panel does. Free roam has no end of its own: it is
// won when at least three coins were collected and the player then left for the
// main menu through the pause menu; leaving any other way, or sooner, is leaving
// early.
class LevelReferee {
 public:
  static constexpr int kFreeRoamCoins = 3;

  LevelReferee() = default;
  LevelReferee(bool freeRoam, int coinsAtStart) : freeRoam_(freeRoam), lastCoins_(coinsAtStart) {}

  void See(const LevelSight& s);
  // The gameplay scene ended and `scene` is loading in its place.
  void LeftFor(const std::string& scene);
  // The try is called off (it ran too long): it counts as failed.
  void GiveUp(const std::string& why);

  TryVerdict verdict() const { return verdict_; }
  bool freeRoam() const { return freeRoam_; }
  // Free roam: the pick-ups seen (each rise of the coin total).
  int coinsCollected() const { return collected_; }
  const std::string& note() const { return note_; }

 private:
  bool freeRoam_ = false;
  int lastCoins_ = 0;
  int collected_ = 0;
  bool pauseWasLast_ = false;  // the last panel seen was the pause menu
  TryVerdict verdict_ = TryVerdict::Playing;
  std::string note_;
};

}  // namespace sc::app
