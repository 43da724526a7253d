// The engine's update list follows components as they change state: activation,
// deactivation, disabling, destroys and re-parenting in the middle of a frame.
// Each case changes B from A's Update (A, B, C on three objects, woken in that
// order) and checks who updates in this frame and the next two.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

std::vector<std::string> updates;
int released = 0;

class Ticker : public Behaviour {
 public:
  explicit Ticker(std::string t) : tag(std::move(t)) {}
  ~Ticker() override { ++released; }
  std::string tag;
  std::function<void()> once;
  void Update() override {
    updates.push_back(tag);
    if (once) {
      auto f = std::move(once);
      once = nullptr;
      f();
    }
  }
  void LateUpdate() override { updates.push_back(tag + ".late"); }
};

class UpdateListTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    updates.clear();
    released = 0;
    obj.clear();
    ticker.clear();
    for (const char* n : {"A", "B", "C"}) {
      SceneObject* o = Make(n);
      ticker.push_back(o->AddComponent<Ticker>(n));
      obj.push_back(o);
    }
    hidden = Make("Hidden");
    hidden->SetActive(false);
    Step();  // starts
    updates.clear();
  }

 public:
  std::vector<std::string> Frame() {
    updates.clear();
    Step();
    return updates;
  }
  std::vector<SceneObject*> obj;
  std::vector<Ticker*> ticker;
  SceneObject* hidden = nullptr;
};

using Seq = std::vector<std::string>;

TEST_F(UpdateListTest, MidFrameChangesReachTheUpdateList) {
  struct Case {
    const char* what;
    std::function<void(UpdateListTest&)> change;  // run inside A's Update
    Seq thisFrame, nextFrame;
  };
  const Seq all = {"A", "B", "C", "A.late", "B.late", "C.late"};
  const Seq withoutB = {"A", "C", "A.late", "C.late"};
  std::vector<Case> cases = {
      {"deactivated object", [](UpdateListTest& t) { t.obj[1]->SetActive(false); }, withoutB, withoutB},
      {"disabled component", [](UpdateListTest& t) { t.ticker[1]->SetEnabled(false); }, withoutB, withoutB},
      {"destroyed at the end of the frame", [](UpdateListTest& t) { Destroy(t.obj[1]); }, all, withoutB},
      {"destroyed at once", [](UpdateListTest& t) { DestroyImmediate(t.obj[1]); }, withoutB, withoutB},
      {"component destroyed", [](UpdateListTest& t) { Destroy(t.ticker[1]); }, all, withoutB},
      {"moved under an inactive parent",
       [](UpdateListTest& t) { t.obj[1]->transform().SetParent(&t.hidden->transform()); }, withoutB, withoutB},
      {"parent of the moved object activated",
       [](UpdateListTest& t) {
         t.obj[1]->transform().SetParent(&t.hidden->transform());
         t.hidden->SetActive(true);
       },
       // Back in the list behind C for the rest of this frame; awake order from the next.
       {"A", "C", "A.late", "C.late", "B.late"},
       all},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    ticker[0]->once = [this, &c] { c.change(*this); };
    EXPECT_EQ(Frame(), c.thisFrame);
    EXPECT_EQ(Frame(), c.nextFrame);
  }
}

TEST_F(UpdateListTest, ReactivatedComponentsReturnInAwakeOrder) {
  // A goes off first, then C, then B comes back before A and C do: the list
  // holds them in the order they woke, not the order they came back.
  obj[0]->SetActive(false);
  obj[2]->SetActive(false);
  EXPECT_EQ(Frame(), (Seq{"B", "B.late"}));
  obj[2]->SetActive(true);
  obj[0]->SetActive(true);
  ticker[1]->SetEnabled(false);
  ticker[1]->SetEnabled(true);
  EXPECT_EQ(Frame(), (Seq{"A", "B", "C", "A.late", "B.late", "C.late"}));
  // Deactivated and reactivated inside one Update: it keeps its place.
  ticker[0]->once = [this] {
    obj[1]->SetActive(false);
    obj[1]->SetActive(true);
  };
  Frame();
  EXPECT_EQ(Frame(), (Seq{"A", "B", "C", "A.late", "B.late", "C.late"}));
}

TEST_F(UpdateListTest, DestroyedObjectsAreReleasedAtTheSweepAndOthersKeepTheirOrder) {
  SceneObject* extra = Make("D");
  extra->AddComponent<Ticker>("D");
  Ticker* second = obj[2]->AddComponent<Ticker>("C2");
  ticker[0]->once = [this, second] {
    Destroy(obj[1]);
    Destroy(second);
  };
  Frame();
  EXPECT_EQ(released, 2);  // B's ticker and C's second one, not before the frame ended
  EXPECT_EQ(obj[2]->components().size(), 1u);
  std::vector<std::string> roots;
  for (auto* r : scene().Roots()) roots.push_back(r->name());
  EXPECT_EQ(roots, (Seq{"A", "C", "Hidden", "D"}));
  EXPECT_EQ(Engine::Find("C"), obj[2]);
  EXPECT_EQ(Engine::Find("B"), nullptr);
  EXPECT_EQ(extra->transform().GetSiblingIndex(), 3);
  // Objects made after a destroy are found and updated as usual.
  Make("E")->AddComponent<Ticker>("E");
  Frame();
  EXPECT_EQ(Frame(), (Seq{"A", "C", "D", "E", "A.late", "C.late", "D.late", "E.late"}));
}

TEST_F(UpdateListTest, ManyInactiveObjectsNeverUpdateAndWakeWhenActivated) {
  std::vector<SceneObject*> sleepers;
  for (int i = 0; i < 200; ++i) {
    SceneObject* o = Make("S" + std::to_string(i));
    o->AddComponent<Ticker>("S");
    o->SetActive(false);  // woke, then went to sleep
    sleepers.push_back(o);
  }
  EXPECT_EQ(Frame(), (Seq{"A", "B", "C", "A.late", "B.late", "C.late"}));
  sleepers[150]->SetActive(true);
  EXPECT_EQ(Frame(), (Seq{"A", "B", "C", "S", "A.late", "B.late", "C.late", "S.late"}));
  for (auto* o : sleepers) Destroy(o);
  EXPECT_EQ(Frame().size(), 8u);  // still there this frame
  EXPECT_EQ(Frame(), (Seq{"A", "B", "C", "A.late", "B.late", "C.late"}));
  EXPECT_EQ(released, 200);
}

TEST_F(UpdateListTest, ReparentedRootsLeaveAndJoinTheRootList) {
  obj[1]->transform().SetParent(&obj[0]->transform());
  std::vector<std::string> roots;
  for (auto* r : scene().Roots()) roots.push_back(r->name());
  EXPECT_EQ(roots, (Seq{"A", "C", "Hidden"}));
  EXPECT_EQ(scene().Find("A/B"), obj[1]);
  obj[1]->transform().SetParent(nullptr);
  roots.clear();
  for (auto* r : scene().Roots()) roots.push_back(r->name());
  EXPECT_EQ(roots, (Seq{"A", "B", "C", "Hidden"}));
  EXPECT_EQ(scene().Find("A/B"), nullptr);
}

TEST_F(UpdateListTest, TagQueryIntoAListSkipsInactiveAndDestroyedObjects) {
  for (auto* o : obj) o->SetTag("Enemy");
  obj[1]->SetActive(false);
  std::vector<SceneObject*> found = {hidden};  // stale contents are dropped
  Engine::FindGameObjectsWithTag("Enemy", found);
  EXPECT_EQ(found, (std::vector<SceneObject*>{obj[0], obj[2]}));
  DestroyImmediate(obj[2]);
  Engine::FindGameObjectsWithTag("Enemy", found);
  EXPECT_EQ(found, (std::vector<SceneObject*>{obj[0]}));
  EXPECT_EQ(Engine::FindGameObjectsWithTag("Enemy"), found);
}

TEST_F(UpdateListTest, TypeQueryIntoAListMatchesTheReturnedOne) {
  obj[1]->AddComponent<Ticker>("B2");  // two of a kind on one object: both found
  obj[2]->SetActive(false);
  std::vector<Ticker*> found = {nullptr};  // stale contents are dropped
  Engine::FindObjectsOfType<Ticker>(found);
  EXPECT_EQ(found, Engine::FindObjectsOfType<Ticker>());
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[2]->tag, "B2");
  Engine::FindObjectsOfType<Ticker>(found, true);  // the inactive one too
  EXPECT_EQ(found.size(), 4u);
  DestroyImmediate(obj[1]);
  Engine::FindObjectsOfType<Ticker>(found);
  EXPECT_EQ(found.size(), 1u);
}

}  // namespace
}  // namespace sc
