#pragma once
// The picture page of the menu's settings, reached by "QUALITY" left of the sound
// section:
//   Canvas/SettingsPanel/QualityButton
//   Canvas/QualityPanel/Card/QualityButton, FrameCapButton, BackButton
// Each button steps through its choices (low, medium, high; 30, 60, no cap) and
// stores the new one at once; the window picks it up on its next frame.
#include "content/scenes/MainMenuParts.h"

namespace sc::content::menu {

struct QualityPage {
  SceneObject* panel = nullptr;
  Button* open = nullptr;  // in the settings panel
  Button* quality = nullptr;
  Button* frameCap = nullptr;
  Button* back = nullptr;
};

// Builds and wires the page; call after the settings panel is built.
QualityPage BuildQualityPage(Scene& s, Parts& p);

}  // namespace sc::content::menu
