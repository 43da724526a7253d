#pragma once
// A HUD arrow that marks a target on screen: it follows the target's projection,
// clamped inside the screen by half its own size, and a target behind the player
// is drawn at the opposite side's edge. Near the target (under 10 m) it hides and
// shows again only once the player is more than 100 m away.
//
// At the start it moves under the scene object "UICanvas" (a screen-overlay
// canvas, so its position is a screen pixel position) and takes the player from
// the scene object "Player Tank Final".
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

  void Start() override;
  void Update() override;

  // Screen position of the pointer for a projected point `p` (pixels), a pointer of
  // half size (halfW, halfH) on a screen of `width` x `height` pixels; `behind`
  // sends it to the edge opposite the side of the screen it projects on.
  static Vec2 Place(Vec2 p, float halfW, float halfH, int width, int height, bool behind);

 private:
  bool reportedMissing_ = false;
};

}  // namespace sc
