#pragma once
// The three scenes of the game, built in code: 0 the splash, 1 "MainMenu",
// 2 "Gameplay".
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace sc {

class LoadingScreenManager;

namespace content {
void RegisterScenes();
SceneBuild BuildSplash(Scene& s);
SceneBuild BuildMainMenu(Scene& s);
SceneBuild BuildGameplay(Scene& s);
// The loading panel every scene carries (inactive until a load starts), on its
// own canvas above everything else of the scene.
LoadingScreenManager* BuildLoadingScreen(Scene& s, const std::string& title);
}  // namespace content
}  // namespace sc
