#pragma once
// A level button of one mode's level list. When the list is first shown it draws
// its level as locked, current or cleared from the saved progress, disables a
// locked button and repairs inconsistent progress keys; when the player picks it,
// it records the mode and the level for the gameplay scene. The three modes differ
// only in their keys (JeepLevelSelector, TankLevelSelector, AALevelSelector).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"
#include "game/core/PrefKeys.h"

namespace sc {

// The preference keys of one mode's level list.
struct LevelKeys {
  keys::Key highest;        // highest unlocked level ("HighestJeepLevelCleared")
  keys::Key current;        // last replayed level below the highest
  keys::Key selected;       // written with the level by SetLevelValue
  keys::Key modeFlag;       // set to 1 by SetLevelValue
  keys::Key selectedLevel;  // written by SelectedLevel(level)
};

class LevelSelector : public Behaviour {
 public:
  Ref<SceneObject> shinyComponent;  // carries the button's shine effect
  Ref<Text> levelNumberText;
  Ref<Button> button;  // taken from this object at the first frame
  Ref<SceneObject> overlayImageHolder;
  Ref<Image> overlayImage;  // taken from the holder at the first frame
  std::string activeImage;
  std::string clearedImage;
  std::string lockedImage;
  int level = 1;  // counted from 1, set per button in the scene
  int clearPrefCheck = 0;
  int maxProgress = 0;

  void Start() override;
  // Records this button's level and sets its mode's flag; the other modes' flags
  // are left alone (the menu clears all three when it starts).
  void SetLevelValue();
  void SelectedLevel(int level);

 protected:
  explicit LevelSelector(LevelKeys keys) : keys_(keys) {}

 private:
  LevelKeys keys_;
};

}  // namespace sc
