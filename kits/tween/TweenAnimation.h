#pragma once
// A tween on a scene object: move, rotate, scale or fade from where it is to an
// end value, with an ease curve, a delay and loops (restart or back and forth).
// It plays when first enabled if `autoPlay` is set, or when asked (Play).
// A finished tween stays finished: asking it to play again does nothing until it
// is restarted, so a gate opened by a tween stays open however often it is asked.
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "kits/tween/Ease.h"

namespace sc {

class SceneObject;

enum class TweenType {
  Move,         // world position
  LocalMove,    // position in the parent
  UIMove,       // a UI element's anchored position (x, y of the end value)
  Rotate,       // world rotation, Euler degrees
  LocalRotate,  // rotation in the parent, Euler degrees
  Scale,        // local scale
  Fade,         // alpha of the object's canvas group, else of its graphics (x of the end value)
};

enum class LoopType {
  Restart,  // every cycle runs from the start again
  Yoyo,     // every other cycle runs backwards
};

class TweenAnimation : public Behaviour {
 public:
  TweenType animationType = TweenType::LocalMove;
  Ref<SceneObject> target;  // empty: this component's own object
  Vec3 endValue{0, 0, 0};
  bool isRelative = false;  // the end value is added to the start value
  bool isFrom = false;      // run from the end value to where the object is
  float duration = 1;       // seconds per cycle
  float delay = 0;          // seconds before the first cycle
  Ease easeType = Ease::OutQuad;
  int loops = 1;  // cycles in all; -1 repeats forever
  LoopType loopType = LoopType::Restart;
  bool autoPlay = true;
  bool ignoreTimeScale = false;
  Hook<> onStart;         // the first cycle begins (after the delay)
  Hook<> onStepComplete;  // a cycle ends
  Hook<> onComplete;      // the last cycle ends

  void Play();  // starts, or goes on after a pause; nothing once complete
  void Pause();
  void Restart();   // from the start values again, delay included
  void Rewind();    // back to the start values, paused
  void Complete();  // jumps to the end of the last cycle (not for endless loops)

  bool isPlaying() const { return playing_; }
  bool isComplete() const { return complete_; }
  // Seconds since the tween began, its delay included.
  float elapsed() const { return elapsed_; }

  void Start() override;
  void Update() override;

 private:
  SceneObject* Target() const;
  void Capture();
  Vec3 Current() const;
  void Write(const Vec3& v);
  void ApplyAt(float seconds);
  void Advance(float dt);
  Vec3 from_{0, 0, 0};
  Vec3 to_{0, 0, 0};
  float elapsed_ = 0;
  int cyclesDone_ = 0;
  bool created_ = false;
  bool playing_ = false;
  bool complete_ = false;
  bool begun_ = false;  // onStart raised
};

}  // namespace sc
