#include "kits/ads/HouseAdView.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kits/ads/AdMediation.h"

namespace sc {
namespace {
void Show(const Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void ShowButton(const Ref<Button>& b, bool on) {
  if (b) b->object().SetActive(on);
}
}  // namespace

// The first view serves the run; a copy that comes with another tree leaves the
// kit alone (it goes away with its own controller).
void HouseAdView::Awake() {
  if (!AdMediation::view()) AdMediation::SetView(this);
}

void HouseAdView::OnDestroy() {
  if (AdMediation::view() != this) return;
  if (presenting_) {
    // Gone with its tree (and its controller): the card is dropped without events,
    // and the clock is given back.
    presenting_ = false;
    if (heldClock_ && Time::timeScale() == 0) Time::SetTimeScale(heldTimeScale_);
    heldClock_ = false;
    AdMediation::OnViewGone();
  }
  AdMediation::SetView(nullptr);
}

Vec2 HouseAdView::AnchorOf(AdPosition p) {
  switch (p) {
    case AdPosition::TopLeft:
      return {0, 1};
    case AdPosition::TopCenter:
      return {0.5f, 1};
    case AdPosition::TopRight:
      return {1, 1};
    case AdPosition::Centered:
      return {0.5f, 0.5f};
    case AdPosition::CenterLeft:
      return {0, 0.5f};
    case AdPosition::CenterRight:
      return {1, 0.5f};
    case AdPosition::BottomLeft:
      return {0, 0};
    case AdPosition::BottomCenter:
      return {0.5f, 0};
    case AdPosition::BottomRight:
      return {1, 0};
  }
  return {0.5f, 1};  // a value outside the list: top centre, where a banner is expected
}

void HouseAdView::PlaceAdView(AdFormat format, AdPosition position) {
  RectTransform* r = format == AdFormat::Banner ? banner.get() : format == AdFormat::MRec ? mrec.get() : nullptr;
  if (!r) return;
  Vec2 a = AnchorOf(position);
  r->anchorMin = r->anchorMax = r->pivot = a;
  r->anchoredPosition = {0, 0};
}

void HouseAdView::SetAdViewVisible(AdFormat format, bool visible) {
  RectTransform* r = format == AdFormat::Banner ? banner.get() : format == AdFormat::MRec ? mrec.get() : nullptr;
  if (r) r->object().SetActive(visible);
}

bool HouseAdView::PresentFullscreen(AdFormat format) {
  if (presenting_) return false;
  Ref<SceneObject> card = format == AdFormat::Interstitial ? interstitialCard
                          : format == AdFormat::Rewarded   ? rewardedCard
                                                           : Ref<SceneObject>();
  if (!card || !object().activeInHierarchy()) return false;
  presenting_ = true;
  closable_ = false;
  presented_ = format;
  if (holdGameClock && Time::timeScale() > 0) {
    heldTimeScale_ = Time::timeScale();
    Time::SetTimeScale(0);
    heldClock_ = true;
  }
  card->SetActive(true);
  if (format == AdFormat::Interstitial) {
    ShowButton(interstitialClose, false);
    countdownTask_ = StartCoroutine(InterstitialCountdown());
  } else {
    ShowButton(rewardedClose, false);
    countdownTask_ = StartCoroutine(RewardedCountdown());
  }
  return true;
}

Task HouseAdView::InterstitialCountdown() {
  for (int left = static_cast<int>(std::ceil(interstitialCloseDelay)); left > 0; --left) {
    if (interstitialCountdown) interstitialCountdown->SetText(fmt::format("Close in {}", left));
    co_await WaitForSecondsRealtime(1.0f);
  }
  if (interstitialCountdown) interstitialCountdown->SetText("");
  closable_ = true;
  ShowButton(interstitialClose, true);
}

Task HouseAdView::RewardedCountdown() {
  for (int left = static_cast<int>(std::ceil(rewardedDuration)); left > 0; --left) {
    if (rewardedCountdown) rewardedCountdown->SetText(fmt::format("Reward in {}", left));
    co_await WaitForSecondsRealtime(1.0f);
  }
  // Watched to the end: the reward is earned before the card can be closed.
  if (rewardedCountdown) rewardedCountdown->SetText("Reward earned");
  AdMediation::OnViewRewardEarned();
  closable_ = true;
  ShowButton(rewardedClose, true);
}

// The close controls only count once they are offered: a rewarded ad is never cut
// short, an interstitial not before its countdown.
void HouseAdView::OnInterstitialClose() {
  if (presenting_ && closable_ && presented_ == AdFormat::Interstitial) Close(AdFormat::Interstitial);
}

void HouseAdView::OnRewardedClose() {
  if (presenting_ && closable_ && presented_ == AdFormat::Rewarded) Close(AdFormat::Rewarded);
}

void HouseAdView::OnAdClicked(AdFormat format) { AdMediation::OnViewClicked(format); }

void HouseAdView::Close(AdFormat format) {
  presenting_ = false;
  if (countdownTask_) StopCoroutine(countdownTask_);
  countdownTask_ = 0;
  Show(format == AdFormat::Interstitial ? interstitialCard : rewardedCard, false);
  // Give the clock back unless the game changed it while the card was up.
  if (heldClock_ && Time::timeScale() == 0) Time::SetTimeScale(heldTimeScale_);
  heldClock_ = false;
  AdMediation::OnViewClosed(format);
}

}  // namespace sc
