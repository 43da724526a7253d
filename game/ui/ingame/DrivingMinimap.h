#pragma once
// The small round map of the driving HUD. The roads around the vehicle (drawn
// once as a mesh and only moved and turned each frame), the level's route ahead
// highlighted along the roads, the vehicle in the middle as an arrow, and:
//   a delivery's next checkpoint (or the finish) as a diamond, on the rim in its
//     direction when it lies beyond it, the checkpoints after it as rings;
//   a race's opponents as squares and the finish line as a chequer;
//   free roam's coin, on the rim when far.
// The distance to what is next is written under it (along the route when there
// is one). Each marker has its own shape, not just its own colour.
//
// Heading-up, with a north tick on the rim: on a phone the map turns with the
// vehicle so a turn on the map is the same turn on the road ahead, without
// reading the map against the view; the tick keeps the compass.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiMesh.h"

namespace sc {

class DrivingRoute;

class DrivingMinimap : public Behaviour {
 public:
  Ref<SceneObject> map;                       // the disc; hidden without a vehicle to show
  Ref<UiMesh> roads;                          // every road, built with the HUD
  Ref<UiMesh> route;                          // the level's path, built when the level changes
  Ref<UiMesh> northTick;                      // turns with the map
  Ref<RectTransform> northLetter;             // the "N" beside it, upright
  Ref<RectTransform> marker;                  // the next goal (diamond)
  Ref<RectTransform> finish;                  // the finish (chequer)
  Ref<RectTransform> coin;                    // free roam's coin
  std::vector<Ref<RectTransform>> later;      // the checkpoints after the next (rings)
  std::vector<Ref<RectTransform>> opponents;  // a race's opponents (squares)
  Ref<Text> distanceText;                     // "350 m"
  float inset = 20;                           // reference pixels from the disc's edge to the rim markers sit on
  float range = 250;                          // metres from the vehicle to the rim
  float routeWidth = 9;                       // metres, as drawn
  Color routeColor = Color::Hex(0xFFC21A);

  void Update() override;
  // Draws the map for a vehicle at `position` heading along `forward` on `r`
  // (none: the roads and `goal` only), with `goal` the next checkpoint or finish.
  void Show(DrivingRoute* r, Vec3 position, Vec3 forward, std::optional<Vec3> goal);

  // The map's turn for a vehicle heading along `forward`: degrees anticlockwise
  // that bring its heading up (0 heading north, 90 heading east). `fallback`
  // when it has no heading on the ground.
  static float HeadingUp(Vec3 forward, float fallback = 0);
  // Where a ground point `world` (x, z) shows, in reference pixels from the
  // centre, for a vehicle at `player` with the map turned by `rotation`:
  // `radius` pixels for `range` metres; `clamp` holds farther points on the rim.
  static Vec2 MapPoint(Vec2 world, Vec2 player, float rotation, float radius, float range, bool clamp);
  // Rim radius in reference pixels.
  float radius() const;

 private:
  void Place(const Ref<RectTransform>& m, std::optional<Vec2> world, bool clamp);
  void SetDistance(std::optional<float> metres);

  Ref<DrivingRoute> shownRoute_;  // the route whose path `route` holds
  bool routeBuilt_ = false;
  Vec2 player_{0, 0};
  float rotation_ = 0;
  int shownMetres_ = -1;
};

}  // namespace sc
