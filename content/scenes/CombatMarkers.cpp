/*
 * Builds the on-screen markers for enemies and objectives. Both builders make a root over the
 * given layer, put a shape under it and add an EnemyPointer that ties the shape to its target. The
 * enemy version also hangs up a health bar with its own follower, then stores the bar's fill and
 * the root in the EnemyHealth.
 */
#include "content/scenes/CombatMarkers.h"

#include "content/scenes/UiBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"
#include "game/core/AssistSettings.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/EnemyHealthBarFollow.h"
#include "game/missions/combat/EnemyPointer.h"

namespace sc::content::combat {

using namespace ui;

namespace {

constexpr Vec2 kArrowSize{64, 64};  // reference pixels
constexpr Vec2 kBarSize{150, 22};
constexpr float kArrowLift = 40;      // reference pixels: the chevron's tip just above the enemy
constexpr float kBarAboveArrow = 50;  // reference pixels from the chevron's centre

Image* Shape(Scene& s, SceneObject* parent, const char* sprite, Color color) {
  Image* img = Panel(s, parent, "Arrow", anchor::Center, {0, 0}, kArrowSize, color, 0, sprite);
  img->raycastTarget = false;
  img->preserveAspect = true;
  return img;
}

EnemyPointer* Pointer(SceneObject* root, SceneObject* target, Image* img, Vec3 offset) {
  auto* p = root->AddComponent<EnemyPointer>();
  p->target = target;
  p->img = img;
  p->offset = offset;
  return p;
}

}  // namespace

SceneObject* BuildEnemyMarker(Scene& s, SceneObject* layer, const std::string& name, EnemyHealth& enemy, float height,
                              SceneObject* player) {
  if (!layer) return nullptr;
  SceneObject* root = Fill(s, layer, name);
  const Color color = AssistSettings::EnemyMarkerColor();
  const Vec3 above{0, height, 0};
  EnemyPointer* p = Pointer(root, &enemy.object(), Shape(s, root, "marker_enemy_down", color), above);
  p->UICanvas = layer;
  if (player) p->player = player;
  p->onScreenSprite = p->bottomSprite = "marker_enemy_down";
  p->leftSprite = "marker_enemy_left";
  p->rightSprite = "marker_enemy_right";
  p->topSprite = "marker_enemy_up";
  p->onScreenLift = kArrowLift;

  // The bar: a holder that follows the enemy and shows the track with its fill.
  SceneObject* holder = Node(s, root, "HealthBar", anchor::Center, {0, 0}, kBarSize);
  Image* fill = FillBar(s, holder, "Track", anchor::Center, {0, 0}, kBarSize, color, palette::Shade);
  // FillBar hands back the fill, so the track is reached as its parent; this relies on the fill
  // being the track's direct child.
  SceneObject* track = &fill->object().transform().parent()->object();
  track->GetComponent<Image>()->raycastTarget = false;
  if (AssistSettings::colourSafe()) {
    for (int q = 1; q <= 3; ++q)
      Panel(s, track, "Notch" + std::to_string(q), {0.25f * float(q), 0.5f}, {0, 0}, {4, kBarSize.y}, palette::Shade, 0)
          ->raycastTarget = false;
  }
  auto* follow = holder->AddComponent<EnemyHealthBarFollow>();
  follow->target = &enemy.object();
  // The follower sits on the holder and gets the track separately, so switching the track off
  // leaves the follower's own object active.
  follow->bar = track;
  follow->offset = above;
  // Counted from the same point as the chevron, whose centre is lifted 40; the bar's centre is at
  // 40 + 50 = 90. With heights of 64 and 22 they span 8 to 72 and 79 to 101, leaving a gap of 7.
  follow->screenOffset = {0, kArrowLift + kBarAboveArrow};
  enemy.HealthBarFill = fill;
  enemy.navMarker = root;
  return root;
}

SceneObject* BuildObjectiveMarker(Scene& s, SceneObject* layer, SceneObject* target) {
  if (!layer || !target) return nullptr;
  SceneObject* root = Fill(s, layer, "ObjectiveMarker");
  Image* ring = Shape(s, root, "marker_objective", AssistSettings::ObjectiveMarkerColor());
  // The ring aims 2 units above the target's pivot; its edge sprites keep the component's
  // defaults.
  Pointer(root, target, ring, {0, 2, 0});
  return root;
}

}  // namespace sc::content::combat
