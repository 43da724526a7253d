#pragma once
// The pieces of the in-game interface builder (InGameCanvas.cpp), split so each
// file stays readable: HUDs in InGameCanvasHud.cpp, panels in InGameCanvasPanels.cpp.
// Only the builder includes this.
#include <functional>
#include <string>

#include "content/scenes/InGameCanvas.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/ui/HudScale.h"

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
  HudScaleLayout& layout;  // every HUD element joins it with the views it shows in
};
// Adds an element to the layout by its scene object; it counts while `countsWhile`
// (its mode's HUD) is shown, or always.
void Fit(Built& b, SceneObject* element, uint32_t views, int group = HudScaleLayout::kOwnGroup,
         SceneObject* countsWhile = nullptr);

// A round HUD button: a dark disc, an icon and an optional caption below it.
Button* HudButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& icon,
                  const std::string& caption, Vec2 anchor, Vec2 pos, float size, Color disc = ui::palette::Shade);
// A rectangular panel button with a label, the look of every panel's controls.
Button* PanelButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& label,
                    const std::string& icon, Vec2 pos, Vec2 size, Color color);
// Makes `o` a HUD scale group: it and everything under it grow with the player's
// HUD scale about their own anchors (engine/ui/HudScale.h). `fit`, when given,
// is the largest factor the group fits at on a canvas of that size.
UiScale* ScaleWithHud(SceneObject* o, std::function<float(Vec2 canvasSize)> fit = {});
// A fit for a window centred on the screen: its size times the factor keeps
// `margin` reference pixels from every edge and `topFree` from the top one.
std::function<float(Vec2 canvasSize)> FitCentred(Vec2 size, float margin, float topFree = 0);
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
