/*
 * Builds the picture page of the settings: a button that opens it, a hidden full-screen panel, and
 * two buttons that step the quality level and the frame cap. Each tap reads the current value from
 * QualitySettings, stores the next one and rewrites both labels from what is stored, so the page
 * keeps no copy of its own. Settings panel, canvas and menu controller must exist before it is
 * built.
 */
#include "content/scenes/MainMenuQuality.h"

#include <string>

#include "content/scenes/UiBuilder.h"
#include "game/core/QualitySettings.h"
#include "game/ui/menu/UIManager.h"

namespace sc::content::menu {

using namespace ui;

namespace {
// Taps go round in a circle: Low, Medium, High, then Low again. High leaves the switch and reaches
// the final return, as would a value outside the enum.
Quality NextQuality(Quality q) {
  switch (q) {
    case Quality::Low:
      return Quality::Medium;
    case Quality::Medium:
      return Quality::High;
    case Quality::High:
      break;
  }
  return Quality::Low;
}

// The same circle for the cap: 30, 60, unlimited, then back to 30.
FrameCap NextCap(FrameCap c) {
  switch (c) {
    case FrameCap::Fps30:
      return FrameCap::Fps60;
    case FrameCap::Fps60:
      return FrameCap::Unlimited;
    case FrameCap::Unlimited:
      break;
  }
  return FrameCap::Fps30;
}
}  // namespace

QualityPage BuildQualityPage(Scene& s, Parts& p) {
  QualityPage page;
  // Left of the sound section's rows, opposite the assists.
  page.open = MakeButton(s, p.settingsPanel, "QualityButton", "QUALITY", anchor::Center, {-520, -370}, {240, 90},
                         palette::Steel, 34);

  // A child of the canvas and not of the settings panel, so the page is shown and hidden
  // separately from it.
  page.panel = &FullPanel(s, p.canvas, "QualityPanel", palette::Shade)->object();
  SceneObject* card = &Panel(s, page.panel, "Card", anchor::Center, {0, 0}, {1100, 660}, palette::Panel, 28)->object();
  Label(s, card, "Title", "PICTURE", anchor::Top, {0, -60}, {1000, 80}, 56, palette::Sand);
  page.quality =
      MakeButton(s, card, "QualityButton", "QUALITY", anchor::Center, {0, 120}, {760, 100}, palette::Steel, 36);
  Label(s, card, "QualityHint", "Lower draws fewer pixels, particles and distance", anchor::Center, {0, 45}, {1000, 44},
        28, palette::Khaki);
  page.frameCap =
      MakeButton(s, card, "FrameCapButton", "FRAME CAP", anchor::Center, {0, -70}, {760, 100}, palette::Steel, 36);
  Label(s, card, "FrameCapHint", "Frames a second at most; fewer saves battery", anchor::Center, {0, -145}, {1000, 44},
        28, palette::Khaki);
  page.back = MakeButton(s, card, "BackButton", "DONE", anchor::Bottom, {0, 70}, {300, 90}, palette::Good, 40);

  Text* qualityText = page.quality->object().GetComponentInChildren<Text>(true);
  Text* capText = page.frameCap->object().GetComponentInChildren<Text>(true);
  // Captures the two labels by value because the click handlers keep copies of this lambda long
  // after the function has returned.
  auto show = [qualityText, capText] {
    qualityText->SetText(std::string("QUALITY: ") + QualitySettings::Name(QualitySettings::quality()));
    capText->SetText(std::string("FRAME CAP: ") + QualitySettings::Name(QualitySettings::frameCap()));
  };
  show();
  // Copied out of `p` for the same reason: the caller's Parts is gone by the time a button is
  // tapped.
  UIManager* ui = p.ui;
  SceneObject* panel = page.panel;
  page.quality->onClick.Add([ui, show] {
    if (ui) ui->ButtonClicked();
    // Store first, then show: the label is read back from the settings, so the other order would
    // display the old level.
    QualitySettings::SetQuality(NextQuality(QualitySettings::quality()));
    show();
  });
  page.frameCap->onClick.Add([ui, show] {
    if (ui) ui->ButtonClicked();
    QualitySettings::SetFrameCap(NextCap(QualitySettings::frameCap()));
    show();
  });
  // the window may have chosen the level since the menu was built
  WireSubPage(ui, page.open, page.back, panel, show);
  page.panel->SetActive(false);
  return page;
}

}  // namespace sc::content::menu
