#pragma once
// Fades the on-screen driving and gun controls out while a keyboard or pad is in
// use and back in at the next touch (InputDevices). Only the look changes: the
// controls stay where they are and still take a finger, so the touch that brings
// them back also presses what it lands on. Which panels are shown is left to
// the HUD's own switches; a hidden panel keeps its fade for when it comes back.
//
// It sits on an object no HUD switch hides and runs on real time, so the fade
// finishes under the pause panel too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class TouchControlsFader : public Behaviour {
 public:
  std::vector<Ref<SceneObject>> controls;  // each gets a CanvasGroup if it has none
  float fadeTime = 0.35f;                  // seconds from shown to gone

  void Add(SceneObject* o) {
    if (o) controls.push_back(o);
  }
  void Start() override;
  void Update() override;
  // The alpha the controls are heading for: 0 while keys or a pad are in use.
  static float TargetAlpha();
};

}  // namespace sc
