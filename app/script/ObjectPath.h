#pragma once
// Finds the object a script line names, over every live scene: a path from a
// scene root ("Canvas/MainMenuPanel/PlayButton") or a bare object name. Inactive
// objects count, so `expect-inactive` can name them and a name shared by an active
// and an inactive object is reported as ambiguous instead of silently picking one.
#include <string>

namespace sc {
class SceneObject;
}

namespace sc::app {

struct ObjectLookup {
  SceneObject* object = nullptr;  // set when exactly one object matches
  // When none or several match: what was found, ready to follow "found " in a
  // failure line ("2 objects named 'Text': Canvas/A/Text, Canvas/B/Text").
  std::string found;
};

class ObjectPath {
 public:
  static ObjectLookup Resolve(const std::string& path);
};

}  // namespace sc::app
