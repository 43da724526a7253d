#pragma once
// The gameplay scene's controller. When the scene is created it reads the mode and
// level the menu stored, activates that one level object, spawns the chosen tank in
// the tank mode or starts the level timer in the driving mode, and reports the level
// start. Afterwards it is the scene's hub: components reach the player's vehicle or
// gun, the active level, the cameras and the race opponents through Instance, and
// on-screen buttons call its forwarding operations.
//
// Its members come in groups: bootstrap and buttons, level outcomes and the special
// vehicle unlock, the level timer; free roam and the gun buttons join later (marked
// below where they go).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/ui/menu/TankMetaData.h"

namespace sc {

struct Template;
class AICarController;
class TankLevelManager;
class FreeRoamManager;

// The mode a gameplay scene plays, decided once from the stored mode flags.
enum class PlayMode { None, Driving, Tank, AntiAircraft };

class GameManager : public Behaviour {
 public:
  // The one rule for which mode is played: "IsTankLevel" above 0 wins, then
  // "IsJeepLevel" non-zero, then "IsAALevel" non-zero, else none. The level
  // dispatch, NEXT, restart and the level analytics all use it, so a damaged store
  // with two flags set never plays one mode and advances another.
  static PlayMode PlayedMode();

  // The scene's controller: the first one created registers; cleared when it goes.
  static inline Ref<GameManager> Instance;

  // --- Scene references, in the order the scene sets them ------------------------
  Ref<SceneObject> currentLevel;      // the activated level object (set on creation)
  Ref<SceneObject> player;            // the player's vehicle or gun
  Ref<SceneObject> skyCam;            // the tank camera rig (carries a Camera)
  Ref<SceneObject> timeLineDirector;  // intro cutscene of the driving levels
  Ref<TankLevelManager> activeTankLevel;
  Ref<Image> fadeImage;  // full-screen fade; its object carries a transition effect
  Ref<Text> timeRemainingText;
  Ref<Text> rewardText;
  Ref<Text> startingText;
  Ref<Image> countdownBG;
  std::vector<Ref<AICarController>> allAiCars;  // race opponents (may be empty)
  float timeRemaining = 0;                      // seconds
  bool isTimedLevel = false;
  // Level n of a mode is element n - 1.
  std::vector<Ref<SceneObject>> TankLevels;
  std::vector<Ref<SceneObject>> jeepLevels;
  std::vector<Ref<SceneObject>> aaLevels;
  // Tank templates, indexed by "SelectedVehicle": 0 is the starting tank and
  // special vehicle i sits at i + 1 (the shop's list has the same order).
  std::vector<const Template*> cars;
  Ref<FreeRoamManager> freeRoamManager;
  Ref<SceneObject> startingPosition;  // the tank's spawn point (set on creation)
  bool levelFailed = false;           // true stops the level timer, whatever the outcome
  bool levelCompleted = false;
  Ref<SceneObject> flybyContainer;
  std::vector<Ref<SceneObject>> tutorialSequenceStart;  // five first-run objects
  Ref<SceneObject> vehicleCamera;                       // the vehicle kit's follow camera
  Ref<SceneObject> tankTrackSpinner;
  Ref<SceneObject> fenceObj;  // only tank level 1 keeps it
  // Special vehicles in unlock order (entry 0 first), and their canvas.
  std::vector<TankMetaDataRef> VehicleData;
  Ref<Text> unlockText;
  int specialUnlockIndex = 0;
  int levelsCleared = 0;
  Ref<Image> unlockslider;
  Ref<SceneObject> specialUnlockPanel;
  Ref<SceneObject> specialUnlockHolder;
  Ref<SceneObject> specialUnlockCanvas;
  Ref<SceneObject> mainCanvas;
  Ref<SceneObject> fireWorks;
  Ref<Camera> finishCam;

  // --- Engine callbacks ---------------------------------------------------------
  void Awake() override;   // registration and mode dispatch
  void Start() override;   // effects unmute and the first-run tutorial
  void Update() override;  // the level timer
  void OnDestroy() override;

  // --- Bootstrap, tutorial and buttons -------------------------------------------
  Task CountDown();      // race start countdown
  Task ShowObjective();  // shows rewardText for 5 s; the caller sets the text first
  void FadeToBlack();
  void Tutorial1Button() {}
  void Tutorial2Button() {}
  void Tutorial3Button();  // ends the first-run tutorial
  void SelectLevelActive() {}
  void ArtilleryZoom() {}
  void ChangeCamera();
  void OnHornButton();
  void ONCarResetButton();
  void CustomAnalytics(const std::string& text);

  // --- Level outcomes and the special vehicle unlock -----------------------------
  void OnJeepClear();
  void OnAIClear() { levelCompleted = true; }
  // A lost race ends like any failed level: the fail panel with a line saying the
  // race was lost, and restart plays it again.
  void OnRaceLoss();
  void TurnAiOff();
  void CarUnlockCheck();
  void UnlockCar();
  // The special unlock canvas's Continue control: back to the main interface and on
  // to the level-complete panel of the race that was won, so it pays like any win.
  void OnSpecialUnlockContinue();

  // --- Level timer ----------------------------------------------------------------
  void TimeSlider();  // one frame of the countdown display
  void OnCheckPointHit(float extraTime) { timeRemaining += extraTime; }
  void OnTimeLoss();
  // False on levels that never time out (races, free roam; they clear it when they
  // start): the display then stops at 00:00 and nothing fails.
  bool timeOutFails = true;

  // --- Free-roam rewards and welcome ----------------------------------------------
  void OnFreeRoamCoin();       // a large coin: 200
  void OnFreeRoamSmallCoin();  // a small coin: 50
  Task OnFreeRoamStart();      // the welcome lines, 2 s each

  // The tank and anti-aircraft gun buttons (_Shoot, _TankAim, _TankAimBack,
  // ArtilleryShoot) are added here with the guns.

  // --- Gun buttons: forward to the player's gun, nothing without one ---------------
  // One shot of the tank gun. The HUD's fire button does not call it: it holds
  // the "Fire1" trigger, which the gun reads by the fire mode (TankShoot.h).
  void _Shoot();
  void _TankAim();        // into the gun view, sky camera at 40 degrees
  void _TankAimBack();    // back to driving, sky camera at 60 degrees
  void ArtilleryShoot();  // one firing attempt of the anti-aircraft gun

  // "mm:ss" of a time in seconds, each part at least two digits (210 -> "03:30").
  static std::string FormatTime(float seconds);

 private:
  // Element n - 1 of a mode's level list, or level 1 (with one log line) when n is
  // outside the list; null only when the list is empty.
  SceneObject* PickLevel(std::vector<Ref<SceneObject>>& levels, int& n, const char* mode, const char* levelKey);
  // True for the starting tank and for a special vehicle that is free or bought.
  bool VehicleOwned(int v) const;
  void StartTankMode();
  void StartJeepMode();
  void StartAAMode();
  Task FadeSequence();
  void SetTimeText();
  void PayFreeRoamCoins(int amount);
};

}  // namespace sc
