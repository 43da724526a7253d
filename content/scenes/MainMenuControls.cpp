/*
 * Builds the keys-and-pad page: a card with a row for each action in Bindings, and three slot
 * buttons per row. The builder only lays out and wires; it hands the captions and message text to
 * the ControlsSettings component on the card, and slot and reset presses are passed on to it.
 * WireSubPage at the end is the open and close wiring shared with other settings pages.
 */
#include "content/scenes/MainMenuControls.h"

#include "content/scenes/UiBuilder.h"
#include "engine/input/Bindings.h"
#include "game/ui/menu/ControlsSettings.h"
#include "game/ui/menu/UIManager.h"

namespace sc::content::menu {

using namespace ui;

namespace {

// Two columns of seven hold 14 actions. Action 14 would get column 2, which is placed like column
// 1, and so land on top of action 7.
constexpr int kPerColumn = 7;
constexpr float kRowStep = 88;

// The caption child MakeButton gives a button.
Text* Caption(Button* b) { return b->object().GetComponentInChildren<Text>(true); }

}  // namespace

ControlsPage BuildControlsPage(Scene& s, Parts& p) {
  ControlsPage page;
  // Beside the three scheme buttons of the settings panel (their row is 110 up).
  page.open =
      MakeButton(s, p.settingsPanel, "KeysButton", "KEYS", anchor::Center, {575, 100}, {150, 200}, palette::Steel, 34);

  page.panel = &FullPanel(s, p.canvas, "ControlsPanel", palette::Shade)->object();
  SceneObject* card = &Panel(s, page.panel, "Card", anchor::Center, {0, 0}, {1640, 1000}, palette::Panel, 28)->object();
  Label(s, card, "Title", "KEYS AND PAD", anchor::Top, {0, -60}, {1000, 80}, 56, palette::Sand);
  page.settings = card->AddComponent<ControlsSettings>();

  // Column heads over each column's slot buttons.
  for (int col = 0; col < 2; ++col) {
    const float cx = col == 0 ? -400.0f : 400.0f;
    const char* heads[3] = {"KEY", "ALT KEY", "PAD"};
    // These offsets must match the slot buttons' below: heads hang from the card at cx plus the
    // offset, buttons from a row centred on cx.
    const float xs[3] = {-20, 140, 310};
    for (int h = 0; h < 3; ++h)
      Label(s, card, "Head" + std::to_string(col) + heads[h], heads[h], anchor::Center, {cx + xs[h], 330}, {170, 40},
            24, palette::Khaki);
  }
  for (int a = 0; a < Bindings::actionCount(); ++a) {
    // Action 9, for example, gets column 1 and row 2, so it sits at x 400 and y 260 - 2 * 88 = 84.
    const int col = a / kPerColumn, r = a % kPerColumn;
    const float cx = col == 0 ? -400.0f : 400.0f;
    const float y = 260 - r * kRowStep;
    SceneObject* row = Node(s, card, Bindings::ActionId(a), anchor::Center, {cx, y}, {780, 80});
    Label(s, row, "Label", Bindings::ActionLabel(a), anchor::Left, {140, 0}, {280, 70}, 28, palette::Text,
          TextAnchor::MiddleLeft);
    ControlsSettings::Row entry;
    entry.action = a;
    const char* names[3] = {"Key1", "Key2", "Pad"};
    const float xs[3] = {-20, 140, 310};
    const float ws[3] = {150, 150, 170};
    for (int slot = 0; slot < 3; ++slot) {
      Button* b = MakeButton(s, row, names[slot], "-", anchor::Center, {xs[slot], 0}, {ws[slot], 68},
                             slot == ControlsSettings::kPadSlot ? palette::Olive : palette::Steel, 26);
      entry.slots[slot] = Caption(b);
      ControlsSettings* settings = page.settings;
      // Rows are pushed in action order, so the action number is also the index into
      // settings->rows.
      const int rowIndex = a;
      b->onClick.Add([settings, rowIndex, slot] { settings->OnSlotButton(rowIndex, slot); });
    }
    page.settings->rows.push_back(entry);
  }
  page.settings->message = Label(s, card, "Message", "", anchor::Bottom, {0, 150}, {1400, 50}, 32, palette::Orange);
  page.reset = MakeButton(s, card, "ResetButton", "RESET", anchor::Bottom, {-200, 70}, {300, 90}, palette::Bad, 40);
  page.back = MakeButton(s, card, "BackButton", "DONE", anchor::Bottom, {200, 70}, {300, 90}, palette::Good, 40);

  UIManager* ui = p.ui;
  SceneObject* panel = page.panel;
  ControlsSettings* settings = page.settings;
  WireSubPage(ui, page.open, page.back, panel);
  page.reset->onClick.Add([ui, settings] {
    if (ui) ui->ButtonClicked();
    settings->OnResetButton();
  });
  page.panel->SetActive(false);
  return page;
}

void WireSubPage(UIManager* ui, Button* open, Button* back, SceneObject* panel, std::function<void()> onOpen) {
  // The callback is optional, and calling an empty std::function throws, hence the check. It runs
  // before the panel is shown, so the page appears already up to date.
  open->onClick.Add([ui, panel, onOpen = std::move(onOpen)] {
    if (ui) ui->ButtonClicked();
    if (onOpen) onOpen();
    panel->SetActive(true);
  });
  back->onClick.Add([ui, panel] {
    if (ui) ui->BackButton();
    panel->SetActive(false);
  });
}

}  // namespace sc::content::menu
