#pragma once
// The pilot's tests run in a bare "Gameplay" scene (registered empty, loaded at
// once) with a 1280x720 screen and a canvas for the HUD buttons they build; input
// and the event system start and end clean.
#include <gtest/gtest.h>

#include "content/scenes/UiBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "support/SceneFixture.h"

namespace sc::app {

class PilotFixture : public sc::test::SceneFixture {
 protected:
  SceneObject* canvas = nullptr;

  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1280, 720);
    EventSystem::Reset();
    Input::Reset();
    SceneManager::ClearRegistry();
    SceneManager::Register("Gameplay", 2, [](Scene&) -> SceneBuild { co_return; });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Gameplay"));
    canvas = ui::MakeCanvas(scene(), "Canvas");
  }
  void TearDown() override {
    SceneManager::ClearRegistry();
    Input::Reset();
    EventSystem::Reset();
    SceneFixture::TearDown();
  }
};

}  // namespace sc::app
