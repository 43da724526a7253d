#pragma once
// The gameplay scene's interface controller. It holds every in-game panel, bar,
// button and music source; at scene start it shows the chosen mode's HUD, starts the
// mode's music and applies the saved steering scheme; it runs pause, resume, restart
// and back-to-menu; and it is where the mission controllers report a won or lost
// level (coins, unlocks and the clear panel's tallies).
//
// One class, its source split by concern:
//   InGameUIManager.cpp          creation, mode start, pause, navigation, analytics
//   InGameUIManagerResults.cpp   level won / failed / timed out, coin tallies, next
//   InGameUIManagerControls.cpp  steering schemes, aim sensitivity, hints, crosshair
//   InGameUIManagerMessages.cpp  objective panel, typewriter text, overheat warning
// The hand-offs to the player's gun go through PlayerGunLink.
//
// The component sits on an object of its own that no panel switch ever hides, so
// its sequences (tallies, typewriter, the interstitial before the pause panel) keep
// running whatever HUD canvas is switched off.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

class LoadingScreenManager;
class FloatingJoystick;
class GunController;

class InGameUIManager : public Behaviour {
 public:
  // The newest manager created; cleared when that one is destroyed.
  static inline Ref<InGameUIManager> Instance;

  // --- Scene references, in the order the scene sets them --------------------------
  Ref<LoadingScreenManager> LoadingScreen;
  std::vector<Ref<SceneObject>> allUICanvas;  // every HUD canvas (AllUIOff)
  std::vector<Ref<SceneObject>> allPanels;    // every panel, hidden before leaving
  Ref<SceneObject> vehicleControlsPanel;      // on-screen driving controls
  // The driving HUD (timer, message line, driving buttons, the controls above);
  // hidden until the driving mode starts, so the gun modes never show it.
  Ref<SceneObject> jeepPanel;
  Ref<SceneObject> failPanel;
  Ref<Text> failText;
  Ref<SceneObject> pausePanel;
  Ref<SceneObject> clearPanel;
  Ref<Text> bonusTextDefinition;  // coins earned counter of the clear panel
  Ref<Text> bonusTextValue;       // "Total Coins : " line of the clear panel
  Ref<SceneObject> nextButton;
  Ref<Image> _AAFillBar;    // player health, anti-aircraft levels
  Ref<Image> _TankFillBar;  // player health, tank levels
  Ref<FloatingJoystick> _JoyStick;
  Ref<Button> steeringButton;
  Ref<Button> arrowsButton;
  Ref<Button> analogButton;
  std::string controlsSelected;  // sprite of the chosen scheme button
  std::string controlsDefault;   // sprite of the two others
  Ref<AudioSource> BGM;          // general music of the scene
  Ref<AudioSource> tankBGM;      // mode music; their objects start inactive
  Ref<AudioSource> AABGM;
  Ref<AudioSource> JeepBGM;
  int coinsEarnedThisLevel = 0;  // written by the race finish
  int bonusEarnedThisLevel = 0;
  Ref<SceneObject> RadioStartButton;
  Ref<SceneObject> tankHealthBar;
  Ref<SceneObject> tankPanel;       // tank driving HUD
  Ref<SceneObject> dragPanel;       // aim drag area of the gun views
  Ref<SceneObject> tankShootPanel;  // tank gun-view HUD
  Ref<SceneObject> aaHealthBar;
  Ref<SceneObject> aaPanel;
  Ref<Slider> SensitivitySlider;
  Ref<Text> SensitivityValue;
  Ref<Image> tankCrosshair;
  Ref<Image> aaCrosshair;
  Ref<Image> tankBullet;
  Ref<Image> aaBullet;
  Ref<SceneObject> aaControlsPanel;
  Ref<SceneObject> vehiclePauseSettings;  // shown in the pause panel with a vehicle
  Ref<Image> levelCompleteFillImage;      // fills during the coin tally
  Ref<SceneObject> ObjectivePanel;
  Ref<SceneObject> overHeatRect;
  int objectiveDuration = 0;  // seconds the objective panel stays up
  Ref<Text> objectiveText;
  Ref<SceneObject> AutoShootON;
  Ref<SceneObject> AutoShootOff;
  float hintTimer = 0;     // idle aim time, seconds; -6 on creation
  float hintInterval = 0;  // idle time before hints show; 6 on creation
  std::vector<Ref<SceneObject>> tankHints;
  std::vector<Ref<SceneObject>> AAHints;
  // The anti-aircraft gun's fire button and where it goes when the driving HUD is
  // shown with the gun (its pedals take the same corner).
  Ref<RectTransform> aaFireButton;
  Vec2 aaFireWithDriving{0, 0};
  // Clear panel line of a delivery or race: the run's time and "New best" or the
  // record to beat (InGameUIManagerBestTime.cpp); hidden in the gun modes.
  Ref<Text> bestTimeText;

  // --- Engine callbacks ---------------------------------------------------------------
  void Awake() override;      // hint timers and Instance
  void Start() override;      // mode start and the saved steering scheme
  void OnDisable() override;  // a switched-off object stops the pending crosshair flashes
  void OnDestroy() override;

  // --- Mode start, pause and navigation ---------------------------------------------
  void OnJeepStart();
  void OnTankStart();  // called by the tank's movement when the tank starts
  void OnAAStart();
  void OnPauseButton();
  void OnResumeButton();
  void OnRestartButton();
  void OnMainMenuButton();
  void HideBannerNative();
  void OnRadioStopButton();
  void OnSkipButton() {}  // a skip control bound here does nothing
  void AllUIOff();
  void ButtonClick();
  // Sends "Mode1"/"Mode2"/"Mode3" (the first set flag in the order driving, tank,
  // anti-aircraft) + `str` + the level number; nothing with no mode flag set.
  void CustomAnalytic(const std::string& str);
  void CustomAnalytics(const std::string& str);  // sends `str` as the event name

  // --- Level results and coin rewards -----------------------------------------------
  void OnJeepLevelComplete();
  void OnTankLevelComplete();
  void OnAALevelComplete();
  void LevelFailed();
  void OnTimeout();
  void DoubleRewards();  // the reward of the clear panel's rewarded-ad button
  void NextButtonImplementation();
  void OnJeepNextButton();
  void OnTankNextButton();
  void OnAANextButton();
  void DisableNextButton();
  void LevelCompleteDecor();
  Task CoinAdder(int CurrentCoin);  // the "Total Coins : " line and the fill bar
  Task CoinAdder2();                // the coins-earned counter
  // A driving level won: its time against the stored best (clear panel, analytics).
  void RecordBestTime();

  // --- Steering schemes, sensitivity, hints, crosshair, auto-shoot --------------------
  void OnArrowControllerButton();     // "Controls" 0: touch buttons
  void OnWheelControllerButton();     // "Controls" 1: steering wheel
  void OnJoyStickControllerButton();  // "Controls" 2: tilt steering
  void SetSensitivity(float value);
  void SetSensitivitySlider();
  void ActivateTankHints();
  void DeactiveateTankHints();
  void ActivateAAHints();
  void DeactivateAAHints();
  // Tints the crosshair and bullet icons red; each hit's flash ends 0.5 s of scaled
  // time after it, tinting them white again - so while hits keep coming, the end
  // of an older hit's flash turns them white under a newer one.
  void OnBulletHit();
  void ToggleTankAutoShoot();
  void ZoomOutWhileAutoShoot();
  // The one sequence that ends every pending flash in turn (started by the first
  // hit, it runs while flashes are pending; the next hit after it starts it again).
  Task CrosshairColor();

  // --- Objective and overheat messages ------------------------------------------------
  void ObjectiveDisplay();
  void StringAnimation(const std::string& goalText);
  void OverHeatDisplay();
  Task DisplayObjective(int duration);
  Task OverHeatMessage(int duration);
  Task StringDisplayer(std::string text);

  // Seconds of real time per typed character of the objective text.
  static constexpr float kTypewriterStep = 0.066f;

 private:
  Task ShowInterst(Ref<SceneObject> panel);
  Task LoadLevel();
  Task LoadMenu();

  // The shared shape of the three level-won operations (see Results).
  struct ModeKeys;
  void LevelWon(const ModeKeys& mode);
  // The gun controller on the player object or its children, or null.
  GunController* PlayerGun() const;
  void ShowSchemeSelected(Button* chosen);
  // Time scale 1 and sounds back on: every way out of a pause or a failure.
  void Unfreeze();
  void PauseSounds();
  void ResumeSounds();

  // When the pending crosshair flashes end (Time::time(), oldest first), kept by
  // the running CrosshairColor sequence; its capacity stays for the next hits.
  std::vector<double> crosshairFlashEnds;
  bool crosshairFlashRunning = false;
  int crosshairFlashRun = 0;  // which CrosshairColor start owns the list

  // True while this manager holds the game's sounds paused (pause panel).
  bool soundsPaused = false;
  bool sfxIgnoredPause = false;  // the effects source's own setting, put back on resume
};

}  // namespace sc
