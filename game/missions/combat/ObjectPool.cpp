#include "game/missions/combat/ObjectPool.h"

#include <algorithm>

#include "engine/core/Template.h"

namespace sc {

void ObjectPool::Awake() { SharedInstance = this; }

void ObjectPool::OnDestroy() {
  if (SharedInstance == this) SharedInstance = nullptr;
}

void ObjectPool::Start() {
  if (!objectToPool) return;
  pooledObjects.reserve(pooledObjects.size() + static_cast<size_t>(std::max(amountToPool, 0)));
  for (int i = 0; i < amountToPool; ++i) {
    SceneObject* tracer = Instantiate(objectToPool);
    if (!tracer) continue;
    tracer->SetActive(false);
    pooledObjects.push_back(tracer);
  }
}

SceneObject* ObjectPool::GetPooledObject() {
  // Never past the list: a pool that made fewer tracers than asked (no template)
  // hands out what it has.
  int n = std::min(amountToPool, static_cast<int>(pooledObjects.size()));
  for (int i = 0; i < n; ++i) {
    SceneObject* o = pooledObjects[static_cast<size_t>(i)].get();
    if (o && !o->activeInHierarchy()) return o;
  }
  return nullptr;
}

}  // namespace sc
