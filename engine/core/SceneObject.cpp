/*
 * Owns an object's components and decides when their activation callbacks may run. Attach and
 * PropagateActivation apply the same test: the scene is live, the object's build scope has ended,
 * and it and its ancestors are switched on. Destroyed components stay in place, flagged, until
 * ReleaseDestroyedComponents moves them to the caller's list.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace sc {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
  // The base destructor would do this only after the components are gone; marking here makes Refs
  // to this object read null while they are destroyed.
  MarkDead();
  for (auto& c : components_) c->destroyed_ = true;
}

bool SceneObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->object().activeSelf_) return false;
  return !destroyed_;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  if (scene_->live() && !pendingBuild_ && activeInHierarchy()) World::ActivateComponents(*this);
}

void SceneObject::ReleaseDestroyedComponents(std::vector<std::unique_ptr<Component>>& grave) {
  releaseQueued_ = false;
  size_t keep = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->destroyed_) {
      grave.push_back(std::move(components_[i]));
      continue;
    }
    if (keep != i) components_[keep] = std::move(components_[i]);
    ++keep;
  }
  components_.resize(keep);
}

// Objects whose active-in-hierarchy state flips with this one, parent first.
static void CollectFlipping(SceneObject& o, std::vector<Ref<SceneObject>>& out) {
  out.emplace_back(&o);
  // A child that is itself switched off stays inactive either way, so its whole subtree is left
  // out.
  for (auto* ch : o.transform().children())
    if (ch->object().activeSelf()) CollectFlipping(ch->object(), out);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  bool parentActive = true;
  if (auto* p = transform_.parent()) parentActive = p->object().activeInHierarchy();
  // Set before propagating, because activeInHierarchy reads this flag for the object and its
  // descendants.
  activeSelf_ = active;
  if (!parentActive) return;  // nothing changes in the hierarchy yet
  PropagateActivation(active);
}

void SceneObject::PropagateActivation(bool nowActive) {
  ScratchList<Ref<SceneObject>> refs;
  CollectFlipping(*this, *refs);
  for (auto& r : *refs) {
    SceneObject* o = r.get();
    // An earlier callback may have destroyed this object, or switched it off again, which is why
    // activation tests the state anew.
    if (!o) continue;
    if (nowActive) {
      if (o->activeInHierarchy() && o->scene_->live() && !o->pendingBuild_) World::ActivateComponents(*o);
    } else {
      World::DeactivateComponents(*o);
    }
  }
}

SceneObject* SceneObject::FindChild(const std::string& path) const {
  Transform* t = transform_.Find(path);
  return t ? &t->object() : nullptr;
}

std::string SceneObject::Path() const {
  std::string p = name_;
  // Builds the path from the leaf up: "Button", then "/Button", then "Panel/Button".
  for (Transform* t = transform_.parent(); t; t = t->parent()) p.insert(0, "/").insert(0, t->object().name());
  return p;
}

}  // namespace sc
