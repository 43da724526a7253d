// The HUDs of the in-game interface: the pause button, the driving HUD, the tank's
// drive and gun views, the anti-aircraft gun HUD, the objective panel and the
// overheat warning.
#include <algorithm>
#include <string>

#include "content/scenes/InGameCanvasParts.h"
#include "engine/ui/Ui.h"
#include "game/audio/AudioManager.h"
#include "game/audio/CarHornButton.h"
#include "game/audio/RadioMix.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/VehicleControlsLayout.h"
#include "kits/joystick/FloatingJoystick.h"
#include "kits/touch/TouchAxisArea.h"
#include "kits/touch/TouchButtonInput.h"
#include "kits/vehicle/VehicleSpeedometer.h"
#include "kits/vehicle/VehicleSteeringWheel.h"
#include "kits/vehicle/VehicleTouchButton.h"

namespace sc::content::parts {

using namespace ui;

Button* HudButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& icon,
                  const std::string& caption, Vec2 anchor, Vec2 pos, float size, Color disc) {
  Image* bg = Panel(s, parent, name, anchor, pos, {size, size}, disc, size * 0.5f);
  auto* btn = bg->object().AddComponent<Button>();
  btn->targetGraphic = bg;
  if (!icon.empty()) {
    Image* ic = Panel(s, &bg->object(), "Icon", anchor::Center, {0, caption.empty() ? 0 : size * 0.08f},
                      {size * 0.55f, size * 0.55f}, palette::Text, 0, icon);
    ic->raycastTarget = false;
    ic->preserveAspect = true;
  }
  if (!caption.empty()) {
    // Under the disc, where a caption as long as "RADIO OFF" has room, and never
    // smaller than 28 reference pixels (12 screen pixels on an 800x480 window).
    // A dark pill behind it keeps it readable against a bright sky.
    const float font = std::max(size * 0.14f, 28.0f);
    // Wide enough for the caption on one line (bold glyphs run about 0.68 em).
    const float width = std::max(size * 1.15f, 0.68f * font * float(caption.size()) + 20.0f);
    Image* pill = Panel(s, &bg->object(), "CaptionBack", anchor::Bottom, {0, -font * 0.75f}, {width, font * 1.25f},
                        palette::Shade, font * 0.6f);
    pill->raycastTarget = false;
    Text* t = Label(s, &bg->object(), "Caption", caption, anchor::Bottom, {0, -font * 0.75f}, {width, font * 1.3f},
                    font, palette::Sand);
    t->raycastTarget = false;
  }
  return btn;
}

UiScale* ScaleWithHud(SceneObject* o, std::function<float(Vec2 canvasSize)> fit) {
  auto* group = o->AddComponent<UiScale>();
  group->fit = std::move(fit);
  return group;
}

std::function<float(Vec2 canvasSize)> FitCentred(Vec2 size, float margin, float topFree) {
  return [size, margin, topFree](Vec2 canvas) {
    const float high = std::min(canvas.y - 2 * margin, canvas.y - 2 * std::max(margin, topFree));
    return std::min((canvas.x - 2 * margin) / size.x, high / size.y);
  };
}

void Fit(Built& b, SceneObject* element, uint32_t views, int group, SceneObject* countsWhile) {
  if (element) b.layout.Add(element->GetComponent<RectTransform>(), views, group, countsWhile);
}

void OnClick(Button* b, InGameUIManager& ui, std::function<void()> fn) {
  InGameUIManager* u = &ui;
  b->onClick.Add([u, fn = std::move(fn)] {
    u->ButtonClick();
    if (fn) fn();
  });
}

namespace {

// Colour-safe palette: quarter notches over a bar's track, so its level reads
// without telling colours apart. Drawn after the fill, over it.
void Notches(Scene& s, Image* fill) {
  if (!AssistSettings::colourSafe()) return;
  SceneObject* track = &fill->object().transform().parent()->object();
  const float h = track->GetComponent<RectTransform>()->sizeDelta.y;
  for (int q = 1; q <= 3; ++q) {
    Image* n =
        Panel(s, track, "Notch" + std::to_string(q), {0.25f * float(q), 0.5f}, {0, 0}, {5, h}, palette::Shade, 0);
    n->raycastTarget = false;
  }
}

// A health bar: a heart, a dark track and the filled image the player's health
// component drives. Returns the bar's holder; `fill` receives the filled image.
SceneObject* HealthBar(Scene& s, SceneObject* parent, const std::string& name, Image*& fill) {
  Image* holder = Panel(s, parent, name, anchor::TopLeft, {330, -170}, {560, 76}, palette::Shade, 38);
  Image* heart = Panel(s, &holder->object(), "Icon", anchor::Left, {44, 0}, {54, 54}, palette::Bad, 0, "heart");
  heart->raycastTarget = false;
  fill = FillBar(s, &holder->object(), "Bar", anchor::Left, {300, 0}, {440, 34}, AssistSettings::BarFullColor());
  Notches(s, fill);
  fill->object().transform().parent()->object().GetComponent<Image>()->raycastTarget = false;
  fill->SetFillAmount(1);
  holder->raycastTarget = false;
  holder->object().SetActive(false);
  return &holder->object();
}

// A transparent area the size of its parent whose drags feed the aim axes.
Image* DragArea(Scene& s, SceneObject* parent, const std::string& name) {
  Image* area = FullPanel(s, parent, name, colors::Clear);
  area->raycastTarget = true;
  area->object().AddComponent<TouchAxisArea>();
  return area;
}

// A pedal or steering button of the vehicle kit: held, its input is down.
SceneObject* Pedal(Scene& s, SceneObject* parent, const std::string& name, const std::string& icon,
                   const std::string& input, Vec2 anchor, Vec2 pos, Vec2 size, Color iconColor, float radius) {
  Image* bg = Panel(s, parent, name, anchor, pos, size, palette::Shade, radius);
  Image* ic = Panel(s, &bg->object(), "Icon", anchor::Center, {0, 0}, {110, 110}, iconColor, 0, icon);
  ic->raycastTarget = false;
  ic->preserveAspect = true;
  bg->object().AddComponent<VehicleTouchButton>()->inputName = input;
  return &bg->object();
}

// A fire button that holds the "Fire1" input while pressed.
Button* FireButton(Scene& s, SceneObject* parent, const std::string& caption, Vec2 pos, float size) {
  Button* b = HudButton(s, parent, "FireButton", "fire", caption, anchor::BottomRight, pos, size, palette::Bad);
  b->object().AddComponent<TouchButtonInput>()->buttonName = "Fire1";
  return b;
}

// An aiming hint strip near the bottom edge; starts hidden.
SceneObject* Hint(Scene& s, SceneObject* parent, const std::string& name, const std::string& text, Vec2 pos) {
  // 760 wide: clear of the gun buttons and the zoom slider on a 4:3 screen.
  Image* back = Panel(s, parent, name, anchor::Bottom, pos, {760, 90}, palette::Shade, 45);
  back->raycastTarget = false;
  Image* icon = Panel(s, &back->object(), "Icon", anchor::Left, {60, 0}, {60, 60}, palette::Orange, 0, "arrow_left");
  icon->raycastTarget = false;
  Image* icon2 =
      Panel(s, &back->object(), "Icon2", anchor::Right, {-60, 0}, {60, 60}, palette::Orange, 0, "arrow_right");
  icon2->raycastTarget = false;
  Label(s, &back->object(), "Text", text, anchor::Center, {0, 0}, {600, 80}, 34, palette::Text);
  back->object().SetActive(false);
  return &back->object();
}

}  // namespace

void BuildTopHud(Built& b) {
  SceneObject* hud = Fill(b.s, b.canvas, "HUD");
  ScaleWithHud(hud);
  Button* pause = HudButton(b.s, hud, "PauseButton", "pause", "", anchor::TopRight, {-100, -100}, 140);
  InGameUIManager* ui = &b.ui;
  OnClick(pause, b.ui, [ui] { ui->OnPauseButton(); });
  b.handles.pause = pause;
  Fit(b, &pause->object(), hudview::kAll, hudgroup::kTopRight);
  b.ui.allUICanvas.push_back(hud);
}

void BuildDrivingHud(Built& b) {
  Scene& s = b.s;
  SceneObject* hud = Fill(s, b.canvas, "DrivingHUD");
  ScaleWithHud(hud);
  b.ui.allUICanvas.push_back(hud);
  b.ui.jeepPanel = hud;
  hud->SetActive(false);

  Image* timer = Panel(s, hud, "TimerPanel", anchor::Top, {0, -75}, {340, 110}, palette::Panel, 24);
  timer->raycastTarget = false;
  Image* clock = Panel(s, &timer->object(), "Icon", anchor::Left, {50, 0}, {52, 52}, palette::Orange, 0, "ring");
  clock->raycastTarget = false;
  Text* time =
      Label(s, &timer->object(), "TimeRemainingText", "00:00", anchor::Center, {28, 0}, {260, 100}, 66, palette::Sand);

  Text* message = Label(s, hud, "MessageText", "", anchor::Top, {0, -205}, {1400, 84}, 52, palette::Sand);
  message->outline = true;
  message->object().SetActive(false);

  // A little below the centre: it grows clear of the top-left buttons.
  Image* countdown = Panel(s, hud, "CountdownBG", anchor::Center, {0, -60}, {330, 330}, palette::Shade, 165);
  countdown->raycastTarget = false;
  Text* starting =
      Label(s, &countdown->object(), "StartingText", "3", anchor::Center, {0, 0}, {330, 300}, 190, palette::Orange);
  countdown->object().SetActive(false);

  // The vehicle kit's on-screen controls: steering arrows for the touch scheme, the
  // wheel for the steering-wheel scheme (tilt needs neither), pedals for all.
  SceneObject* controls = Fill(s, hud, "VehicleControls");
  b.ui.vehicleControlsPanel = controls;
  SceneObject* arrows = Fill(s, controls, "SteerButtons");
  SceneObject* left = Pedal(s, arrows, "SteerLeft", "arrow_left", "Left", anchor::BottomLeft, {170, 175}, {210, 210},
                            palette::Text, 105);
  SceneObject* right = Pedal(s, arrows, "SteerRight", "arrow_right", "Right", anchor::BottomLeft, {420, 175},
                             {210, 210}, palette::Text, 105);
  // 320 across: on a 19.5:9 screen the wheel stays below the map's distance line.
  Image* wheel =
      Panel(s, controls, "SteeringWheel", anchor::BottomLeft, {250, 230}, {320, 320}, palette::Text, 0, "wheel");
  wheel->preserveAspect = true;
  wheel->object().AddComponent<VehicleSteeringWheel>();
  SceneObject* gas =
      Pedal(s, controls, "Gas", "arrow_up", "Gas", anchor::BottomRight, {-170, 230}, {200, 300}, palette::Good, 30);
  SceneObject* brake = Pedal(s, controls, "Brake", "arrow_down", "Brake", anchor::BottomRight, {-400, 180}, {200, 200},
                             palette::Bad, 30);
  using namespace hudview;
  // Each corner's controls grow as one group, so they keep their spacing.
  // The steering scheme shown holds the others back, not the one put away.
  Fit(b, left, kArrows, hudgroup::kDrivingBottomLeft, arrows);
  Fit(b, right, kArrows, hudgroup::kDrivingBottomLeft, arrows);
  Fit(b, &wheel->object(), kWheel, hudgroup::kDrivingWheel, &wheel->object());
  Fit(b, gas, kDriving, hudgroup::kDrivingBottomRight, hud);
  Fit(b, brake, kDriving, hudgroup::kDrivingBottomRight, hud);
  auto* layout = controls->AddComponent<VehicleControlsLayout>();
  layout->steerButtons = arrows;
  layout->steeringWheel = &wheel->object();

  // The speed, between the steering arrows and the pedals.
  Image* speedPanel = Panel(s, hud, "SpeedPanel", anchor::Bottom, {0, 75}, {300, 90}, palette::Shade, 45);
  speedPanel->raycastTarget = false;
  Text* speed = Label(s, &speedPanel->object(), "SpeedText", "", anchor::Center, {0, 0}, {280, 80}, 52, palette::Sand);
  speedPanel->object().AddComponent<VehicleSpeedometer>()->text = speed;
  Fit(b, &timer->object(), kDriving, hudgroup::kDrivingTop, hud);
  Fit(b, &message->object(), kMessage, HudScaleLayout::kOwnGroup, hud);
  Fit(b, &countdown->object(), kAlert, hudgroup::kDrivingCentre, hud);
  Fit(b, &speedPanel->object(), kDriving, HudScaleLayout::kOwnGroup, hud);

  // Right above the gas pedal: the middle of the right edge stays free for the
  // objective panel as the HUD grows.
  Button* horn = HudButton(s, hud, "HornButton", "horn", "HORN", anchor::BottomRight, {-170, 500}, 150);
  // The top-left row sits below the banner strip the ads keep in that corner.
  Button* camera = HudButton(s, hud, "CameraButton", "camera", "CAMERA", anchor::TopLeft, {110, -195}, 150);
  Button* reset = HudButton(s, hud, "ResetButton", "reset", "RESET", anchor::TopLeft, {290, -195}, 150);
  Button* radioOn = HudButton(s, hud, "RadioStartButton", "music", "RADIO", anchor::TopLeft, {490, -195}, 150);
  Button* radioOff =
      HudButton(s, hud, "RadioStopButton", "sound", "RADIO OFF", anchor::TopLeft, {490, -195}, 150, palette::Olive);
  radioOff->object().SetActive(false);
  Fit(b, &horn->object(), kDriving, hudgroup::kDrivingBottomRight, hud);
  for (Button* part : {camera, reset, radioOn, radioOff})
    Fit(b, &part->object(), kDriving, hudgroup::kDrivingTopLeft, hud);
  b.ui.RadioStartButton = &radioOn->object();
  b.handles.horn = horn;
  b.handles.camera = camera;
  b.handles.reset = reset;

  InGameUIManager* ui = &b.ui;
  SceneObject* onObj = &radioOn->object();
  SceneObject* offObj = &radioOff->object();
  OnClick(radioOn, b.ui, [onObj, offObj] {
    if (AudioManager::Instance) AudioManager::Instance->StartRadio();
    onObj->SetActive(false);
    offObj->SetActive(true);
  });
  OnClick(radioOff, b.ui, [ui, offObj] {
    if (AudioManager::Instance) AudioManager::Instance->StopRadio();
    offObj->SetActive(false);
    ui->OnRadioStopButton();
  });
  // The mode music steps aside while the radio plays; the switch shows its state.
  auto* radio = b.ui.object().AddComponent<RadioMix>();
  radio->modeMusic = {b.ui.JeepBGM, b.ui.tankBGM, b.ui.AABGM};
  radio->radioOnButton = onObj;
  radio->radioOffButton = offObj;

  if (GameManager* gm = b.gm) {
    gm->timeRemainingText = time;
    gm->rewardText = message;
    gm->startingText = starting;
    gm->countdownBG = countdown;
    // A vehicle with its own horn sounds it while the button is held (CarHornButton,
    // added by the gameplay scene); the horn effect is for vehicles without one, so
    // a press never sounds two horns.
    horn->onClick.Add([gm] {
      if (!CarHornButton::PlayerHorn()) gm->OnHornButton();
    });
    OnClick(camera, b.ui, [gm] { gm->ChangeCamera(); });
    OnClick(reset, b.ui, [gm] { gm->ONCarResetButton(); });
  }
}

void BuildTankHud(Built& b) {
  Scene& s = b.s;
  InGameUIManager& ui = b.ui;
  SceneObject* hud = Fill(s, b.canvas, "TankHUD");
  ScaleWithHud(hud);
  ui.allUICanvas.push_back(hud);
  // First, so the markers draw under every control; the pointers look it up by
  // this name.
  b.handles.tankMarkers = Fill(s, hud, "UICanvas");

  Image* drag = DragArea(s, hud, "DragPanel");
  drag->object().SetActive(false);
  ui.dragPanel = &drag->object();

  // Driving view: the floating joystick and the button into the gun view.
  SceneObject* drive = Fill(s, hud, "TankPanel");
  // The stick's area covers the lower left; the stick appears under the finger.
  Image* stickArea = Panel(s, drive, "Joystick", anchor::BottomLeft, {420, 380}, {840, 760}, colors::Clear, 0);
  // A faint ring where the thumb rests tells the player where to touch.
  Image* rest = Panel(s, &stickArea->object(), "Rest", anchor::BottomLeft, {250, 250}, {260, 260}, palette::Shade, 130);
  rest->raycastTarget = false;
  Panel(s, &rest->object(), "Knob", anchor::Center, {0, 0}, {110, 110}, palette::Khaki.WithAlpha(0.6f), 55)
      ->raycastTarget = false;
  Label(s, &rest->object(), "Caption", "DRIVE", anchor::Bottom, {0, -30}, {260, 44}, 32, palette::Sand)->raycastTarget =
      false;
  Image* stickBack =
      Panel(s, &stickArea->object(), "Background", anchor::Center, {0, 0}, {300, 300}, palette::Shade, 150);
  stickBack->raycastTarget = false;
  Image* stickHandle = Panel(s, &stickBack->object(), "Handle", anchor::Center, {0, 0}, {130, 130}, palette::Khaki, 65);
  stickHandle->raycastTarget = false;
  auto* joystick = stickArea->object().AddComponent<FloatingJoystick>();
  joystick->background = stickBack->rect();
  joystick->handle = stickHandle->rect();
  joystick->deadZone = 0.1f;
  // The stick's touch area keeps its laid-out size (it draws nothing); the rest
  // ring grows out of the corner as a HUD element and the stick that comes up under
  // the thumb grows with the HUD scale.
  stickArea->object().AddComponent<UiScale>()->followHud = false;
  ScaleWithHud(&stickBack->object());
  Fit(b, &rest->object(), hudview::kTankDrive, HudScaleLayout::kOwnGroup, drive);
  ui._JoyStick = joystick;
  b.handles.tankAim =
      HudButton(s, drive, "AimButton", "crosshair", "AIM", anchor::BottomRight, {-220, 250}, 230, palette::Olive);
  Fit(b, &b.handles.tankAim->object(), hudview::kTankDrive, HudScaleLayout::kOwnGroup, drive);
  drive->SetActive(false);
  ui.tankPanel = drive;

  // Gun view.
  SceneObject* gun = Fill(s, hud, "TankShootPanel");
  Image* cross = Panel(s, gun, "Crosshair", anchor::Center, {0, 0}, {190, 190}, colors::White, 0, "crosshair");
  cross->raycastTarget = false;
  ui.tankCrosshair = cross;
  // The caption tells the fire mode: one shell a tap, repeated fire while held,
  // or from one tap to the next.
  const AssistSettings::FireMode mode = AssistSettings::fireMode();
  const char* fireCaption = mode == AssistSettings::FireMode::Hold     ? "HOLD TO FIRE"
                            : mode == AssistSettings::FireMode::Toggle ? "TAP: FIRE ON/OFF"
                                                                       : "FIRE";
  b.handles.tankFire = FireButton(s, gun, fireCaption, {-220, 250}, 250);
  // The ammunition mark under the sight flashes with it on a hit.
  Image* shell = Panel(s, gun, "TankBullet", anchor::Center, {0, -150}, {64, 64}, colors::White, 0, "fire");
  shell->raycastTarget = false;
  ui.tankBullet = shell;
  // The column left of the fire button starts above the aiming hint's strip.
  b.handles.tankAimBack = HudButton(s, gun, "AimBackButton", "close", "DRIVE", anchor::BottomRight, {-500, 235}, 160);

  Button* autoShoot = HudButton(s, gun, "AutoShootButton", "", "", anchor::BottomRight, {-500, 440}, 160);
  Text* on =
      Label(s, &autoShoot->object(), "AutoShootON", "AUTO\nON", anchor::Center, {0, 0}, {150, 100}, 34, palette::Good);
  Text* off = Label(s, &autoShoot->object(), "AutoShootOff", "AUTO\nOFF", anchor::Center, {0, 0}, {150, 100}, 34,
                    palette::Khaki);
  on->object().SetActive(false);
  ui.AutoShootON = &on->object();
  ui.AutoShootOff = &off->object();
  InGameUIManager* u = &ui;
  SceneObject* onObj = &on->object();
  SceneObject* offObj = &off->object();
  // The toggle flips the gun's flag; the indicator follows it here (leaving the gun
  // view switches both back to off).
  OnClick(autoShoot, ui, [u, onObj, offObj] {
    u->ToggleTankAutoShoot();
    bool nowOn = !onObj->activeSelf();
    onObj->SetActive(nowOn);
    offObj->SetActive(!nowOn);
  });

  // The gun sight's zoom: one place, ZOOM in until tapped back out (the scene
  // binds both to the tank's zoom camera).
  b.handles.tankZoom = HudButton(s, gun, "ZoomButton", "plus", "ZOOM", anchor::BottomRight, {-500, 655}, 160);
  b.handles.tankUnZoom = HudButton(s, gun, "UnZoomButton", "minus", "ZOOM", anchor::BottomRight, {-500, 655}, 160);
  b.handles.tankUnZoom->object().SetActive(false);

  ui.tankHints.push_back(Hint(s, gun, "AimHint", "Drag anywhere to aim the gun", {0, 60}));
  // The bottom-right buttons grow as one group, the sight with its shell mark.
  SceneObject* fire = &b.handles.tankFire->object();
  for (SceneObject* part : {fire, &b.handles.tankAimBack->object(), &autoShoot->object(), &b.handles.tankZoom->object(),
                            &b.handles.tankUnZoom->object()})
    Fit(b, part, hudview::kTankGun, hudgroup::kTankGunButtons, gun);
  Fit(b, &cross->object(), hudview::kTankGun, hudgroup::kTankSight, gun);
  Fit(b, &shell->object(), hudview::kTankGun, hudgroup::kTankSight, gun);
  Fit(b, ui.tankHints.back().get(), hudview::kTankGun, hudgroup::kTankBottom, gun);
  gun->SetActive(false);
  ui.tankShootPanel = gun;

  Image* fill = nullptr;
  ui.tankHealthBar = HealthBar(s, hud, "TankHealthBar", fill);
  Fit(b, ui.tankHealthBar.get(), hudview::kTankDrive | hudview::kTankGun, hudgroup::kTankTopLeft,
      ui.tankHealthBar.get());
  ui._TankFillBar = fill;
}

// The gun fires while FIRE is held, or from one tap to the next in toggle
// mode; hold mode repeats the tank gun's shell, and the AA gun fires
// continuously anyway, so it reads as standard.
namespace {
const char* AAAimHint(AssistSettings::FireMode mode) {
  return mode == AssistSettings::FireMode::Toggle ? "Drag to aim, tap FIRE on/off" : "Drag to aim, hold FIRE";
}
}  // namespace

void BuildAAHud(Built& b) {
  Scene& s = b.s;
  InGameUIManager& ui = b.ui;
  SceneObject* hud = Fill(s, b.canvas, "AAHUD");
  ScaleWithHud(hud);
  ui.allUICanvas.push_back(hud);
  // First, so the aircraft's markers draw under every control; they are placed
  // in screen pixels every frame, so they belong to no layout group.
  b.handles.aaMarkers = Fill(s, hud, "AAMarkers");

  SceneObject* controls = Fill(s, hud, "AAControls");
  DragArea(s, controls, "DragArea");
  // Held, the gun fires; its heat rule locks it (and its pointer component) while
  // the gun cools. No "Fire1" on it: the lock must hold for the touch as well.
  b.handles.aaFire =
      HudButton(s, controls, "FireButton", "fire", AssistSettings::toggleFire() ? "TAP TO FIRE" : "HOLD TO FIRE",
                anchor::BottomRight, {-230, 260}, 270, palette::Bad);
  ui.aaFireButton = b.handles.aaFire->object().GetComponent<RectTransform>();
  // Above the driving HUD's horn, below the pause button.
  ui.aaFireWithDriving = {-230, 720};

  Button* autoShoot = HudButton(s, controls, "AutoShootButton", "", "", anchor::BottomRight, {-530, 200}, 160);
  Text* on =
      Label(s, &autoShoot->object(), "AutoShootON", "AUTO\nON", anchor::Center, {0, 0}, {150, 100}, 34, palette::Good);
  Text* off = Label(s, &autoShoot->object(), "AutoShootOff", "AUTO\nOFF", anchor::Center, {0, 0}, {150, 100}, 34,
                    palette::Khaki);
  on->object().SetActive(false);
  b.handles.aaAutoShoot = autoShoot;
  b.handles.aaAutoShootOn = &on->object();
  b.handles.aaAutoShootOff = &off->object();

  // Zoom: the slider's value is the view's field of view; the level sets its range.
  // Above the aiming hint's strip along the bottom edge.
  Slider* zoom = MakeSlider(s, controls, "ZoomSlider", anchor::BottomLeft, {360, 170}, {460, 40}, 20, 60, 60);
  Label(s, &zoom->object(), "In", "ZOOM IN", anchor::Left, {90, 55}, {200, 40}, 28, palette::Sand);
  Label(s, &zoom->object(), "Out", "ZOOM OUT", anchor::Right, {-90, 55}, {200, 40}, 28, palette::Sand);
  b.handles.aaZoom = zoom;
  Fit(b, &b.handles.aaFire->object(), hudview::kAA | hudview::kWithDriving, hudgroup::kAAButtons, controls);
  Fit(b, &autoShoot->object(), hudview::kAA | hudview::kWithDriving, hudgroup::kAAButtons, controls);
  Fit(b, &zoom->object(), hudview::kAA | hudview::kWithDriving, HudScaleLayout::kOwnGroup, controls);
  controls->SetActive(false);
  ui.aaControlsPanel = controls;

  SceneObject* panel = Fill(s, hud, "AAPanel");
  Image* cross = Panel(s, panel, "Crosshair", anchor::Center, {0, 0}, {220, 220}, colors::White, 0, "crosshair");
  cross->raycastTarget = false;
  ui.aaCrosshair = cross;
  Image* ammo = Panel(s, panel, "AABullet", anchor::Center, {0, -165}, {64, 64}, colors::White, 0, "fire");
  ammo->raycastTarget = false;
  ui.aaBullet = ammo;
  ui.AAHints.push_back(Hint(s, panel, "AimHint", AAAimHint(AssistSettings::fireMode()), {0, 60}));

  // The heat bar: the fill is the heat budget left (full for a cold gun), so the
  // red track behind it grows as the barrels heat up.
  const bool safe = AssistSettings::colourSafe();
  // 440 wide: between the zoom slider and the auto-shoot button on a 4:3 screen.
  Image* heat = FillBar(s, panel, "HeatBar", anchor::Bottom, {0, 150}, {440, 34},
                        safe ? AssistSettings::BarFullColor() : palette::Khaki,
                        safe ? AssistSettings::BarLowColor() : palette::Bad);
  Notches(s, heat);
  heat->SetFillAmount(1);
  heat->raycastTarget = false;
  heat->object().transform().parent()->object().GetComponent<Image>()->raycastTarget = false;
  Label(s, &heat->object().transform().parent()->object(), "Caption", "GUN HEAT", anchor::Top, {0, 30}, {400, 40}, 30,
        palette::Sand)
      ->raycastTarget = false;
  b.handles.aaHeat = heat;

  // Left of the overheat warning, which comes up beside it.
  Image* count = Panel(s, panel, "AircraftCounter", anchor::TopLeft, {295, -270}, {290, 76}, palette::Shade, 38);
  count->raycastTarget = false;
  // 28 reference px: the smallest caption that stays readable at 800x480.
  Label(s, &count->object(), "Caption", "AIRCRAFT", anchor::Left, {100, 0}, {180, 60}, 28, palette::Sand)
      ->raycastTarget = false;
  Text* left = Label(s, &count->object(), "EnemiesLeft", "0", anchor::Right, {-38, 0}, {60, 60}, 40, palette::Text);
  left->raycastTarget = false;
  b.handles.aaEnemiesLeft = left;
  // The sight with its ammunition mark (the overheat warning joins them), the heat
  // bar with the hint strip along the bottom edge.
  Fit(b, &cross->object(), hudview::kAA | hudview::kWithDriving, hudgroup::kAASight, panel);
  Fit(b, &ammo->object(), hudview::kAA | hudview::kWithDriving, hudgroup::kAASight, panel);
  Fit(b, &heat->object().transform().parent()->object(), hudview::kAA | hudview::kWithDriving, hudgroup::kAABottom,
      panel);
  Fit(b, ui.AAHints.back().get(), hudview::kAA | hudview::kWithDriving, hudgroup::kAABottom, panel);
  Fit(b, &count->object(), hudview::kAA | hudview::kWithDriving, hudgroup::kAATopLeft, panel);
  panel->SetActive(false);
  ui.aaPanel = panel;

  Image* fill = nullptr;
  ui.aaHealthBar = HealthBar(s, hud, "AAHealthBar", fill);
  Fit(b, ui.aaHealthBar.get(), hudview::kAA | hudview::kWithDriving, hudgroup::kAATopLeft, ui.aaHealthBar.get());
  ui._AAFillBar = fill;
}

void BuildMessages(Built& b) {
  Scene& s = b.s;
  // Below the row of top-left buttons, so it never hides one while it shows.
  // 900 wide (three lines of text): clear of the map on a 4:3 screen and of the
  // horn on a 16:9 one as both grow.
  Image* objective = Panel(s, b.canvas, "ObjectivePanel", anchor::Top, {0, -430}, {900, 220}, palette::Panel, 26);
  objective->raycastTarget = false;
  // With the top-left row above it: one factor keeps it below the row.
  Fit(b, &objective->object(), hudview::kObjective | hudview::kTankDrive | hudview::kTutorial,
      hudgroup::kDrivingTopLeft);
  Image* stripe = Panel(s, &objective->object(), "Stripe", anchor::Left, {10, 0}, {12, 180}, palette::Orange, 6);
  stripe->raycastTarget = false;
  Label(s, &objective->object(), "Header", "OBJECTIVE", anchor::Top, {0, -32}, {800, 46}, 34, palette::Orange);
  Text* text = Label(s, &objective->object(), "ObjectiveText", "", anchor::Center, {0, -24}, {840, 150}, 40);
  objective->object().SetActive(false);
  b.ui.ObjectivePanel = &objective->object();
  b.ui.objectiveText = text;

  // Right above the sight, below the health bar and right of the aircraft counter.
  Image* heat = Panel(s, b.canvas, "OverHeatWarning", anchor::Center, {0, 170}, {700, 100}, palette::Bad, 24);
  heat->raycastTarget = false;
  Fit(b, &heat->object(), hudview::kAA | hudview::kWithDriving, hudgroup::kAASight, b.ui.aaPanel.get());
  Label(s, &heat->object(), "Text", "GUN OVERHEATED - COOLING DOWN", anchor::Center, {0, 0}, {680, 90}, 40);
  heat->object().SetActive(false);
  b.ui.overHeatRect = &heat->object();
}

}  // namespace sc::content::parts
