// Enemy hit points: every hit costs the enemy its own damageAmount, the bar stays
// full for the first tenth and then falls to empty at 0, and the destruction
// (hidden, marker hidden, wreck for 2.5 s, one report) happens once.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "game/missions/combat/AircraftFire.h"
#include "game/missions/combat/EnemyHealth.h"
#include "support/SceneFixture.h"
#include "tests/game/missions/combat/CombatSounds.h"

namespace sc {
namespace {

// Build makes an enemy with its own hit cost, an optional bar and a marker, and the tests call
// TakeDamage on it directly, with no shell or collision involved. One frame is stepped before the
// first hit, because with a bar maxHealth is taken from the starting health by then. The reports
// counter, raised by onEnemyDestroyed, shows how often the destruction ran, and the wreck is
// looked up by name among the scene's roots.
class EnemyHealthTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AudioSystem::Reset();
    wreck = Templates::Register("TestWreck", [](Scene& s) { return s.CreateObject("Wreck"); });
  }
  void TearDown() override {
    SceneFixture::TearDown();
    AudioSystem::Reset();
  }
  // Without a bar HealthBarFill stays unset, which also leaves maxHealth at 0. The position set
  // here is the one the wreck test measures against.
  EnemyHealth* Build(int health, int damage, bool bar, SceneObject* parent = nullptr) {
    BuildScope scope(scene());
    test::MakeCombatSounds(scene());
    SceneObject* o = Make("EnemyTank", parent);
    o->SetTag("Enemy");
    o->transform().SetPosition({5, 2, 7});
    enemy = o->AddComponent<EnemyHealth>();
    enemy->health = health;
    enemy->damageAmount = damage;
    enemy->destroyedTank = wreck;
    if (bar) enemy->HealthBarFill = Make("HealthBar", o)->AddComponent<Image>();
    marker = Make("NavMarker");
    enemy->navMarker = marker;
    enemy->onEnemyDestroyed.Add([this] { ++reports; });
    return enemy;
  }
  // Returns the first root of that name whether or not it is shown, or null when no wreck has been
  // made.
  SceneObject* Wreck() const {
    for (SceneObject* r : Engine::ActiveScene().Roots())
      if (r->name() == "Wreck") return r;
    return nullptr;
  }

  const Template* wreck = nullptr;
  EnemyHealth* enemy = nullptr;
  Ref<SceneObject> marker;
  int reports = 0;
};

TEST_F(EnemyHealthTest, ThreeHitsOfFortyDestroyAHundredAndTheBarReadsFullThenTwoThirdsThenAFifth) {
  EnemyHealth* e = Build(100, 40, true);
  Step();
  EXPECT_EQ(e->maxHealth, 100);
  EXPECT_FLOAT_EQ(e->HealthBarFill->fillAmount(), 1.0f);

  struct Case {
    int health;
    float fill;
    bool active;
    int reports;
  };
  // The fill is health over nine tenths of the maximum: 60 / 90 = 0.6667 and 20 / 90 = 0.2222. The
  // third hit takes health to -20, which is kept as it is, while the fill stops at 0.
  const Case after[] = {{60, 0.6667f, true, 0}, {20, 0.2222f, true, 0}, {-20, 0.0f, false, 1}};
  for (const Case& c : after) {
    e->TakeDamage();
    EXPECT_EQ(e->health, c.health);
    EXPECT_NEAR(e->HealthBarFill->fillAmount(), c.fill, 0.001f) << "at " << c.health;
    EXPECT_EQ(e->object().activeSelf(), c.active) << "at " << c.health;
    EXPECT_EQ(reports, c.reports) << "at " << c.health;
  }
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(test::LastSfx(), "PlaneDown");
}

TEST_F(EnemyHealthTest, TheBarStaysFullForTheFirstTenthOfTheDamage) {
  EnemyHealth* e = Build(100, 10, true);
  Step();
  e->TakeDamage();  // 90 of 100: 90 / 90
  EXPECT_FLOAT_EQ(e->HealthBarFill->fillAmount(), 1.0f);
  e->TakeDamage();  // 80 / 90
  EXPECT_NEAR(e->HealthBarFill->fillAmount(), 0.889f, 0.001f);
}

// Health runs 50, 30, 10, -10, so the third hit destroys the enemy although maxHealth is 0:
// destruction depends on health alone, not on the bar's maximum.
TEST_F(EnemyHealthTest, WithoutABarMaxHealthIsNeverTakenAndEachHitStillCosts) {
  EnemyHealth* e = Build(50, 20, false);
  Step();
  EXPECT_EQ(e->maxHealth, 0);
  e->TakeDamage();
  EXPECT_EQ(e->health, 30);
  e->TakeDamage();
  e->TakeDamage();
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(e->object().activeSelf());
}

TEST_F(EnemyHealthTest, AnEnemyHitTwiceInTheFrameItFallsReportsOnce) {
  // Two rays found in one frame (the anti-aircraft gun fires two tracers) reach
  // the enemy after the first one destroyed it.
  EnemyHealth* e = Build(40, 40, true);
  Step();
  e->TakeDamage();
  e->TakeDamage();
  EXPECT_EQ(reports, 1);
  // Still 0 and not -40: a hit after the destruction costs nothing.
  EXPECT_EQ(e->health, 0);
  Step();
  int wrecks = 0;
  // Inactive roots are counted too, so a second wreck would show up here even if it were switched
  // off.
  for (SceneObject* r : Engine::ActiveScene().Roots()) wrecks += r->name() == "Wreck";
  EXPECT_EQ(wrecks, 1);
}

TEST_F(EnemyHealthTest, TheWreckStandsLowerWithTheEnemysHeadingForTwoAndAHalfSeconds) {
  EnemyHealth* e = Build(10, 10, false);
  e->transform().SetEulerAngles({0, 90, 0});
  Step();
  e->TakeDamage();
  // Held as a Ref, which turns false if the object is destroyed, so the checks after the wait can
  // still test it.
  Ref<SceneObject> w = Wreck();
  ASSERT_TRUE(w);
  EXPECT_NEAR(w->transform().position().y, 2 - 0.6f, 1e-4f);
  EXPECT_NEAR(w->transform().position().x, 5, 1e-4f);
  EXPECT_NEAR(w->transform().eulerAngles().y, 90, 0.01f);
  // The two waits fall on either side of the 2.5 s life: still shown at 2.4 s, gone by 2.6 s.
  StepSeconds(2.4f);
  EXPECT_TRUE(w && w->activeSelf());
  StepSeconds(0.2f);
  // Gone from the scene's view: switched off back into the effect pool.
  EXPECT_FALSE(w && w->activeSelf());
}

// This enemy has no AircraftFire, so only its own object is switched off and others under the same
// parent are not hidden with it.
TEST_F(EnemyHealthTest, AGroundEnemysParentStaysWhenItIsDestroyed) {
  SceneObject* group = Make("EnemyGroup");
  EnemyHealth* e = Build(10, 10, false, group);
  Step();
  e->TakeDamage();
  EXPECT_FALSE(e->object().activeSelf());
  EXPECT_TRUE(group->activeSelf());
}

TEST_F(EnemyHealthTest, AnAircraftTakesItsCarrierDownWithIt) {
  SceneObject* carrier = Make("FlightPath");
  EnemyHealth* e = Build(10, 10, false, carrier);
  {
    // The scope inside Build closed when it returned, so adding a component afterwards opens
    // another, which ends before the first step.
    BuildScope scope(scene());
    // Only its presence matters here: its own behaviour stays off.
    e->object().AddComponent<AircraftFire>()->SetEnabled(false);
  }
  Step();
  e->TakeDamage();
  // The enemy differs from the grouped one above only by its AircraftFire component, and that
  // makes the destruction switch off the parent as well.
  EXPECT_FALSE(carrier->activeSelf());
}

}  // namespace
}  // namespace sc
