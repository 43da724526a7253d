/*
 * Shows one day from fields its owner sets beforehand: day and reward for Initialize, state for
 * Refresh.
 */
#include "game/ui/menu/DailyRewardDayCell.h"

#include <fmt/format.h>

namespace sc {

// The reward picture's own colour replaces the default for unclaimed days.
void DailyRewardDayCell::Awake() {
  if (imageReward) colorUnclaimed = imageReward->color;
}

void DailyRewardDayCell::Initialize() {
  if (textDay) textDay->SetText(fmt::format("Day {0}", day));
  if (textReward) {
    // An amount below 1 marks a reward without a count, so only its unit is written.
    if (reward.reward >= 1)
      textReward->SetText(showRewardName ? fmt::format("{} {}", reward.reward, reward.unit)
                                         : fmt::format("{}", reward.reward));
    else
      textReward->SetText(reward.unit);
  }
  if (imageReward) imageReward->sprite = reward.sprite;
}

void DailyRewardDayCell::Refresh() {
  if (!imageRewardBackground) return;
  imageRewardBackground->color = state == RewardDayState::UnclaimedUnavailable ? colorUnclaimed : colorClaim;
}

}  // namespace sc
