// An enemy's health bar on the HUD: it stands a set number of reference pixels
// above the enemy's projection, and hides while the enemy is inactive, behind
// the view or off the screen.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "game/missions/combat/EnemyHealthBarFollow.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Each test moves or switches the enemy, lets one frame run, then reads where the bar is drawn or
// whether it is active. The camera is left at its default pose, looking along +z from the origin,
// so a point straight ahead projects to the centre of the 1280 by 720 screen, (640, 360). The
// on-screen rule is also checked by itself, without a scene.
class EnemyHealthBarFollowTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1280, 720);
    BuildScope scope(scene());
    SceneObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    SceneObject* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    enemy = Make("Enemy");
    SceneObject* holder = Make("HealthBar", canvas);
    holder->AddComponent<RectTransform>();
    follow = holder->AddComponent<EnemyHealthBarFollow>();
    // The bar is a child of the object holding the component, so switching the bar off leaves that
    // object active and able to show it again.
    bar = Make("Track", holder);
    bar->AddComponent<RectTransform>()->sizeDelta = {150, 20};
    follow->target = enemy;
    follow->bar = bar;
    follow->offset = {0, 2, 0};
    follow->screenOffset = {0, 30};
  }
  void Place(Vec3 p) {
    enemy->transform().SetPosition(p);
    Step();
  }
  Vec2 Drawn() const { return bar->GetComponent<RectTransform>()->WorldRect().center(); }

  SceneObject* enemy = nullptr;
  SceneObject* bar = nullptr;
  EnemyHealthBarFollow* follow = nullptr;
};

TEST_F(EnemyHealthBarFollowTest, ItStandsAboveTheEnemyOnScreen) {
  Place({0, -2, 50});  // the bar's point (2 m up) is dead ahead
  ASSERT_TRUE(bar->activeSelf());
  const float scale = bar->GetComponent<RectTransform>()->canvas()->scaleFactor();
  EXPECT_NEAR(Drawn().x, 640, 1);
  // The enemy at y -2 plus the 2 m offset gives camera height, hence 360; the 30 reference pixels
  // are multiplied by the canvas scale.
  EXPECT_NEAR(Drawn().y, 360 + 30 * scale, 1);
  Place({10, -2, 50});
  EXPECT_GT(Drawn().x, 660);
}

TEST_F(EnemyHealthBarFollowTest, ItHidesWhenTheEnemyIsNotThereToSee) {
  struct Case {
    const char* what;
    Vec3 at;
    bool active;
    bool shown;
  };
  // The cases run in order on one enemy. The fourth repeats the first position, so only the
  // inactive flag can hide the bar, and the last proves that it returns.
  const Case cases[] = {
      {"in view", {0, 0, 50}, true, true},         {"behind the view", {0, 0, -50}, true, false},
      {"off the side", {500, 0, 50}, true, false}, {"not brought in yet / destroyed", {0, 0, 50}, false, false},
      {"back in view", {0, 0, 80}, true, true},
  };
  for (const Case& c : cases) {
    enemy->SetActive(c.active);
    Place(c.at);
    EXPECT_EQ(bar->activeSelf(), c.shown) << c.what;
  }
}

// The screen's edges count as inside: (0, 0) and (1280, 720) pass, while one pixel beyond fails,
// as does a negative depth.
TEST(EnemyHealthBarFollowOnScreen, InsideTheScreenAndInFrontOnly) {
  EXPECT_TRUE(EnemyHealthBarFollow::OnScreen({0, 0, 1}, 1280, 720));
  EXPECT_TRUE(EnemyHealthBarFollow::OnScreen({1280, 720, 1}, 1280, 720));
  EXPECT_FALSE(EnemyHealthBarFollow::OnScreen({640, 360, -1}, 1280, 720));
  EXPECT_FALSE(EnemyHealthBarFollow::OnScreen({-1, 360, 5}, 1280, 720));
  EXPECT_FALSE(EnemyHealthBarFollow::OnScreen({640, 721, 5}, 1280, 720));
}

}  // namespace
}  // namespace sc
