#include "app/AutopilotMenu.h"

#include <fmt/format.h>

#include <cctype>
#include <climits>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace sc::app {
namespace {

// The names the menu builders give their controls (content/scenes/MainMenuParts.h,
// SplashScene.cpp): part of the game's stable interface.
namespace on_screen {
constexpr const char* kConsentAccept = "ConsentCanvas/PrivacyPanel/AcceptButton";
constexpr const char* kDailyWindow = "Daily Rewards Landscape/Window";
constexpr const char* kDailyCollect = "Daily Rewards Landscape/Window/RewardPopup/CollectButton";
constexpr const char* kDailyClaim = "Daily Rewards Landscape/Window/ClaimButton";
constexpr const char* kDailyCloseWindow = "Daily Rewards Landscape/Window/CloseWindowButton";
constexpr const char* kBuyPopup = "Canvas/BuyPopup";
constexpr const char* kBuyPopupOk = "Canvas/BuyPopup/OkButton";
constexpr const char* kExitPanel = "Canvas/ExitPanel";
constexpr const char* kExitNo = "Canvas/ExitPanel/NoButton";
constexpr const char* kSettingsPanel = "Canvas/SettingsPanel";
constexpr const char* kSettingsBack = "Canvas/SettingsPanel/BackButton";
constexpr const char* kGarage = "Canvas/BusSelectPanel";
constexpr const char* kGarageHome = "Canvas/BusSelectPanel/HomeButton";
constexpr const char* kLevelPopup = "Canvas/LevelSelectPanel";
constexpr const char* kLevelPopupTitle = "Canvas/LevelSelectPanel/Card/Title";
constexpr const char* kLevelPopupPlay = "Canvas/LevelSelectPanel/PlayButton";
constexpr const char* kLevelPopupClose = "Canvas/LevelSelectPanel/CloseButton";
constexpr const char* kShop = "Canvas/TankSelectPanel";
constexpr const char* kShopName = "Canvas/TankSelectPanel/TankName";
constexpr const char* kShopCoins = "Canvas/TankSelectPanel/Wallet/Value";
constexpr const char* kShopNext = "Canvas/TankSelectPanel/Shop/NextButton";
constexpr const char* kShopBuy = "Canvas/TankSelectPanel/Shop/BuyButton";
constexpr const char* kShopPrice = "Canvas/TankSelectPanel/Shop/BuyButton/Amount";
constexpr const char* kShopSelect = "Canvas/TankSelectPanel/Shop/PlayButton";
constexpr const char* kShopBack = "Canvas/TankSelectPanel/BackButton";
constexpr const char* kModeSelect = "Canvas/ModeSelectPanel";
constexpr const char* kMainMenu = "Canvas/MainMenuPanel";
constexpr const char* kMainMenuPlay = "Canvas/MainMenuPanel/PlayButton";
constexpr const char* kMainMenuDaily = "Canvas/MainMenuPanel/DailyRewardButton";
constexpr const char* kTutorialHint = "Canvas/MainMenuPanel/TutorialHint";
constexpr const char* kHeaderCoins = "Canvas/TopHeader/Coins/Value";
}  // namespace on_screen

// The swipe finger: clear of the taps (200 up, AutopilotHands) and the scripts.
constexpr int kSwipePointerId = 190;
// The longest swipe in one gesture, in screen pixels.
constexpr float kMaxSwipe = 500;

float Now() { return Time::realtimeSinceStartup(); }

SceneObject* Shown(const std::string& path) { return Engine::Find(path); }

std::string TextOf(const std::string& path) {
  SceneObject* o = Shown(path);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  return t ? t->text : std::string();
}

// A number as a panel shows it ("5000"); -1 when the text holds none.
int NumberIn(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  if (digits.empty() || digits.size() > 9) return -1;
  return std::atoi(digits.c_str());
}

const char* ModeCard(CampaignMode m) {
  switch (m) {
    case CampaignMode::Driving:
      return "Canvas/ModeSelectPanel/JeepModeButton";
    case CampaignMode::Tank:
      return "Canvas/ModeSelectPanel/TankModeButton";
    case CampaignMode::AA:
      return "Canvas/ModeSelectPanel/AAModeButton";
  }
  return "";
}

const char* ListPanel(CampaignMode m) {
  switch (m) {
    case CampaignMode::Driving:
      return "Canvas/JeepModePanel";
    case CampaignMode::Tank:
      return "Canvas/TankModePanel";
    case CampaignMode::AA:
      return "Canvas/AAModePanel";
  }
  return "";
}

// The level pop-up's title for a level ("DRIVING - LEVEL 3").
std::string PopupTitle(CampaignLevel l) {
  const char* mode = l.mode == CampaignMode::Driving ? "DRIVING"
                     : l.mode == CampaignMode::Tank  ? "TANK"
                                                     : "ANTI-AIRCRAFT";
  return fmt::format("{} - LEVEL {}", mode, l.number);
}

// A pointer down in the list, moved sideways and lifted: the list scrolls with
// the finger (a drag past the threshold cancels the press of the button under it).
void Swipe(Vec2 from, float dx) {
  EventSystem::PointerDown(kSwipePointerId, from);
  EventSystem::PointerMove(kSwipePointerId, from + Vec2{dx * 0.5f, 0});
  EventSystem::PointerMove(kSwipePointerId, from + Vec2{dx, 0});
  EventSystem::PointerUp(kSwipePointerId, from + Vec2{dx, 0});
}

}  // namespace

// --- PacedTaps ---------------------------------------------------------------

void PacedTaps::BeginFrame() {
  for (auto it = since_.begin(); it != since_.end();) it = seen_.count(it->first) ? std::next(it) : since_.erase(it);
  seen_.clear();
}

bool PacedTaps::Tappable(SceneObject* control) {
  if (!AutopilotHands::Reachable(control)) return false;
  auto* rect = control->GetComponent<RectTransform>();
  SceneObject* hit = rect ? EventSystem::RaycastTop(rect->WorldRect().center()) : nullptr;
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (&t->object() == control) return true;
  return false;
}

float PacedTaps::ShownFor(const std::string& path, bool shown) {
  seen_.insert(path);
  if (!shown) {
    since_.erase(path);
    return -1;
  }
  auto [it, fresh] = since_.try_emplace(path, Now());
  return Now() - it->second;
}

float PacedTaps::sinceLastTap() const { return Now() - lastAny_; }

bool PacedTaps::Tap(const std::string& path, float after) {
  SceneObject* control = Shown(path);
  float shown = ShownFor(path, Tappable(control));
  if (shown < (after >= 0 ? after : delay) || sinceLastTap() < delay) return false;
  auto last = lastTap_.find(path);
  if (last != lastTap_.end() && Now() - last->second < again) return false;
  if (!hands_.Tap(control)) return false;
  lastTap_[path] = lastAny_ = Now();
  return true;
}

// --- AutopilotMenu -----------------------------------------------------------

void AutopilotMenu::Enter(const char* situation) {
  if (situation_ != situation) Log::Info("campaign menu: {}", situation);
  situation_ = situation;
}

MenuReport AutopilotMenu::Tick(const MenuGoal& goal) {
  taps.BeginFrame();
  if (SceneManager::loading()) {
    Enter("loading");
    return MenuReport::Nothing;
  }
  if (SceneManager::GetActiveScene().name() != "MainMenu") return Splash();
  if (DailyReward() || Popups()) return MenuReport::Nothing;
  if (Shown(on_screen::kLevelPopup)) return LevelPopup(goal);
  if (Shown(on_screen::kShop)) {
    Shop(goal);
    return MenuReport::Nothing;
  }
  for (CampaignMode m : {CampaignMode::Driving, CampaignMode::Tank, CampaignMode::AA})
    if (Shown(ListPanel(m))) {
      if (m == goal.level.mode) return LevelList(goal);
      Enter("another mode's list: back");
      taps.Tap(std::string(ListPanel(m)) + "/BackButton");
      return MenuReport::Nothing;
    }
  if (Shown(on_screen::kModeSelect)) return ModeSelect(goal);
  if (Shown(on_screen::kMainMenu)) {
    // The daily reward window opens by itself only on a start of the game; later
    // visits offer it behind the DAILY button, so look once a run (after the
    // first-run hint, which points at play, has gone).
    if (!dailyLooked_ && !Shown(on_screen::kTutorialHint)) {
      Enter("main menu: daily reward");
      if (taps.Tap(on_screen::kMainMenuDaily)) dailyLooked_ = true;
      return MenuReport::Nothing;
    }
    Enter("main menu: play");
    taps.Tap(on_screen::kMainMenuPlay);
    return MenuReport::Nothing;
  }
  Enter("waiting for the menu");
  return MenuReport::Nothing;
}

MenuReport AutopilotMenu::Splash() {
  // The consent panel: a person accepts; the splash moves on by itself anyway.
  if (Shown(on_screen::kConsentAccept)) {
    Enter("consent: accept");
    taps.Tap(on_screen::kConsentAccept);
  } else {
    Enter("splash");
  }
  return MenuReport::Nothing;
}

bool AutopilotMenu::DailyReward() {
  using namespace on_screen;
  if (!Shown(kDailyWindow)) return false;
  // Offered: claim, collect (which closes the window); otherwise close it.
  dailyLooked_ = true;
  if (Shown(kDailyCollect)) {
    Enter("daily reward: collect");
    taps.Tap(kDailyCollect);
  } else if (Shown(kDailyClaim)) {
    Enter("daily reward: claim");
    if (taps.Tap(kDailyClaim)) Log::Info("campaign menu: claimed the daily reward");
  } else {
    Enter("daily reward: close");
    taps.Tap(kDailyCloseWindow);
  }
  return true;
}

bool AutopilotMenu::Popups() {
  using namespace on_screen;
  const std::pair<const char*, const char*> ways[] = {
      {kBuyPopup, kBuyPopupOk}, {kExitPanel, kExitNo}, {kSettingsPanel, kSettingsBack}, {kGarage, kGarageHome}};
  for (auto [panel, way] : ways)
    if (Shown(panel)) {
      Enter("pop-up: close");
      taps.Tap(way);
      return true;
    }
  return false;
}

MenuReport AutopilotMenu::LevelPopup(const MenuGoal& goal) {
  using namespace on_screen;
  if (TextOf(kLevelPopupTitle) != PopupTitle(goal.level)) {
    Enter("level pop-up of another level: close");
    taps.Tap(kLevelPopupClose);
    return MenuReport::Nothing;
  }
  Enter("level pop-up: play");
  return taps.Tap(kLevelPopupPlay) ? MenuReport::Started : MenuReport::Nothing;
}

bool AutopilotMenu::BringIntoView(SceneObject* scroll, SceneObject* button) {
  auto* view = scroll->GetComponent<RectTransform>();
  auto* rect = button->GetComponent<RectTransform>();
  if (!view || !rect) return false;
  Rect v = view->WorldRect(), b = rect->WorldRect();
  if (b.x >= v.x && b.x + b.width <= v.x + v.width) return false;
  float dx = math::Clamp(v.center().x - b.center().x, -kMaxSwipe, kMaxSwipe);
  // Start the swipe where the finger has room to travel inside the view.
  Vec2 from = v.center() - Vec2{dx * 0.5f, 0};
  Swipe(from, dx);
  return true;
}

MenuReport AutopilotMenu::LevelList(const MenuGoal& goal) {
  const std::string list = ListPanel(goal.level.mode);
  const std::string path = fmt::format("{}/Scroll/Content/Level{}", list, goal.level.number);
  SceneObject* scroll = Shown(list + "/Scroll");
  SceneObject* button = Shown(path);
  // The buttons draw their state at their first frame: look once the list has
  // settled, as a person reads the list before tapping.
  if (!scroll || !button || taps.sinceLastTap() < taps.delay) return MenuReport::Nothing;
  SceneObject* overlay = Shown(path + "/Overlay");
  Image* badge = overlay ? overlay->GetComponent<Image>() : nullptr;
  const std::string state = badge ? badge->sprite : "";
  if (state == "check" && goal.skipCleared) {
    Enter("level list: cleared before");
    return MenuReport::Cleared;
  }
  if (state == "lock" || !AutopilotHands::Reachable(button)) {
    Enter("level list: locked");
    return MenuReport::LevelLocked;
  }
  if (BringIntoView(scroll, button)) {
    Enter("level list: scroll");
    return MenuReport::Nothing;
  }
  Enter("level list: pick");
  taps.Tap(path);
  return MenuReport::Nothing;
}

std::string AutopilotMenu::ToBuy(int coins) const {
  // The cheapest tank not owned that the coins cover. A purchase the shop turned
  // down twice is not tried again (the shop knows better than the price tag).
  std::string buy;
  int cheapest = INT_MAX;
  for (const auto& [n, e] : shop_)
    if (!e.owned && e.price >= 0 && e.price <= coins && e.price < cheapest && e.buyTaps < 2) {
      cheapest = e.price;
      buy = n;
    }
  return buy;
}

bool AutopilotMenu::WantShop(int coins) const { return !shopKnown_ || !ToBuy(coins).empty(); }

MenuReport AutopilotMenu::ModeSelect(const MenuGoal& goal) {
  const char* tankCard = ModeCard(CampaignMode::Tank);
  if (taps.sinceLastTap() < taps.delay) return MenuReport::Nothing;
  // The shop is behind the tank card: visit it as soon as the tank mode is open
  // and the coins cover a tank not owned yet (or to learn the prices once).
  if (AutopilotHands::Reachable(Shown(tankCard)) && WantShop(NumberIn(TextOf(on_screen::kHeaderCoins)))) {
    Enter("mode select: shop");
    taps.Tap(tankCard);
    return MenuReport::Nothing;
  }
  const char* card = ModeCard(goal.level.mode);
  SceneObject* c = Shown(card);
  if (c && !AutopilotHands::Reachable(c)) {
    Enter("mode select: locked");
    return MenuReport::ModeLocked;
  }
  Enter("mode select: mode");
  taps.Tap(card);
  return MenuReport::Nothing;
}

void AutopilotMenu::Shop(const MenuGoal& goal) {
  using namespace on_screen;
  // After each tap the shop redraws on its next frame: read it once it settled.
  if (taps.sinceLastTap() < taps.delay || !Shown(kShopName)) return;
  const std::string name = TextOf(kShopName);
  if (name.empty()) return;
  ShopEntry& here = shop_[name];
  here.owned = PacedTaps::Tappable(Shown(kShopSelect));
  if (Shown(kShopBuy)) here.price = NumberIn(TextOf(kShopPrice));

  if (!shopKnown_) {
    // Browse once round the showroom to learn every tank and its price.
    if (browseStart_.empty()) browseStart_ = name;
    if ((browseTaps_ > 0 && name == browseStart_) || browseTaps_ > 16) {
      shopKnown_ = true;
      Log::Info("campaign menu: the shop has {} tanks", shop_.size());
    } else {
      Enter("shop: browse");
      if (taps.Tap(kShopNext)) ++browseTaps_;
      return;
    }
  }

  // The garage shows the header's coin counter; an older layout had its own wallet.
  const int coins = NumberIn(TextOf(Shown(kShopCoins) ? kShopCoins : kHeaderCoins));
  const std::string buy = ToBuy(coins);
  if (!buy.empty()) {
    if (name != buy) {
      Enter("shop: to the tank to buy");
      taps.Tap(kShopNext);
    } else if (Shown(kShopBuy)) {
      Enter("shop: buy");
      if (taps.Tap(kShopBuy)) {
        ++here.buyTaps;
        Log::Info("campaign menu: buying {} for {} coins", name, here.price);
        lastBought_ = name;
        bought_.push_back(name);
      }
    }
    return;
  }

  if (goal.level.mode != CampaignMode::Tank) {
    Enter("shop: back");
    taps.Tap(kShopBack);
    return;
  }
  // Play with the tank bought last; before any purchase, the dearest one owned.
  std::string want = lastBought_;
  if (want.empty() || !shop_[want].owned) {
    int best = -1;
    for (const auto& [n, e] : shop_)
      if (e.owned && e.price > best) {
        best = e.price;
        want = n;
      }
  }
  if (!want.empty() && name != want) {
    Enter("shop: to the tank to play with");
    taps.Tap(kShopNext);
    return;
  }
  Enter("shop: select");
  if (taps.Tap(kShopSelect)) chosenTank_ = name;
}

}  // namespace sc::app
