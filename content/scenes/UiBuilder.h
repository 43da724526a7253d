#pragma once
// Small helpers the scene builders use to make UI objects: one call per element,
// positions in reference pixels (1920x1080) from the given anchor.
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Ui.h"

namespace sc::ui {

// The game's palette: olive, khaki, steel and signal orange.
namespace palette {
inline const Color Olive = Color::Hex(0x4B5320);
inline const Color OliveDark = Color::Hex(0x2E3314);
inline const Color Khaki = Color::Hex(0xC3B091);
inline const Color Sand = Color::Hex(0xE6D8AD);
inline const Color Steel = Color::Hex(0x5A6770);
inline const Color SteelDark = Color::Hex(0x2B3238);
inline const Color Orange = Color::Hex(0xF28C28);
// Panels and windows are solid: what is behind a window never shows through it.
inline const Color Panel = Color::Hex(0x1F2412);
inline const Color Shade = Color::Hex(0x000000, 0.55f);
// Behind a modal window: the screen under it dims well back, so its controls read
// as out of reach.
inline const Color Dim = Color::Hex(0x000000, 0.7f);
inline const Color Text = Color::Hex(0xF4EFDC);
inline const Color Locked = Color::Hex(0x6B6B6B);
inline const Color Good = Color::Hex(0x7FB24A);
inline const Color Bad = Color::Hex(0xC8432B);
}  // namespace palette

namespace anchor {
inline const Vec2 Center{0.5f, 0.5f};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 TopLeft{0, 1};
inline const Vec2 TopRight{1, 1};
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 BottomRight{1, 0};
}  // namespace anchor

SceneObject* MakeCanvas(Scene& s, const std::string& name, int sortingOrder = 0);
// A plain rect (no graphic) placed at anchor+pos with a size.
SceneObject* Node(Scene& s, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size);
// A rect that fills its parent (with a margin).
SceneObject* Fill(Scene& s, SceneObject* parent, const std::string& name, float margin = 0);
Image* Panel(Scene& s, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
             Color color = palette::Panel, float radius = 18, const std::string& sprite = "");
Image* FullPanel(Scene& s, SceneObject* parent, const std::string& name, Color color = palette::Panel);
// A modal panel's root: a full-screen dim that blocks what is behind it, and that
// opens with a short transition (the panel grows in as the dim fades in).
Image* ModalDim(Scene& s, SceneObject* parent, const std::string& name);
Text* Label(Scene& s, SceneObject* parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 pos,
            Vec2 size, float fontSize = 40, Color color = palette::Text, TextAnchor align = TextAnchor::MiddleCenter);
// A button with a background and a label child named "Text".
Button* MakeButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& label, Vec2 anchor,
                   Vec2 pos, Vec2 size, Color color = palette::Olive, float fontSize = 40,
                   const std::string& sprite = "");
// An icon button (sprite only).
Button* IconButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                   Vec2 pos, Vec2 size, Color color = palette::Olive);
// A bar: background with a filled image child "Fill" (horizontal fill).
Image* FillBar(Scene& s, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
               Color fill = palette::Orange, Color back = palette::SteelDark);
Slider* MakeSlider(Scene& s, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, float min,
                   float max, float value);

}  // namespace sc::ui
