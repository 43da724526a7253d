#pragma once
// The scene's pool of spawned combat effects and shells (the tank's shell, hit
// round and shell burst, enemy shells and their bursts, hit sparks, wrecks): a
// copy whose time is up is switched off and kept instead of destroyed, and the next
// spawn of its template takes it again, so a level that plays on does not build a
// new object tree per shot or per hit.
//
// Spawn places a free copy (switched off, at the root) at the pose and switches it
// on, which restarts what it carries: particle systems play from their start,
// Bullet and DestroyAfter arm their time again, DamagingProjectile may strike once
// more, and every body in it is still (no velocity is carried over from an earlier
// flight). Only when no copy is free is a new one built. Retire is the pooled
// Destroy: `delay` seconds of scaled time later the copy is switched off (an
// object not from the pool is destroyed, as before). Warm builds copies at level
// load so that the first shots take ready ones.
//
// One pool per scene, made on the first spawn or warm into that scene; it goes
// with its scene, and so do its copies.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

struct Template;

class EffectPool : public Behaviour {
 public:
  static SceneObject* Spawn(const Template* t, const Vec3& position, const Quat& rotation);
  static void Retire(SceneObject* o, float delay);
  // Builds switched-off copies of `t` until the pool keeps `count` of them.
  static void Warm(const Template* t, int count);
  // Builds `more` copies on top of those kept (one spawner's share).
  static void WarmMore(const Template* t, int more) { Warm(t, Copies(t) + more); }
  // Copies of `t` the pool of the spawn scene keeps (in use or free); 0 without one.
  static int Copies(const Template* t);

  void LateUpdate() override;

 private:
  struct Copy {
    Ref<SceneObject> object;
    double retireAt = -1;  // scaled game time; < 0: no retirement pending
  };
  struct Kind {
    const Template* source = nullptr;
    std::vector<Copy> copies;
  };

  static EffectPool& Of(Scene& scene);
  Kind& KindOf(const Template* t);
  Copy* Find(const SceneObject* o);
  static void Restart(SceneObject& o, const Vec3& position, const Quat& rotation);

  std::vector<Kind> kinds_;
};

}  // namespace sc
