// The tutorial trigger: on a first run it ends the tutorial and goes 3 s later
// without revealing its object; on later runs it reveals the object and goes at once.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/driving/ActivateObjectOnContact.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Starts driving level 1 with a five-part tutorial and a trigger box at the origin, then creates a
// vehicle inside the box. The FirstStart pref decides which path the trigger takes, so a test for
// a later run writes it before Build. Results show in that pref, in the active flags and in
// whether the trigger still exists.
class ActivateObjectOnContactTest : public test::SceneFixture {
 protected:
  void Build() {
    // The tutorial runs on driving level 1.
    Prefs::SetInt(keys::IsJeepLevel, 1);
    Prefs::SetInt(keys::selectedJeepLevel, 1);
    BuildScope scope(scene());
    gm = Make("GameManager")->AddComponent<GameManager>();
    SceneObject* level = Make("JeepLevel1");
    level->SetActive(false);
    gm->jeepLevels.push_back(level);
    for (int i = 0; i < 5; ++i) {
      SceneObject* o = Make("Tutorial" + std::to_string(i));
      o->SetActive(false);
      gm->tutorialSequenceStart.push_back(o);
    }
    reveal = Make("Reveal");
    reveal->SetActive(false);
    trigger = Make("TutorialTrigger");
    auto* box = trigger->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {6, 4, 6};
    trigger->AddComponent<ActivateObjectOnContact>()->ObjecttoActivate = reveal;
  }
  void DriveIn(const std::string& tag = "Player") {
    BuildScope scope(scene());
    SceneObject* car = Make("Car");
    car->SetTag(tag);
    car->AddComponent<Rigidbody>()->SetKinematic(true);
    car->AddComponent<BoxCollider>()->size = {2, 1, 4};
  }

  GameManager* gm = nullptr;
  Ref<SceneObject> reveal;
  // Tests false after the trigger has destroyed itself, which is how the tests time its removal.
  Ref<SceneObject> trigger;
};

TEST_F(ActivateObjectOnContactTest, AFirstRunEndsTheTutorialAndTheTriggerGoesThreeSecondsLater) {
  Build();
  Step();
  // Without this, the later check that part 0 is hidden would also pass if the tutorial had never
  // started.
  ASSERT_TRUE(gm->tutorialSequenceStart[0]->activeSelf());
  DriveIn();
  StepSeconds(0.1f);
  EXPECT_EQ(Prefs::GetInt(keys::FirstStart, 0), 1);
  EXPECT_FALSE(gm->tutorialSequenceStart[0]->activeSelf());
  EXPECT_TRUE(gm->tutorialSequenceStart[4]->activeSelf());
  EXPECT_FALSE(reveal->activeSelf());
  // This makes 2.8 s since the car appeared, just short of the 3 s delay; the next 0.4 s passes
  // it.
  StepSeconds(2.7f);
  EXPECT_TRUE(trigger);
  StepSeconds(0.4f);
  EXPECT_FALSE(trigger);
}

TEST_F(ActivateObjectOnContactTest, ALaterRunRevealsTheObjectAndTheTriggerGoesAtOnce) {
  Prefs::SetInt(keys::FirstStart, 1);
  Build();
  Step();
  DriveIn();
  StepSeconds(0.1f);
  EXPECT_TRUE(reveal->activeSelf());
  EXPECT_FALSE(trigger);
}

TEST_F(ActivateObjectOnContactTest, OtherVehiclesDoNotEndTheTutorial) {
  Build();
  Step();
  DriveIn("AiRacer");
  StepSeconds(0.5f);
  // The two checks cover both paths: a first run would have set the pref to 1, a later run would
  // have removed the trigger by now.
  EXPECT_EQ(Prefs::GetInt(keys::FirstStart, 0), 0);
  EXPECT_TRUE(trigger);
}

}  // namespace
}  // namespace sc
