#include "game/missions/combat/EnemyHealthBarFollow.h"

#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "game/missions/combat/ScreenPlacement.h"

namespace sc {

bool EnemyHealthBarFollow::OnScreen(Vec3 p, int width, int height) {
  return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(width) && p.y <= static_cast<float>(height);
}

// After the updates, so the bar stands where the enemy and the camera ended the
// frame (a roaming enemy, a turning gun).
void EnemyHealthBarFollow::LateUpdate() {
  if (!bar) return;
  Camera* cam = Camera::main();
  RectTransform* rt = bar->GetComponent<RectTransform>();
  if (!target || !target->activeInHierarchy() || !cam || !rt) {
    bar->SetActive(false);
    return;
  }
  const Vec3 sp = cam->WorldToScreenPoint(target->transform().position() + offset);
  if (!OnScreen(sp, Screen::width(), Screen::height())) {
    bar->SetActive(false);
    return;
  }
  bar->SetActive(true);
  Canvas* cv = rt->canvas();
  const float scale = cv ? cv->scaleFactor() : 1.0f;
  combat::SetScreenPosition(*rt, Vec2(sp.x, sp.y) + screenOffset * scale);
}

}  // namespace sc
