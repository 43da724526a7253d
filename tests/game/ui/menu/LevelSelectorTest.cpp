// The level lists: each button draws its level as locked, current or cleared from
// the saved progress, locked buttons stop reacting, inconsistent progress is
// repaired, and a chosen level records its mode and number.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/AALevelSelector.h"
#include "game/ui/menu/JeepLevelSelector.h"
#include "game/ui/menu/TankLevelSelector.h"
#include "kits/uifx/UIShine.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Builds lists of level buttons for the driving, tank and anti-aircraft selectors and checks what
// they make of the saved progress. A test writes progress keys first, then builds a list and steps
// the scene once, because the selectors read the keys and set their overlay sprite during that
// step. The sprites are then folded into a string with one letter per level, which is compared
// with the expected picture. The last test calls the selectors' methods directly and reads back
// the keys they write.
class LevelSelectorTest : public test::SceneFixture {
 protected:
  // Builds the buttons without stepping, so a caller can put several lists in one scene and start
  // them with a single Step. Element i holds level i + 1.
  template <class T>
  std::vector<T*> BuildList(int count) {
    std::vector<T*> out;
    BuildScope scope(scene());
    SceneObject* list = Make("List");
    for (int level = 1; level <= count; ++level) {
      SceneObject* b = Make("Level" + std::to_string(level), list);
      b->AddComponent<RectTransform>();
      b->AddComponent<Image>();
      b->AddComponent<Button>();
      b->AddComponent<UIShine>();
      auto* sel = b->AddComponent<T>();
      sel->level = level;
      sel->shinyComponent = b;
      SceneObject* overlay = Make("Overlay", b);
      overlay->AddComponent<Image>();
      sel->overlayImageHolder = overlay;
      sel->levelNumberText = Make("Number", b)->AddComponent<Text>();
      sel->activeImage = "active";
      sel->clearedImage = "cleared";
      sel->lockedImage = "locked";
      out.push_back(sel);
    }
    return out;
  }
  // Gives one letter per button in level order: L locked, A current, C cleared. Any other sprite
  // name becomes '?', so a selector that never set its overlay shows up in the comparison.
  // overlayImage is read without a null check, so the list must have been stepped first.
  static std::string States(const std::vector<LevelSelector*>& list) {
    std::string s;
    for (auto* sel : list) {
      const std::string& sprite = sel->overlayImage->sprite;
      s += sprite == "locked" ? 'L' : (sprite == "active" ? 'A' : (sprite == "cleared" ? 'C' : '?'));
    }
    return s;
  }
  template <class T>
  std::vector<LevelSelector*> Shown(int count) {
    auto list = BuildList<T>(count);
    Step();
    // The range constructor converts the concrete selector pointers to base pointers, which lets
    // one checking loop serve all three modes.
    return {list.begin(), list.end()};
  }
};

// The stored number is the level now open, not the last one finished: tank highest 4 gives levels
// 1 to 3 cleared, 4 current and 5 to 10 locked. A highest of 11 lies past the ten levels, so every
// button is cleared.
TEST_F(LevelSelectorTest, StatesFromTheSavedProgress) {
  struct Case {
    const char* what;
    std::vector<std::pair<keys::Key, int>> stored;
    int mode;  // 0 driving, 1 tank, 2 anti-aircraft
    const char* states;
  } cases[] = {
      {"fresh install, driving", {}, 0, "ALLLLLLLLL"},
      {"fresh install, anti-aircraft", {}, 2, "ALLLL"},
      {"tank highest 4", {{keys::HighestTankLevelCleared, 4}}, 1, "CCCALLLLLL"},
      {"every driving level cleared", {{keys::HighestJeepLevelCleared, 11}}, 0, "CCCCCCCCCC"},
      {"current 6 over highest 3",
       {{keys::CurrentJeepLevelCleared, 6}, {keys::HighestJeepLevelCleared, 3}},
       0,
       "CCCCCALLLL"},
      {"highest 0 is raised to the current default 1", {{keys::HighestAALevelCleared, 0}}, 2, "ALLLL"},
      {"current 0 is repaired, highest kept",
       {{keys::CurrentAALevelCleared, 0}, {keys::HighestAALevelCleared, 3}},
       2,
       "CCALL"},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty engine and preference store; otherwise keys from an earlier
    // case would decide the states of the next. The keys must be written before the list is shown.
    Engine::Reset();
    Prefs::OpenInMemory();
    for (auto& [k, v] : c.stored) Prefs::SetInt(k, v);
    std::vector<LevelSelector*> list = c.mode == 0   ? Shown<JeepLevelSelector>(10)
                                       : c.mode == 1 ? Shown<TankLevelSelector>(10)
                                                     : Shown<AALevelSelector>(5);
    EXPECT_EQ(States(list), c.states) << c.what;
    for (auto* sel : list) {
      // The sprite tells which buttons are locked, and the button and its shine must both be
      // enabled exactly when it is not the locked one.
      const bool locked = sel->overlayImage->sprite == "locked";
      EXPECT_EQ(sel->button->enabled(), !locked) << c.what << " level " << sel->level;
      EXPECT_EQ(sel->object().GetComponent<UIShine>()->enabled(), !locked) << c.what << " level " << sel->level;
      EXPECT_EQ(sel->levelNumberText->text, std::to_string(sel->level));
    }
  }
}

// Showing the list is enough to write the repair back. The two halves cover the two directions:
// highest 3 below current 6 is raised to 6, and a current of 0 becomes 1 without creating a
// highest key.
TEST_F(LevelSelectorTest, ProgressRepair) {
  Prefs::SetInt(keys::CurrentJeepLevelCleared, 6);
  Prefs::SetInt(keys::HighestJeepLevelCleared, 3);
  Shown<JeepLevelSelector>(10);
  EXPECT_EQ(Prefs::GetInt(keys::HighestJeepLevelCleared, 0), 6) << "raised to the current level";
  EXPECT_EQ(Prefs::GetInt(keys::CurrentJeepLevelCleared, 0), 6);

  Engine::Reset();
  Prefs::OpenInMemory();
  Prefs::SetInt(keys::CurrentAALevelCleared, 0);
  Shown<AALevelSelector>(5);
  EXPECT_EQ(Prefs::GetInt(keys::CurrentAALevelCleared, -1), 1) << "0 is stored back as 1";
  EXPECT_FALSE(Prefs::HasKey(keys::HighestAALevelCleared)) << "the highest key is not touched";
}

TEST_F(LevelSelectorTest, ChoosingALevelRecordsItsModeOnly) {
  // Highest 10 opens the tank list up to its last button, so tank[6], level 7, is open. No driving
  // progress is stored, so jeep[2] is locked, yet its direct SetLevelValue call still records
  // level 3: that method does not depend on the lock.
  Prefs::SetInt(keys::HighestTankLevelCleared, 10);
  auto jeep = BuildList<JeepLevelSelector>(3);
  auto tank = BuildList<TankLevelSelector>(10);
  auto aa = BuildList<AALevelSelector>(5);
  Step();
  jeep[2]->SetLevelValue();
  EXPECT_EQ(Prefs::GetInt(keys::selectedJeepLevel, 0), 3);
  EXPECT_EQ(Prefs::GetInt(keys::IsJeepLevel, 0), 1);
  EXPECT_EQ(Prefs::GetInt(keys::IsTankLevel, 0), 0);
  tank[6]->SetLevelValue();
  EXPECT_EQ(Prefs::GetInt(keys::selectedTankLevel, 0), 7);
  EXPECT_EQ(Prefs::GetInt(keys::IsTankLevel, 0), 1);
  EXPECT_EQ(Prefs::GetInt(keys::IsJeepLevel, 0), 1) << "the other mode's flag stays";
  EXPECT_EQ(Prefs::GetInt(keys::IsAALevel, 0), 0);
  aa[0]->SetLevelValue();
  EXPECT_EQ(Prefs::GetInt(keys::selectedAALevel, 0), 1);
  EXPECT_EQ(Prefs::GetInt(keys::IsAALevel, 0), 1);

  // SelectedLevel stores its argument, not the button's own level: these are all level 1 buttons,
  // but 8, 9 and 4 are what must be stored.
  jeep[0]->SelectedLevel(8);
  tank[0]->SelectedLevel(9);
  aa[0]->SelectedLevel(4);
  EXPECT_EQ(Prefs::GetInt(keys::selectedCPLevel, 0), 8);
  EXPECT_EQ(Prefs::GetInt(keys::selectedTankLevel, 0), 9);
  EXPECT_EQ(Prefs::GetInt(keys::selectedAALevel, 0), 4);
  EXPECT_EQ(Prefs::GetInt(keys::selectedJeepLevel, 0), 3) << "the driving SelectedLevel has its own key";
  static_cast<JeepLevelSelector*>(jeep[0])->ModeSelect(2);
  EXPECT_EQ(Prefs::GetInt(keys::ModeSelect, 0), 2);
  // Both modes write the same ModeSelect key, so the later 3 replaces the 2.
  static_cast<AALevelSelector*>(aa[0])->ModeSelect(3);
  EXPECT_EQ(Prefs::GetInt(keys::ModeSelect, 0), 3);
}

}  // namespace
}  // namespace sc
