/*
 * Gives five stored numbers their lower and upper bounds.
 */
#include "game/core/PrefLimits.h"

#include <algorithm>
#include <climits>

#include "game/core/PrefKeys.h"
#include "game/ui/menu/RewardClock.h"

namespace sc::keys {

void LimitStoredValues(int vehicleCount) {
  Prefs::Limit(Coins, 0, INT_MAX);  // a purchase never takes the balance below 0
  Prefs::Limit(MusicVolume, 0, 1);
  Prefs::Limit(SfxVolume, 0, 1);
  // Five vehicles allow 0 to 4; an empty list gives 0 to 0 rather than an upper bound of -1.
  Prefs::Limit(SelectedVehicle, 0, std::max(0, vehicleCount - 1));
  Prefs::Limit(DebugTime, double(-RewardClock::kMaxDebugHours), double(RewardClock::kMaxDebugHours));
}

}  // namespace sc::keys
