// The panels of the in-game interface: pause (with its settings), level clear with
// the coin tallies, level failed, the special-vehicle unlock canvas and the fade.
#include <algorithm>
#include <cmath>
#include <utility>

#include "content/scenes/AdsSetup.h"
#include "content/scenes/InGameCanvasParts.h"
#include "engine/render/Bitmaps.h"
#include "engine/ui/Ui.h"
#include "game/ads/InterstitalAdsLevelWin.h"
#include "game/ads/NativeBanner.h"
#include "game/ads/WatchVideo.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/uifx/UITransitionEffect.h"
#include "kits/uifx/WaitingLook.h"

namespace sc::content::parts {

using namespace ui;

Button* PanelButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& label,
                    const std::string& icon, Vec2 pos, Vec2 size, Color color) {
  Image* bg = Panel(s, parent, name, anchor::Center, pos, size, color, 20);
  auto* btn = bg->object().AddComponent<Button>();
  btn->targetGraphic = bg;
  // The label is centred in the room the icon leaves on its right.
  float left = 12, right = size.x - 12;
  if (!icon.empty()) {
    float iconSize = size.y * 0.5f;
    float iconX = size.y * 0.45f;
    Image* ic = Panel(s, &bg->object(), "Icon", anchor::Left, {iconX, 0}, {iconSize, iconSize}, palette::Text, 0, icon);
    ic->raycastTarget = false;
    ic->preserveAspect = true;
    left = iconX + iconSize * 0.5f + 6;
  }
  Text* t = Label(s, &bg->object(), "Text", label, anchor::Left, {(left + right) * 0.5f, 0},
                  {right - left, size.y - 12}, size.y * 0.36f, palette::Text);
  t->raycastTarget = false;
  return btn;
}

namespace {

// A dimmed full-screen panel (it blocks the HUD below) with a window in its middle.
// The window grows with the HUD scale about the screen's centre, as far as it
// stays 30 reference pixels inside the screen and clear of the banner strip along
// the top (110 from the top edge): the pause window (860 high) has no room to grow
// on 16:9 or 19.5:9 and reaches about 111% on 4:3; `fit` may hold it back further.
SceneObject* Dialog(Scene& s, SceneObject* parent, const std::string& name, Vec2 windowSize,
                    std::function<float(Vec2)> fit = {}) {
  Image* shade = ModalDim(s, parent, name);
  auto inside = FitCentred(windowSize, 30, kBannerSize.y + 10);
  ScaleWithHud(&shade->object(), [inside, fit = std::move(fit)](Vec2 canvas) {
    return fit ? std::min(inside(canvas), fit(canvas)) : inside(canvas);
  });
  Image* window = Panel(s, &shade->object(), "Window", anchor::Center, {0, 0}, windowSize, palette::Panel, 30);
  window->raycastTarget = false;
  Image* band = Panel(s, &window->object(), "Band", anchor::Top, {0, -8}, {windowSize.x - 16, 10}, palette::Orange, 5);
  band->raycastTarget = false;
  return &shade->object();
}

// The two looks of the steering-scheme buttons, drawn once into the sprite library:
// a lit orange plate for the chosen scheme and a dark plate for the others.
constexpr const char* kSchemeSelected = "scheme_selected";
constexpr const char* kSchemeDefault = "scheme_default";

Bitmap SchemePlate(uint32_t fill, uint32_t border) {
  const int n = 96, r = 18, edge = 5;
  Bitmap b(n, n, 0);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Distance outside the rounded square's inner corner box (0 inside it).
      float dx = std::max(0.0f, std::max(float(r - x), float(x - (n - 1 - r))));
      float dy = std::max(0.0f, std::max(float(r - y), float(y - (n - 1 - r))));
      float d = std::sqrt(dx * dx + dy * dy);
      if (d > r) continue;
      bool rim = d > r - edge || x < edge || y < edge || x >= n - edge || y >= n - edge;
      b.Set(x, y, rim ? border : fill);
    }
  return b;
}

void RegisterSchemeSprites() {
  if (!Sprites().Has(kSchemeSelected))
    Sprites().Register(kSchemeSelected,
                       SchemePlate(Bitmap::Pack(0.95f, 0.55f, 0.16f, 1), Bitmap::Pack(1, 0.9f, 0.7f, 1)));
  if (!Sprites().Has(kSchemeDefault))
    Sprites().Register(kSchemeDefault,
                       SchemePlate(Bitmap::Pack(0.17f, 0.2f, 0.22f, 1), Bitmap::Pack(0.45f, 0.5f, 0.42f, 1)));
}

Button* SchemeButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& icon,
                     const std::string& caption, Vec2 pos) {
  Image* plate = Panel(s, parent, name, anchor::Center, pos, {170, 170}, colors::White, 0, kSchemeDefault);
  auto* btn = plate->object().AddComponent<Button>();
  btn->targetGraphic = plate;
  Image* ic = Panel(s, &plate->object(), "Icon", anchor::Center, {0, 14}, {96, 96}, palette::Text, 0, icon);
  ic->raycastTarget = false;
  ic->preserveAspect = true;
  Label(s, &plate->object(), "Caption", caption, anchor::Bottom, {0, 22}, {170, 36}, 28, palette::Text)->raycastTarget =
      false;
  return btn;
}

// A sound toggle whose caption follows the source's mute flag.
void SoundToggle(Scene& s, SceneObject* parent, InGameUIManager& ui, const std::string& name, const std::string& what,
                 const std::string& icon, Vec2 pos, bool music) {
  Button* b = PanelButton(s, parent, name, what + " ON", icon, pos, {300, 90}, palette::Steel);
  Text* caption = b->object().FindChild("Text")->GetComponent<Text>();
  auto refresh = [caption, what, music] {
    AudioManager* am = AudioManager::Instance.get();
    AudioSource* src = am ? (music ? am->musicSource.get() : am->sfXSource.get()) : nullptr;
    caption->SetText(what + (src && src->mute ? " OFF" : " ON"));
  };
  OnClick(b, ui, [refresh, music] {
    if (AudioManager* am = AudioManager::Instance.get()) music ? am->ToggleMusic() : am->ToggleSfX();
    refresh();
  });
}

// The result panels' buttons stay right of the medium-rectangle ad in the bottom
// left corner (480 reference pixels wide): their row, `halfRow` either side of the
// centre, grows only as far as that room allows (the clear panel's row to about
// 106% on a 16:9 screen, the fail panel's to 124%; none on 4:3, where the row is
// as close as it can be at 100%).
std::function<float(Vec2)> ClearOfMRec(float halfRow) {
  return [halfRow](Vec2 canvas) { return (canvas.x * 0.5f - kMRecSize.x - 20) / halfRow; };
}

// The result panels' ads: an interstitial shortly after the panel opens (its buttons
// held back meanwhile) and the medium rectangle while it stays up.
void AdsAfterPanel(SceneObject& panel, std::initializer_list<Button*> buttons) {
  auto* interstitial = panel.AddComponent<InterstitalAdsLevelWin>();
  for (Button* b : buttons) {
    interstitial->btns.push_back(b);
    b->object().AddComponent<WaitingLook>();  // held back ones show they are waiting
  }
  panel.AddComponent<NativeBanner>()->bottomright = false;
}

}  // namespace

void BuildPausePanel(Built& b) {
  Scene& s = b.s;
  InGameUIManager& ui = b.ui;
  InGameUIManager* u = &ui;
  SceneObject* pause = Dialog(s, b.canvas, "PausePanel", {1440, 860});
  Label(s, pause, "Title", "PAUSED", anchor::Center, {0, 340}, {1000, 110}, 92, palette::Sand);

  Button* resume = PanelButton(s, pause, "ResumeButton", "RESUME", "play", {-380, 170}, {520, 120}, palette::Good);
  Button* restart =
      PanelButton(s, pause, "RestartButton", "RESTART", "restart", {-380, 20}, {520, 120}, palette::Olive);
  Button* menu = PanelButton(s, pause, "MainMenuButton", "MAIN MENU", "home", {-380, -130}, {520, 120}, palette::Steel);
  OnClick(resume, ui, [u] { u->OnResumeButton(); });
  b.handles.resume = resume;
  OnClick(restart, ui, [u] { u->OnRestartButton(); });
  OnClick(menu, ui, [u] { u->OnMainMenuButton(); });

  Image* divider = Panel(s, pause, "Divider", anchor::Center, {-50, -20}, {6, 600}, palette::Olive, 3);
  divider->raycastTarget = false;
  Label(s, pause, "SettingsHeader", "SETTINGS", anchor::Center, {320, 250}, {600, 60}, 44, palette::Orange);
  SoundToggle(s, pause, ui, "MusicButton", "MUSIC", "music", {160, 160}, true);
  SoundToggle(s, pause, ui, "SoundButton", "SOUND", "sound", {480, 160}, false);

  // Steering schemes: shown in the pause panel when there is a vehicle to steer.
  RegisterSchemeSprites();
  ui.controlsSelected = kSchemeSelected;
  ui.controlsDefault = kSchemeDefault;
  SceneObject* vehicle = Node(s, pause, "VehicleSettings", anchor::Center, {320, -60}, {620, 260});
  Label(s, vehicle, "Header", "STEERING", anchor::Top, {0, -10}, {600, 50}, 34, palette::Khaki);
  Button* arrows = SchemeButton(s, vehicle, "ArrowsButton", "arrow_left", "ARROWS", {-200, -50});
  Button* wheel = SchemeButton(s, vehicle, "SteeringButton", "wheel", "WHEEL", {0, -50});
  Button* tilt = SchemeButton(s, vehicle, "TiltButton", "tilt", "TILT", {200, -50});
  OnClick(arrows, ui, [u] { u->OnArrowControllerButton(); });
  OnClick(wheel, ui, [u] { u->OnWheelControllerButton(); });
  OnClick(tilt, ui, [u] { u->OnJoyStickControllerButton(); });
  ui.arrowsButton = arrows;
  ui.steeringButton = wheel;
  ui.analogButton = tilt;
  vehicle->SetActive(false);
  ui.vehiclePauseSettings = vehicle;

  // Aim sensitivity of the gun modes; the mode start sets it to the stored value
  // (45 when none is stored). It starts at its minimum so that this is always a
  // change: the change is what hands the value to the gun and the store, and a gun
  // started without a stored value would not turn at all.
  Slider* slider = MakeSlider(s, pause, "SensitivitySlider", anchor::Center, {290, -300}, {520, 40}, 10, 100, 10);
  Label(s, &slider->object(), "Label", "AIM SENSITIVITY", anchor::Top, {30, 60}, {580, 50}, 34, palette::Khaki);
  Text* value = Label(s, &slider->object(), "Value", "45", anchor::Right, {80, 0}, {110, 60}, 44, palette::Sand);
  slider->onValueChanged.Add([u](float) { u->SetSensitivitySlider(); });
  slider->object().SetActive(false);
  ui.SensitivitySlider = slider;
  ui.SensitivityValue = value;

  pause->SetActive(false);
  ui.pausePanel = pause;
  ui.allPanels.push_back(pause);
}

void BuildClearPanel(Built& b) {
  Scene& s = b.s;
  InGameUIManager& ui = b.ui;
  InGameUIManager* u = &ui;
  // 960 wide: the medium-rectangle ad in a bottom corner never covers a button.
  SceneObject* clear = Dialog(s, b.canvas, "ClearPanel", {960, 900}, ClearOfMRec(435));
  Label(s, clear, "Title", "MISSION COMPLETE", anchor::Center, {0, 350}, {920, 110}, 80, palette::Sand);
  for (int i = 0; i < 3; ++i) {
    float size = i == 1 ? 120.0f : 96.0f;
    Panel(s, clear, "Star" + std::to_string(i), anchor::Center, {(i - 1) * 130.0f, i == 1 ? 235.0f : 220.0f},
          {size, size}, colors::Yellow, 0, "star")
        ->raycastTarget = false;
  }

  Label(s, clear, "RewardLabel", "REWARD", anchor::Center, {-200, 110}, {280, 70}, 44, palette::Khaki);
  Panel(s, clear, "CoinIcon", anchor::Center, {-20, 110}, {76, 76}, colors::White, 0, "coin")->raycastTarget = false;
  Text* earned = Label(s, clear, "CoinsEarned", "0", anchor::Center, {150, 110}, {240, 90}, 72, palette::Orange,
                       TextAnchor::MiddleLeft);
  ui.bonusTextDefinition = earned;
  Text* total = Label(s, clear, "TotalCoins", "Total Coins : ", anchor::Center, {0, 15}, {880, 70}, 48);
  total->object().SetActive(false);
  ui.bonusTextValue = total;
  // The tally grows the bar from empty: 20 steps of 0.05 fill it with the last coin.
  Image* fill = FillBar(s, clear, "FillBar", anchor::Center, {0, -65}, {760, 40}, palette::Orange);
  fill->object().transform().parent()->object().GetComponent<Image>()->raycastTarget = false;
  fill->SetFillAmount(0);
  ui.levelCompleteFillImage = fill;
  // A delivery's or race's time against the record, between the bar and the buttons.
  Text* best = Label(s, clear, "BestTime", "", anchor::Center, {0, -105}, {880, 40}, 34, palette::Sand);
  best->object().SetActive(false);
  ui.bestTimeText = best;

  Button* twice =
      PanelButton(s, clear, "DoubleButton", "DOUBLE COINS", "video", {0, -180}, {560, 110}, palette::Orange);
  Button* menu = PanelButton(s, clear, "MainMenuButton", "MENU", "home", {-300, -335}, {270, 120}, palette::Steel);
  Button* restart = PanelButton(s, clear, "RestartButton", "RETRY", "restart", {0, -335}, {270, 120}, palette::Olive);
  Button* next = PanelButton(s, clear, "NextButton", "NEXT", "next", {300, -335}, {270, 120}, palette::Good);
  OnClick(menu, ui, [u] { u->OnMainMenuButton(); });
  OnClick(restart, ui, [u] { u->OnRestartButton(); });
  OnClick(next, ui, [u] { u->NextButtonImplementation(); });
  b.handles.clearNext = next;
  ui.nextButton = &next->object();

  // A watched rewarded ad pays the level's coins again; the offer goes once used.
  auto* video = twice->object().AddComponent<WatchVideo>();
  SceneObject* twiceObj = &twice->object();
  video->RewardFunction.Add([u, twiceObj] {
    u->DoubleRewards();
    twiceObj->SetActive(false);
  });
  AdsAfterPanel(*clear, {menu, restart, next, twice});

  clear->SetActive(false);
  ui.clearPanel = clear;
  ui.allPanels.push_back(clear);
}

void BuildFailPanel(Built& b) {
  Scene& s = b.s;
  InGameUIManager& ui = b.ui;
  InGameUIManager* u = &ui;
  SceneObject* fail = Dialog(s, b.canvas, "FailPanel", {960, 720}, ClearOfMRec(370));
  Label(s, fail, "Title", "MISSION FAILED", anchor::Center, {0, 250}, {920, 110}, 80, palette::Bad);
  Panel(s, fail, "Icon", anchor::Center, {0, 120}, {110, 110}, palette::Khaki, 0, "shield")->raycastTarget = false;
  Text* text = Label(s, fail, "FailText", "Your vehicle was destroyed. Regroup and try again!", anchor::Center,
                     {0, -10}, {900, 90}, 40);
  ui.failText = text;
  Button* menu = PanelButton(s, fail, "MainMenuButton", "MENU", "home", {-200, -210}, {340, 120}, palette::Steel);
  Button* restart = PanelButton(s, fail, "RestartButton", "RETRY", "restart", {200, -210}, {340, 120}, palette::Good);
  OnClick(menu, ui, [u] { u->OnMainMenuButton(); });
  OnClick(restart, ui, [u] { u->OnRestartButton(); });
  b.handles.failRestart = restart;
  AdsAfterPanel(*fail, {menu, restart});
  fail->SetActive(false);
  ui.failPanel = fail;
  ui.allPanels.push_back(fail);
}

void BuildSpecialUnlockCanvas(Built& b) {
  Scene& s = b.s;
  SceneObject* canvas = MakeCanvas(s, "SpecialUnlockCanvas", 10);
  SceneObject* root = Dialog(s, canvas, "Panel", {1240, 860});
  Label(s, root, "Title", "SPECIAL VEHICLES", anchor::Center, {0, 340}, {1100, 100}, 76, palette::Sand);

  SceneObject* pictures = Node(s, root, "VehiclePictures", anchor::Center, {0, 140}, {640, 300});
  const Color tint[] = {palette::Khaki, palette::Orange};
  for (int i = 0; i < 2; ++i) {
    Image* pic =
        Panel(s, pictures, "Vehicle" + std::to_string(i), anchor::Center, {0, 0}, {520, 280}, tint[i], 0, "tank");
    pic->raycastTarget = false;
    pic->preserveAspect = true;
    pic->object().SetActive(false);
  }
  pictures->SetActive(false);

  Text* text = Label(s, root, "UnlockText", "", anchor::Center, {0, -50}, {1100, 80}, 46);
  Image* fill = FillBar(s, root, "UnlockProgress", anchor::Center, {0, -140}, {820, 46}, palette::Good);
  fill->object().transform().parent()->object().GetComponent<Image>()->raycastTarget = false;
  fill->SetFillAmount(0);

  Image* unlocked = Panel(s, root, "UnlockedPanel", anchor::Center, {0, -225}, {860, 90}, palette::Good, 20);
  unlocked->raycastTarget = false;
  Label(s, &unlocked->object(), "Text", "NEW VEHICLE UNLOCKED!", anchor::Center, {0, 0}, {820, 80}, 52);
  unlocked->object().SetActive(false);

  Button* cont = PanelButton(s, root, "ContinueButton", "CONTINUE", "next", {0, -345}, {460, 100}, palette::Good);
  canvas->SetActive(false);

  if (GameManager* gm = b.gm) {
    gm->specialUnlockCanvas = canvas;
    gm->specialUnlockHolder = pictures;
    gm->specialUnlockPanel = &unlocked->object();
    gm->unlockText = text;
    gm->unlockslider = fill;
    OnClick(cont, b.ui, [gm] { gm->OnSpecialUnlockContinue(); });
  }
}

void BuildFade(Built& b) {
  SceneObject* canvas = MakeCanvas(b.s, "FadeCanvas", 40);
  Image* fade = FullPanel(b.s, canvas, "FadeImage", colors::Black);
  fade->raycastTarget = false;
  fade->object().AddComponent<UITransitionEffect>()->effectFactor = 1;
  fade->object().SetActive(false);
  if (b.gm) b.gm->fadeImage = fade;
}

}  // namespace sc::content::parts
