#include "content/scenes/DrivingHud.h"

#include <string>

#include "content/scenes/InGameCanvas.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HudScale.h"

namespace sc::content {

using namespace ui;

namespace {

// A board: a dark panel with a header and `rows` lines of text below it.
Image* Board(Scene& s, SceneObject* parent, const std::string& name, const std::string& header, Vec2 anchor, Vec2 pos,
             int rows) {
  float height = 70.0f + 56.0f * float(rows) + 20.0f;
  Image* board = Panel(s, parent, name, anchor, pos, {430, height}, palette::Panel, 20);
  board->raycastTarget = false;
  Image* stripe = Panel(s, &board->object(), "Stripe", anchor::Top, {0, -6}, {400, 6}, palette::Orange, 3);
  stripe->raycastTarget = false;
  Label(s, &board->object(), "Header", header, anchor::Top, {0, -42}, {400, 50}, 32, palette::Orange);
  return board;
}

Text* Row(Scene& s, Image* board, const std::string& name, int row, const std::string& text, float fontSize = 34) {
  return Label(s, &board->object(), name, text, anchor::Top, {0, -100.0f - 56.0f * float(row)}, {390, 52}, fontSize,
               palette::Text, TextAnchor::MiddleLeft);
}

RaceBoards BuildRaceBoards(Scene& s, SceneObject* hud) {
  RaceBoards r;
  // The live board, below the top buttons and right of the driving map: the
  // distances of the leading vehicles to the finish. Anchored top left with them,
  // so it keeps its place below them on a short screen and grows with them.
  Image* live = Board(s, hud, "LiveBoard", "RACE", anchor::TopLeft, {500, -449}, 3);
  r.firstPos = Row(s, live, "FirstPos", 0, "");
  r.secondPos = Row(s, live, "SecondPos", 1, "");
  r.thirdPos = Row(s, live, "ThirdPos", 2, "");
  r.liveBoard = &live->object();
  r.liveBoard->SetActive(false);

  // The finish-order board, left of the pause button along the top edge (above the
  // horn, even on a 19.5:9 screen): each vehicle as it crosses the line, and the
  // player's place.
  Image* order = Board(s, hud, "FinishOrderBoard", "FINISH ORDER", anchor::TopRight, {-400, -205}, 5);
  r.pos1 = Row(s, order, "Pos1", 0, "First : -");
  r.pos2 = Row(s, order, "Pos2", 1, "Second : -");
  r.pos3 = Row(s, order, "Pos3", 2, "Third : -");
  r.pos4 = Row(s, order, "Pos4", 3, "Fourth : -");
  r.currentPlayerPos = Row(s, order, "CurrentPlayerPos", 4, "", 38);
  r.currentPlayerPos->color = palette::Sand;
  r.finishOrderBoard = &order->object();
  r.finishOrderBoard->SetActive(false);
  return r;
}

// The intro's frame: a black bar along the bottom like a film's, the level's title
// and a skip control, above the interface so nothing takes the skip's touch. No bar
// at the top: the pause button stays in view there (the driving HUD fades out
// while the intro plays).
IntroFrame BuildIntroFrame(Scene& s) {
  IntroFrame f;
  f.canvas = MakeCanvas(s, "IntroCanvas", 4);
  Image* bottom = Panel(s, f.canvas, "BottomBar", anchor::Bottom, {0, 60}, {1920, 120}, colors::Black, 0);
  bottom->raycastTarget = false;
  f.title = Label(s, f.canvas, "Title", "", anchor::BottomLeft, {520, 60}, {960, 90}, 46, palette::Sand,
                  TextAnchor::MiddleLeft);
  f.skipButton =
      MakeButton(s, f.canvas, "SkipButton", "SKIP  >>", anchor::BottomRight, {-200, 60}, {300, 90}, palette::Steel, 36);
  f.canvas->SetActive(false);
  return f;
}

}  // namespace

DrivingMissionHud BuildDrivingMissionHud(Scene& s, SceneObject* drivingHud) {
  DrivingMissionHud hud;
  if (drivingHud) {
    hud.race = BuildRaceBoards(s, drivingHud);
    // The boards join the HUD scale layout of the canvas the driving HUD is on.
    const Transform* canvas = drivingHud->transform().parent();
    if (auto* layout = canvas ? canvas->object().GetComponent<HudScaleLayout>() : nullptr) {
      // Shown through a whole race or not at all: they hold the HUD back only in races.
      layout->Add(hud.race.liveBoard->GetComponent<RectTransform>(), hudview::kRace, hudgroup::kDrivingTopLeft,
                  hud.race.liveBoard);
      layout->Add(hud.race.finishOrderBoard->GetComponent<RectTransform>(), hudview::kRace, HudScaleLayout::kOwnGroup,
                  hud.race.finishOrderBoard);
    }
  }
  hud.intro = BuildIntroFrame(s);
  return hud;
}

}  // namespace sc::content
