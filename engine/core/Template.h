#pragma once
// Templates are named builders that make an object tree. Spawning calls the
// builder inside a build scope, places the root and then runs its callbacks.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace sc {

class Scene;
class SceneObject;
class Transform;

struct Template {
  std::string name;
  std::function<SceneObject*(Scene&)> build;
};

class Templates {
 public:
  // Registers (or replaces) a template; the returned pointer stays valid.
  static const Template* Register(const std::string& name, std::function<SceneObject*(Scene&)> build);
  static const Template* Get(const std::string& name);
  static void Clear();
};

// Spawn a template at a world pose. With a parent, the object is placed under it
// and keeps the given world pose. Into the parent's scene, else the active scene.
SceneObject* Instantiate(const Template* t, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
SceneObject* Instantiate(const Template* t, Transform* parent = nullptr);
// Spawn again the template an object was made from (null if it has none).
SceneObject* Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                         Transform* parent = nullptr);

}  // namespace sc
