#pragma once
// "Showcase" (build index 9): every model, effect and sprite of the art on one
// screen, with labels, for looking at the art (and for the renderer benchmark).
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace sc::art {

constexpr int kShowcaseBuildIndex = 9;
void RegisterShowcaseScene();
SceneBuild BuildShowcase(Scene& s);

}  // namespace sc::art
