#pragma once
// The daily reward window: a strip of day cells built from a template, the day
// buttons of the layout, the claim button or the countdown to the next claim, the
// reward pop-up that pays the coins, and the debug controls that move the clock.
// It sits on the calendar's object ("Daily Rewards Landscape") and shows or hides
// its `canvas` child; the menu shows and hides the whole object.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"
#include "game/ui/menu/DailyRewardCalendar.h"
#include "game/ui/menu/DailyRewardDayCell.h"

namespace sc {

struct Template;

class DailyRewardPanel : public Behaviour {
 public:
  Ref<SceneObject> canvas;
  const Template* dayCellTemplate = nullptr;
  bool isDebug = false;
  Ref<SceneObject> panelDebug;
  Ref<Button> buttonAdvanceDay;
  Ref<Button> buttonAdvanceHour;
  Ref<Button> buttonReset;
  Ref<Button> buttonReloadScene;
  Ref<SceneObject> panelReward;
  Ref<Text> textReward;
  Ref<Button> buttonCloseReward;
  Ref<Image> imageReward;
  Ref<Button> buttonClaim;
  Ref<Button> buttonClose;
  Ref<Button> buttonCloseWindow;
  Ref<Text> textTimeDue;
  Ref<SceneObject> dailyRewardsGroup;
  bool readyToClaim = false;
  std::vector<Ref<DailyRewardDayCell>> dailyRewardsUI;
  // The layout's day buttons, index = day - 1: child 0 carries the day's image,
  // child 3 the claimed mark; each also carries a tween that plays on the day
  // that can be claimed.
  std::vector<Ref<SceneObject>> MyButtons;
  std::string unclaimedSprite;
  std::string currentSprite;
  Ref<DailyRewardCalendar> dailyRewards;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // Recomputes availability and redraws every cell and day button.
  void UpdateUI();
  // Shows the window (the menu's daily reward button).
  void Open();

  void OnClaimButton();
  void OnCloseRewardButton();
  void OnCloseButton();
  void OnAdvanceDayButton();
  void OnAdvanceHourButton();
  void OnResetButton();
  void OnReloadSceneButton();
  // The calendar's events.
  void OnClaimPrize(int day);
  void OnInitialize(bool error, const std::string& message);

  // "You Can Claim In hh:mm:ss"; hours are whole hours of the span, so a clock
  // moved back shows the real wait rather than the hours past a day.
  static std::string CountdownText(TimeSpan left);

 private:
  void UpdateCountdown();
  SceneObject* DayButton(int day) const;
  bool listening_ = false;
};

}  // namespace sc
