#pragma once
// The ad controller's object tree: one root kept across scene loads, a canvas above
// every scene's UI carrying the controller, the house-ad view, the loading overlay,
// the banner and medium-rectangle placeholders and the house-ad cards.
//
// Object names (stable, used by scripts):
//   AdsController                         the root canvas
//   AdsController/LoadingScreen           the loading overlay (child 0 "Text")
//   AdsController/BannerAd                the banner strip
//   AdsController/MRecAd                  the medium rectangle
//   AdsController/AdCard                  the interstitial card
//   AdsController/AdCard/CloseButton      its close control (after the countdown)
//   AdsController/RewardedAdCard          the rewarded card
//   AdsController/RewardedAdCard/CloseButton
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace sc {
class AdsController;
namespace content {
// The display ads' places in reference pixels: the banner strip in a top corner and
// the medium rectangle in a bottom one. Screens lay their controls out of them.
constexpr Vec2 kBannerSize{640, 100};
constexpr Vec2 kMRecSize{480, 400};
// Registers the "AdsController" template (AdsController::Instance spawns it when a
// run has no controller yet). Safe to call more than once.
void RegisterAdsTemplate();
// Registers the template and builds the controller into `s` (the splash scene),
// with the analytics start-up object beside it.
AdsController* AddAdsController(Scene& s);
// The template's builder: the whole tree, fields set from the settings file.
SceneObject* BuildAdsController(Scene& s);
}  // namespace content
}  // namespace sc
