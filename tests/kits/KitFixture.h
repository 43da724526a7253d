#pragma once
// The scene fixture with clean input and pointers, and a 1920x1080 reference
// canvas on a 1280x720 screen (2/3 of a reference pixel per screen pixel).
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "support/SceneFixture.h"

namespace sc::test {

class KitFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Log::SetEcho(false);
    Input::Reset();
    EventSystem::Reset();
    Screen::SetSize(1280, 720);
  }
  void TearDown() override {
    EventSystem::Reset();
    Input::Reset();
    SceneFixture::TearDown();
  }
  SceneObject* MakeCanvas() {
    SceneObject* c = Make("Canvas");
    c->AddComponent<Canvas>();
    c->AddComponent<RectTransform>()->Stretch();
    return c;
  }
  // A UI element at a reference-pixel rectangle from the canvas' bottom-left.
  SceneObject* MakeRect(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size, bool withImage = true) {
    SceneObject* o = Make(name, parent);
    o->AddComponent<RectTransform>()->Set({0, 0}, pos, size, {0, 0});
    if (withImage) o->AddComponent<Image>();
    return o;
  }
};

}  // namespace sc::test
