#include "game/ui/menu/DailyRewardCalendar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/PrefKeys.h"

namespace sc {

DailyRewardCalendar* DailyRewardCalendar::Instance() {
  if (instance_) return instance_.get();
  if (auto* found = Engine::FindObjectOfType<DailyRewardCalendar>(true)) {
    instance_ = found;
    return found;
  }
  SceneObject* o = Engine::ActiveScene().CreateObject("DailyRewardCalendar");
  return o->AddComponent<DailyRewardCalendar>();
}

void DailyRewardCalendar::Awake() {
  if (instance_ && instance_.get() != this) {
    // The survivor of an earlier visit keeps the clock; this copy and its panel go
    // now, before anything of the scene reaches them.
    DestroyImmediate(&object());
    return;
  }
  instance_ = this;
  if (isSingleton) DontDestroyOnLoad(&object());
}

void DailyRewardCalendar::OnEnable() {
  // The clock only advances while the panel runs; after the object was hidden
  // (the menu closes the whole reward object) it is read from the device again.
  if (isInitialized) now = RewardClock::Now();
}

void DailyRewardCalendar::Start() {
  now = RewardClock::Now();
  isInitialized = true;
  debugTime = RewardClock::DebugOffset(Prefs::GetInt(keys::DebugTime, 0));
  CheckRewards();
  onInitialize.Invoke(false, "");
}

void DailyRewardCalendar::OnApplicationPause(bool paused) {
  if (!paused) now = RewardClock::Now();
  CheckRewards();
}

void DailyRewardCalendar::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void DailyRewardCalendar::CheckRewards() {
  const std::string text = Prefs::GetString(keys::LastRewardTime, "");
  lastReward = Prefs::GetInt(keys::LastReward, 0);
  const int days = static_cast<int>(rewards.size());
  // A stored day outside the list is never trusted as a position in it.
  if (lastReward < 0 || lastReward > days) lastReward = 0;
  if (text.empty()) {
    availableReward = 1;
    return;
  }
  auto parsed = RewardClock::ParseRoundTrip(text);
  if (!parsed) {
    // A damaged claim time counts as never claimed: day 1 is offered again.
    if (reportedBadTime_ != text) {
      Log::Warning("Daily reward: \"{}\" under {} is not a date-time; counting the reward as never claimed", text,
                   keys::LastRewardTime.name);
      reportedBadTime_ = text;
    }
    availableReward = 1;
    lastReward = 0;
    return;
  }
  lastRewardTime = *parsed;
  const double hours = ((now + debugTime) - lastRewardTime).TotalHours();
  Log::Info(" Last claim was {} hours ago.", static_cast<long long>(hours));
  const int elapsedDays = static_cast<int>(std::fabs(hours / 24.0));
  if (elapsedDays == 0) {
    availableReward = 0;
  } else if (elapsedDays == 1) {
    if (lastReward >= days) {
      availableReward = 1;
      lastReward = 0;
    } else {
      availableReward = lastReward + 1;
      Log::Info(" Player can claim prize {}", availableReward);
    }
  } else {
    availableReward = 1;
    lastReward = 0;
    Log::Info(" Prize reset ");
  }
}

void DailyRewardCalendar::ClaimPrize() {
  if (availableReward >= 1) {
    const int day = availableReward;
    onClaimPrize.Invoke(day);
    Log::Info(" Reward [{}] Claimed!", day);
    Prefs::SetInt(keys::LastReward, day);
    Prefs::SetString(keys::LastRewardTime, RewardClock::FormatRoundTrip(now + debugTime));
    Prefs::SetInt(keys::DebugTime, debugTime.WholeHours());
  } else {
    Log::Error("Error! The player is trying to claim the same reward twice.");
  }
  CheckRewards();
}

const DailyRewardEntry* DailyRewardCalendar::GetReward(int day) const {
  if (day < 1 || day > static_cast<int>(rewards.size())) return nullptr;
  return &rewards[day - 1];
}

TimeSpan DailyRewardCalendar::GetTimeDifference() const {
  return (lastRewardTime - now) - debugTime + TimeSpan::FromHours(24);
}

void DailyRewardCalendar::Reset() {
  Prefs::DeleteKey(keys::LastReward);
  Prefs::DeleteKey(keys::LastRewardTime);
  Prefs::DeleteKey(keys::DebugTime);
}

void DailyRewardCalendar::TickTime() {
  if (isInitialized) now += TimeSpan::FromSeconds(Time::unscaledDeltaTime());
}

}  // namespace sc
