#pragma once
// The frame loop and the engine-wide registries (components to update, running
// tasks, delayed calls, pending destroys). The phase order is written down in
// docs/frame-order.md; Engine::Frame runs it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace sc {

class Engine {
 public:
  // A fresh engine: no scenes but an empty active scene, clocks at zero.
  static void Reset();
  static void Shutdown();

  // One whole frame of `realDt` seconds (render callback included).
  static void Frame(float realDt);
  // The render step, called between late update and the end of frame.
  static void SetRenderCallback(std::function<void()> cb);
  // Hooks run at the very end of each frame (the preference store flush).
  static void AddEndFrameHook(std::function<void()> fn);

  static Scene& ActiveScene();
  // Scene that holds the objects kept across loads.
  static Scene& PersistentScene();
  // Every live scene, the persistent one first. The list is the engine's own
  // (no copy per call); it changes only when a scene is swapped in or added.
  static const std::vector<Scene*>& LiveScenes();
  // Replace the active scene with `next` now (never call from inside a callback
  // loop; the scene manager does it at the end of a frame).
  static void SwapActiveScene(std::unique_ptr<Scene> next);
  static void AddScene(std::unique_ptr<Scene> additive);

  // Search every live scene (active first): path or unique name, active objects only.
  // Lookups do not allocate.
  static SceneObject* Find(std::string_view path);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindGameObjectsWithTag(const std::string& tag);
  // Clears `out` and fills it: no allocation once its capacity suffices.
  static void FindGameObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* s : LiveScenesActiveFirst())
      if (auto* t = s->FindObjectOfType<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    FindObjectsOfType<T>(out, includeInactive);
    return out;
  }
  // Clears `out` and fills it: no allocation once its capacity suffices.
  template <class T>
  static void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    out.clear();
    for (Scene* s : LiveScenesActiveFirst()) s->FindObjectsOfType<T>(out, includeInactive);
  }
  static const std::vector<Scene*>& LiveScenesActiveFirst();

  // Application pause/resume (focus or background) reaches every component.
  static void SendApplicationPause(bool paused);
  static void SendApplicationQuit();
  static bool paused();
};

// Destroy at the end of this frame, or `delay` seconds of scaled time later.
void Destroy(SceneObject* obj, float delay = 0);
void Destroy(Component* c, float delay = 0);
// Callbacks now; memory is released at the end of the frame.
void DestroyImmediate(SceneObject* obj);
// Keep a root object (and its children) across scene loads.
void DontDestroyOnLoad(SceneObject* obj);

}  // namespace sc
