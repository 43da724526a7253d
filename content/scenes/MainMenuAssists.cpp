#include "content/scenes/MainMenuControls.h"
#include "content/scenes/UiBuilder.h"
#include "game/core/AssistSettings.h"
#include "game/ui/menu/UIManager.h"

namespace sc::content::menu {

using namespace ui;

AssistsPage BuildAssistsPage(Scene& s, Parts& p) {
  AssistsPage page;
  // Right of the sound section's rows, below their read-outs.
  page.open = MakeButton(s, p.settingsPanel, "AssistsButton", "ASSISTS", anchor::Center, {520, -370}, {240, 90},
                         palette::Steel, 34);

  page.panel = &FullPanel(s, p.canvas, "AssistsPanel", palette::Shade)->object();
  SceneObject* card = &Panel(s, page.panel, "Card", anchor::Center, {0, 0}, {1100, 660}, palette::Panel, 28)->object();
  Label(s, card, "Title", "ASSISTS", anchor::Top, {0, -60}, {1000, 80}, 56, palette::Sand);
  page.autoAccelerate = MakeButton(s, card, "AutoAccelerateButton", "AUTO-ACCELERATE", anchor::Center, {0, 120},
                                   {760, 100}, palette::Steel, 36);
  Label(s, card, "AutoAccelerateHint", "The vehicle drives on by itself; brake to slow or reverse", anchor::Center,
        {0, 45}, {1000, 44}, 28, palette::Khaki);
  page.reducedShake = MakeButton(s, card, "ReducedShakeButton", "REDUCED SHAKE", anchor::Center, {0, -70}, {760, 100},
                                 palette::Steel, 36);
  Label(s, card, "ReducedShakeHint", "Gun fire and hits barely shake the view", anchor::Center, {0, -145}, {1000, 44},
        28, palette::Khaki);
  page.back = MakeButton(s, card, "BackButton", "DONE", anchor::Bottom, {0, 70}, {300, 90}, palette::Good, 40);

  Text* autoText = page.autoAccelerate->object().GetComponentInChildren<Text>(true);
  Text* shakeText = page.reducedShake->object().GetComponentInChildren<Text>(true);
  auto show = [autoText, shakeText] {
    autoText->SetText(AssistSettings::autoAccelerate() ? "AUTO-ACCELERATE: ON" : "AUTO-ACCELERATE: OFF");
    shakeText->SetText(AssistSettings::reducedShake() ? "REDUCED SHAKE: ON" : "REDUCED SHAKE: OFF");
  };
  show();
  UIManager* ui = p.ui;
  SceneObject* panel = page.panel;
  page.autoAccelerate->onClick.Add([ui, show] {
    if (ui) ui->ButtonClicked();
    AssistSettings::SetAutoAccelerate(!AssistSettings::autoAccelerate());
    show();
  });
  page.reducedShake->onClick.Add([ui, show] {
    if (ui) ui->ButtonClicked();
    AssistSettings::SetReducedShake(!AssistSettings::reducedShake());
    show();
  });
  page.open->onClick.Add([ui, panel, show] {
    if (ui) ui->ButtonClicked();
    show();
    panel->SetActive(true);
  });
  page.back->onClick.Add([ui, panel] {
    if (ui) ui->BackButton();
    panel->SetActive(false);
  });
  page.panel->SetActive(false);
  return page;
}

}  // namespace sc::content::menu
