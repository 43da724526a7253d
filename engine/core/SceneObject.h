#pragma once
// A scene object: a name, a tag, a layer, an active flag, a Transform, and the
// components it owns. A Scene owns its objects.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace sc {

class Scene;

class SceneObject : public Object {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  // Name of the template this object was spawned from (empty if built by hand).
  const std::string& templateName() const { return templateName_; }
  void SetTemplateName(std::string n) { templateName_ = std::move(n); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Activation runs Awake/OnEnable (parent first) on newly active components;
  // deactivation runs OnDisable and stops their tasks.
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents<T>(out);
    return out;
  }
  // Appends to `out` (no allocation once its capacity suffices).
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
  }
  // Depth first, this object included. Inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : transform_.children())
      if (auto* t = ch->object().template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->object().template GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Child object by path below this one ("Panel/Button"), or null.
  SceneObject* FindChild(const std::string& path) const;
  // Full path from the scene root ("Canvas/Panel/Button").
  std::string Path() const;

 private:
  friend class Scene;
  friend class Component;
  friend class World;
  friend class Transform;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (auto* ch : transform_.children()) ch->object().template CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void ReleaseDestroyedComponents(std::vector<std::unique_ptr<Component>>& grave);
  void PropagateActivation(bool nowActive);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::string templateName_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool pendingBuild_ = false;   // created in a build scope that has not ended
  bool releaseQueued_ = false;  // holds destroyed components the sweep releases
  size_t index_ = 0;            // place in the scene's object list
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace sc
