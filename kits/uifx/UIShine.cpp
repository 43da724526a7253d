#include "kits/uifx/UIShine.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Bitmaps.h"

namespace sc {
namespace {
constexpr const char* kShineSprite = "shine";

// The band's picture: white, clear at both sides and brightest in the middle.
// The effect brings its own so it needs nothing from the game's art.
void RegisterShineSprite() {
  if (Sprites().Has(kShineSprite)) return;
  const int w = 64, h = 4;
  Bitmap b(w, h);
  for (int x = 0; x < w; ++x) {
    float s = std::sin(math::Pi * (float(x) + 0.5f) / float(w));
    for (int y = 0; y < h; ++y) b.Set(x, y, Bitmap::Pack(1, 1, 1, s * s));
  }
  Sprites().Register(kShineSprite, std::move(b));
}
}  // namespace

void UIShine::EnsureBand() {
  if (band_) return;
  RegisterShineSprite();
  SceneObject* mask = scene().CreateObject("ShineMask", &transform());
  auto* maskRect = mask->AddComponent<RectTransform>();
  maskRect->Stretch();
  maskRect->clipChildren = true;
  SceneObject* band = scene().CreateObject("Shine", &mask->transform());
  auto* rect = band->AddComponent<RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {0, 1};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {0, 0};
  auto* img = band->AddComponent<Image>();
  img->sprite = kShineSprite;
  img->raycastTarget = false;  // presses go through to the element
  mask_ = mask;
  band_ = band;
}

void UIShine::OnEnable() {
  EnsureBand();
  clock_ = 0;
  shineActive = true;
  mask_->SetActive(true);
  Place();
}

void UIShine::OnDisable() {
  shineActive = false;
  if (mask_) mask_->SetActive(false);
}

void UIShine::Update() {
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  float sweep = std::max(0.05f, duration);
  float cycle = sweep + std::max(0.0f, interval);
  clock_ = std::fmod(clock_ + dt, cycle);
  Place();
}

void UIShine::Place() {
  float sweep = std::max(0.05f, duration);
  bool sweeping = clock_ < sweep;
  shineLocation = sweeping ? math::Clamp01(clock_ / sweep) : 0;
  if (!band_) return;
  band_->SetActive(sweeping);
  // The band enters from beyond the left edge and leaves beyond the right one.
  auto* rect = band_->GetComponent<RectTransform>();
  // Width in reference pixels, whatever the element's anchors are.
  auto* own = GetComponent<RectTransform>();
  Canvas* canvas = own ? own->canvas() : nullptr;
  float scale = canvas ? canvas->scaleFactor() : 1;
  float w = own && scale > 0 ? own->WorldRect().width / scale : 100;
  float bandWidth = w * width;
  rect->sizeDelta = {bandWidth, 0};
  rect->anchoredPosition = {-bandWidth + shineLocation * (w + 2 * bandWidth), 0};
  if (auto* img = band_->GetComponent<Image>()) {
    // Brightest mid-sweep, soft at the edges of the element.
    float fade = std::sin(shineLocation * math::Pi);
    img->color = effectColor.WithAlpha(brightness * fade);
  }
}

}  // namespace sc
