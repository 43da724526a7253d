#pragma once
// Scenes are registered by name and build index and built in code. A load is
// asynchronous: the new scene's builder runs a step per frame (reporting real
// progress) into a scene that is not live yet; when it is done the new scene
// replaces the old one at the end of that frame, except for objects kept across
// loads, and every Awake of the new scene runs before any Start.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace sc {

class Scene;

// A scene builder is a coroutine that yields its progress (0..1) between steps.
class SceneBuild {
 public:
  struct promise_type {
    float progress = 0;
    SceneBuild get_return_object() { return SceneBuild(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(float p) {
      progress = p;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  explicit SceneBuild(std::coroutine_handle<promise_type> h) : h_(h) {}
  SceneBuild(SceneBuild&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  SceneBuild& operator=(SceneBuild&& o) noexcept {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
    return *this;
  }
  ~SceneBuild() {
    if (h_) h_.destroy();
  }
  // Runs one step; true while there is more to do.
  bool Step() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    return !h_.done();
  }
  float progress() const { return h_ ? h_.promise().progress : 1.0f; }

 private:
  std::coroutine_handle<promise_type> h_;
};

using SceneBuilder = std::function<SceneBuild(Scene&)>;

// Progress of a load: 0..0.9 while the scene builds, 1 once it is active.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
};

class SceneManager {
 public:
  static void Register(const std::string& name, int buildIndex, SceneBuilder builder);
  static bool Has(const std::string& name);
  static bool Has(int buildIndex);
  static std::string NameOf(int buildIndex);
  static int sceneCountInBuildSettings();

  // Unknown scenes log one line and return a finished operation that changes nothing.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, bool additive = false);
  // Builds and activates at once (tests, and the first scene of a run).
  static bool LoadSceneNow(const std::string& name);
  static bool LoadSceneNow(int buildIndex);

  static Scene& GetActiveScene();
  // The scene whose builder is running right now (null outside a builder step).
  static Scene* sceneBeingBuilt();
  static bool loading();

  // Engine side.
  static void EndOfFrame();
  static void ResetLoads();
  static void ClearRegistry();
};

}  // namespace sc
