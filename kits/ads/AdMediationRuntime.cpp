#include "kits/ads/AdMediationRuntime.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "kits/ads/AdMediation.h"

namespace sc {
namespace {
Ref<AdMediationRuntime>& Current() {
  static Ref<AdMediationRuntime> r;
  return r;
}
}  // namespace

void AdMediationRuntime::Update() { AdMediation::Pump(); }

void AdMediationRuntime::Ensure() {
  if (Current()) return;
  // Its own root in the kept scene: scene loads never take it away, and an engine
  // reset (tests) does, after which the next call makes a new one.
  SceneObject* obj = Engine::PersistentScene().CreateObject("AdMediationRuntime");
  Current() = obj->AddComponent<AdMediationRuntime>();
}

}  // namespace sc
