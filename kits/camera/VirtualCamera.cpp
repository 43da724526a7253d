/*
 * Keeps a shared list of enabled cameras, picks the one to show and poses a camera from its
 * targets. Enabling stamps and lists a camera, disabling or destroying takes it out. Both queries
 * first drop entries whose camera is gone, so their loops need no null check.
 */
#include "kits/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace sc {
namespace {
std::vector<Ref<VirtualCamera>>& Registry() {
  static std::vector<Ref<VirtualCamera>> r;
  return r;
}
long& Stamp() {
  static long s = 0;
  return s;
}
void Prune() {
  auto& r = Registry();
  r.erase(std::remove_if(r.begin(), r.end(), [](const Ref<VirtualCamera>& c) { return !c; }), r.end());
}
}  // namespace

std::vector<VirtualCamera*> VirtualCamera::Enabled() {
  std::vector<VirtualCamera*> out;
  Enabled(out);
  return out;
}

void VirtualCamera::Enabled(std::vector<VirtualCamera*>& out) {
  out.clear();
  Prune();
  for (auto& c : Registry())
    if (c->isLive()) out.push_back(c.get());
}

// Asked by the brain every frame: walks the registry in place, no list is built.
VirtualCamera* VirtualCamera::Highest() {
  Prune();
  VirtualCamera* best = nullptr;
  for (auto& ref : Registry()) {
    VirtualCamera* c = ref.get();
    if (!c->isLive()) continue;
    // With priority/stamp pairs 10/3, 10/5 and 5/9 the second wins: the stamp counts only between
    // equal priorities.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationStamp_ > best->activationStamp_))
      best = c;
  }
  return best;
}

void VirtualCamera::OnEnable() {
  activationStamp_ = ++Stamp();
  Prune();
  auto& r = Registry();
  // Keeps a camera from being listed twice; one already listed still gets its new stamp.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void VirtualCamera::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void VirtualCamera::OnDestroy() { OnDisable(); }

// Needs lookAt to be set; UpdatePose checks it first.
Vec3 VirtualCamera::LookPoint() const {
  const Transform& t = lookAt->transform();
  return t.position() + t.rotation() * lookAtOffset;
}

void VirtualCamera::UpdatePose() {
  if (follow) {
    const Transform& f = follow->transform();
    transform().SetPosition(f.position() + f.rotation() * followOffset);
  }
  // Comes after the move, because the facing is taken from where the camera now stands. Almost on
  // top of the look point there is no direction, so the old rotation stays.
  if (lookAt) {
    Vec3 dir = LookPoint() - transform().position();
    if (glm::length(dir) > 1e-4f) transform().SetRotation(math::LookRotation(glm::normalize(dir)));
  }
}

}  // namespace sc
