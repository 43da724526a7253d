#pragma once
// The scene's one pool of tracers for the anti-aircraft gun. It is filled once at
// the start with amountToPool inactive copies of objectToPool and never grows:
// GetPooledObject hands out the first free one (inactive in the hierarchy) or
// nothing when every tracer is in flight; the caller activates what it takes and
// the tracer returns itself by deactivating. Nothing is created per shot.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

struct Template;

class ObjectPool : public Behaviour {
 public:
  // The pool of the scene: the last one created; cleared when it goes.
  static inline Ref<ObjectPool> SharedInstance;

  std::vector<Ref<SceneObject>> pooledObjects;  // filled at start
  const Template* objectToPool = nullptr;       // the tracer
  int amountToPool = 0;                         // two per firing frame for 4 s: 8 x frame rate for continuous fire

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  SceneObject* GetPooledObject();
};

}  // namespace sc
