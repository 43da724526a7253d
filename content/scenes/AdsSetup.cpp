/*
 * Builds the advertising layer as one canvas whose root carries both the AdsController and the
 * HouseAdView. The controller receives the ad ids, the reserved spaces and the loading overlay,
 * while the view receives the banner, the rectangle and the two fullscreen cards. Taps go from the
 * buttons to the view through its raw pointer, with the ad format telling it which ad was hit.
 * Every piece starts switched off, so building the layer shows nothing by itself.
 */
#include "content/scenes/AdsSetup.h"

#include "content/scenes/UiBuilder.h"
#include "engine/core/Template.h"
#include "engine/platform/Settings.h"
#include "game/ads/AdsController.h"
#include "game/ads/AnalyticsConfig.h"
#include "kits/ads/HouseAdView.h"

namespace sc::content {

using namespace ui;

namespace {
// Nearly opaque, so the screen behind hardly shows through a fullscreen card.
const Color kCardShade = Color::Hex(0x0B0D06, 0.96f);

// A placeholder where a display ad will stand: it keeps the place (the screens
// lay their controls out of it) and draws nothing and takes no tap, so an ad that
// has not loaded leaves no empty box on the screen.
SceneObject* Space(Scene& s, SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 size) {
  SceneObject* o = Node(s, parent, name, anchor, {0, 0}, size);
  // With the pivot on the anchor and a zero offset, the space lies flush against its corner or
  // edge. A centred pivot would push half of a corner space off the screen in both directions.
  o->GetComponent<RectTransform>()->pivot = anchor;
  o->SetActive(false);
  return o;
}

Text* Badge(Scene& s, SceneObject* parent, Vec2 anchor, Vec2 pos) {
  Image* badge = Panel(s, parent, "AdBadge", anchor, pos, {70, 40}, palette::Orange, 8);
  // The badge lies on top of a clickable panel; as a raycast target it would catch the tap meant
  // for the ad.
  badge->raycastTarget = false;
  return Label(s, &badge->object(), "Text", "AD", anchor::Center, {0, 0}, {70, 40}, 26, palette::OliveDark);
}

// The banner strip and the medium rectangle: tapping them is an ad click.
RectTransform* DisplayAd(Scene& s, SceneObject* parent, const std::string& name, Vec2 size, const std::string& headline,
                         const std::string& line, HouseAdView* view, AdFormat format) {
  Image* bg = Panel(s, parent, name, anchor::Top, {0, 0}, size, palette::Olive, 10);
  auto* button = bg->object().AddComponent<Button>();
  button->targetGraphic = bg;
  // The view is held by raw pointer, so it must live as long as this button. It does here, because
  // the button sits below the object that carries the view.
  button->onClick.Add([view, format] { view->OnAdClicked(format); });
  // Height alone picks the layout: under 200 units everything shares one row, from 200 up the
  // headline stands above the line.
  if (size.y < 200) {
    // The strip: the badge, the headline, then a short line on the right.
    Badge(s, &bg->object(), anchor::Left, {50, 0});
    Label(s, &bg->object(), "Headline", headline, anchor::Left, {260, 0}, {320, 80}, 30, palette::Sand,
          TextAnchor::MiddleLeft);
    Label(s, &bg->object(), "Line", line, anchor::Right, {-110, 0}, {200, 80}, 24, palette::Khaki);
  } else {
    Badge(s, &bg->object(), anchor::TopRight, {-44, -28});
    Label(s, &bg->object(), "Headline", headline, anchor::Top, {0, -90}, {440, 100}, 48, palette::Sand);
    Label(s, &bg->object(), "Line", line, anchor::Center, {0, -20}, {420, 140}, 32, palette::Khaki);
  }
  bg->object().SetActive(false);
  return bg->rect();
}

// The handles a caller passes on to the view. Switching root switches the shade and everything on
// it, since the card, countdown and close button are all below it.
struct Card {
  SceneObject* root;
  Text* countdown;
  Button* close;
};

Card FullscreenCard(Scene& s, SceneObject* parent, const std::string& name, const std::string& headline,
                    const std::string& body, HouseAdView* view, AdFormat format) {
  Image* shade = FullPanel(s, parent, name, kCardShade);
  SceneObject* root = &shade->object();
  Image* card = Panel(s, root, "Card", anchor::Center, {0, 0}, {1300, 760}, palette::Olive, 28, "camo");
  Label(s, &card->object(), "Headline", headline, anchor::Top, {0, -130}, {1200, 150}, 80, palette::Sand);
  Label(s, &card->object(), "Body", body, anchor::Center, {0, 20}, {1100, 200}, 44, palette::Text);
  Button* more = MakeButton(s, &card->object(), "LearnMoreButton", "OPEN THE SHOP", anchor::Bottom, {0, 110},
                            {520, 110}, palette::Orange, 44);
  more->onClick.Add([view, format] { view->OnAdClicked(format); });
  Badge(s, &card->object(), anchor::TopLeft, {60, -40});
  Text* countdown = Label(s, root, "Countdown", "", anchor::TopRight, {-220, -70}, {360, 80}, 40, palette::Khaki,
                          TextAnchor::MiddleRight);
  // Child of the shade, not of the card, so it is placed from the screen's corner. Its click is
  // left unbound because the two cards end in different handlers, which the caller adds.
  Button* close =
      MakeButton(s, root, "CloseButton", "X", anchor::TopRight, {-80, -80}, {110, 110}, palette::SteelDark, 56);
  // Hidden separately from the root: activating the card alone does not bring up its close button,
  // which needs its own switch.
  close->object().SetActive(false);
  root->SetActive(false);
  return {root, countdown, close};
}
}  // namespace

SceneObject* BuildAdsController(Scene& s) {
  // Above every scene's UI, the loading screen's canvas (50) included.
  SceneObject* root = MakeCanvas(s, "AdsController", 100);
  auto* ads = root->AddComponent<AdsController>();
  auto* view = root->AddComponent<HouseAdView>();
  // The fields are filled after AddComponent returns, so nothing that runs inside that call can
  // rely on them.
  ads->SdkKey = Settings::GetString(settings::AdsSdkKey);
  ads->BannerID = Settings::GetString(settings::AdsBannerId);
  ads->NativeBannerID = Settings::GetString(settings::AdsMrecId);
  ads->InterstitialID = Settings::GetString(settings::AdsInterstitialId);
  ads->RewardedVideoID = Settings::GetString(settings::AdsRewardedId);
  // Both starting positions match a space built below: the banner's left one at the top and the
  // rectangle's left one at the bottom.
  ads->_BannerPostions = BannerPosition::TopLeft;
  ads->_NativeBannerPostions = AdViewPosition::BottomLeft;

  // Spaces and ads share the same size constants, so the room kept free is exactly what the ad
  // covers; change both through the constant.
  ads->_bannerLeftSpace = Space(s, root, "BannerLeftSpace", anchor::TopLeft, kBannerSize);
  ads->_bannerCenterSpace = Space(s, root, "BannerCenterSpace", anchor::Top, kBannerSize);
  ads->_bannerRightSpace = Space(s, root, "BannerRightSpace", anchor::TopRight, kBannerSize);
  ads->_nativeLeftSpace = Space(s, root, "NativeLeftSpace", anchor::BottomLeft, kMRecSize);
  ads->_nativeRightSpace = Space(s, root, "NativeRightSpace", anchor::BottomRight, kMRecSize);

  view->banner =
      DisplayAd(s, root, "BannerAd", kBannerSize, "TANK SHOP OPEN", "New armour weekly", view, AdFormat::Banner);
  view->mrec =
      DisplayAd(s, root, "MRecAd", kMRecSize, "CONVOY DUTY", "Deliver on time, earn double pay.", view, AdFormat::MRec);

  Image* overlay = FullPanel(s, root, "LoadingScreen", Color::Hex(0x000000, 0.82f));
  // Child 0 carries the overlay's text.
  Label(s, &overlay->object(), "Text", AdsController::kAdLoadingText, anchor::Center, {0, 0}, {1400, 120}, 56,
        palette::Sand);
  overlay->object().SetActive(false);
  ads->_LoadingScreen = &overlay->object();

  Card inter = FullscreenCard(s, root, "AdCard", "HEAVY ARMOUR DIVISION",
                              "New tanks wait in the Vehicle Shop. Every mission pays.", view, AdFormat::Interstitial);
  view->interstitialCard = inter.root;
  view->interstitialCountdown = inter.countdown;
  view->interstitialClose = inter.close;
  // Closing is reported per card, so the view can tell an interstitial's end from a rewarded
  // one's.
  inter.close->onClick.Add([view] { view->OnInterstitialClose(); });

  Card rewarded = FullscreenCard(s, root, "RewardedAdCard", "DOUBLE YOUR PAY",
                                 "Watch to the end and the reward is yours.", view, AdFormat::Rewarded);
  view->rewardedCard = rewarded.root;
  view->rewardedCountdown = rewarded.countdown;
  view->rewardedClose = rewarded.close;
  rewarded.close->onClick.Add([view] { view->OnRewardedClose(); });
  return root;
}

void RegisterAdsTemplate() { Templates::Register("AdsController", BuildAdsController); }

// Builds the first controller directly and leaves the template registered for spawning by name.
// Each call creates another canvas and another AnalyticsConfig object, as nothing here looks for
// existing ones.
AdsController* AddAdsController(Scene& s) {
  RegisterAdsTemplate();
  // The analytics service starts with the first scene of the run.
  s.CreateObject("AnalyticsConfig")->AddComponent<AnalyticsConfig>();
  // The component is the one BuildAdsController put on the root, so the lookup finds it.
  return BuildAdsController(s)->GetComponent<AdsController>();
}

}  // namespace sc::content
