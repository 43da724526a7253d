#pragma once
// Ease curves for tweens: progress 0..1 in, eased progress out (Back and Elastic
// overshoot past 1 on the way).
namespace sc {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

float Evaluate(Ease ease, float t);

}  // namespace sc
