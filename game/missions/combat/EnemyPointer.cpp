#include "game/missions/combat/EnemyPointer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "game/missions/combat/ScreenPlacement.h"

namespace sc {

void EnemyPointer::Start() {
  // Preset by a builder that has its own layer and player (the anti-aircraft
  // gun's HUD); otherwise the tank HUD's layer and the tank.
  if (!UICanvas) UICanvas = Engine::Find("UICanvas");
  if (UICanvas && transform().parent() != &UICanvas->transform()) transform().SetParent(&UICanvas->transform());
  if (!player) player = Engine::Find("Player Tank Final");
  inGameCamera = Camera::main();
  shown_ = !img || img->object().activeSelf();
}

Vec2 EnemyPointer::Place(Vec2 p, float halfW, float halfH, int width, int height, bool behind) {
  if (behind) {
    // A target behind projects mirrored: one on the left is shown at the right
    // edge and vice versa. The split is the integer half of the width.
    // NOLINTNEXTLINE(bugprone-integer-division): the split is the integer half on purpose.
    p.x = p.x < static_cast<float>(width / 2) ? static_cast<float>(width) - halfW : halfW;
  }
  // max/min rather than clamp: a pointer wider than the screen must not trip the
  // clamp's precondition; it then sits at the left or bottom bound.
  p.x = std::max(halfW, std::min(p.x, static_cast<float>(width) - halfW));
  p.y = std::max(halfH, std::min(p.y, static_cast<float>(height) - halfH));
  return p;
}

EnemyPointer::Edge EnemyPointer::EdgeOf(Vec2 projected, Vec2 placed, bool behind, int width) {
  // NOLINTNEXTLINE(bugprone-integer-division): the same integer split as Place.
  if (behind) return placed.x < static_cast<float>(width / 2) ? Edge::Left : Edge::Right;
  if (projected.x < placed.x) return Edge::Left;
  if (projected.x > placed.x) return Edge::Right;
  if (projected.y > placed.y) return Edge::Top;
  if (projected.y < placed.y) return Edge::Bottom;
  return Edge::None;
}

void EnemyPointer::ShowShape(Edge edge) {
  const std::string& want = edge == Edge::Left     ? leftSprite
                            : edge == Edge::Right  ? rightSprite
                            : edge == Edge::Top    ? topSprite
                            : edge == Edge::Bottom ? bottomSprite
                                                   : onScreenSprite;
  if (!want.empty() && img->sprite != want) img->sprite = want;
}

void EnemyPointer::Update() {
  if (!target || !inGameCamera || !player) {
    // Once per missing spell, not every frame.
    if (!reportedMissing_) Log::Info("Target Not FOund");
    reportedMissing_ = true;
    // A pointer at nothing (the firing point once reached) must not stay on screen.
    if (img && !target) img->object().SetActive(false);
    return;
  }
  reportedMissing_ = false;
  // An enemy not yet brought in (or already down) has nothing to point at; the
  // near/far visibility below is kept for when it comes in.
  if (!target->activeInHierarchy()) {
    if (img) img->object().SetActive(false);
    return;
  }
  Vec3 targetPos = target->transform().position();
  Vec3 playerPos = player->transform().position();
  float d = glm::length(targetPos - playerPos);
  Camera* cam = Camera::main();
  if (d > 10 && img && cam) {
    RectTransform* rt = img->rect();
    if (rt) {
      Rect r = rt->WorldRect();
      float halfW = r.width / 2, halfH = r.height / 2;
      Vec3 sp = cam->WorldToScreenPoint(targetPos + offset);
      // Behind the view the camera looks along, not behind the HUD object's own
      // forward axis (which on a screen canvas is the world's +z whatever way the
      // player faces): a target behind the view projects mirrored.
      const Transform& view = cam->transform();
      bool behind = glm::dot(targetPos - view.position(), view.forward()) < 0;
      const int w = Screen::width();
      Vec2 placed = Place({sp.x, sp.y}, halfW, halfH, w, Screen::height(), behind);
      const Edge edge = EdgeOf({sp.x, sp.y}, placed, behind, w);
      ShowShape(edge);
      if (edge == Edge::None && onScreenLift != 0) {
        // Over the target rather than on it, still inside the screen.
        Canvas* cv = rt->canvas();
        placed.y += onScreenLift * (cv ? cv->scaleFactor() : 1.0f);
        placed = Place(placed, halfW, halfH, w, Screen::height(), false);
      }
      combat::SetScreenPosition(*rt, placed);
    }
  }
  // Hidden near the target, shown again only from 100 m: between the two it keeps
  // its visibility while its position keeps following.
  if (d < 10) shown_ = false;
  if (d > 100) shown_ = true;
  if (img) img->object().SetActive(shown_);
}

}  // namespace sc
