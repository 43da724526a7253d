/*
 * Builds the menu's assists page: an opening button in the settings panel and a full-screen panel
 * whose card holds two columns of setting buttons. A press changes one value in AssistSettings,
 * then one shared read-out rewrites the captions from those settings, so the page keeps no copy of
 * a value that could drift. The widgets come first because the read-out captures their text
 * pointers, and the click handlers come after because they capture the read-out. Opening and
 * closing go through WireSubPage, which the keys page uses too.
 */
#include <string>

#include "content/scenes/MainMenuControls.h"
#include "content/scenes/UiBuilder.h"
#include "game/core/AssistSettings.h"
#include "game/ui/menu/UIManager.h"

namespace sc::content::menu {

using namespace ui;

namespace {
// A row of the page: the toggle button and its hint under it, in one of two columns.
Button* Row(Scene& s, SceneObject* card, const std::string& name, const char* hint, float x, float y,
            Text** hintText = nullptr) {
  // The caption is set by the page's read-out at once; a button needs one to get its text.
  Button* b = MakeButton(s, card, name + "Button", "-", anchor::Center, {x, y}, {720, 90}, palette::Steel, 32);
  // The button reaches 45 below y and this hint runs from 50 to 120 below it. With rows 180 apart
  // the next button starts 135 below, so a taller hint soon runs into it.
  Text* t = Label(s, card, name + "Hint", hint, anchor::Center, {x, y - 85}, {740, 70}, 28, palette::Khaki);
  if (hintText) *hintText = t;
  return b;
}

// Half a row: one of two sizes side by side, with its own hint.
Button* HalfRow(Scene& s, SceneObject* card, const std::string& name, const char* hint, float x, float y) {
  Button* b = MakeButton(s, card, name + "Button", "-", anchor::Center, {x, y}, {350, 90}, palette::Steel, 32);
  Label(s, card, name + "Hint", hint, anchor::Center, {x, y - 85}, {360, 70}, 28, palette::Khaki);
  return b;
}

Text* Caption(Button* b) { return b->object().GetComponentInChildren<Text>(true); }
std::string OnOff(const char* what, bool on) { return std::string(what) + (on ? ": ON" : ": OFF"); }

// The fire row says what each mode does to both guns.
const char* FireCaption(AssistSettings::FireMode m) {
  switch (m) {
    case AssistSettings::FireMode::Toggle:
      return "FIRE: TAP TO TOGGLE";
    case AssistSettings::FireMode::Hold:
      return "FIRE: HOLD TO REPEAT";
    case AssistSettings::FireMode::Standard:
      break;
  }
  // Standard arrives here through its break, as would a value outside the enum, so the caller gets
  // a real string on every path.
  return "FIRE: STANDARD";
}
// Mirrors the cases of FireCaption: a new fire mode needs a text in both.
const char* FireHint(AssistSettings::FireMode m) {
  switch (m) {
    case AssistSettings::FireMode::Toggle:
      return "A tap starts firing, the next tap stops it (tank and AA gun)";
    case AssistSettings::FireMode::Hold:
      return "Hold fire: the tank fires again each time it reloads";
    case AssistSettings::FireMode::Standard:
      break;
  }
  return "Tank: one shell a tap. AA gun: fires while held";
}
}  // namespace

// Needs p.settingsPanel and p.canvas to exist already. p.ui may be null, in which case the buttons
// still work but make no click call.
AssistsPage BuildAssistsPage(Scene& s, Parts& p) {
  AssistsPage page;
  // Right of the sound section's rows, below their read-outs.
  page.open = MakeButton(s, p.settingsPanel, "AssistsButton", "ASSISTS", anchor::Center, {520, -370}, {240, 90},
                         palette::Steel, 34);

  page.panel = &FullPanel(s, p.canvas, "AssistsPanel", palette::Shade)->object();
  SceneObject* card = &Panel(s, page.panel, "Card", anchor::Center, {0, 0}, {1640, 840}, palette::Panel, 28)->object();
  Label(s, card, "Title", "ASSISTS", anchor::Top, {0, -60}, {1000, 80}, 56, palette::Sand);
  // Column centres: a 720 wide row at 400 spans 40 to 760, leaving 80 between the columns and 60
  // to the card's edge.
  constexpr float kLeft = -400, kRight = 400;
  page.autoAccelerate =
      Row(s, card, "AutoAccelerate", "The vehicle drives on by itself; brake to slow or reverse", kLeft, 220);
  page.reducedShake = Row(s, card, "ReducedShake", "Gun fire and hits barely shake the view", kLeft, 40);
  page.reducedFlash = Row(s, card, "ReducedFlash", "Dimmer muzzle flashes, explosions and hit marks", kLeft, -140);
  // The two halves share one row's place: centres 215 and 585 with 350 wide buttons span 40 to 390
  // and 410 to 760, the same outer edges as a full row.
  page.textScale = HalfRow(s, card, "TextScale", "Larger HUD and menu text", kRight - 185, 220);
  page.hudScale = HalfRow(s, card, "HudScale", "Larger HUD buttons, bars and map", kRight + 185, 220);
  page.colourSafe = Row(s, card, "ColourSafe", "Blue and orange bars and markers, bars notched", kRight, 40);
  // Row must fill this in before the read-out below is created, since that copies the pointer's
  // value at that moment.
  Text* fireHint = nullptr;
  page.toggleFire = Row(s, card, "ToggleFire", FireHint(AssistSettings::fireMode()), kRight, -140, &fireHint);
  page.back = MakeButton(s, card, "BackButton", "DONE", anchor::Bottom, {0, 70}, {300, 90}, palette::Good, 40);

  Text* autoText = Caption(page.autoAccelerate);
  Text* shakeText = Caption(page.reducedShake);
  Text* flashText = Caption(page.reducedFlash);
  Text* scaleText = Caption(page.textScale);
  Text* hudText = Caption(page.hudScale);
  Text* colourText = Caption(page.colourSafe);
  Text* fireText = Caption(page.toggleFire);
  // Captures by value because the click handlers keep copies of it after this function has
  // returned; references to these locals would dangle.
  auto show = [=] {
    autoText->SetText(OnOff("AUTO-ACCELERATE", AssistSettings::autoAccelerate()));
    shakeText->SetText(OnOff("REDUCED SHAKE", AssistSettings::reducedShake()));
    flashText->SetText(OnOff("REDUCED FLASHES", AssistSettings::reducedFlash()));
    scaleText->SetText("TEXT SIZE: " + std::to_string(AssistSettings::textScalePercent()) + "%");
    hudText->SetText("HUD SIZE: " + std::to_string(AssistSettings::hudScalePercent()) + "%");
    colourText->SetText(OnOff("COLOUR-SAFE", AssistSettings::colourSafe()));
    fireText->SetText(FireCaption(AssistSettings::fireMode()));
    fireHint->SetText(FireHint(AssistSettings::fireMode()));
  };
  show();
  UIManager* ui = p.ui;
  // The flip has to come before the read-out, or the caption would show the value from before the
  // press.
  auto toggle = [ui, show](Button* b, auto flip) {
    b->onClick.Add([ui, show, flip] {
      if (ui) ui->ButtonClicked();
      flip();
      show();
    });
  };
  toggle(page.autoAccelerate, [] { AssistSettings::SetAutoAccelerate(!AssistSettings::autoAccelerate()); });
  toggle(page.reducedShake, [] { AssistSettings::SetReducedShake(!AssistSettings::reducedShake()); });
  toggle(page.reducedFlash, [] { AssistSettings::SetReducedFlash(!AssistSettings::reducedFlash()); });
  toggle(page.textScale, [] {
    AssistSettings::SetTextScalePercent(AssistSettings::NextTextScale(AssistSettings::textScalePercent()));
  });
  // The HUD reads the scale every frame: the next level (or the paused one) uses it.
  toggle(page.hudScale,
         [] { AssistSettings::SetHudScalePercent(AssistSettings::NextHudScale(AssistSettings::hudScalePercent())); });
  toggle(page.colourSafe, [] { AssistSettings::SetColourSafe(!AssistSettings::colourSafe()); });
  toggle(page.toggleFire,
         [] { AssistSettings::SetFireMode(AssistSettings::NextFireMode(AssistSettings::fireMode())); });
  SceneObject* panel = page.panel;
  // Passing the read-out as the opening step refreshes the captions each time the page opens, in
  // case a setting changed elsewhere since it was built.
  WireSubPage(ui, page.open, page.back, panel, show);
  page.panel->SetActive(false);
  return page;
}

}  // namespace sc::content::menu
