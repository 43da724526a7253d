#pragma once
// Frame time. `deltaTime` is scaled by `timeScale`; `unscaledDeltaTime` is not.
// Headless runs advance by a fixed frame step so a run is repeatable.
namespace sc {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();  // 0.02 s
  static float time();            // scaled seconds since start
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float s);
  static float maximumDeltaTime();  // a frame never advances more than this
  static long frameCount();
  static bool inFixedStep();

  // Engine side: advance the clocks by one frame of `realDt` seconds.
  static void BeginFrame(float realDt);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void Reset();
};
}  // namespace sc
