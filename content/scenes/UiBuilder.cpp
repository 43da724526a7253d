/*
 * Turns single calls into ready UI objects on layer 5. Node places a rect of fixed size and Fill
 * stretches one over its parent; the panels, labels, buttons, bars and sliders are layered on
 * these two. A parent is passed at creation, so it must be made before its children. Most helpers
 * return the component a caller wires up, and its object() leads back to the scene object.
 */
#include "content/scenes/UiBuilder.h"

#include "kits/uifx/PanelTransition.h"

namespace sc::ui {

// Makes a root object; a higher order lies in front, as with the splash's canvases at 0, 50 and
// 60.
SceneObject* MakeCanvas(Scene& s, const std::string& name, int sortingOrder) {
  SceneObject* o = s.CreateObject(name);
  o->SetLayer(5);
  auto* c = o->AddComponent<sc::Canvas>();
  c->sortingOrder = sortingOrder;
  o->AddComponent<RectTransform>()->Stretch();
  return o;
}

// A null parent gives a root object. Under a full-screen parent, anchor {0.5, 0} with pos {0, 160}
// lands at (960, 160).
SceneObject* Node(Scene& s, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
  SceneObject* o = s.CreateObject(name, parent ? &parent->transform() : nullptr);
  o->SetLayer(5);
  o->AddComponent<RectTransform>()->Set(anchor, pos, size);
  return o;
}

SceneObject* Fill(Scene& s, SceneObject* parent, const std::string& name, float margin) {
  SceneObject* o = s.CreateObject(name, parent ? &parent->transform() : nullptr);
  o->SetLayer(5);
  o->AddComponent<RectTransform>()->Stretch(margin);
  return o;
}

// Leaves raycastTarget as Image sets it; callers that want touches to pass through clear it
// themselves.
Image* Panel(Scene& s, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color color,
             float radius, const std::string& sprite) {
  SceneObject* o = Node(s, parent, name, anchor, pos, size);
  auto* img = o->AddComponent<Image>();
  img->color = color;
  img->cornerRadius = radius;
  img->sprite = sprite;
  return img;
}

Image* FullPanel(Scene& s, SceneObject* parent, const std::string& name, Color color) {
  SceneObject* o = Fill(s, parent, name);
  auto* img = o->AddComponent<Image>();
  img->color = color;
  return img;
}

Image* ModalDim(Scene& s, SceneObject* parent, const std::string& name) {
  Image* dim = FullPanel(s, parent, name, palette::Dim);
  auto* open = dim->object().AddComponent<PanelTransition>();
  // Window and dim are one object, so the scale covers everything inside: at 0.94 a card 1000 wide
  // opens at 940.
  open->window = &dim->object();
  open->dim = dim;
  open->startScale = 0.94f;
  return dim;
}

Text* Label(Scene& s, SceneObject* parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 pos,
            Vec2 size, float fontSize, Color color, TextAnchor align) {
  SceneObject* o = Node(s, parent, name, anchor, pos, size);
  auto* t = o->AddComponent<sc::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = align;
  return t;
}

Button* MakeButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& label, Vec2 anchor,
                   Vec2 pos, Vec2 size, Color color, float fontSize, const std::string& sprite) {
  Image* bg = Panel(s, parent, name, anchor, pos, size, color, 16, sprite);
  auto* b = bg->object().AddComponent<Button>();
  b->targetGraphic = bg;
  // An empty label makes no text child, so a later search for one finds nothing unless the caller
  // adds its own.
  if (!label.empty()) {
    SceneObject* t = Fill(s, &bg->object(), "Text", 8);
    auto* txt = t->AddComponent<sc::Text>();
    txt->text = label;
    txt->fontSize = fontSize;
    txt->color = palette::Text;
  }
  return b;
}

Button* IconButton(Scene& s, SceneObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                   Vec2 pos, Vec2 size, Color color) {
  // The 40 is only there to reach the sprite argument; with no label, no text uses it.
  return MakeButton(s, parent, name, "", anchor, pos, size, color, 40, sprite);
}

Image* FillBar(Scene& s, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, Color fill,
               Color back) {
  Image* bg = Panel(s, parent, name, anchor, pos, size, back, size.y * 0.5f);
  SceneObject* f = Fill(s, &bg->object(), "Fill", 4);
  auto* img = f->AddComponent<Image>();
  img->color = fill;
  img->type = ImageType::Filled;
  img->fillMethod = FillMethod::Horizontal;
  // Keeps the ends round inside the margin of 4: a bar 44 high has radius 22 behind and 18 on a
  // fill 36 high. Heights under 8 would turn this negative.
  img->cornerRadius = size.y * 0.5f - 4;
  img->raycastTarget = false;
  return img;
}

Slider* MakeSlider(Scene& s, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, float min,
                   float max, float value) {
  Image* bg = Panel(s, parent, name, anchor, pos, size, palette::SteelDark, size.y * 0.5f);
  auto* slider = bg->object().AddComponent<Slider>();
  // The holder carries the margin, so the rect given to the slider as its fill has none of its
  // own.
  SceneObject* area = Fill(s, &bg->object(), "Fill Area", 4);
  SceneObject* fill = Fill(s, area, "Fill");
  auto* fimg = fill->AddComponent<Image>();
  fimg->color = palette::Orange;
  fimg->cornerRadius = size.y * 0.5f - 4;
  // Fill and handle both let touches through, which leaves the background, on the slider's own
  // object, to receive them.
  fimg->raycastTarget = false;
  SceneObject* handle = Node(s, &bg->object(), "Handle", {0, 0.5f}, {0, 0}, {size.y * 1.4f, size.y * 1.4f});
  auto* himg = handle->AddComponent<Image>();
  himg->color = palette::Sand;
  himg->cornerRadius = size.y * 0.7f;
  himg->raycastTarget = false;
  slider->targetGraphic = bg;
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->handleRect = handle->GetComponent<RectTransform>();
  // The range goes in before the value, so the value is set against the right ends, and without
  // telling listeners.
  slider->minValue = min;
  slider->maxValue = max;
  slider->SetValueWithoutNotify(value);
  return slider;
}

}  // namespace sc::ui
