// The tracer pool: filled once, never grows, hands out only free tracers and
// nothing when all are in flight; pooled tracers fly straight, per frame, and come
// back by themselves after 4 s. Under continuous fire at 60 fps (two tracers a
// frame) a pool sized 8 x 60 plus a little keeps up without a skip.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Template.h"
#include "game/missions/combat/ObjectPool.h"
#include "game/missions/combat/PooledBullet.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Fires like the anti-aircraft gun: two tracers every frame while firing.
class TestGun : public Behaviour {
 public:
  bool firing = true;
  int taken = 0, skipped = 0;
  void Update() override {
    if (!firing || !ObjectPool::SharedInstance) return;
    for (int i = 0; i < 2; ++i) {
      SceneObject* t = ObjectPool::SharedInstance->GetPooledObject();
      if (!t) {
        ++skipped;
        continue;
      }
      t->transform().SetPositionAndRotation({0, 0, 0}, Quat{1, 0, 0, 0});
      t->SetActive(true);
      ++taken;
    }
  }
};

class ObjectPoolTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    tracer = Templates::Register("TestTracer", [](Scene& s) {
      SceneObject* root = s.CreateObject("Tracer");
      s.CreateObject("Mover", &root->transform())->AddComponent<PooledBullet>()->bulletSpeed = 5;
      return root;
    });
  }
  ObjectPool* Build(int amount) {
    BuildScope scope(scene());
    pool = Make("ObjectPool")->AddComponent<ObjectPool>();
    pool->objectToPool = tracer;
    pool->amountToPool = amount;
    return pool;
  }
  int Active() const {
    int n = 0;
    for (auto& o : pool->pooledObjects) n += o && o->activeSelf();
    return n;
  }

  const Template* tracer = nullptr;
  ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, ThePoolIsFilledOnceWithInactiveTracersAndHandsOutOnlyFreeOnes) {
  ObjectPool* p = Build(3);
  Step();
  EXPECT_EQ(ObjectPool::SharedInstance.get(), p);
  ASSERT_EQ(p->pooledObjects.size(), 3u);
  EXPECT_EQ(Active(), 0);
  std::set<SceneObject*> seen;
  for (int i = 0; i < 3; ++i) {
    SceneObject* t = p->GetPooledObject();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(seen.insert(t).second) << "tracer " << i << " was handed out while in flight";
    t->SetActive(true);
  }
  EXPECT_EQ(p->GetPooledObject(), nullptr);
  EXPECT_EQ(p->pooledObjects.size(), 3u);
  // One comes back: it is the one handed out next.
  SceneObject* back = p->pooledObjects[1].get();
  back->SetActive(false);
  EXPECT_EQ(p->GetPooledObject(), back);
}

TEST_F(ObjectPoolTest, APooledTracerFliesPerFrameAndComesBackAfterFourSecondsWhateverTheSceneSet) {
  Build(1);
  Step();
  SceneObject* t = pool->GetPooledObject();
  PooledBullet* b = t->GetComponentInChildren<PooledBullet>(true);
  b->inactiveInterval = 1;  // the first flight takes the scene's value
  t->SetActive(true);
  Step(1, 1.0f / 30);
  Step(1, 1.0f / 60);
  float z = t->transform().position().z;
  Step(1, 1.0f / 120);
  EXPECT_NEAR(t->transform().position().z - z, 5, 1e-3f);  // per frame, not per second
  StepSeconds(1.0f);
  EXPECT_FALSE(t->activeSelf());
  EXPECT_FLOAT_EQ(b->inactiveInterval, 4);
  // The next flight lasts 4 s.
  t->SetActive(true);
  StepSeconds(3.9f);
  EXPECT_TRUE(t->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(t->activeSelf());
}

TEST_F(ObjectPoolTest, ContinuousFireAtSixtyFramesKeepsEightTimesSixtyTracersBusy) {
  struct Case {
    int amount;
    bool skips;
  };
  for (Case c : {Case{8 * 60 + 4, false}, Case{200, true}}) {
    TearDown();
    SetUp();
    Build(c.amount);
    TestGun* gun = nullptr;
    {
      BuildScope scope(scene());
      gun = Make("Gun")->AddComponent<TestGun>();
    }
    StepSeconds(10.0f);
    EXPECT_EQ(gun->skipped > 0, c.skips) << c.amount << " tracers, " << gun->skipped << " skipped";
    EXPECT_EQ(pool->pooledObjects.size(), static_cast<size_t>(c.amount));
    EXPECT_LE(Active(), c.amount);
    // A smaller pool still fires what comes back.
    EXPECT_GT(gun->taken, 2 * c.amount);
  }
}

TEST_F(ObjectPoolTest, APoolWithoutATemplateHandsOutNothing) {
  ObjectPool* p = Build(5);
  p->objectToPool = nullptr;
  Step();
  EXPECT_TRUE(p->pooledObjects.empty());
  EXPECT_EQ(p->GetPooledObject(), nullptr);
}

}  // namespace
}  // namespace sc
