#pragma once
// Keeps an enemy's health bar over the enemy on the HUD: the bar (a screen
// overlay element, so it reads at any range) sits `screenOffset` reference
// pixels above the projection of the enemy's position + `offset`. It hides while
// the enemy is inactive (not brought in yet, or destroyed) and while that point
// is behind the view or off the screen; the enemy's EnemyHealth fills it.
//
// The component sits on the bar's holder and shows or hides `bar`, a child, so
// that it keeps running while the bar is hidden.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class EnemyHealthBarFollow : public Behaviour {
 public:
  Ref<SceneObject> target;  // the enemy
  Ref<SceneObject> bar;     // the drawn bar, a child of this object
  Vec3 offset{0, 0, 0};     // world metres above the enemy's pivot
  Vec2 screenOffset{0, 0};  // reference pixels, after the projection

  void LateUpdate() override;

  // Whether a point projected at `p` (pixels, z the depth along the view) is
  // drawn on a screen of `width` x `height`.
  static bool OnScreen(Vec3 p, int width, int height);
};

}  // namespace sc
