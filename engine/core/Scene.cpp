#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

namespace sc {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Objects go before systems: components may still hold system handles.
  objects_.clear();
  systemOrder_.clear();
  systems_.clear();
}

SceneObject* Scene::CreateObject(const std::string& name, Transform* parent) {
  auto obj = std::make_unique<SceneObject>(*this, name);
  SceneObject* raw = obj.get();
  if (buildDepth_ > 0) {
    raw->pendingBuild_ = true;
    builtDuringScope_.push_back(raw);
  }
  objects_.push_back(std::move(obj));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  }
  return raw;
}

std::vector<SceneObject*> Scene::Roots() const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && !o->transform().parent()) out.push_back(o.get());
  return out;
}

SceneObject* Scene::Find(const std::string& path, bool includeInactive) const {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  if (slash == std::string::npos) {
    for (auto& o : objects_)
      if (!o->destroyed_ && o->name() == path && (includeInactive || o->activeInHierarchy())) return o.get();
    return nullptr;
  }
  std::string rootName = path.substr(0, slash);
  for (auto* r : Roots()) {
    if (r->name() != rootName) continue;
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

SceneObject* Scene::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

void Scene::BeginBuild() { ++buildDepth_; }

void Scene::EndBuild() {
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  auto built = std::move(builtDuringScope_);
  builtDuringScope_.clear();
  std::vector<Ref<SceneObject>> refs(built.begin(), built.end());
  for (auto& r : refs)
    if (r) r->pendingBuild_ = false;
  if (!live_) return;
  for (auto& r : refs)
    if (r && r->activeInHierarchy()) World::ActivateComponents(*r);
}

void Scene::MakeLive() {
  if (live_) return;
  live_ = true;
  std::vector<Ref<SceneObject>> refs;
  for (auto& o : objects_) refs.emplace_back(o.get());
  for (auto& r : refs)
    if (r && !r->pendingBuild_ && r->activeInHierarchy()) World::ActivateComponents(*r);
}

void Scene::Adopt(std::unique_ptr<SceneObject> obj) {
  obj->scene_ = this;
  objects_.push_back(std::move(obj));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject* obj) {
  for (auto it = objects_.begin(); it != objects_.end(); ++it)
    if (it->get() == obj) {
      auto out = std::move(*it);
      objects_.erase(it);
      return out;
    }
  return nullptr;
}

void Scene::RemoveDestroyed() {
  auto& grave = World::Get().graveyard;
  auto it = std::stable_partition(objects_.begin(), objects_.end(), [](auto& o) { return !o->destroyed_; });
  for (auto j = it; j != objects_.end(); ++j) grave.push_back(std::move(*j));
  objects_.erase(it, objects_.end());
  for (auto& o : objects_) {
    auto& cs = o->components_;
    auto ci = std::stable_partition(cs.begin(), cs.end(), [](auto& c) { return !c->destroyed_; });
    for (auto j = ci; j != cs.end(); ++j) World::Get().componentGraveyard.push_back(std::move(*j));
    cs.erase(ci, cs.end());
  }
}

}  // namespace sc
