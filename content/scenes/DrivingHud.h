#pragma once
// The in-game pieces of the driving missions, beside the driving HUD the interface
// builder makes: the two race boards, the intro cutscene's frame with its skip
// control. The level builder wires them to the level's components through these
// handles. Object names are stable (scripts and the pilot look for them):
//
//   Canvas/DrivingHUD/LiveBoard          FirstPos, SecondPos, ThirdPos
//   Canvas/DrivingHUD/FinishOrderBoard   Pos1 .. Pos4, CurrentPlayerPos
//   IntroCanvas                          BottomBar, Title, SkipButton
#include "engine/core/Scene.h"
#include "engine/ui/Ui.h"

namespace sc::content {

struct RaceBoards {
  SceneObject* liveBoard = nullptr;  // hidden unless the level is a race
  Text* firstPos = nullptr;
  Text* secondPos = nullptr;
  Text* thirdPos = nullptr;
  SceneObject* finishOrderBoard = nullptr;  // hidden unless the level is a race
  Text* pos1 = nullptr;
  Text* pos2 = nullptr;
  Text* pos3 = nullptr;
  Text* pos4 = nullptr;
  Text* currentPlayerPos = nullptr;
};

struct IntroFrame {
  SceneObject* canvas = nullptr;  // shown while an intro plays
  Text* title = nullptr;          // the level's name over the lower bar
  Button* skipButton = nullptr;   // bound to the intro's skip by the level builder
};

struct DrivingMissionHud {
  RaceBoards race;
  IntroFrame intro;
};

// Builds the boards under the driving HUD (the interface's `jeepPanel`) and the
// intro frame on its own canvas above the interface; all start hidden.
DrivingMissionHud BuildDrivingMissionHud(Scene& s, SceneObject* drivingHud);

}  // namespace sc::content
