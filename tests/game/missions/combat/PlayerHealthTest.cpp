// The player's health: the mode's HUD bar, two colours with a kept band between
// 0.4 and 0.6, one failed level however many hits follow, and enemy shells that
// end where they meet the player.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/core/AssistSettings.h"
#include "game/missions/combat/PlayerHealth.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

const Color Blue{0, 0, 1, 1};

class PlayerHealthTest : public test::SceneFixture {
 protected:
  PlayerHealth* Build() {
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->failPanel = Make("FailPanel");
    ui->failPanel->SetActive(false);
    ui->_TankFillBar = Make("TankFillBar")->AddComponent<Image>();
    ui->_AAFillBar = Make("AAFillBar")->AddComponent<Image>();
    SceneObject* tank = Make("Player Tank Final");
    tank->SetTag("Player");
    health = tank->AddComponent<PlayerHealth>();
    health->fillImage = Make("SceneBar")->AddComponent<Image>();
    return health;
  }
  bool Failed() const { return ui->failPanel->activeSelf(); }

  InGameUIManager* ui = nullptr;
  PlayerHealth* health = nullptr;
};

TEST_F(PlayerHealthTest, EachModeUsesItsOwnHudBar) {
  struct Case {
    int tank, aa;
    const char* bar;
  };
  for (const Case& c : {Case{1, 0, "TankFillBar"}, Case{0, 1, "AAFillBar"}, Case{0, 0, "SceneBar"}}) {
    TearDown();
    SetUp();
    Prefs::SetInt("IsTankLevel", c.tank);
    Prefs::SetInt("IsAALevel", c.aa);
    PlayerHealth* h = Build();
    Step();
    ASSERT_TRUE(h->fillImage);
    EXPECT_EQ(h->fillImage->object().name(), c.bar);
    EXPECT_FLOAT_EQ(h->fillImage->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(h->currentHealth, 100);
  }
}

TEST_F(PlayerHealthTest, HitsOfThirtyTurnTheBarRedBelowFourTenthsAndTheFourthFailsOnce) {
  Prefs::SetInt("IsTankLevel", 1);
  PlayerHealth* h = Build();
  Step();
  Image* bar = h->fillImage.get();
  bar->color = Blue;  // the scene's colour, kept until the first hit decides

  struct Case {
    float amount, left, fill;
    Color color;
    bool failed;
  };
  const Case hits[] = {
      {30, 70, 0.7f, h->fullColor, false},
      {30, 40, 0.4f, h->fullColor, false},  // 0.4 is not below 0.4: keeps green
      {30, 10, 0.1f, h->endColor, false},
      {20, -10, 0.0f, h->endColor, true},  // more than is left: the bar clamps empty
  };
  for (const Case& c : hits) {
    h->TakeDamage(c.amount);
    EXPECT_FLOAT_EQ(h->currentHealth, c.left);
    EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-5f) << "at " << c.left;
    EXPECT_EQ(bar->color, c.color) << "at " << c.left;
    EXPECT_EQ(Failed(), c.failed) << "at " << c.left;
  }
  EXPECT_TRUE(h->isDead);
  // A fifth hit lowers the value but reports nothing more.
  ui->failPanel->SetActive(false);
  h->TakeDamage(30);
  EXPECT_FLOAT_EQ(h->currentHealth, -40);
  EXPECT_FALSE(Failed());
}

TEST_F(PlayerHealthTest, BetweenFourAndSixTenthsTheBarKeepsTheColourItHad) {
  PlayerHealth* h = Build();
  Step();
  h->fillImage->color = Blue;
  h->TakeDamage(45);  // 0.55: neither colour yet
  EXPECT_EQ(h->fillImage->color, Blue);
  h->TakeDamage(-30);  // back to 0.85
  EXPECT_EQ(h->fillImage->color, h->fullColor);
  h->TakeDamage(30);  // 0.55 again: stays green
  EXPECT_EQ(h->fillImage->color, h->fullColor);
  h->TakeDamage(50);   // 0.05
  h->TakeDamage(-50);  // 0.55: stays red
  EXPECT_EQ(h->fillImage->color, h->endColor);
}

// A kinematic shell tagged "TankProjectile" flies into the player's body.
class PlayerShellTest : public PlayerHealthTest {
 protected:
  Ref<SceneObject> FireShell(const std::string& tag) {
    BuildScope scope(scene());
    SceneObject* shell = Make("Shell");
    shell->SetTag(tag);
    shell->transform().SetPosition({0, 0, -3});
    shell->AddComponent<Rigidbody>()->SetKinematic(true);
    shell->AddComponent<SphereCollider>()->radius = 0.3f;
    return shell;
  }
  void GiveBody() {
    BuildScope scope(scene());
    auto* rb = health->object().AddComponent<Rigidbody>();
    rb->useGravity = false;
    health->object().AddComponent<BoxCollider>()->size = {2, 2, 2};
  }
};

TEST_F(PlayerShellTest, AnEnemyShellEndsWhereItMeetsThePlayer) {
  Build();
  GiveBody();
  Step();
  Ref<SceneObject> shell = FireShell("TankProjectile");
  Ref<SceneObject> stone = FireShell("Untagged");
  stone->transform().SetPosition({0, 0, 3});
  for (int i = 0; i < 30 && shell->activeSelf(); ++i) {
    shell->transform().Translate({0, 0, 0.1f});
    stone->transform().Translate({0, 0, -0.1f});
    Step();
  }
  EXPECT_FALSE(shell->activeSelf());
  EXPECT_LT(shell->transform().position().z, -0.5f);  // stopped at the hull, not through it
  EXPECT_TRUE(stone->activeSelf());
}

TEST_F(PlayerShellTest, ShellsMeetingThePlayerTogetherAllEndEvenWhenOneIsGoneFirst) {
  // Three shells in one frame; the second is destroyed before the delayed calls run.
  PlayerHealth* h = Build();
  Step();
  Ref<SceneObject> shells[] = {FireShell("TankProjectile"), FireShell("TankProjectile"), FireShell("TankProjectile")};
  Step();
  for (const Ref<SceneObject>& s : shells) {
    Collision c;
    c.gameObject = s.get();
    h->OnCollisionEnter(c);
    EXPECT_TRUE(s->activeSelf()) << "not at once: the shell still hears of the contact";
  }
  DestroyImmediate(shells[1].get());
  Step();
  EXPECT_FALSE(shells[0]->activeSelf());
  EXPECT_FALSE(shells[1]) << "destroyed";
  EXPECT_FALSE(shells[2]->activeSelf()) << "the shell after a destroyed one still ends";
  // Later shells end in their own frame, and an object of another tag is left alone.
  Ref<SceneObject> later = FireShell("TankProjectile");
  Ref<SceneObject> stone = FireShell("Untagged");
  Step();
  for (SceneObject* o : {later.get(), stone.get()}) {
    Collision c;
    c.gameObject = o;
    h->OnCollisionEnter(c);
  }
  Step();
  EXPECT_FALSE(later->activeSelf());
  EXPECT_TRUE(stone->activeSelf());
}

// Colour-safe palette: the bar runs blue to orange, and the low colour is much
// darker, so it reads for red-green colour blindness and in grey.
TEST_F(PlayerHealthTest, TheColourSafePaletteTurnsTheBarFromBlueToADarkerOrange) {
  AssistSettings::SetColourSafe(true);
  Prefs::SetInt("IsTankLevel", 1);
  PlayerHealth* h = Build();
  Step();
  Image* bar = h->fillImage.get();
  h->TakeDamage(30);
  const Color full = bar->color;
  h->TakeDamage(40);
  const Color low = bar->color;
  AssistSettings::SetColourSafe(false);
  EXPECT_GT(full.b, full.r) << "blue-ish at full";
  EXPECT_GT(low.r, low.b) << "orange-ish when low";
  auto luma = [](Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
  EXPECT_GT(luma(full) - luma(low), 0.2f);
}

}  // namespace
}  // namespace sc
