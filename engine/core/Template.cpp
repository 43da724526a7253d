/*
 * Keeps a shared table of named object builders and spawns object trees from it. The Instantiate
 * overloads pick a scene, run the builder, stamp the template's name on the root and attach it to
 * the parent, if any. That stamped name lets the last overload find the builder again from an
 * object.
 */
#include "engine/core/Template.h"

#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace sc {
namespace {
std::map<std::string, std::unique_ptr<Template>>& Registry() {
  static std::map<std::string, std::unique_ptr<Template>> r;
  return r;
}
}  // namespace

const Template* Templates::Register(const std::string& name, std::function<SceneObject*(Scene&)> build) {
  // Registering a name again rewrites its entry, so pointers already handed out see the new
  // builder.
  auto& slot = Registry()[name];
  if (!slot) slot = std::make_unique<Template>();
  slot->name = name;
  slot->build = std::move(build);
  return slot.get();
}

const Template* Templates::Get(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second.get();
}

// Frees the templates, so pointers from Register and Get must not be used afterwards.
void Templates::Clear() { Registry().clear(); }

namespace {
// A spawn without a parent lands in the scene being built when a scene builder
// spawns it, else in the active scene.
Scene& SpawnScene(Transform* parent) {
  if (parent) return parent->object().scene();
  if (Scene* building = SceneManager::sceneBeingBuilt()) return *building;
  return Engine::ActiveScene();
}
}  // namespace

SceneObject* Instantiate(const Template* t, const Vec3& position, const Quat& rotation, Transform* parent) {
  if (!t || !t->build) {
    Log::Error("spawn: missing template");
    return nullptr;
  }
  Scene& scene = SpawnScene(parent);
  SceneObject* obj = nullptr;
  {
    BuildScope scope(scene);
    obj = t->build(scene);
    if (!obj) return nullptr;
    obj->SetTemplateName(t->name);
    // The parent goes first because the next call converts the world pose into that parent's
    // space.
    if (parent) obj->transform().SetParent(parent, false);
    obj->transform().SetPositionAndRotation(position, rotation);
  }
  return obj;
}

SceneObject* Instantiate(const Template* t, Transform* parent) {
  if (!t || !t->build) {
    Log::Error("spawn: missing template");
    return nullptr;
  }
  Scene& scene = SpawnScene(parent);
  BuildScope scope(scene);
  SceneObject* obj = t->build(scene);
  if (!obj) return nullptr;
  obj->SetTemplateName(t->name);
  // No pose is given, so the builder's local pose stands, now relative to the parent.
  if (parent) obj->transform().SetParent(parent, false);
  return obj;
}

// Builds afresh from the template; later changes to the original are not carried over.
SceneObject* Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
  return Instantiate(Templates::Get(original.templateName()), position, rotation, parent);
}

}  // namespace sc
