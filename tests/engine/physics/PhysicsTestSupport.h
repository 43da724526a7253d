#pragma once
// Small builders and a callback recorder shared by the physics tests.
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/SceneFixture.h"

namespace sc::test {

// Writes down every physics callback its object receives.
class PhysicsRecorder : public Behaviour {
 public:
  struct Entry {
    std::string kind;   // "enter", "stay", "exit", "collision"
    std::string other;  // name of the other collider's object
  };
  std::vector<Entry> log;
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider& c) override { log.push_back({"enter", c.object().name()}); }
  void OnTriggerStay(Collider& c) override { log.push_back({"stay", c.object().name()}); }
  void OnTriggerExit(Collider& c) override { log.push_back({"exit", c.object().name()}); }
  void OnCollisionEnter(const Collision& c) override {
    log.push_back({"collision", c.collider->object().name()});
    collisions.push_back(c);
  }
  int Count(const std::string& kind, const std::string& other = "") const {
    int n = 0;
    for (auto& e : log)
      if (e.kind == kind && (other.empty() || e.other == other)) ++n;
    return n;
  }
};

class PhysicsFixture : public SceneFixture {
 protected:
  void TearDown() override {
    Physics::ResetSettings();
    SceneFixture::TearDown();
  }
  SceneObject* Box(const std::string& name, Vec3 pos, Vec3 size, SceneObject* parent = nullptr, bool trigger = false) {
    SceneObject* o = Make(name, parent);
    if (parent)
      o->transform().SetLocalPosition(pos);
    else
      o->transform().SetPosition(pos);
    auto* c = o->AddComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return o;
  }
  // A wide static floor whose top face is at y = 0.
  SceneObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
  // Fixed steps of 0.02 s each (one frame per step).
  void Steps(int n) { Step(n, 0.02f); }
  PhysicsWorld& world() { return PhysicsWorld::Of(scene()); }
};

}  // namespace sc::test
