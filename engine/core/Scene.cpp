/*
 * Keeps a scene's objects in creation order and answers lookups by scanning that list. Each object
 * records its own slot, which lets Release find it without a search, so code that shifts the list
 * has to renumber it. Objects created in a build scope are marked pending and get no callbacks
 * yet; EndBuild clears the marks and activates components if the scene is live, otherwise MakeLive
 * does so later. Destroyed objects stay in the list, skipped by lookups, until RemoveDestroyed
 * moves them out.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace sc {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Objects go before systems: components may still hold system handles.
  objects_.clear();
  // The raw pointers go before the systems they point to.
  systemOrder_.clear();
  systems_.clear();
}

SceneObject* Scene::CreateObject(const std::string& name, Transform* parent) {
  auto obj = std::make_unique<SceneObject>(*this, name);
  SceneObject* raw = obj.get();
  raw->index_ = objects_.size();
  // The mark makes Attach hold back activation, so components added during the build wait for
  // EndBuild.
  if (buildDepth_ > 0) {
    raw->pendingBuild_ = true;
    builtDuringScope_.push_back(raw);
  }
  objects_.push_back(std::move(obj));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  } else {
    // Only a parentless object changes the root list; a new child leaves the cached one valid.
    rootsStale_ = true;
  }
  return raw;
}

const std::vector<SceneObject*>& Scene::Roots() const {
  if (rootsStale_) {
    roots_.clear();
    for (auto& o : objects_)
      if (!o->destroyed_ && !o->transform().parent()) roots_.push_back(o.get());
    rootsStale_ = false;
  }
  return roots_;
}

SceneObject* Scene::Find(std::string_view path, bool includeInactive) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    for (auto& o : objects_)
      if (!o->destroyed_ && o->name() == path && (includeInactive || o->activeInHierarchy())) return o.get();
    return nullptr;
  }
  std::string_view rootName = path.substr(0, slash);
  // Walks the objects rather than Roots(): a lookup never rebuilds a list that a
  // caller further up may be walking.
  for (auto& r : objects_) {
    if (r->destroyed_ || r->transform().parent() || r->name() != rootName) continue;
    // An inactive match does not end the search: a later root of the same name may still supply an
    // active one.
    if (auto* t = r->transform().Find(path.substr(slash + 1)))
      if (includeInactive || t->object().activeInHierarchy()) return &t->object();
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::FindAllByName(const std::string& name, bool includeInactive) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name() == name && (includeInactive || o->activeInHierarchy())) out.push_back(o.get());
  return out;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  FindGameObjectsWithTag(std::string_view(tag), out);
  return out;
}

void Scene::FindGameObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
}

void Scene::BeginBuild() { ++buildDepth_; }

void Scene::EndBuild() {
  // Nested scopes only count down: with two open, the first EndBuild leaves the depth at 1 and
  // returns.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Held as Refs from creation on: an object built and destroyed again within the
  // build may already be freed here, and is skipped.
  std::vector<Ref<SceneObject>> refs = std::move(builtDuringScope_);
  builtDuringScope_.clear();
  // All marks go before the first callback runs, so a callback that adds a component to another
  // object of this build, or switches it on, is not held back by a leftover mark.
  for (auto& r : refs)
    if (r) r->pendingBuild_ = false;
  // A scene that is still loading stops here; MakeLive activates these objects.
  if (!live_) return;
  for (auto& r : refs)
    if (r && r->activeInHierarchy()) World::ActivateComponents(*r);
}

void Scene::MakeLive() {
  if (live_) return;
  live_ = true;
  // Callbacks may create or destroy objects and so change objects_, hence the walk over Refs taken
  // beforehand. Objects still pending are left to EndBuild.
  std::vector<Ref<SceneObject>> refs;
  for (auto& o : objects_) refs.emplace_back(o.get());
  for (auto& r : refs)
    if (r && !r->pendingBuild_ && r->activeInHierarchy()) World::ActivateComponents(*r);
}

void Scene::Adopt(std::unique_ptr<SceneObject> obj) {
  obj->scene_ = this;
  obj->index_ = objects_.size();
  objects_.push_back(std::move(obj));
  rootsStale_ = true;
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject* obj) {
  size_t i = obj->index_;
  // If the slot holds something else, obj is not in this scene and nothing is changed.
  if (i >= objects_.size() || objects_[i].get() != obj) return nullptr;
  auto out = std::move(objects_[i]);
  objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
  Renumber(i);
  // Erasing shifts later objects down by one: a destroyed object at 5 sits at 4 once slot 2 is
  // gone, so the scan start drops to 2.
  if (compactFrom_ != static_cast<size_t>(-1)) compactFrom_ = std::min(compactFrom_, i);
  rootsStale_ = true;
  return out;
}

void Scene::Renumber(size_t from) {
  for (size_t i = from; i < objects_.size(); ++i) objects_[i]->index_ = i;
}

void Scene::RemoveDestroyed() {
  size_t from = compactFrom_;
  compactFrom_ = static_cast<size_t>(-1);
  compactQueued_ = false;
  if (from >= objects_.size()) return;
  // Stable: creation order is what Roots, Find and the sibling index of roots follow.
  auto& grave = World::Get().graveyard;
  // With A, destroyed B, C and from = 1, B goes to the graveyard, C moves to slot 1 with index 1,
  // and the list shrinks to 2.
  size_t keep = from;
  for (size_t i = from; i < objects_.size(); ++i) {
    if (objects_[i]->destroyed_) {
      grave.push_back(std::move(objects_[i]));
      continue;
    }
    if (keep != i) objects_[keep] = std::move(objects_[i]);
    objects_[keep]->index_ = keep;
    ++keep;
  }
  objects_.resize(keep);
  rootsStale_ = true;
}

}  // namespace sc
