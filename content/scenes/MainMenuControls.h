#pragma once
// The keys-and-pad page of the menu's settings, reached by the settings panel's
// "KEYS" button:
//   Canvas/SettingsPanel/KeysButton
//   Canvas/ControlsPanel/Card/<ActionId>/Key1, Key2, Pad   (each shows its binding
//                                                           in its "Text" child)
//   Canvas/ControlsPanel/Card/Message, ResetButton, BackButton
// and the tilt page, reached by "TILT SET-UP" on the other side of the schemes:
//   Canvas/SettingsPanel/TiltSetupButton
//   Canvas/TiltPanel/Card/CalibrateButton, InvertButton, DeadZoneSlider,
//                         DeadZoneValue, SensitivitySlider, SensitivityValue,
//                         Message, LiveSteer, BackButton
#include "content/scenes/MainMenuParts.h"

namespace sc {
class ControlsSettings;
class TiltSettingsPanel;

namespace content::menu {

struct ControlsPage {
  SceneObject* panel = nullptr;
  Button* open = nullptr;  // in the settings panel
  Button* back = nullptr;
  Button* reset = nullptr;
  ControlsSettings* settings = nullptr;
};

// Builds and wires the page; call after the settings panel is built.
ControlsPage BuildControlsPage(Scene& s, Parts& p);

struct TiltPage {
  SceneObject* panel = nullptr;
  Button* open = nullptr;  // in the settings panel
  Button* calibrate = nullptr;
  Button* invert = nullptr;
  Button* back = nullptr;
  TiltSettingsPanel* settings = nullptr;
};

// The same for the tilt page.
TiltPage BuildTiltPage(Scene& s, Parts& p);

// The assists page, reached by "ASSISTS" beside the sound section:
//   Canvas/SettingsPanel/AssistsButton
//   Canvas/AssistsPanel/Card/AutoAccelerateButton, ReducedShakeButton, BackButton
struct AssistsPage {
  SceneObject* panel = nullptr;
  Button* open = nullptr;
  Button* autoAccelerate = nullptr;
  Button* reducedShake = nullptr;
  Button* textScale = nullptr;
  Button* hudScale = nullptr;  // beside the text size: the HUD's elements themselves
  Button* colourSafe = nullptr;
  Button* reducedFlash = nullptr;
  Button* toggleFire = nullptr;
  Button* back = nullptr;
};

AssistsPage BuildAssistsPage(Scene& s, Parts& p);

}  // namespace content::menu
}  // namespace sc
