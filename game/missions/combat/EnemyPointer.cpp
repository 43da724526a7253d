#include "game/missions/combat/EnemyPointer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"

namespace sc {

namespace {

// Moves a UI element so that its pivot lands on screen pixel `p`, whatever its
// anchors and parents are.
void SetScreenPosition(RectTransform& rt, Vec2 p) {
  Rect r = rt.WorldRect();
  Vec2 pivotNow = r.min() + Vec2(r.width, r.height) * rt.pivot;
  Canvas* cv = rt.canvas();
  float scale = cv ? cv->scaleFactor() : 1.0f;
  if (scale <= 0) return;
  rt.anchoredPosition += (p - pivotNow) / scale;
}

}  // namespace

void EnemyPointer::Start() {
  UICanvas = Engine::Find("UICanvas");
  if (UICanvas) transform().SetParent(&UICanvas->transform());
  player = Engine::Find("Player Tank Final");
  inGameCamera = Camera::main();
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

void EnemyPointer::Update() {
  if (!target || !inGameCamera || !player) {
    // Once per missing spell, not every frame.
    if (!reportedMissing_) Log::Info("Target Not FOund");
    reportedMissing_ = true;
    return;
  }
  reportedMissing_ = false;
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
      bool behind = glm::dot(targetPos - playerPos, transform().forward()) < 0;
      SetScreenPosition(*rt, Place({sp.x, sp.y}, halfW, halfH, Screen::width(), Screen::height(), behind));
    }
  }
  // Hidden near the target, shown again only from 100 m: between the two it keeps
  // its visibility while its position keeps following.
  if (img && d < 10) img->object().SetActive(false);
  if (img && d > 100) img->object().SetActive(true);
}

}  // namespace sc
