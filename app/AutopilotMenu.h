#pragma once
// The pilot's way through the splash and the main menu (--campaign): it looks at
// the screen each frame and taps what a person taps to reach the level it is
// asked for: the consent, the daily reward when it is offered, play, the mode, the
// tank shop (to buy a tank as soon as the coins cover one, and to pick the tank to
// play with), the level button (scrolling the list to it) and play. Like the level
// pilot it only reads the scene and acts through a finger: taps through
// AutopilotHands and one swipe gesture for the level lists.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AutopilotHands.h"
#include "app/CampaignPlan.h"

namespace sc {
class SceneObject;
}

namespace sc::app {

// Taps on screen controls at a person's pace: a control is tapped once it has
// been on screen and on top for `delay` seconds, never within `delay` of the last
// tap of anything (the screen settles first) and never twice within `again`.
class PacedTaps {
 public:
  float delay = 0.4f;
  float again = 1.0f;

  // Call once a frame before any tap; forgets controls not looked at last frame.
  void BeginFrame();
  // Whether the control is on screen, interactable and on top at its centre.
  static bool Tappable(SceneObject* control);
  // Taps `path` when it is ready; true when it tapped. `after` overrides `delay`
  // for how long the control must have been shown.
  bool Tap(const std::string& path, float after = -1);
  // Seconds since the last tap of anything (large before the first).
  float sinceLastTap() const;
  AutopilotHands& hands() { return hands_; }

 private:
  float ShownFor(const std::string& path, bool shown);
  AutopilotHands hands_;
  std::map<std::string, float> since_, lastTap_;
  std::set<std::string> seen_;
  float lastAny_ = -1e9f;
};

// What the menu pilot is asked to do.
struct MenuGoal {
  CampaignLevel level;
  // A level the list shows as cleared is reported, not played again.
  bool skipCleared = true;
};

enum class MenuReport {
  Nothing,      // still on the way
  Started,      // play was tapped for the goal's level
  Cleared,      // the list shows the level cleared (with skipCleared)
  LevelLocked,  // the level's button is locked
  ModeLocked,   // the mode's card is locked
};

class AutopilotMenu {
 public:
  PacedTaps taps;

  // One frame in the splash or the menu: at most one tap.
  MenuReport Tick(const MenuGoal& goal);
  // The tank shown when SELECT was last tapped in the shop.
  const std::string& chosenTank() const { return chosenTank_; }
  const std::string& situation() const { return situation_; }
  // The tanks bought in the shop, in order.
  const std::vector<std::string>& bought() const { return bought_; }

 private:
  struct ShopEntry {
    bool owned = false;
    int price = 0;
    int buyTaps = 0;
  };
  void Enter(const char* situation);
  MenuReport Splash();
  bool DailyReward();
  bool Popups();
  MenuReport LevelPopup(const MenuGoal& goal);
  MenuReport LevelList(const MenuGoal& goal);
  MenuReport ModeSelect(const MenuGoal& goal);
  void Shop(const MenuGoal& goal);
  std::string ToBuy(int coins) const;
  bool WantShop(int coins) const;
  // Scrolls the list so that `button` sits inside its view; false when it
  // already does.
  bool BringIntoView(SceneObject* scroll, SceneObject* button);

  std::map<std::string, ShopEntry> shop_;
  std::string browseStart_;
  int browseTaps_ = 0;
  bool shopKnown_ = false;
  std::string lastBought_, chosenTank_;
  std::vector<std::string> bought_;
  bool dailyLooked_ = false;
  std::string situation_;
};

}  // namespace sc::app
