#pragma once
// One day of the daily reward strip: its day number, what it gives and a
// background coloured by whether it can be, or has been, claimed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"
#include "game/ui/menu/DailyRewardCalendar.h"

namespace sc {

enum class RewardDayState { UnclaimedAvailable = 0, UnclaimedUnavailable = 1, Claimed = 2 };

class DailyRewardDayCell : public Behaviour {
 public:
  bool showRewardName = true;
  Ref<Text> textDay;
  Ref<Text> textReward;
  Ref<Image> imageRewardBackground;
  Ref<Image> imageReward;
  Color colorClaim = Color::Hex(0xF28C28);
  Color colorUnclaimed = Color::Hex(0x5A6770);
  int day = 0;
  DailyRewardEntry reward;
  RewardDayState state = RewardDayState::UnclaimedUnavailable;

  void Awake() override;
  // Writes the day, the reward text and picture.
  void Initialize();
  // Colours the background for the current state.
  void Refresh();
};

}  // namespace sc
