#pragma once
// The pieces of the in-game interface builder (InGameCanvas.cpp), split so each
// file stays readable: HUDs in InGameCanvasHud.cpp, panels in InGameCanvasPanels.cpp.
// Only the builder includes this.
#include <functional>
#include <string>

#include "content/scenes/InGameCanvas.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/Scene.h"

namespace sc {

class GameManager;
class InGameUIManager;

namespace content::parts {

// What every piece needs: the scene, the controller whose fields it sets, the
// gameplay controller (may be null), the main canvas and the handles it fills in.
struct Built {
  Scene& s;
  InGameUIManager& ui;
  GameManager* gm;
  SceneObject* canvas;
  InGameCanvas& handles;
};

// A round HUD button: a dark disc, an icon and an optional caption below it.
Button* HudButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& icon,
                  const std::string& caption, Vec2 anchor, Vec2 pos, float size, Color disc = ui::palette::Shade);
// A rectangular panel button with a label, the look of every panel's controls.
Button* PanelButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& label,
                    const std::string& icon, Vec2 pos, Vec2 size, Color color);
// Plays the interface click, then runs `fn`.
void OnClick(Button* b, InGameUIManager& ui, std::function<void()> fn);

void BuildTopHud(Built& b);
void BuildDrivingHud(Built& b);
void BuildTankHud(Built& b);
void BuildAAHud(Built& b);
void BuildMessages(Built& b);
void BuildPausePanel(Built& b);
void BuildClearPanel(Built& b);
void BuildFailPanel(Built& b);
void BuildSpecialUnlockCanvas(Built& b);
void BuildFade(Built& b);

}  // namespace content::parts
}  // namespace sc
