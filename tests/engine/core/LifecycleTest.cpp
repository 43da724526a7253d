// Callback order of components: a recorder component writes every callback into a
// shared journal, and each case checks the exact sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Recorder components append their tagged callback names to this one vector, and each case drives
// the engine with Make, Add and Frame, then compares what Take returns with an exact sequence.
// Entries of different components land in the same list, which is what makes the order between
// them checkable. The fixture clears it before each test and Take empties it between stages, so an
// expectation covers only the callbacks since the last reading. Hooks on a recorder let a test
// change the scene from inside a running callback.
std::vector<std::string> journal;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string t = "R") : tag(std::move(t)) {}
  std::string tag;
  std::function<void(Recorder&)> onUpdate;
  // Stays set after it has run, unlike onUpdate, which is cleared before its single call.
  std::function<void(Recorder&)> onAwake;
  void Awake() override {
    journal.push_back(tag + ".Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void Update() override {
    journal.push_back(tag + ".Update");
    if (onUpdate) {
      // Copied out and cleared before the call, so the hook acts in one Update only, and it can
      // set a new hook without replacing the function that is being executed.
      auto f = onUpdate;
      onUpdate = nullptr;
      f(*this);
    }
  }
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
  void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
  void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The journal outlives the fixture, so entries of the test before have to be dropped here.
    journal.clear();
  }

 public:
  // Public because the case lambdas call it through a LifecycleTest&; they sit in the class that
  // TEST_F derives, which could not reach a protected member through a reference to the base.
  Recorder* Add(SceneObject* o, const std::string& tag) {
    // The tag goes in through the constructor: on an active object Awake runs
    // inside AddComponent.
    return o->AddComponent<Recorder>(tag);
  }
  // One frame at exactly the fixed step, so each frame has one fixed update.
  void Frame() { Step(1, 0.02f); }
  std::vector<std::string> Take() {
    auto j = journal;
    journal.clear();
    return j;
  }
};

using Seq = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFramesRunStartBeforeFixedUpdateThenUpdateAndLateUpdate) {
  Add(Make("a"), "A");
  EXPECT_EQ(Take(), (Seq{"A.Awake", "A.OnEnable"}));
  Frame();
  EXPECT_EQ(Take(), (Seq{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
  Frame();
  EXPECT_EQ(Take(), (Seq{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationCases) {
  struct Case {
    const char* name;
    std::function<void(LifecycleTest&)> run;
    // The "--" entries are pushed by the case itself: a callback before or after the marker shows
    // which call caused it.
    Seq expected;
  };
  std::vector<Case> cases = {
      {"added to an inactive object waits for activation",
       [](LifecycleTest& t) {
         auto* o = t.Make("o");
         o->SetActive(false);
         t.Add(o, "A");
         journal.push_back("--");
         o->SetActive(true);
       },
       {"--", "A.Awake", "A.OnEnable"}},
      {"child activated while its parent is inactive stays asleep",
       [](LifecycleTest& t) {
         auto* p = t.Make("p");
         p->SetActive(false);
         auto* c = t.Make("c", p);
         c->SetActive(false);
         t.Add(c, "C");
         // Only the child's own flag changes here. With p still inactive nothing is recorded, so
         // the marker comes first in the sequence.
         c->SetActive(true);
         journal.push_back("--");
         p->SetActive(true);
       },
       {"--", "C.Awake", "C.OnEnable"}},
      {"parent activation wakes parent first, then children in order",
       [](LifecycleTest& t) {
         auto* p = t.Make("p");
         p->SetActive(false);
         t.Add(p, "P");
         t.Add(t.Make("c1", p), "C1");
         t.Add(t.Make("c2", p), "C2");
         // No clear is needed before this: p was inactive before its first component was added, so
         // the setup left no entries.
         p->SetActive(true);
       },
       {"P.Awake", "P.OnEnable", "C1.Awake", "C1.OnEnable", "C2.Awake", "C2.OnEnable"}},
      {"deactivating a parent disables its active children only",
       [](LifecycleTest& t) {
         auto* p = t.Make("p");
         t.Add(p, "P");
         auto* c1 = t.Make("c1", p);
         t.Add(c1, "C1");
         auto* c2 = t.Make("c2", p);
         t.Add(c2, "C2");
         c2->SetActive(false);
         // Drops the wake-up entries and C2's own OnDisable, so the sequence shows that C2 gets no
         // second one from the parent.
         journal.clear();
         p->SetActive(false);
       },
       {"P.OnDisable", "C1.OnDisable"}},
      {"a disabled component wakes but is not enabled",
       [](LifecycleTest& t) {
         auto* o = t.Make("o");
         o->SetActive(false);
         auto* r = t.Add(o, "A");
         // Disabled before the first activation: Awake still runs with the object, while OnEnable
         // waits for SetEnabled(true) after the marker.
         r->SetEnabled(false);
         o->SetActive(true);
         journal.push_back("--");
         r->SetEnabled(true);
       },
       {"A.Awake", "--", "A.OnEnable"}},
      {"destroy disables then destroys, at the end of the frame",
       [](LifecycleTest& t) {
         auto* o = t.Make("o");
         t.Add(o, "A");
         // Uses up Start, so the frame after Destroy records only the repeating callbacks and the
         // teardown.
         t.Frame();
         journal.clear();
         Destroy(o);
         journal.push_back("--");
         t.Frame();
       },
       {"--", "A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
      {"built objects wake only when the build ends, in creation order",
       [](LifecycleTest& t) {
         // The scope ends when the lambda returns, after the marker was pushed, so both objects
         // wake behind it. Without the scope each Add would wake its component at once.
         BuildScope scope(t.scene());
         t.Add(t.Make("a"), "A");
         t.Add(t.Make("b"), "B");
         journal.push_back("--");
       },
       {"--", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset first, then clear: callbacks that come from dropping the previous case's objects must
    // not count for this one.
    Engine::Reset();
    journal.clear();
    c.run(*this);
    EXPECT_EQ(Take(), c.expected);
  }
}

TEST_F(LifecycleTest, ObjectSpawnedDuringUpdateActsFromTheNextFrame) {
  auto* a = Add(Make("a"), "A");
  Frame();
  Take();
  a->onUpdate = [this](Recorder&) { Add(Make("b"), "B"); };
  Frame();
  // B wakes inside the hook, between A.Update and A.LateUpdate, but gets neither Update nor
  // LateUpdate in the frame that made it.
  EXPECT_EQ(Take(), (Seq{"A.FixedUpdate", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
  Frame();
  // The newcomer's Start precedes the fixed updates of all components, even that of the older A.
  EXPECT_EQ(Take(),
            (Seq{"B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectActivatedDuringUpdateStartsNextFrame) {
  auto* hidden = Make("hidden");
  hidden->SetActive(false);
  Add(hidden, "H");
  auto* a = Add(Make("a"), "A");
  Frame();
  Take();
  a->onUpdate = [hidden](Recorder&) { hidden->SetActive(true); };
  Frame();
  EXPECT_EQ(Take(), (Seq{"A.FixedUpdate", "A.Update", "H.Awake", "H.OnEnable", "A.LateUpdate"}));
  Frame();
  EXPECT_EQ(Take().front(), "H.Start");
}

TEST_F(LifecycleTest, DestroyDuringUpdateDoesNotSkipOrCrashOthers) {
  auto* a = Add(Make("a"), "A");
  auto* bObj = Make("b");
  Add(bObj, "B");
  Frame();
  Take();
  Ref<SceneObject> bRef(bObj);
  // B is due right after A, so this removes it while the frame's updates are under way. Its
  // FixedUpdate has already run by then and stays in the sequence.
  a->onUpdate = [bObj](Recorder&) { DestroyImmediate(bObj); };
  Frame();
  auto j = Take();
  // B is disabled and destroyed at once, never updated again, and its ref is null.
  EXPECT_EQ(j, (Seq{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.OnDisable", "B.OnDestroy", "A.LateUpdate"}));
  EXPECT_FALSE(bRef);
}

TEST_F(LifecycleTest, TemplateSpawnSetsFieldsBeforeAwakeAndCanSpawnAgain) {
  std::vector<std::string> seenTags;
  // The builder keeps a reference to the local seenTags, so this template must not be instantiated
  // after the test has returned.
  const Template* t = Templates::Register("Crate", [&](Scene& s) {
    SceneObject* o = s.CreateObject("Crate");
    // Begins with the default tag "R" and no hook. If Awake ran here already, seenTags would stay
    // empty.
    auto* r = o->AddComponent<Recorder>();
    r->tag = "Crate";  // set by the builder: must be in place at Awake
    r->onAwake = [&](Recorder& self) { seenTags.push_back(self.tag); };
    return o;
  });
  SceneObject* first = Instantiate(t, Vec3(1, 2, 3), math::Euler(0, 90, 0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().position(), Vec3(1, 2, 3));
  // The source is now a spawned object, not the template; the result must be a separate object
  // whose Awake saw the same tag.
  SceneObject* second = Instantiate(*first, Vec3(5, 0, 0), Quat(1, 0, 0, 0));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(seenTags, (std::vector<std::string>{"Crate", "Crate"}));
  EXPECT_EQ(Instantiate(nullptr, Vec3(0), Quat(1, 0, 0, 0)), nullptr);
}

TEST_F(LifecycleTest, RefBecomesNullWhenTargetIsDestroyed) {
  auto* o = Make("o");
  auto* r = Add(o, "A");
  Ref<SceneObject> ro(o);
  Ref<Recorder> rc(r);
  // Destroying the component leaves its object alive: after the frame only rc is null.
  Destroy(r);
  Frame();
  EXPECT_TRUE(ro);
  EXPECT_FALSE(rc);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  // Due after 0.5 s: still there at 0.3 s, gone by 0.6 s.
  Destroy(o, 0.5f);
  StepSeconds(0.3f);
  EXPECT_TRUE(ro);
  StepSeconds(0.3f);
  EXPECT_FALSE(ro);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneSwapAndOthersAreDestroyed) {
  auto* keep = Make("keep");
  Add(keep, "K");
  auto* gone = Make("gone");
  Add(gone, "G");
  DontDestroyOnLoad(keep);
  Ref<SceneObject> keepRef(keep), goneRef(gone);
  Take();
  Engine::SwapActiveScene(std::make_unique<Scene>("Next", 5));
  // Teardown happens inside the swap, before any frame. K is missing from the sequence because the
  // kept object is neither disabled nor woken again.
  EXPECT_EQ(Take(), (Seq{"G.OnDisable", "G.OnDestroy"}));
  Frame();
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(Engine::Find("keep"), keep);
}

TEST_F(LifecycleTest, ApplicationPauseReachesComponents) {
  struct Pausable : Behaviour {
    std::vector<bool> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p); }
  };
  auto* p = Make("p")->AddComponent<Pausable>();
  Engine::SendApplicationPause(true);
  Engine::SendApplicationPause(true);  // repeated state is not sent twice
  Engine::SendApplicationPause(false);
  EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace sc
