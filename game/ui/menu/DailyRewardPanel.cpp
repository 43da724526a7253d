/*
 * Puts the calendar's rules on screen: the DailyRewardCalendar on the same object decides which
 * day is open, and this code draws it. Awake subscribes to the calendar's hooks, Start builds one
 * cell per day, and UpdateUI redraws cells and buttons after a change. Update advances the
 * calendar's clock and runs the countdown until a day opens. A claim goes from OnClaimButton to
 * the calendar, comes back through onClaimPrize to pay the coins, and ends in another redraw.
 */
#include "game/ui/menu/DailyRewardPanel.h"

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/UIManager.h"
#include "kits/tween/TweenAnimation.h"

namespace sc {
namespace {
void Show(const Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}
template <class T>
void Show(const Ref<T>& c, bool on) {
  if (c) c->object().SetActive(on);
}
}  // namespace

void DailyRewardPanel::Awake() {
  Show(canvas, false);
  dailyRewards = GetComponent<DailyRewardCalendar>();
  if (!dailyRewards) return;
  // Handlers hold a weak reference: the panel and the calendar share an object,
  // but the hook must never reach a panel that has gone.
  Ref<DailyRewardPanel> self(this);
  // Added in Awake so that the handlers are in place before the calendar's Start raises
  // onInitialize.
  dailyRewards->onClaimPrize.Add([self](int day) {
    if (self && self->listening_) self->OnClaimPrize(day);
  });
  dailyRewards->onInitialize.Add([self](bool error, const std::string& message) {
    if (self && self->listening_) self->OnInitialize(error, message);
  });
}

// The handlers stay on the hooks while the panel is disabled; this flag is what makes them do
// nothing then.
void DailyRewardPanel::OnEnable() { listening_ = true; }
void DailyRewardPanel::OnDisable() { listening_ = false; }

void DailyRewardPanel::Start() {
  if (dailyRewards && dailyRewards->IsAlive()) {
    const int days = static_cast<int>(dailyRewards->rewards.size());
    // Without a template or a group no cell is made, and since UpdateUI finds the open day through
    // the cells, the claim button then stays hidden.
    for (int day = 1; day <= days && dayCellTemplate && dailyRewardsGroup; ++day) {
      SceneObject* o = Instantiate(dayCellTemplate, &dailyRewardsGroup->transform());
      if (!o) continue;
      o->transform().SetLocalScale({1, 1, 1});
      auto* cell = o->GetComponent<DailyRewardDayCell>();
      if (!cell) continue;
      cell->day = day;
      // The loop keeps day between 1 and the list's size, so GetReward does not return null here.
      cell->reward = *dailyRewards->GetReward(day);
      cell->Initialize();
      dailyRewardsUI.push_back(cell);
    }
  }
  Show(panelDebug, isDebug);
  Show(buttonClose, false);

  Ref<DailyRewardPanel> self(this);
  auto bind = [&](const Ref<Button>& b, void (DailyRewardPanel::*fn)()) {
    if (b)
      b->onClick.Add([self, fn] {
        if (self) (self.get()->*fn)();
      });
  };
  bind(buttonClaim, &DailyRewardPanel::OnClaimButton);
  bind(buttonCloseReward, &DailyRewardPanel::OnCloseRewardButton);
  bind(buttonClose, &DailyRewardPanel::OnCloseButton);
  bind(buttonCloseWindow, &DailyRewardPanel::OnCloseButton);
  bind(buttonAdvanceDay, &DailyRewardPanel::OnAdvanceDayButton);
  bind(buttonAdvanceHour, &DailyRewardPanel::OnAdvanceHourButton);
  bind(buttonReset, &DailyRewardPanel::OnResetButton);
  bind(buttonReloadScene, &DailyRewardPanel::OnReloadSceneButton);

  // onInitialize may have drawn the panel before the cells existed, so it is drawn again now.
  UpdateUI();
}

// Days count from 1 and MyButtons from 0: with 7 buttons, day 7 is index 6 and day 8 gives null.
SceneObject* DailyRewardPanel::DayButton(int day) const {
  if (day < 1 || day > static_cast<int>(MyButtons.size())) return nullptr;
  return MyButtons[day - 1].get();
}

void DailyRewardPanel::UpdateUI() {
  if (!dailyRewards) return;
  // Recomputed first, because the clock, the debug offset or the stored claim may have changed
  // since the last draw.
  dailyRewards->CheckRewards();
  const int available = dailyRewards->availableReward;
  // With 3 claimed and 4 open, days 1 to 3 show as claimed, 4 pulses and 5 onwards wait. When the
  // calendar starts over, last is 0 and no day counts as claimed.
  const int last = dailyRewards->lastReward;
  bool ready = false;
  for (auto& cellRef : dailyRewardsUI) {
    DailyRewardDayCell* cell = cellRef.get();
    if (!cell) continue;
    SceneObject* button = DayButton(cell->day);
    // The button's child order matters: child 0 carries the picture and child 3 the claimed mark.
    Transform* icon = button ? button->transform().GetChild(0) : nullptr;
    Transform* mark = button ? button->transform().GetChild(3) : nullptr;
    Image* iconImage = icon ? icon->object().GetComponent<Image>() : nullptr;
    auto* tween = button ? button->GetComponent<TweenAnimation>() : nullptr;
    // Only the day that can be claimed pulses; a claimed day settles back.
    if (tween && cell->day != available && tween->isPlaying()) tween->Rewind();
    if (cell->day == available) {
      cell->state = RewardDayState::UnclaimedAvailable;
      if (iconImage) iconImage->sprite = currentSprite;
      if (tween) {
        tween->SetEnabled(true);
        tween->Play();
      }
      ready = true;
    } else if (cell->day <= last) {
      cell->state = RewardDayState::Claimed;
      if (mark) mark->object().SetActive(true);
      if (iconImage) iconImage->sprite = unclaimedSprite;
    } else {
      cell->state = RewardDayState::UnclaimedUnavailable;
      if (mark) mark->object().SetActive(false);
      if (iconImage) iconImage->sprite = unclaimedSprite;
    }
    cell->Refresh();
  }
  Show(buttonClaim, ready);
  // Takes the claim button's place while no day is open.
  Show(buttonClose, !ready);
  if (ready && textTimeDue) textTimeDue->SetText("");
  // Stops the countdown while a day is open, and lets it run again after the claim.
  readyToClaim = ready;
}

// Whole seconds only, the fraction is dropped: 3725 seconds give 01:02:05. Hours are not wrapped
// into days, so 90000 seconds give 25:00:00.
std::string DailyRewardPanel::CountdownText(TimeSpan left) {
  const int64_t total = left.ticks / TimeSpan::kTicksPerSecond;
  return fmt::format("You Can Claim In {:02}:{:02}:{:02}", total / 3600, (total / 60) % 60, total % 60);
}

void DailyRewardPanel::UpdateCountdown() {
  if (readyToClaim || !dailyRewards) return;
  const TimeSpan left = dailyRewards->GetTimeDifference();
  // Nothing left means 24 hours have passed since the claim, the mark at which CheckRewards counts
  // one elapsed day and opens the next reward.
  if (left.ticks <= 0) {
    readyToClaim = true;
    UpdateUI();
  } else if (textTimeDue) {
    textTimeDue->SetText(CountdownText(left));
  }
}

void DailyRewardPanel::Update() {
  if (!dailyRewards) return;
  // The clock moves first, so the countdown is worked out from this frame's time.
  dailyRewards->TickTime();
  UpdateCountdown();
}

void DailyRewardPanel::Open() { Show(canvas, true); }

void DailyRewardPanel::OnInitialize(bool error, const std::string&) {
  if (error || !dailyRewards) return;
  UpdateUI();
  // With keepOpen set the window opens even when there is only a countdown to show.
  if (dailyRewards->keepOpen || dailyRewards->availableReward > 0) Show(canvas, true);
  UpdateCountdown();
}

void DailyRewardPanel::OnClaimButton() {
  if (!dailyRewards) return;
  // Raises onClaimPrize before it stores the claim, then checks the rewards again, so UpdateUI
  // below draws the state after the claim.
  dailyRewards->ClaimPrize();
  readyToClaim = false;
  UpdateUI();
}

void DailyRewardPanel::OnClaimPrize(int day) {
  const DailyRewardEntry* entry = dailyRewards ? dailyRewards->GetReward(day) : nullptr;
  if (!entry) return;
  Show(panelReward, true);
  if (imageReward) imageReward->sprite = entry->sprite;
  // An entry with an amount below 1 pays no coins; its unit is only named in the text.
  if (entry->reward >= 1) {
    if (textReward) textReward->SetText(fmt::format("You got {0} {1}!", entry->reward, entry->unit));
    Prefs::SetInt(keys::Coins, Prefs::GetInt(keys::Coins, 0) + entry->reward);
    if (UIManager::instance) UIManager::instance->ShowCash();
    if (AudioManager::Instance) AudioManager::Instance->PlaySfx("CoinJingle");
  } else if (textReward) {
    textReward->SetText(fmt::format("You got {0}!", entry->unit));
  }
}

void DailyRewardPanel::OnCloseRewardButton() {
  Show(panelReward, false);
  // Closing the reward closes the whole window as well, unless keepOpen is set.
  Show(canvas, dailyRewards && dailyRewards->keepOpen);
}

void DailyRewardPanel::OnCloseButton() { Show(canvas, false); }

void DailyRewardPanel::OnAdvanceDayButton() {
  if (!dailyRewards) return;
  // Shifts the time the rules see, not the clock itself. For a claim made 2 hours ago, one press
  // gives 26 hours and opens the next day; two give 50 hours, a missed day, and the list restarts
  // at day 1.
  dailyRewards->debugTime += TimeSpan::FromDays(1);
  UpdateUI();
}

void DailyRewardPanel::OnAdvanceHourButton() {
  if (!dailyRewards) return;
  dailyRewards->debugTime += TimeSpan::FromHours(1);
  UpdateUI();
}

void DailyRewardPanel::OnResetButton() {
  if (!dailyRewards) return;
  dailyRewards->Reset();
  dailyRewards->debugTime = {};
  // The earliest date makes the time left negative, so the next countdown calls UpdateUI, which
  // offers day 1 because the stored claim is gone.
  dailyRewards->lastRewardTime = DateTime::MinValue();
  readyToClaim = false;
  for (auto& b : MyButtons)
    if (b)
      if (Transform* mark = b->transform().GetChild(3)) mark->object().SetActive(false);
}

void DailyRewardPanel::OnReloadSceneButton() { SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().name()); }

}  // namespace sc
