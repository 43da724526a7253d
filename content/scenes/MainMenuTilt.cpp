/*
 * Builds the tilt steering page: an opening button on the settings panel and a shaded full-canvas
 * panel with one card. The card's TiltSettingsPanel is handed the sliders and texts made here, and
 * their events call back into it, so data runs from control to component and out again through the
 * texts. The settings panel and canvas in Parts must exist before the call. The returned TiltPage
 * gives the caller the buttons, the panel and the component.
 */
#include "content/scenes/MainMenuControls.h"
#include "content/scenes/UiBuilder.h"
#include "engine/input/TiltSteering.h"
#include "game/ui/menu/TiltSettingsPanel.h"
#include "game/ui/menu/UIManager.h"

namespace sc::content::menu {

using namespace ui;

TiltPage BuildTiltPage(Scene& s, Parts& p) {
  TiltPage page;
  // Left of the three scheme buttons (their row is 110 up), mirroring KEYS.
  page.open = MakeButton(s, p.settingsPanel, "TiltSetupButton", "TILT\nSET-UP", anchor::Center, {-575, 100}, {150, 200},
                         palette::Steel, 30);

  // Hangs on the canvas rather than on the settings panel, so it stretches over the whole canvas.
  page.panel = &FullPanel(s, p.canvas, "TiltPanel", palette::Shade)->object();
  SceneObject* card = &Panel(s, page.panel, "Card", anchor::Center, {0, 0}, {1300, 860}, palette::Panel, 28)->object();
  Label(s, card, "Title", "TILT STEERING", anchor::Top, {0, -60}, {1000, 80}, 56, palette::Sand);
  auto* tilt = card->AddComponent<TiltSettingsPanel>();
  page.settings = tilt;

  Label(s, card, "CalibrateHint", "Hold the device as you drive, then tap CALIBRATE", anchor::Center, {0, 240},
        {1200, 50}, 32, palette::Khaki);
  page.calibrate =
      MakeButton(s, card, "CalibrateButton", "CALIBRATE", anchor::Center, {-220, 150}, {380, 100}, palette::Orange, 40);
  page.invert =
      MakeButton(s, card, "InvertButton", "INVERT: OFF", anchor::Center, {220, 150}, {380, 100}, palette::Steel, 36);
  // MakeButton returns only the button, so the caption is fetched from its child; that child
  // exists because the label passed above is not empty.
  tilt->invertLabel = page.invert->object().GetComponentInChildren<Text>(true);
  tilt->message = Label(s, card, "Message", "", anchor::Center, {0, 70}, {1200, 46}, 30, palette::Orange);

  Label(s, card, "DeadZoneLabel", "DEAD ZONE", anchor::Center, {-430, -20}, {300, 60}, 34, palette::Text,
        TextAnchor::MiddleLeft);
  // With positions read as centres, the row runs label -580 to -280, slider -240 to 320, value 380
  // to 580, inside a card reaching 650 each way.
  tilt->deadZoneSlider =
      MakeSlider(s, card, "DeadZoneSlider", anchor::Center, {40, -20}, {560, 40}, 0, TiltSettings::kMaxDeadZone, 0);
  tilt->deadZoneValue = Label(s, card, "DeadZoneValue", "", anchor::Center, {480, -20}, {200, 60}, 36);
  Label(s, card, "SensitivityLabel", "SENSITIVITY", anchor::Center, {-430, -130}, {300, 60}, 34, palette::Text,
        TextAnchor::MiddleLeft);
  tilt->sensitivitySlider = MakeSlider(s, card, "SensitivitySlider", anchor::Center, {40, -130}, {560, 40},
                                       TiltSettings::kMinSensitivity, TiltSettings::kMaxSensitivity, 1);
  tilt->sensitivityValue = Label(s, card, "SensitivityValue", "", anchor::Center, {480, -130}, {200, 60}, 36);
  tilt->liveSteer = Label(s, card, "LiveSteer", "", anchor::Center, {0, -230}, {600, 56}, 38, palette::Sand);
  page.back = MakeButton(s, card, "BackButton", "DONE", anchor::Bottom, {0, 70}, {300, 90}, palette::Good, 40);

  UIManager* ui = p.ui;
  SceneObject* panel = page.panel;
  // The new value is dropped because the handlers take none; the slider pointers must therefore be
  // set on the component first.
  tilt->deadZoneSlider->onValueChanged.Add([tilt](float) { tilt->OnDeadZoneChanged(); });
  tilt->sensitivitySlider->onValueChanged.Add([tilt](float) { tilt->OnSensitivityChanged(); });
  page.calibrate->onClick.Add([ui, tilt] {
    // Without a UIManager only this call is skipped; the calibration still runs.
    if (ui) ui->ButtonClicked();
    tilt->OnCalibrateButton();
  });
  page.invert->onClick.Add([ui, tilt] {
    if (ui) ui->ButtonClicked();
    tilt->OnInvertButton();
  });
  WireSubPage(ui, page.open, page.back, panel);
  page.panel->SetActive(false);
  return page;
}

}  // namespace sc::content::menu
