#pragma once
// The player's text scale (1 = as laid out, up to 1.5) and the rule that applies
// it: a text grows inside its own box and never past it, on no more lines than
// at 100%, so a larger text scale moves no control and makes no two texts meet. A text that cannot grow at all
// keeps its laid-out size (never smaller than at 100%).
#include <functional>

namespace sc {

class TextScale {
 public:
  static constexpr float kMin = 1.0f;
  static constexpr float kMax = 1.5f;
  // A grown text keeps this share of its box's width at most (a margin at the sides).
  static constexpr float kFill = 0.92f;
  static float scale() { return scale_; }
  // Out-of-range or non-finite values are clamped (NaN reads as 1).
  static void SetScale(float s);
  // The largest size from base*scale() down to base, in steps of a tenth of the
  // growth, for which `fits` holds; base when none does.
  static float Fit(float base, const std::function<bool(float size)>& fits);

 private:
  static inline float scale_ = 1.0f;
};

}  // namespace sc
