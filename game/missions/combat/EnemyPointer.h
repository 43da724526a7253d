#pragma once
// A HUD arrow that marks a target on screen: it follows the target's projection,
// clamped inside the screen by half its own size, and a target behind the view
// (the main camera's) is drawn at the opposite side's edge. Near the target (under 10 m) it hides and
// shows again only once the player is more than 100 m away.
//
// At the start it moves under `UICanvas` (a screen-overlay canvas, so its
// position is a screen pixel position) and measures from `player`; either one
// left unset is looked up then: the scene object "UICanvas" and the scene object
// "Player Tank Final" (the tank levels).
//
// Shape as well as colour: the pointer can show one sprite over a target on
// screen and another per screen edge it is pinned to (a chevron aiming off the
// screen at the target); empty names keep the image's own sprite. It hides while
// its target is inactive (an enemy not brought in yet) or gone.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace sc {

class EnemyPointer : public Behaviour {
 public:
  Ref<SceneObject> UICanvas;
  Ref<Image> img;           // the pointer graphic
  Ref<SceneObject> target;  // what the pointer marks
  Vec3 offset{0, 0, 0};     // world offset added to the target before projection
  Ref<SceneObject> player;
  Ref<Camera> inGameCamera;  // only tested for presence
  std::string onScreenSprite, leftSprite, rightSprite, topSprite, bottomSprite;
  // Reference pixels the pointer stands above a target it marks on screen, so
  // it does not cover the target (0: centred on it).
  float onScreenLift = 0;

  // Where the pointer sits: over the target, or pinned to an edge of the screen.
  enum class Edge { None, Left, Right, Top, Bottom };

  void Start() override;
  void Update() override;

  // Screen position of the pointer for a projected point `p` (pixels), a pointer of
  // half size (halfW, halfH) on a screen of `width` x `height` pixels; `behind`
  // sends it to the edge opposite the side of the screen it projects on.
  static Vec2 Place(Vec2 p, float halfW, float halfH, int width, int height, bool behind);
  // The edge a pointer placed at `placed` (by Place) from projection `projected`
  // is pinned to; a target behind goes to the edge Place chose. Left and right
  // win over top and bottom in a corner.
  static Edge EdgeOf(Vec2 projected, Vec2 placed, bool behind, int width);

 private:
  void ShowShape(Edge edge);
  bool reportedMissing_ = false;
  bool shown_ = true;  // the near/far visibility, apart from the target's own
};

}  // namespace sc
