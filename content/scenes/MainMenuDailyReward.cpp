// The daily reward object "Daily Rewards Landscape": a root of its own (it is kept
// across scene loads with its calendar) with a canvas above the menu, the week of
// day buttons, the strip of day cells, the claim button or the countdown, and the
// reward pop-up. Its buttons reach the menu through UIManager::instance, never a
// captured pointer: the object outlives the menu that built it.
#include <fmt/format.h>

#include "content/scenes/MainMenuParts.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/Template.h"
#include "game/ui/menu/DailyRewardCalendar.h"
#include "game/ui/menu/DailyRewardDayCell.h"
#include "game/ui/menu/DailyRewardPanel.h"
#include "game/ui/menu/UIManager.h"
#include "kits/tween/TweenAnimation.h"

namespace sc::content::menu {

using namespace ui;

namespace {

constexpr const char* kCellTemplate = "Menu.DailyRewardCell";

// The week: coins rising day by day, a big pay-out on the seventh.
const DailyRewardEntry kWeek[] = {
    {"Coins", 100, "coin"}, {"Coins", 200, "coin"},  {"Coins", 300, "coin"},    {"Coins", 500, "coin"},
    {"Coins", 750, "coin"}, {"Coins", 1000, "coin"}, {"Coins", 2000, "trophy"},
};

// Lays its children out in one centred row (the cells are made at start, one
// after another, under the same parent).
class RewardRow : public Behaviour {
 public:
  float spacing = 200;
  void LateUpdate() override {
    const int n = transform().childCount();
    for (int i = 0; i < n; ++i)
      if (auto* r = transform().GetChild(i)->object().GetComponent<RectTransform>())
        r->anchoredPosition = {(i - (n - 1) * 0.5f) * spacing, 0};
  }
};

// A day cell: the status bar under its day button, coloured by the cell's state.
// The day and the amount already show on the day button above, so the cell's own
// day, picture and amount are kept (the panel fills them) but not shown.
SceneObject* BuildCell(Scene& s) {
  SceneObject* o = Node(s, nullptr, "DayCell", anchor::Center, {0, 0}, {180, 24});
  auto* cell = o->AddComponent<DailyRewardDayCell>();
  cell->textDay = Label(s, o, "Day", "", anchor::Center, {0, 0}, {170, 36}, 28, palette::Khaki);
  cell->imageReward = Panel(s, o, "Picture", anchor::Center, {0, 0}, {52, 52}, palette::Sand, 0, "coin");
  cell->imageReward->raycastTarget = false;
  cell->textReward = Label(s, o, "Reward", "", anchor::Center, {0, 0}, {120, 40}, 26, palette::Text);
  for (Component* shown :
       {static_cast<Component*>(cell->textDay.get()), static_cast<Component*>(cell->imageReward.get()),
        static_cast<Component*>(cell->textReward.get())})
    shown->object().SetActive(false);
  cell->imageRewardBackground = Panel(s, o, "Status", anchor::Center, {0, 0}, {160, 14}, palette::Steel, 7);
  cell->colorClaim = palette::Orange;
  cell->showRewardName = false;
  return o;
}

// A day button of the week: 0 the day's image, 1 the day, 2 the amount, 3 the
// claimed mark, 4 the bonus ribbon of the big day. It pulses while claimable.
SceneObject* DayButton(Scene& s, SceneObject* parent, int day, const DailyRewardEntry& e, float x) {
  Image* b = Panel(s, parent, fmt::format("Day{}", day), anchor::Center, {x, 0}, {180, 250}, palette::Olive, 18);
  SceneObject* o = &b->object();
  Image* icon = Panel(s, o, "Icon", anchor::Center, {0, 15}, {100, 100}, palette::Sand, 0, "coin");
  icon->raycastTarget = false;
  Label(s, o, "Day", fmt::format("DAY {}", day), anchor::Top, {0, -26}, {170, 40}, 32, palette::Khaki);
  Label(s, o, "Amount", fmt::format("{}", e.reward), anchor::Bottom, {0, 34}, {170, 44}, 36);
  Image* mark = Panel(s, o, "Claimed", anchor::Center, {0, 15}, {120, 120}, palette::Good, 0, "check");
  mark->raycastTarget = false;
  mark->object().SetActive(false);
  Image* ribbon = Panel(s, o, "Bonus", anchor::TopRight, {-16, -16}, {50, 50}, palette::Orange, 0, "star");
  ribbon->raycastTarget = false;
  ribbon->object().SetActive(day == 7);
  auto* pulse = o->AddComponent<TweenAnimation>();
  pulse->animationType = TweenType::Scale;
  pulse->endValue = {1.08f, 1.08f, 1};
  pulse->duration = 0.6f;
  pulse->loops = -1;
  pulse->loopType = LoopType::Yoyo;
  pulse->easeType = Ease::InOutSine;
  pulse->autoPlay = false;
  pulse->ignoreTimeScale = true;
  pulse->SetEnabled(false);
  return o;
}

// Menu calls from the kept object go to the menu of the moment.
template <class F>
std::function<void()> OnMenu(F f) {
  return [f] {
    if (UIManager* ui = UIManager::instance.get()) f(*ui);
  };
}

}  // namespace

void BuildDailyReward(Scene& s, Parts& p) {
  Templates::Register(kCellTemplate, BuildCell);

  SceneObject* root = MakeCanvas(s, UIManager::kDailyRewardObjectName, 10);
  p.dailyRoot = root;
  auto* calendar = root->AddComponent<DailyRewardCalendar>();
  calendar->rewards.assign(std::begin(kWeek), std::end(kWeek));
  // The window opens by itself only when a reward waits; closing the pop-up
  // then closes the window as well.
  calendar->keepOpen = false;
  auto* panel = root->AddComponent<DailyRewardPanel>();
  p.dailyPanel = panel;

  SceneObject* window = &ModalDim(s, root, "Window")->object();
  panel->canvas = window;
  Image* card = Panel(s, window, "Card", anchor::Center, {0, 0}, {1600, 860}, palette::Panel, 28);
  SceneObject* c = &card->object();
  Label(s, c, "Title", "DAILY REWARDS", anchor::Top, {0, -70}, {1000, 90}, 66, palette::Sand);
  Label(s, c, "Subtitle", "Come back every day: miss one and the week starts again.", anchor::Top, {0, -140},
        {1400, 50}, 32, palette::Khaki);

  SceneObject* days = Node(s, window, "Days", anchor::Center, {0, 90}, {1500, 260});
  const int n = static_cast<int>(std::size(kWeek));
  for (int d = 1; d <= n; ++d) panel->MyButtons.push_back(DayButton(s, days, d, kWeek[d - 1], (d - 4) * 205.0f));
  panel->unclaimedSprite = "coin";
  panel->currentSprite = "gift";

  SceneObject* cells = Node(s, window, "Cells", anchor::Center, {0, -60}, {1500, 30});
  cells->AddComponent<RewardRow>()->spacing = 205;
  panel->dailyRewardsGroup = cells;
  panel->dayCellTemplate = Templates::Get(kCellTemplate);

  panel->buttonClaim =
      MakeButton(s, window, "ClaimButton", "CLAIM", anchor::Center, {0, -300}, {380, 120}, palette::Orange, 60);
  panel->buttonClose =
      MakeButton(s, window, "CloseButton", "CLOSE", anchor::Center, {0, -300}, {380, 120}, palette::Steel, 52);
  panel->textTimeDue = Label(s, window, "TimeDue", "", anchor::Center, {0, -220}, {1000, 56}, 40, palette::Sand);
  panel->buttonCloseWindow =
      IconButton(s, window, "CloseWindowButton", "close", anchor::Center, {740, 370}, {90, 90}, palette::Bad);

  // The pop-up that pays the reward.
  SceneObject* popup = &ModalDim(s, window, "RewardPopup")->object();
  Image* popCard = Panel(s, popup, "Card", anchor::Center, {0, 0}, {900, 560}, palette::Panel, 28);
  panel->imageReward =
      Panel(s, &popCard->object(), "Picture", anchor::Center, {0, 100}, {180, 180}, palette::Orange, 0, "coin");
  panel->imageReward->raycastTarget = false;
  panel->textReward = Label(s, &popCard->object(), "Text", "", anchor::Center, {0, -40}, {800, 80}, 54, palette::Sand);
  panel->buttonCloseReward =
      MakeButton(s, popup, "CollectButton", "COLLECT", anchor::Center, {0, -180}, {380, 120}, palette::Good, 56);
  panel->panelReward = popup;
  popup->SetActive(false);

  // The debug clock: hidden unless the panel is built with isDebug.
  SceneObject* debug = Node(s, window, "Debug", anchor::BottomLeft, {330, 60}, {640, 90});
  panel->panelDebug = debug;
  panel->buttonAdvanceDay =
      MakeButton(s, debug, "AdvanceDay", "+DAY", anchor::Left, {70, 0}, {140, 70}, palette::Steel, 28);
  panel->buttonAdvanceHour =
      MakeButton(s, debug, "AdvanceHour", "+HOUR", anchor::Left, {230, 0}, {140, 70}, palette::Steel, 28);
  panel->buttonReset = MakeButton(s, debug, "Reset", "RESET", anchor::Left, {390, 0}, {140, 70}, palette::Bad, 28);
  panel->buttonReloadScene =
      MakeButton(s, debug, "ReloadScene", "RELOAD", anchor::Left, {550, 0}, {140, 70}, palette::Steel, 28);
  panel->isDebug = false;

  // The panel binds its own buttons when it starts; the menu's parts go on top.
  panel->buttonClose->onClick.Add(OnMenu([](UIManager& ui) { ui.OnDailyRewardPanelExit(); }));
  panel->buttonCloseWindow->onClick.Add(OnMenu([](UIManager& ui) { ui.OnDailyRewardPanelExit(); }));
  panel->buttonCloseReward->onClick.Add(OnMenu([](UIManager& ui) { ui.DailyRewardClaimed(); }));
  panel->buttonReset->onClick.Add(OnMenu([](UIManager& ui) { ui.OnDailyRewardReset(); }));
  calendar->onClaimPrize.Add([](int) {
    if (UIManager* ui = UIManager::instance.get()) ui->OnDailyRewardClaimed();
  });
}

}  // namespace sc::content::menu
