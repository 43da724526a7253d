#pragma once
// Draws the kit's house ads with the game's UI: a banner strip, a medium
// rectangle, a full-screen interstitial card whose close control appears after a
// short countdown, and a rewarded card that pays when its countdown has run out
// and then offers its close control. The scene builds the objects and sets the
// fields; the view registers itself with AdMediation when it wakes.
//
// A full-screen card holds the game clock (time scale 0) while it is up, as a phone
// does with a game behind a full-screen ad; the countdowns run on real time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"
#include "kits/ads/AdTypes.h"

namespace sc {

class SceneObject;

class HouseAdView : public Component {
 public:
  Ref<RectTransform> banner;
  Ref<RectTransform> mrec;
  Ref<SceneObject> interstitialCard;
  Ref<Text> interstitialCountdown;
  Ref<Button> interstitialClose;
  Ref<SceneObject> rewardedCard;
  Ref<Text> rewardedCountdown;
  Ref<Button> rewardedClose;
  float interstitialCloseDelay = 3;  // seconds before the close control appears
  float rewardedDuration = 5;        // seconds to watch before the reward is earned
  bool holdGameClock = true;

  void Awake() override;
  void OnDestroy() override;

  // Called by the kit.
  void PlaceAdView(AdFormat format, AdPosition position);
  void SetAdViewVisible(AdFormat format, bool visible);
  // False when a card is already up or the card for that format is missing.
  bool PresentFullscreen(AdFormat format);
  bool presentingFullscreen() const { return presenting_; }
  AdFormat presentedFormat() const { return presented_; }

  // Bound to the cards' controls in the scene.
  void OnInterstitialClose();
  void OnRewardedClose();
  void OnAdClicked(AdFormat format);

  // Screen anchor of a position (the pivot is the same point of the ad).
  static Vec2 AnchorOf(AdPosition position);

 private:
  Task InterstitialCountdown();
  Task RewardedCountdown();
  void Close(AdFormat format);

  bool presenting_ = false;
  bool closable_ = false;
  AdFormat presented_ = AdFormat::Interstitial;
  bool heldClock_ = false;
  float heldTimeScale_ = 1;
  TaskId countdownTask_ = 0;
};

}  // namespace sc
