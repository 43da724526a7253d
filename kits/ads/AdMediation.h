#pragma once
// The ad-mediation kit: one process-wide service, as a phone SDK is. The game sets
// the key, initialises it, creates one banner and one medium rectangle, and loads,
// checks and shows interstitial and rewarded ads by ad unit id.
//
// This stand-in serves the game's own house ads. Without a network nothing loads:
// every load fails. With one, a load succeeds after a short delay and the ads are
// drawn by a HouseAdView (the game's UI on a persistent canvas). Every event is
// delivered on the main thread, from a frame after the call that caused it, by a
// small runtime object the kit keeps across scene loads; load delays run on real
// time, as a network would.
#include <string>
#include <vector>

#include "engine/core/Hook.h"
#include "kits/ads/AdTypes.h"

namespace sc {

class HouseAdView;

// Banner and medium-rectangle events.
struct AdViewEvents {
  Hook<std::string, AdInfo> onAdLoaded;
  Hook<std::string, AdError> onAdLoadFailed;
  Hook<std::string, AdInfo> onAdClicked;
  Hook<std::string, AdInfo> onAdRevenuePaid;
  Hook<std::string, AdInfo> onAdExpanded;  // house ads never expand; kept for the event table
  Hook<std::string, AdInfo> onAdCollapsed;
};

// Interstitial events (and the common part of the rewarded ones).
struct FullscreenAdEvents {
  Hook<std::string, AdInfo> onAdLoaded;
  Hook<std::string, AdError> onAdLoadFailed;
  Hook<std::string, AdInfo> onAdDisplayed;
  Hook<std::string, AdError, AdInfo> onAdDisplayFailed;
  Hook<std::string, AdInfo> onAdClicked;
  Hook<std::string, AdInfo> onAdHidden;
  Hook<std::string, AdInfo> onAdRevenuePaid;
};

struct RewardedAdEvents : FullscreenAdEvents {
  Hook<std::string, AdReward, AdInfo> onAdReceivedReward;
};

// One load request, kept for tests and diagnostics.
struct AdLoadRequest {
  AdFormat format;
  std::string adUnitId;
  float gameTime;  // Time::time() when asked
  float realTime;  // Time::realtimeSinceStartup() when asked
};

class AdMediation {
 public:
  // --- Start-up ---------------------------------------------------------------
  static void SetSdkKey(const std::string& key);
  // Starts the service; onSdkInitialized follows on a later frame.
  static void InitializeSdk();
  static bool IsInitialized();
  static Hook<SdkConfiguration>& onSdkInitialized();

  // --- Banner and medium rectangle (one of each) ------------------------------
  // The calls below throw AdSdkError before InitializeSdk or for an ad unit that
  // was not created.
  static void CreateBanner(const std::string& adUnitId, AdPosition position);
  static void UpdateBannerPosition(const std::string& adUnitId, AdPosition position);
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);
  static void CreateMRec(const std::string& adUnitId, AdPosition position);
  static void UpdateMRecPosition(const std::string& adUnitId, AdPosition position);
  static void ShowMRec(const std::string& adUnitId);
  static void HideMRec(const std::string& adUnitId);
  static AdViewEvents& BannerEvents();
  static AdViewEvents& MRecEvents();

  // --- Interstitial and rewarded ------------------------------------------------
  // Loading an ad unit that is already loading, ready or on screen does nothing.
  static void LoadInterstitial(const std::string& adUnitId);
  static bool IsInterstitialReady(const std::string& adUnitId);
  // Not ready, or nothing to draw it on: onAdDisplayFailed.
  static void ShowInterstitial(const std::string& adUnitId);
  static void LoadRewardedAd(const std::string& adUnitId);
  static bool IsRewardedAdReady(const std::string& adUnitId);
  static void ShowRewardedAd(const std::string& adUnitId);
  static FullscreenAdEvents& InterstitialEvents();
  static RewardedAdEvents& RewardedEvents();

  // --- Tests ----------------------------------------------------------------------
  // The next `failures` loads of that format fail with no fill, then loads succeed.
  static void ScriptLoadFailures(AdFormat format, int failures);
  // Seconds of real time a load takes (default 0.5); 0 completes on the next frame.
  static void SetLoadDelay(float seconds);
  static const std::vector<AdLoadRequest>& LoadRequests();
  // Drops every ad, handler, queued event and setting.
  static void Reset();

  // --- Runtime and view side --------------------------------------------------------
  // Delivers the events that are due (the runtime object calls it every frame).
  static void Pump();
  static void SetView(HouseAdView* view);
  static HouseAdView* view();
  static bool bannerVisible();
  static bool mrecVisible();
  // The view reports what the player did with a house ad.
  static void OnViewClicked(AdFormat format);
  static void OnViewRewardEarned();
  static void OnViewClosed(AdFormat format);
  // The view went away with a card up: the ad is dropped without events.
  static void OnViewGone();
};

}  // namespace sc
