// The menu's 2D panels: background and header, the main menu, mode select, the
// three level lists with the level pop-up, settings, and the exit and buy pop-ups.
#include <fmt/format.h>

#include "content/scenes/MainMenuParts.h"
#include "content/scenes/UiBuilder.h"
#include "engine/audio/Audio.h"
#include "game/components/AlphaAdjustment.h"
#include "game/components/ButtonLongPressListener.h"
#include "game/ui/menu/AALevelSelector.h"
#include "game/ui/menu/JeepLevelSelector.h"
#include "game/ui/menu/LockedLevelHint.h"
#include "game/ui/menu/SliderController.h"
#include "game/ui/menu/TankLevelSelector.h"
#include "kits/uifx/UIShine.h"

namespace sc::content::menu {

using namespace ui;

namespace {

// A panel that fills the canvas: a full-screen shade (blocking what is behind
// it) or an empty holder.
SceneObject* Screen(Scene& s, SceneObject* parent, const std::string& name, bool shade) {
  // Both ways hand back a plain object, so callers add children to either alike. The object comes
  // back as its builder left it: a caller that wants the panel hidden at the start switches it off
  // itself.
  if (shade) return &ModalDim(s, parent, name)->object();
  return Fill(s, parent, name);
}

Text* Heading(Scene& s, SceneObject* parent, const std::string& text) {
  return Label(s, parent, "Heading", text, anchor::Top, {0, -315}, {1400, 80}, 56, palette::Orange);
}

// A big square mode card: icon above its label.
Button* ModeCard(Scene& s, SceneObject* parent, const std::string& name, const std::string& label,
                 const std::string& icon, float x) {
  // The button's own label stays empty because the text is added separately under the icon. Cards
  // are 440 wide and placed at x -500, 0 and 500, which leaves 60 between neighbours.
  Button* b = MakeButton(s, parent, name, "", anchor::Center, {x, -80}, {440, 440}, palette::Olive);
  Image* pic = Panel(s, &b->object(), "Icon", anchor::Center, {0, 45}, {240, 240}, palette::Sand, 0, icon);
  // The picture takes no pointer hits, so a tap on it is left to the button underneath.
  pic->raycastTarget = false;
  Label(s, &b->object(), "Label", label, anchor::Bottom, {0, 70}, {420, 80}, 46);
  return b;
}

// The lock over a mode card that is not open yet, with what opens it.
SceneObject* Lock(Scene& s, Button* card, const std::string& hint) {
  // The shade covers the card exactly (440 by 440) and is its child, so it moves and hides with
  // it. It does not stop taps; the card's own `interactable` does that. The shade is returned so
  // that the menu controller can show or hide icon and hint together.
  Image* shade = Panel(s, &card->object(), "Lock", anchor::Center, {0, 0}, {440, 440}, palette::Shade, 16);
  shade->raycastTarget = false;
  Image* icon = Panel(s, &shade->object(), "Icon", anchor::Center, {0, 40}, {150, 150}, palette::Sand, 0, "lock");
  icon->raycastTarget = false;
  Label(s, &shade->object(), "Hint", hint, anchor::Bottom, {0, 150}, {400, 90}, 30, palette::Khaki);
  return &shade->object();
}

// Selector must have the fields filled in below and convert to LevelSelector*, since the list
// keeps it through that type. Everything is built hidden; the taps are bound later by
// WireLevelList.
template <class Selector>
LevelList LevelListPanel(Scene& s, SceneObject* canvas, const std::string& name, const std::string& title, int levels) {
  LevelList out;
  out.panel = Screen(s, canvas, name, false);
  Heading(s, out.panel, title);
  out.back =
      MakeButton(s, out.panel, "BackButton", "BACK", anchor::BottomLeft, {180, 90}, {260, 100}, palette::Steel, 40);

  // A scrolling row of level buttons; the bar under it shows the position.
  const float view = 1600, cell = 300, buttonSize = 250;
  // The strip is a fixed 1600 wide window; clipping cuts off the buttons that the longer content
  // row carries past its edges.
  SceneObject* scroll = Node(s, out.panel, "Scroll", anchor::Center, {0, -70}, {view, 340});
  scroll->GetComponent<RectTransform>()->clipChildren = true;
  // The faint backing also gives the strip a surface of its own in the gaps between the buttons.
  Image* hit = scroll->AddComponent<Image>();
  hit->color = palette::Shade.WithAlpha(0.25f);
  hit->cornerRadius = 24;
  auto* rect = scroll->AddComponent<ScrollRect>();
  rect->horizontal = true;
  // Width is one 300 cell per level plus 50, so that the left and right margins match: 10 levels
  // give 3050, 5 give 1550.
  SceneObject* content = Node(s, scroll, "Content", anchor::TopLeft, {0, 0}, {levels * cell + 50, 340});
  // With the pivot at the top left, position {0, 0} puts the row's left edge on the window's left
  // edge, so the list begins at level 1.
  content->GetComponent<RectTransform>()->pivot = {0, 1};
  rect->content = content->GetComponent<RectTransform>();
  Image* barBack = Panel(s, out.panel, "ScrollBar", anchor::Center, {0, -275}, {view, 18}, palette::SteelDark, 9);
  out.bar = barBack->object().AddComponent<Scrollbar>();
  // The handle shows the visible share of the row: 1600 / 3050 is about 0.52 for 10 levels. For 5
  // levels 1600 / 1550 would pass 1, so it is capped at a full bar.
  out.bar->size = std::min(1.0f, view / (levels * cell + 50));
  rect->horizontalScrollbar = out.bar;

  // Why a locked level does not open, said when one is tapped.
  Text* lockedLine = Label(s, out.panel, "LockedHint", "", anchor::Center, {0, -340}, {1200, 70}, 44, palette::Orange);
  // One line serves the whole list: each button's LockedLevelHint below is given this same text.
  lockedLine->object().SetActive(false);

  // Levels count from 1 but the vectors from 0, so level 1 sits at index 0. WireLevelList relies
  // on this when it titles the pop-up with i + 1.
  for (int level = 1; level <= levels; ++level) {
    const std::string id = fmt::format("Level{}", level);
    // Positions are button centres: level 1 lies at 50 + 125 = 175 and spans 50 to 300, level 2
    // starts at 350, and level 10 ends at 3000, 50 short of the row's end. The y of -170 is half
    // the row's height.
    Button* b = MakeButton(s, content, id, "", anchor::TopLeft, {50 + (level - 1) * cell + buttonSize / 2, -170},
                           {buttonSize, buttonSize}, palette::Olive);
    Text* number = Label(s, &b->object(), "Number", "", anchor::Center, {0, -10}, {200, 150}, 110);
    Image* overlay =
        Panel(s, &b->object(), "Overlay", anchor::TopRight, {-45, -45}, {70, 70}, palette::Sand, 0, "lock");
    overlay->raycastTarget = false;
    // The interval below runs from 2.7 at level 1 to 4.5 at level 10.
    auto* shine = b->object().AddComponent<UIShine>();
    shine->interval = 2.5f + 0.2f * level;  // the buttons do not all flash together
    // The selector gets the empty number label, the corner image and three sprite names for it.
    // The image is built with the lock sprite, so a button reads as locked until its selector says
    // otherwise.
    auto* sel = b->object().AddComponent<Selector>();
    sel->level = level;
    sel->shinyComponent = &b->object();
    sel->levelNumberText = number;
    sel->overlayImageHolder = &overlay->object();
    sel->activeImage = "star";
    sel->clearedImage = "check";
    sel->lockedImage = "lock";
    auto* hint = b->object().AddComponent<LockedLevelHint>();
    hint->selector = sel;
    hint->message = lockedLine;
    // Button and selector are added in the same pass because WireLevelList pairs them by index;
    // adding one without the other would make a tap choose the wrong level.
    out.buttons.push_back(b);
    out.selectors.push_back(sel);
  }
  out.panel->SetActive(false);
  return out;
}

// A scheme button: an icon, a label and the badge that shows the chosen scheme.
Button* SchemeButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& label,
                     const std::string& icon, float x, Image** badge) {
  // Buttons are 300 wide and stand 340 apart, leaving 40 between them. `badge` must point to a
  // real slot: the ring image is written there for the menu controller, which also receives the
  // sprite for the chosen scheme.
  Button* b = MakeButton(s, parent, name, "", anchor::Center, {x, -10}, {300, 200}, palette::Olive);
  Image* pic = Panel(s, &b->object(), "Icon", anchor::Center, {0, 25}, {110, 110}, palette::Sand, 0, icon);
  pic->raycastTarget = false;
  Label(s, &b->object(), "Label", label, anchor::Bottom, {0, 30}, {280, 50}, 34);
  *badge = Panel(s, &b->object(), "Badge", anchor::TopRight, {-28, -28}, {46, 46}, palette::Orange, 0, kSchemeDefault);
  (*badge)->raycastTarget = false;
  return b;
}

// One volume row: icon, minus, slider, plus, read-out. Minus and plus step on a
// tap and take the big step once held (the listener sits after the button).
Slider* VolumeRow(Scene& s, SceneObject* parent, const std::string& prefix, const std::string& icon, float y,
                  Button** minus, Button** plus, Text** value) {
  // The prefix goes into every object name, giving paths such as Sound/MusicMinus that scripts
  // depend on. The slider is returned and the other controls come back through the pointers, all
  // of which must be valid.
  Image* pic = Panel(s, parent, prefix + "Icon", anchor::Center, {-520, y}, {80, 80}, palette::Sand, 0, icon);
  pic->raycastTarget = false;
  *minus = IconButton(s, parent, prefix + "Minus", "minus", anchor::Center, {-400, y}, {90, 90}, palette::Steel);
  // The slider spans x -300 to 260, which leaves 55 to the minus button on its left and to the
  // plus button on its right.
  Slider* slider = MakeSlider(s, parent, prefix + "Slider", anchor::Center, {-20, y}, {560, 40}, 0, 1, 1);
  *plus = IconButton(s, parent, prefix + "Plus", "plus", anchor::Center, {360, y}, {90, 90}, palette::Steel);
  *value = Label(s, parent, prefix + "Value", "", anchor::Center, {510, y}, {180, 70}, 44);
  (*minus)->object().AddComponent<ButtonLongPressListener>();
  (*plus)->object().AddComponent<ButtonLongPressListener>();
  return slider;
}

// A centred pop-up card on a shade, with a heading and a message.
SceneObject* Popup(Scene& s, SceneObject* canvas, const std::string& name, const std::string& title,
                   const std::string& message, Vec2 size, SceneObject** card) {
  // The shade is returned, not the card, so hiding the result hides the whole pop-up. The card is
  // centred on the shade, so an offset from the centre means the same spot on either one.
  SceneObject* shade = Screen(s, canvas, name, true);
  *card = &Panel(s, shade, "Card", anchor::Center, {0, 0}, size, palette::Panel, 28)->object();
  // Text widths follow the card: one 900 wide gets an 820 title and a 780 message. BuildLevelLists
  // looks the title up by the name "Title", so the two must change together.
  Label(s, *card, "Title", title, anchor::Top, {0, -80}, {size.x - 80, 90}, 60, palette::Sand);
  Label(s, *card, "Message", message, anchor::Center, {0, 30}, {size.x - 120, 150}, 36);
  shade->SetActive(false);
  return shade;
}

}  // namespace

// Needs `p.canvas` set. BuildMainMenu runs this before the panel builders, so the background comes
// ahead of the panels on the canvas.
void BuildBackgroundAndHeader(Scene& s, Parts& p) {
  Image* bg = FullPanel(s, p.canvas, "Background", palette::Olive);
  bg->sprite = "camo";
  bg->raycastTarget = false;
  // A child of the background, so it goes away with it when the tank showroom hides
  // `p.background`.
  Image* vignette = FullPanel(s, &bg->object(), "Shade", palette::OliveDark.WithAlpha(0.45f));
  vignette->raycastTarget = false;
  p.background = &bg->object();
  // The game's name heads every flat screen of the menu; the panels' own headings
  // sit under it.
  Label(s, p.canvas, "Title", "STEEL CONVOY", anchor::Top, {0, -195}, {1600, 130}, 110, palette::Sand);

  // The width of 0 is not a mistake in size: once the anchors below span the parent from 0 to 1,
  // it means no difference from the parent's width.
  Image* header = Panel(s, p.canvas, "TopHeader", anchor::Top, {0, -60}, {0, 120}, palette::Panel, 0);
  // Across the whole width at any shape, so the coins at its right end stay on a
  // 4:3 screen as on a 21:9 one.
  header->rect()->anchorMin = {0, 1};
  header->rect()->anchorMax = {1, 1};
  p.topHeader = &header->object();
  // The coin box covers 40 to 420 from the right edge and the quit button 445 to 615, so widening
  // either one uses up the 25 between them.
  Image* coins = Panel(s, p.topHeader, "Coins", anchor::Right, {-230, 0}, {380, 86}, palette::SteelDark, 43);
  Image* coinIcon = Panel(s, &coins->object(), "Icon", anchor::Left, {50, 0}, {66, 66}, palette::Orange, 0, "coin");
  coinIcon->raycastTarget = false;
  // Right-aligned, so a growing total extends to the left and its last digit stays put. The "0"
  // stands until the menu controller, which is given this label, writes the total.
  p.headerCoins = Label(s, &coins->object(), "Value", "0", anchor::Right, {-130, 0}, {230, 70}, 48, palette::Sand,
                        TextAnchor::MiddleRight);
  // The top-left corner stays free for the banner.
  // Labelled: a bare red cross beside the coins read as "close this screen".
  p.headerExitButton =
      MakeButton(s, p.topHeader, "ExitButton", "QUIT", anchor::Right, {-530, 0}, {170, 80}, palette::Bad, 36);
}

void BuildMainMenuPanel(Scene& s, Parts& p) {
  // Left active, unlike the mode, level, settings and pop-up panels, which are switched off once
  // built.
  p.mainMenuPanel = Screen(s, p.canvas, "MainMenuPanel", false);
  SceneObject* m = p.mainMenuPanel;
  Label(s, m, "Subtitle", "Army vehicles. Real deliveries. Hold the line.", anchor::Top, {0, -300}, {1600, 60}, 40,
        palette::Khaki);
  p.playButton = MakeButton(s, m, "PlayButton", "PLAY", anchor::Center, {0, -40}, {560, 160}, palette::Orange, 84);
  Text* tap = Label(s, m, "TapHint", "TAP PLAY TO ROLL OUT", anchor::Center, {0, -170}, {900, 60}, 38, palette::Sand);
  // The fade works on the label itself: `targetImage` takes a text as well as a picture.
  auto* pulse = tap->object().AddComponent<AlphaAdjustment>();
  pulse->targetImage = tap;

  p.settingsButton =
      MakeButton(s, m, "SettingsButton", "SETTINGS", anchor::Bottom, {-330, 150}, {300, 110}, palette::Steel, 40);
  p.dailyButton =
      MakeButton(s, m, "DailyRewardButton", "DAILY", anchor::Bottom, {0, 150}, {300, 110}, palette::Olive, 40);
  // The gift sticks out 20 past the button's corner: its centre is 10 inside and its half size is
  // 30.
  Image* gift =
      Panel(s, &p.dailyButton->object(), "Icon", anchor::TopRight, {-10, -10}, {60, 60}, palette::Orange, 0, "gift");
  gift->raycastTarget = false;
  p.exitButton = MakeButton(s, m, "ExitButton", "EXIT", anchor::Bottom, {330, 150}, {300, 110}, palette::Bad, 40);

  p.privacyButton =
      MakeButton(s, m, "PrivacyButton", "PRIVACY", anchor::BottomLeft, {150, 50}, {240, 64}, palette::SteelDark, 28);
  p.rateUsButton =
      MakeButton(s, m, "RateUsButton", "RATE US", anchor::BottomRight, {-410, 50}, {240, 64}, palette::SteelDark, 28);
  p.moreGamesButton = MakeButton(s, m, "MoreGamesButton", "MORE GAMES", anchor::BottomRight, {-150, 50}, {240, 64},
                                 palette::SteelDark, 28);

  // First run only: points at the play button until the first drive is done.
  Text* hint = Label(s, m, "TutorialHint", "START HERE: YOUR FIRST DELIVERY", anchor::Center, {0, 90}, {1000, 60}, 40,
                     palette::Orange);
  auto* hintPulse = hint->object().AddComponent<AlphaAdjustment>();
  hintPulse->targetImage = hint;
  hintPulse->alphaSpeed = 1.2f;
  p.tutorialHint = &hint->object();
  // Hidden here and passed to the menu controller in `tutorialStuff`, which decides about showing
  // it.
  p.tutorialHint->SetActive(false);
}

void BuildModeSelect(Scene& s, Parts& p) {
  p.modeSelectPanel = Screen(s, p.canvas, "ModeSelectPanel", false);
  SceneObject* m = p.modeSelectPanel;
  Heading(s, m, "SELECT MODE");
  p.jeepModeButton = ModeCard(s, m, "JeepModeButton", "DRIVING", "jeep", -500);
  p.tankModeButton = ModeCard(s, m, "TankModeButton", "TANK", "tank", 0);
  p.aaModeButton = ModeCard(s, m, "AAModeButton", "ANTI-AIRCRAFT", "plane", 500);
  // Authored locked: the menu's first frame opens them from the driving progress.
  for (Button* b : {p.tankModeButton, p.aaModeButton}) {
    // Refusing taps and keeping the shine off go together, so a closed mode does not flash for
    // attention. The driving card gets neither a lock nor a shine.
    b->interactable = false;
    b->object().AddComponent<UIShine>()->SetEnabled(false);
  }
  // These hints are only words. The level numbers in them do not open anything, so a change to the
  // unlocking rule must be repeated here.
  p.tankLock = Lock(s, p.tankModeButton, "Clear driving level 4");
  p.aaLock = Lock(s, p.aaModeButton, "Clear driving level 7");
  p.modeBackButton =
      MakeButton(s, m, "BackButton", "BACK", anchor::BottomLeft, {180, 90}, {260, 100}, palette::Steel, 40);
  p.garageButton =
      MakeButton(s, m, "GarageButton", "GARAGE", anchor::BottomRight, {-200, 90}, {300, 100}, palette::Olive, 40);
  m->SetActive(false);
}

void BuildLevelLists(Scene& s, Parts& p) {
  // The last argument sets the number of buttons, the length of the row and the size of the bar's
  // handle, so a list grows by changing it alone.
  p.jeep = LevelListPanel<JeepLevelSelector>(s, p.canvas, "JeepModePanel", "DRIVING MISSIONS", 10);
  p.tank = LevelListPanel<TankLevelSelector>(s, p.canvas, "TankModePanel", "TANK MISSIONS", 10);
  p.aa = LevelListPanel<AALevelSelector>(s, p.canvas, "AAModePanel", "ANTI-AIRCRAFT MISSIONS", 5);

  SceneObject* card = nullptr;
  // One pop-up serves all three lists. The text "LEVEL 1" is replaced on each tap, before the
  // panel is shown, with a title such as "TANK - LEVEL 3".
  p.levelSelectPanel = Popup(s, p.canvas, "LevelSelectPanel", "LEVEL 1", "Ready to roll out?", {900, 560}, &card);
  p.levelSelectTitle = card->transform().Find("Title")->object().GetComponent<Text>();
  // The buttons hang on the panel and not on the card, which keeps them at the paths scripts
  // click, such as LevelSelectPanel/PlayButton.
  p.levelPlayButton = MakeButton(s, p.levelSelectPanel, "PlayButton", "PLAY", anchor::Center, {0, -150}, {400, 120},
                                 palette::Orange, 60);
  p.levelCloseButton =
      IconButton(s, p.levelSelectPanel, "CloseButton", "close", anchor::Center, {390, 220}, {90, 90}, palette::Bad);
  p.levelHomeButton =
      IconButton(s, p.levelSelectPanel, "HomeButton", "home", anchor::Center, {-390, 220}, {90, 90}, palette::Steel);
}

void BuildSettings(Scene& s, Parts& p) {
  p.settingsPanel = Screen(s, p.canvas, "SettingsPanel", true);
  SceneObject* card =
      &Panel(s, p.settingsPanel, "Card", anchor::Center, {0, 0}, {1400, 860}, palette::Panel, 28)->object();
  Label(s, card, "Title", "SETTINGS", anchor::Top, {0, -70}, {1000, 90}, 64, palette::Sand);
  p.settingsBack =
      IconButton(s, p.settingsPanel, "BackButton", "close", anchor::Center, {650, 380}, {90, 90}, palette::Bad);

  // This block reaches from y 260 down to -40, exactly where the sound block (-40 to -420) begins;
  // making either taller makes them overlap.
  SceneObject* controls = Node(s, p.settingsPanel, "Controls", anchor::Center, {0, 110}, {1300, 300});
  Label(s, controls, "Heading", "DRIVING CONTROLS", anchor::Top, {0, -10}, {800, 50}, 36, palette::Khaki);
  p.arrowsButton = SchemeButton(s, controls, "ArrowsButton", "ARROWS", "next", -340, &p.arrowsBadge);
  p.wheelButton = SchemeButton(s, controls, "WheelButton", "WHEEL", "wheel", 0, &p.wheelBadge);
  // The third scheme steers by tilting the device.
  p.tiltButton = SchemeButton(s, controls, "TiltButton", "TILT", "tilt", 340, &p.tiltBadge);

  SceneObject* sound = Node(s, p.settingsPanel, "Sound", anchor::Center, {0, -230}, {1300, 380});
  Label(s, sound, "Heading", "SOUND", anchor::Top, {0, -10}, {800, 50}, 36, palette::Khaki);
  auto* sc = sound->AddComponent<SliderController>();
  Text* musicValue = nullptr;
  Text* sfxValue = nullptr;
  Slider* music = VolumeRow(s, sound, "Music", "music", 80, &p.musicMinus, &p.musicPlus, &musicValue);
  Slider* sfx = VolumeRow(s, sound, "Sfx", "sound", -40, &p.sfxMinus, &p.sfxPlus, &sfxValue);
  p.soundSave = MakeButton(s, sound, "SaveButton", "SAVE", anchor::Bottom, {0, 50}, {300, 90}, palette::Good, 40);
  // WireSettings adds its listeners through the controller's slider fields, so they must be filled
  // before it runs.
  sc->musicSlider = music;
  sc->sfxSlider = sfx;
  sc->musicValueDisplay = musicValue;
  sc->sfxValueDisplay = sfxValue;
  p.sound = sc;
  p.settingsPanel->SetActive(false);
}

void BuildExitAndPopups(Scene& s, Parts& p) {
  SceneObject* card = nullptr;
  p.exitPanel =
      Popup(s, p.canvas, "ExitPanel", "LEAVE THE BASE?", "Your progress is saved on this device.", {1000, 560}, &card);
  p.exitYes =
      MakeButton(s, p.exitPanel, "YesButton", "YES", anchor::Center, {-200, -160}, {300, 110}, palette::Bad, 48);
  p.exitNo = MakeButton(s, p.exitPanel, "NoButton", "NO", anchor::Center, {200, -160}, {300, 110}, palette::Good, 48);

  // Kept out of the controller's `allPanels` and handed over on its own. The shop shows it when
  // the vehicle is still not owned after a purchase attempt, and OK closes it.
  p.buyPopup = Popup(s, p.canvas, "BuyPopup", "NOT ENOUGH COINS",
                     "Win missions and claim your daily reward to earn more.", {1000, 560}, &card);
  p.buyPopupOk = MakeButton(s, p.buyPopup, "OkButton", "OK", anchor::Center, {0, -160}, {300, 110}, palette::Olive, 48);
}

}  // namespace sc::content::menu
