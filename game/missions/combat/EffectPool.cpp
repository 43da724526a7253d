#include "game/missions/combat/EffectPool.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace sc {
namespace {

// The pool last used; looked up again when spawns go to another scene.
Ref<EffectPool> current;

// Where a spawn without a parent lands (as Instantiate does): the scene being
// built while a scene builder runs, else the active scene.
Scene& SpawnScene() {
  if (Scene* building = SceneManager::sceneBeingBuilt()) return *building;
  return Engine::ActiveScene();
}

}  // namespace

EffectPool& EffectPool::Of(Scene& scene) {
  if (EffectPool* p = current.get(); p && &p->object().scene() == &scene) return *p;
  EffectPool* p = scene.FindObjectOfType<EffectPool>(true);
  if (!p) p = scene.CreateObject("EffectPool")->AddComponent<EffectPool>();
  current = p;
  return *p;
}

EffectPool::Kind& EffectPool::KindOf(const Template* t) {
  for (Kind& k : kinds_)
    if (k.source == t) return k;
  kinds_.push_back({t, {}});
  return kinds_.back();
}

EffectPool::Copy* EffectPool::Find(const SceneObject* o) {
  for (Kind& k : kinds_)
    for (Copy& c : k.copies)
      if (c.object.get() == o) return &c;
  return nullptr;
}

int EffectPool::Copies(const Template* t) {
  EffectPool* p = current.get();
  if (!p || &p->object().scene() != &SpawnScene()) return 0;
  for (const Kind& k : p->kinds_)
    if (k.source == t) return static_cast<int>(k.copies.size());
  return 0;
}

void EffectPool::Restart(SceneObject& o, const Vec3& position, const Quat& rotation) {
  // Its bodies are still: a body switched off leaves the physics world with its
  // velocity cleared, so nothing of the last flight's knocks is carried over.
  o.transform().SetPositionAndRotation(position, rotation);
  o.SetActive(true);
}

SceneObject* EffectPool::Spawn(const Template* t, const Vec3& position, const Quat& rotation) {
  if (!t) return Instantiate(t, position, rotation);  // logs the missing template
  EffectPool& pool = Of(SpawnScene());
  Kind& kind = pool.KindOf(t);
  for (Copy& c : kind.copies) {
    SceneObject* o = c.object.get();
    // Free: switched off at the root of the scene (a copy someone parented
    // elsewhere is theirs now).
    if (!o || o->activeSelf() || o->transform().parent()) continue;
    c.retireAt = -1;
    Restart(*o, position, rotation);
    return o;
  }
  SceneObject* o = Instantiate(t, position, rotation);
  if (!o) return nullptr;
  // A slot of a copy that was destroyed for good is taken again.
  for (Copy& c : kind.copies)
    if (!c.object) {
      c = {o, -1};
      return o;
    }
  kind.copies.push_back({o, -1});
  return o;
}

void EffectPool::Warm(const Template* t, int count) {
  if (!t) return;
  EffectPool& pool = Of(SpawnScene());
  Kind& kind = pool.KindOf(t);
  kind.copies.reserve(static_cast<size_t>(count));
  while (static_cast<int>(kind.copies.size()) < count) {
    SceneObject* o = Instantiate(t);
    if (!o) return;
    // Off before it ever starts: its first spawn is its first start.
    o->SetActive(false);
    kind.copies.push_back({o, -1});
  }
}

void EffectPool::Retire(SceneObject* o, float delay) {
  if (!o) return;
  EffectPool* pool = current.get();
  Copy* c = pool && &pool->object().scene() == &o->scene() ? pool->Find(o) : nullptr;
  if (!c) {
    Destroy(o, delay);
    return;
  }
  c->retireAt = Time::time() + static_cast<double>(delay);
}

void EffectPool::LateUpdate() {
  // The same moment a delayed Destroy would take the copy away (end of the frame
  // its time is up).
  const double now = Time::time();
  for (Kind& k : kinds_)
    for (Copy& c : k.copies) {
      if (c.retireAt < 0 || c.retireAt > now + 1e-6) continue;
      c.retireAt = -1;
      if (SceneObject* o = c.object.get()) o->SetActive(false);
    }
}

}  // namespace sc
