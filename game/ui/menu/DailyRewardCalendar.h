#pragma once
// The daily reward's clock and rules: which day of the reward list can be claimed
// now. A claim is possible once every 24 hours; claiming on consecutive days walks
// through the list, missing a day starts again at day 1, and after the last day the
// next claim is day 1 again. One calendar serves the whole run: the first one
// created is the instance and its object survives scene loads; a later copy (the
// next visit of the menu) removes its object at once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "game/ui/menu/RewardClock.h"

namespace sc {

// One day's reward, authored in the scene.
struct DailyRewardEntry {
  std::string unit;    // the name of what is given ("Coins")
  int reward = 0;      // the amount of coins
  std::string sprite;  // its picture
};

class DailyRewardCalendar : public Behaviour {
 public:
  // The registered calendar; when none is registered, one in the scenes, else a
  // new calendar on an object of its own.
  static DailyRewardCalendar* Instance();

  bool isSingleton = true;
  DateTime now;
  bool isInitialized = false;
  // Raised after start with an error flag and a message (never an error here).
  Hook<bool, std::string> onInitialize;
  std::vector<DailyRewardEntry> rewards;  // entry i is day i + 1
  DateTime lastRewardTime;
  int availableReward = 0;  // the day that can be claimed now, 0 = none
  int lastReward = 0;       // the last claimed day
  bool keepOpen = true;
  Hook<int> onClaimPrize;
  TimeSpan debugTime;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void CheckRewards();
  void ClaimPrize();
  // The entry of a day counted from 1, or null for a day outside the list.
  const DailyRewardEntry* GetReward(int day) const;
  // Time left until the next claim.
  TimeSpan GetTimeDifference() const;
  void Reset();
  // Advances the clock by the frame's unscaled time (the panel calls it).
  void TickTime();

 private:
  static inline Ref<DailyRewardCalendar> instance_;
  std::string reportedBadTime_;  // the unreadable claim time already logged
};

}  // namespace sc
