#pragma once
// The player's HUD scale (1 = as laid out, up to 1.5) and the groups it applies
// to. A UiScale on an object multiplies the reference pixels of that object and
// of everything under it (positions from their anchors, sizes, corner radii and
// font sizes), so each element grows about its own anchor: a control anchored to
// a corner grows out of that corner toward the screen's centre and a stretched
// panel keeps filling its parent. The nearest UiScale above an object decides its
// factor (a group inside a group replaces the outer factor, it does not multiply).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

class HudScale {
 public:
  static constexpr float kMin = 1.0f;
  static constexpr float kMax = 1.5f;
  static float scale() { return scale_; }
  // Out-of-range values are clamped; NaN and infinities read as 1.
  static void SetScale(float s);

 private:
  static inline float scale_ = 1.0f;
};

class UiScale : public Component {
 public:
  // Follows the player's HUD scale; off, the group stays at 1.
  bool followHud = true;
  // The largest factor the group fits at on a screen of this size in reference
  // pixels (the canvas's view of the window); empty = no limit. A limit under 1
  // reads as 1: every group fits at its laid-out size.
  std::function<float(Vec2 canvasSize)> fit;
  // The factor now, for a canvas of `canvasSize` reference pixels.
  float Factor(Vec2 canvasSize) const;
};

// Sizes a HUD's elements together, in groups: the elements of a group share an
// anchor and one factor (a corner's cluster of controls keeps its spacing, grown
// with it). On every screen shape each group gets the largest factor up to the
// HUD scale at which, in every view (a set of elements shown at once), no element
// meets one of another group, each stays inside the screen less `margin` and none
// reaches a reserved box. The solution starts every group at the HUD scale; each
// pass steps back by `step` the group that has grown more of each meeting pair
// (both when level) and each group with an element off the screen, until nothing
// meets or they are back at 1 (their laid-out size, which must fit). An element's
// extent is its own rectangle with everything shown under it that draws. Solved
// again when the screen's size or the HUD scale changes, or a condition below
// (`countsWhile`) comes or goes; otherwise a factor costs a look-up.
class HudScaleLayout : public Component {
 public:
  // A box kept free, in reference pixels, placed at `anchor` of the screen with
  // its pivot there (a corner's banner strip).
  struct Reserved {
    Vec2 anchor, size;
  };
  float step = 0.05f;
  float margin = 8;  // reference pixels
  std::vector<Reserved> reserved;

  // Adds `element` (a UiScale on it, fitted here) in a group of its own, or in
  // group `group` (any number the caller picks; its elements must keep apart at
  // one factor: sharing an anchor, or an edge they lie along one above the other).
  // It shows in the views of the `views` bits: elements of two groups that share
  // a bit must not meet. A control shown in the same place instead of another (a
  // toggle's other state) joins that one's group.
  // `countsWhile`, when given: the element counts only while that object is shown
  // (its mode's HUD, a steering scheme's controls, a panel a level shows from
  // start to end or not at all), so it holds back no group while it is away. A
  // hidden element itself (an alert, a toggle's other state) still counts.
  static constexpr int kOwnGroup = -1;
  void Add(RectTransform* element, uint32_t views, int group = kOwnGroup, SceneObject* countsWhile = nullptr);
  // Forgets the last solution (an element moved).
  void Invalidate() { solvedFor_ = {}; }
  // The factor of group `group` on a canvas of `canvasSize` reference pixels.
  float FactorOf(size_t group, Vec2 canvasSize);
  // What a player sees of an element: its rectangle and every shown, drawing
  // descendant's (icons, captions, tracks).
  static Rect Extent(const RectTransform& r);

 private:
  void Solve(Vec2 canvasSize);
  struct Member {
    Ref<RectTransform> rect;
    size_t group = 0;
    uint32_t views = 0;
    int condition = -1;  // index in conditions_, or -1: always counts
    bool counts = true;  // in the last solution
    Rect extent;
  };
  // Whether a condition is shown now where it was not at the last solution, or the other way.
  bool ShownChanged() const;
  std::vector<Ref<SceneObject>> conditions_;  // each `countsWhile` object once
  std::vector<char> conditionShown_;          // at the last solution
  std::vector<Member> members_;
  std::vector<int> groupKeys_;  // the caller's number of each group (kOwnGroup: unnamed)
  std::vector<float> factors_;  // one a group
  std::vector<char> shrink_;
  Vec3 solvedFor_{0, 0, 0};  // canvas width, height and HUD scale of the solution
  bool solving_ = false;
};

}  // namespace sc
