/*
 * Moves one property of a target between two captured values. The ends are captured once, when the
 * tween is first set going; Restart and Rewind return to that start without reading the target
 * again. Advance adds the time, raises the hooks and ends the tween, while ApplyAt turns time into
 * an eased value for Write.
 */
#include "kits/tween/TweenAnimation.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Ui.h"

namespace sc {

SceneObject* TweenAnimation::Target() const { return target ? target.get() : &object(); }

// Whatever its kind, the value is packed into a Vec3; a fade uses x alone.
Vec3 TweenAnimation::Current() const {
  SceneObject* o = Target();
  Transform& t = o->transform();
  switch (animationType) {
    case TweenType::Move:
      return t.position();
    case TweenType::LocalMove:
      return t.localPosition();
    case TweenType::UIMove:
      if (auto* r = o->GetComponent<RectTransform>()) return {r->anchoredPosition.x, r->anchoredPosition.y, 0};
      return {0, 0, 0};
    case TweenType::Rotate:
      return t.eulerAngles();
    case TweenType::LocalRotate:
      return t.localEulerAngles();
    case TweenType::Scale:
      return t.localScale();
    case TweenType::Fade:
      if (auto* g = o->GetComponent<CanvasGroup>()) return {g->alpha, 0, 0};
      if (auto* g = o->GetComponent<Graphic>()) return {g->color.a, 0, 0};
      return {1, 0, 0};
  }
  return {0, 0, 0};
}

void TweenAnimation::Write(const Vec3& v) {
  SceneObject* o = Target();
  Transform& t = o->transform();
  switch (animationType) {
    case TweenType::Move:
      t.SetPosition(v);
      break;
    case TweenType::LocalMove:
      t.SetLocalPosition(v);
      break;
    case TweenType::UIMove:
      if (auto* r = o->GetComponent<RectTransform>()) r->anchoredPosition = {v.x, v.y};
      break;
    case TweenType::Rotate:
      t.SetEulerAngles(v);
      break;
    case TweenType::LocalRotate:
      t.SetLocalEulerAngles(v);
      break;
    case TweenType::Scale:
      t.SetLocalScale(v);
      break;
    case TweenType::Fade:
      if (auto* g = o->GetComponent<CanvasGroup>()) {
        g->alpha = math::Clamp01(v.x);
      } else {
        // Current reads one graphic's alpha, so all of them take on that one's fade. The clamp is
        // for curves that overshoot.
        for (auto* g : o->GetComponents<Graphic>()) g->color.a = math::Clamp01(v.x);
      }
      break;
  }
}

void TweenAnimation::Capture() {
  Vec3 here = Current();
  Vec3 end = isRelative ? here + endValue : endValue;
  // From 350 to 10 the difference is 20, so the end becomes 370 and the tween turns on through 360
  // instead of back by 340. A relative rotation keeps its full amount, whole turns included.
  if (!isRelative && (animationType == TweenType::Rotate || animationType == TweenType::LocalRotate)) {
    // An absolute rotation takes the short way round on each axis.
    for (int i = 0; i < 3; ++i) end[i] = here[i] + math::DeltaAngle(here[i], endValue[i]);
  }
  // A from-tween runs from the end value to where the target stood.
  from_ = isFrom ? end : here;
  to_ = isFrom ? here : end;
  created_ = true;
  // A from-tween shows its start at once, delay or not.
  if (isFrom) Write(from_);
}

void TweenAnimation::Play() {
  // A finished tween stays finished until Restart or Rewind clears the flag.
  if (complete_) return;
  if (!created_) Capture();
  playing_ = true;
  // With no time to wait for, a tween with finite loops ends within this call, hooks included, not
  // at the next Update.
  if (duration <= 0 && delay <= 0) Advance(0);
}

// The elapsed time is kept, so Play goes on from here.
void TweenAnimation::Pause() { playing_ = false; }

void TweenAnimation::Restart() {
  if (!created_) Capture();
  elapsed_ = 0;
  cyclesDone_ = 0;
  complete_ = false;
  begun_ = false;
  Write(from_);
  playing_ = true;
  if (duration <= 0 && delay <= 0) Advance(0);
}

void TweenAnimation::Rewind() {
  // Without captured values there is no start to go back to.
  if (!created_) return;
  elapsed_ = 0;
  cyclesDone_ = 0;
  complete_ = false;
  begun_ = false;
  playing_ = false;
  Write(from_);
}

void TweenAnimation::Complete() {
  if (loops < 0 || complete_) return;
  if (!created_) Capture();
  Advance(delay + duration * float(loops) - elapsed_ + 1e-4f);
}

void TweenAnimation::Start() {
  if (autoPlay) Play();
}

void TweenAnimation::Update() {
  if (!playing_) return;
  Advance(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void TweenAnimation::ApplyAt(float t) {
  float d = std::max(duration, 1e-6f);
  int cycle = static_cast<int>(std::floor(t / d));
  float local = (t - float(cycle) * d) / d;
  // With duration 2, t = 3.5 is cycle 1 at 0.75; a yoyo reads the curve at 0.25 there, retracing
  // the values of the way out.
  bool backwards = loopType == LoopType::Yoyo && (cycle % 2 == 1);
  float p = Evaluate(easeType, backwards ? 1 - local : local);
  Write(from_ + (to_ - from_) * p);
}

void TweenAnimation::Advance(float dt) {
  if (!std::isfinite(dt) || dt < 0) return;
  elapsed_ += dt;
  // With delay 1, a step from 0.9 to 1.2 gives t = 0.2, so time beyond the delay is not lost.
  // Until then neither onStart nor a new value comes.
  float t = elapsed_ - delay;
  if (t < 0) return;
  if (!begun_) {
    begun_ = true;
    onStart.Invoke();
  }
  int total = loops == 0 ? 1 : loops;  // zero loops plays the one cycle
  float d = std::max(duration, 0.0f);
  if (total > 0 && (d <= 0 || t >= d * float(total))) {
    // The end of the last cycle: a yoyo with an even count is back at its start.
    bool backAtStart = loopType == LoopType::Yoyo && total % 2 == 0;
    Write(backAtStart ? from_ : to_);
    while (cyclesDone_ < total) {
      ++cyclesDone_;
      onStepComplete.Invoke();
    }
    // Both flags are set before the hook, so a listener that calls Restart is not undone.
    playing_ = false;
    complete_ = true;
    onComplete.Invoke();
    return;
  }
  if (d <= 0) return;  // an endless loop of zero length has nothing to show
  int cycle = static_cast<int>(std::floor(t / d));
  // A long frame can cross several cycles and each still raises the hook: with duration 2, going
  // from t = 1 to 4.5 raises it twice.
  while (cyclesDone_ < cycle) {
    ++cyclesDone_;
    onStepComplete.Invoke();
  }
  ApplyAt(t);
}

}  // namespace sc
