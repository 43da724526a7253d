#pragma once
// A tiny scene fixture: a fresh engine with an empty live scene, stepped by hand,
// and every other global at its start (support/Globals.h).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "support/Globals.h"

namespace sc::test {

class SceneFixture : public ::testing::Test {
 protected:
  // Every global is reset before the test and again after it, so a test that
  // ends early (a failed ASSERT) leaves no template, scene or instance behind.
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }

 public:
  Scene& scene() { return Engine::ActiveScene(); }
  SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
    return scene().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  // Steps whole frames of `dt` seconds.
  void Step(int frames = 1, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) Engine::Frame(dt);
  }
  // Steps frames until `seconds` of real time have passed.
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(frames, dt);
  }
};

}  // namespace sc::test
