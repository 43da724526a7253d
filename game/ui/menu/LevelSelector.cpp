/*
 * Draws a level button from the progress saved under its mode's keys and records the player's
 * choice. Start first repairs the keys, then sets the image and the enabled state once; later
 * progress does not redraw it. SetLevelValue and SelectedLevel only write preferences.
 */
#include "game/ui/menu/LevelSelector.h"

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "kits/uifx/UIShine.h"

namespace sc {

void LevelSelector::Start() {
  if (levelNumberText) levelNumberText->SetText(fmt::format("{}", level));
  const int highest = Prefs::GetInt(keys_.highest, 1);
  const int current = Prefs::GetInt(keys_.current, 1);
  clearPrefCheck = current;
  // Progress repair: a current level of 0 or less becomes 1, and a current level
  // above the highest raises the highest to it.
  if (current <= 0) Prefs::SetInt(keys_.current, 1);
  if (current > highest) Prefs::SetInt(keys_.highest, current);

  button = GetComponent<Button>();
  if (overlayImageHolder) overlayImage = overlayImageHolder->GetComponent<Image>();
  // Read again because the repair may have raised it: a stored highest of 3 and current of 5 give
  // 5 here, so level 5 is drawn as current.
  maxProgress = Prefs::GetInt(keys_.highest, 1);

  if (level > maxProgress) {
    if (overlayImage) overlayImage->sprite = lockedImage;
    if (button) button->SetEnabled(false);
    if (shinyComponent)
      if (auto* shine = shinyComponent->GetComponent<UIShine>()) shine->SetEnabled(false);
  } else if (level == maxProgress) {
    if (overlayImage) overlayImage->sprite = activeImage;
  } else {
    if (overlayImage) overlayImage->sprite = clearedImage;
  }
}

void LevelSelector::SetLevelValue() {
  Prefs::SetInt(keys_.selected, level);
  Prefs::SetInt(keys_.modeFlag, 1);
}

void LevelSelector::SelectedLevel(int value) { Prefs::SetInt(keys_.selectedLevel, value); }

}  // namespace sc
