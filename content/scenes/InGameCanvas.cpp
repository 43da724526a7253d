// The gameplay scene's interface, built in code. Layout in reference pixels
// (1920x1080). The tree:
//
//   InGameUIManager            the controller, with the music sources under Music/
//   Canvas                     the main interface (the gameplay controller's mainCanvas)
//     TankHUD                  health bar, drive panel, drag area, gun-view panel
//     AAHUD                    health bar, gun panel, gun controls
//     DrivingHUD               timer, message line, countdown, vehicle controls, buttons
//     HUD                      pause button (every mode), above every HUD
//     ObjectivePanel, OverHeatWarning
//     PausePanel, ClearPanel, FailPanel
//   SpecialUnlockCanvas        race-win progress toward the special vehicles
//   FadeCanvas/FadeImage
//   LoadingCanvas              the scene loader (shared builder)
#include "content/scenes/InGameCanvas.h"

#include "content/scenes/AdsSetup.h"
#include "content/scenes/InGameCanvasParts.h"
#include "content/scenes/InGameMinimap.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/UiBuilder.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/ui/HudScale.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStopwatch.h"
#include "game/core/LoadingScreenManager.h"
#include "game/ui/ingame/AutoPause.h"
#include "game/ui/ingame/DrivingMinimap.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/KeyboardShortcuts.h"
#include "game/ui/ingame/TouchControlsFader.h"
#include "game/ui/ingame/WrongWayWarning.h"
#include "kits/joystick/FloatingJoystick.h"

namespace sc::content {

using namespace ui;

namespace {

AudioSource* MusicSource(Scene& s, SceneObject* parent, const std::string& name, const std::string& clip,
                         bool startActive) {
  SceneObject* o = s.CreateObject(name, &parent->transform());
  auto* src = o->AddComponent<AudioSource>();
  if (!clip.empty()) src->clip = SoundBank::Get(clip);
  src->loop = true;
  src->playOnAwake = true;
  src->volume = 0.45f;
  src->mixerGroup = "Music";
  o->SetActive(startActive);
  return src;
}

void BuildMusic(Scene& s, InGameUIManager& ui) {
  SceneObject* music = s.CreateObject("Music", &ui.transform());
  // Every mode brings its own track, so the scene's general music slot stays
  // silent; muting it on a failure or at a race finish is harmless.
  ui.BGM = MusicSource(s, music, "BGM", "", true);
  ui.JeepBGM = MusicSource(s, music, "JeepBGM", "Convoy March", false);
  ui.tankBGM = MusicSource(s, music, "TankBGM", "Iron Thunder", false);
  ui.AABGM = MusicSource(s, music, "AABGM", "Night Recon", false);
}

}  // namespace

InGameCanvas BuildInGameCanvas(Scene& s, GameManager* gm) {
  if (!gm) gm = s.FindObjectOfType<GameManager>(true);

  SceneObject* uiObj = s.CreateObject("InGameUIManager");
  auto* ui = uiObj->AddComponent<InGameUIManager>();
  BuildMusic(s, *ui);

  // The scene keeps one loader; a scene builder that made it already is served by it.
  ui->LoadingScreen = s.FindObjectOfType<LoadingScreenManager>(true);
  if (!ui->LoadingScreen) ui->LoadingScreen = BuildLoadingScreen(s, "STEEL CONVOY");

  InGameCanvas handles;
  handles.ui = ui;
  SceneObject* canvas = MakeCanvas(s, "Canvas", 0);
  // The HUD scale grows each element about its anchor, as far as it stays clear
  // of the others it shows with, of the screen's edges and of the banner strip
  // the ads keep in the top-left corner (the layout says how far each gets).
  auto* layout = canvas->AddComponent<HudScaleLayout>();
  layout->reserved.push_back({anchor::TopLeft, kBannerSize});
  handles.hudLayout = layout;
  parts::Built b{s, *ui, gm, canvas, handles, *layout};
  // Draw order is tap order: the full-screen aim drag areas of the gun HUDs go
  // first, so the driving HUD's buttons (shown with the anti-aircraft gun in a
  // combined level) and the pause button above every HUD take their taps; the
  // drags get whatever no button takes.
  parts::BuildTankHud(b);
  parts::BuildAAHud(b);
  parts::BuildDrivingHud(b);
  // Map and wrong-way warning, in the driving HUD.
  const DrivingGuide guide = BuildDrivingGuide(s, *ui);
  // The map grows with the top-left row above it, the warning with the countdown.
  if (guide.minimap && guide.minimap->map)
    parts::Fit(b, guide.minimap->map.get(), hudview::kDriving, hudgroup::kDrivingTopLeft, ui->jeepPanel.get());
  if (guide.wrongWay && guide.wrongWay->warning)
    parts::Fit(b, guide.wrongWay->warning.get(), hudview::kAlert, hudgroup::kDrivingCentre, ui->jeepPanel.get());
  parts::BuildTopHud(b);
  parts::BuildMessages(b);
  parts::BuildPausePanel(b);
  parts::BuildClearPanel(b);
  parts::BuildFailPanel(b);
  parts::BuildSpecialUnlockCanvas(b);
  parts::BuildFade(b);

  // Desktop keys tap the buttons a finger would, only when a finger could: Escape
  // and P pause, and resume while the pause panel covers the pause button.
  auto* keys = uiObj->AddComponent<KeyboardShortcuts>();
  const std::pair<const char*, Button*> shortcuts[] = {
      {"Escape", handles.pause}, {"Escape", handles.resume},    {"P", handles.pause},
      {"P", handles.resume},     {"C", handles.camera},         {"R", handles.reset},
      {"H", handles.horn},       {"Return", handles.clearNext}, {"Return", handles.failRestart},
  };
  for (auto& [key, button] : shortcuts)
    if (button) keys->Bind(key, button);

  // Keys or a pad in hand: the on-screen driving and gun controls step aside.
  auto* fader = uiObj->AddComponent<TouchControlsFader>();
  fader->Add(ui->vehicleControlsPanel.get());
  if (ui->_JoyStick) fader->Add(&ui->_JoyStick->object());
  for (Button* gun : {handles.tankAim, handles.tankFire, handles.aaFire})
    if (gun) fader->Add(&gun->object());
  uiObj->AddComponent<AutoPause>()->pauseButton = handles.pause;
  // The driving time the clear panel compares with the level's best.
  uiObj->AddComponent<LevelStopwatch>();

  if (gm) gm->mainCanvas = canvas;
  return handles;
}

}  // namespace sc::content
