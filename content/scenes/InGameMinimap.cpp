#include "content/scenes/InGameMinimap.h"

#include "content/scenes/UiBuilder.h"
#include "game/ui/ingame/DrivingMinimap.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/WrongWayWarning.h"

namespace sc::content {

using namespace ui;

DrivingGuide BuildDrivingGuide(Scene& s, InGameUIManager& ui) {
  DrivingGuide g;
  SceneObject* hud = ui.jeepPanel.get();
  if (!hud) return g;

  constexpr float kSize = 220;
  Image* disc = Panel(s, hud, "Minimap", anchor::TopLeft, {130, -420}, {kSize, kSize}, palette::Shade, kSize / 2);
  disc->raycastTarget = false;
  Image* ring = Panel(s, &disc->object(), "Ring", anchor::Center, {0, 0}, {kSize, kSize},
                      palette::Khaki.WithAlpha(0.5f), 0, "ring");
  ring->raycastTarget = false;
  // The player's vehicle: fixed in the middle, always pointing up.
  Image* self = Panel(s, &disc->object(), "Player", anchor::Center, {0, 0}, {44, 44}, palette::Sand, 0, "arrow_up");
  self->raycastTarget = false;
  Image* marker = Panel(s, &disc->object(), "Marker", anchor::Center, {0, 0}, {34, 34}, palette::Orange, 17);
  marker->raycastTarget = false;
  Text* distance = Label(s, &disc->object(), "Distance", "", anchor::Bottom, {0, -26}, {220, 40}, 30, palette::Sand);
  distance->outline = true;

  auto* map = hud->AddComponent<DrivingMinimap>();
  map->map = &disc->object();
  map->marker = marker->rect();
  map->distanceText = distance;
  map->radius = kSize / 2 - 20;
  g.minimap = map;

  // In the middle of the screen: it grows about the centre, clear of the top-left
  // buttons as they grow too.
  Image* warn = Panel(s, hud, "WrongWay", anchor::Center, {0, 0}, {640, 110}, palette::Bad, 24);
  warn->raycastTarget = false;
  Label(s, &warn->object(), "Text", "WRONG WAY", anchor::Center, {0, 0}, {620, 100}, 64, palette::Text)->raycastTarget =
      false;
  warn->object().SetActive(false);
  auto* wrong = hud->AddComponent<WrongWayWarning>();
  wrong->warning = &warn->object();
  g.wrongWay = wrong;
  return g;
}

}  // namespace sc::content
