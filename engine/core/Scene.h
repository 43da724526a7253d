#pragma once
// A scene owns its scene objects and its systems (physics world, navmesh, ...).
// Objects created while a scene is being built (a scene load, a template spawn)
// get their Awake/OnEnable only when the build ends, so fields set by the builder
// are in place before any callback runs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneObject.h"

namespace sc {

// A per-scene service stepped by the engine (physics, navigation, audio, ...).
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void FixedStep(float dt) {}
  virtual void LateUpdate() {}
  virtual void EndFrame() {}
};

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // A live scene delivers callbacks; a scene still loading does not.
  bool live() const { return live_; }
  // True while the scene is being torn down (replaced by a load, or the engine
  // shutting down): its objects are going, not switched off.
  bool unloading() const { return unloading_; }

  SceneObject* CreateObject(const std::string& name, Transform* parent = nullptr);
  // Parentless live objects in creation order. The list is kept between calls and
  // rebuilt only after the hierarchy changed: copy it before creating, destroying
  // or re-parenting objects while walking it.
  const std::vector<SceneObject*>& Roots() const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  // Object by path from a root ("Canvas/Panel/Button") or, when the path has no
  // slash, by name anywhere. Active objects only unless asked.
  // Lookups never allocate.
  SceneObject* Find(std::string_view path, bool includeInactive = false) const;
  std::vector<SceneObject*> FindAllByName(const std::string& name, bool includeInactive = true) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindGameObjectsWithTag(const std::string& tag) const;
  // Appends to `out` (which keeps its capacity across frames).
  void FindGameObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_)
      if (!o->destroyed_ && (includeInactive || o->activeInHierarchy()))
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    FindObjectsOfType<T>(out, includeInactive);
    return out;
  }
  // Appends to `out` (which keeps its capacity across frames).
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& o : objects_)
      if (!o->destroyed_ && (includeInactive || o->activeInHierarchy())) o->template GetComponents<T>(out);
  }

  template <class T>
  T& GetSystem() {
    auto it = systems_.find(typeid(T));
    if (it == systems_.end()) {
      auto sys = std::make_unique<T>(*this);
      T& ref = *sys;
      systems_.emplace(typeid(T), std::move(sys));
      systemOrder_.push_back(&ref);
      return ref;
    }
    return static_cast<T&>(*it->second);
  }
  template <class T>
  T* FindSystem() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  const std::vector<SceneSystem*>& systems() const { return systemOrder_; }

  // Build scope: callbacks of objects created inside wait until the outermost ends.
  void BeginBuild();
  void EndBuild();

 private:
  friend class SceneObject;
  friend class Engine;
  friend class World;
  friend class Transform;
  friend void DontDestroyOnLoad(SceneObject*);
  void MakeLive();
  void Adopt(std::unique_ptr<SceneObject> obj);
  std::unique_ptr<SceneObject> Release(SceneObject* obj);
  // Releases the destroyed objects (into the world's graveyard), scanning only
  // from the first destroyed one.
  void RemoveDestroyed();
  void Renumber(size_t from);
  void MarkRootsStale() { rootsStale_ = true; }

  std::string name_;
  int buildIndex_;
  bool live_ = false;
  bool unloading_ = false;
  int buildDepth_ = 0;
  std::vector<Ref<SceneObject>> builtDuringScope_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  size_t compactFrom_ = static_cast<size_t>(-1);  // first index that may hold a destroyed object
  bool compactQueued_ = false;
  mutable std::vector<SceneObject*> roots_;
  mutable bool rootsStale_ = true;
  std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
  std::vector<SceneSystem*> systemOrder_;
};

// RAII build scope.
class BuildScope {
 public:
  explicit BuildScope(Scene& s) : s_(s) { s_.BeginBuild(); }
  ~BuildScope() { s_.EndBuild(); }

 private:
  Scene& s_;
};

}  // namespace sc
