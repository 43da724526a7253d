#pragma once
// The game's one gateway to the ad-mediation kit. It starts the kit, creates the
// banner and the medium rectangle (the "native banner"), keeps one interstitial and
// one rewarded ad loaded with a capped back-off retry, shows and hides them for the
// menus and the in-game interface, owns the full-screen loading overlay the ad
// sequences show, and tells callers whether the device is online.
//
// One controller serves the whole run: the first one created registers itself and
// is kept across scene loads; a later one destroys itself at once. Instance() finds
// it, or spawns it from the "AdsController" template.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "kits/ads/AdTypes.h"

namespace sc {

class SceneObject;

class AdsController : public Behaviour {
 public:
  // The controller: registered, else found in the loaded scenes, else spawned from
  // the "AdsController" template; null when none can be had.
  static AdsController* Instance();
  static inline Ref<AdsController> _instance;

  // The fields keep the game's own names, leading underscores and spellings included:
  // the scenes and the other controllers use them.
  bool TestAD = false;
  // Ad unit ids and the SDK key come from the settings file (the scene sets them).
  std::string BannerID;
  std::string NativeBannerID;
  std::string InterstitialID;
  std::string RewardedVideoID;
  std::string SdkKey;
  BannerPosition _BannerPostions = BannerPosition::TopLeft;
  AdViewPosition _NativeBannerPostions = AdViewPosition::BottomLeft;
  Ref<SceneObject> _LoadingScreen;  // child 0 may carry a Text
  Ref<SceneObject> _nativeLeftSpace;
  Ref<SceneObject> _nativeRightSpace;
  Ref<SceneObject> _bannerLeftSpace;
  Ref<SceneObject> _bannerCenterSpace;
  Ref<SceneObject> _bannerRightSpace;
  int retryAttempt = 0;  // consecutive load failures, shared by both full-screen ads
  std::string _API_Level;
  std::vector<std::string> ExculdeDevicesList;
  std::string DeviceModel;
  bool DeviceInculdeExculde_Flag = true;  // true = the device is included
  Hook<> OnUserEarnedRewardEvent;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Initialize() {}
  bool IsInternetAvailable() const;

  void ShowBanner(BannerPosition position);
  void HideBanner();
  void ShowBannerNative(AdViewPosition position);
  void HideBannerNative();
  void ActiveNativeBannerSpace(int i);
  void UnActiveAllBannerSpace();
  void UnActiveNativeBannerSpace();

  void LoadInterstitial();
  void ShowInterstitial();
  void LoadRewardedAd();
  bool isRewaredVideo() const;
  void ShowRewaredVideo();
  void WatchVideoFunc(Hook<> hook);
  Task ShowRewardsVideo(Hook<> hook);

  void ActiveUnActiveLoadingScreen(bool isActive);
  // The interstitial behind the loading overlay, in real time so it also runs on a
  // frozen game: when a controller is had and the device is online, the overlay
  // comes up, 2 s later the interstitial is asked for, 2 s after that the overlay
  // goes. Offline (or with no controller) it ends at once. Static, and the
  // controller is held by a Ref, so it ends quietly when the controller goes mid-way.
  static Task InterstitialBehindLoadingScreen();

  // The overlay texts.
  static constexpr const char* kRewardedLoadingText = "Rewarded Video Loading Please Wait 3 Sec...";
  static constexpr const char* kAdLoadingText = "Advertisement Loading ......";
  // Seconds before the next load after `attempt` consecutive failures: 2^min(6, attempt).
  static float RetryDelay(int attempt);

 private:
  void StartAds();
  void ComputeDeviceExclusion();
  void AttachInterstitialHandlers();
  void AttachRewardedHandlers();
  void RetryLoad(bool interstitial);
  static void SetActive(const Ref<SceneObject>& obj, bool on);

  bool adsStarted_ = false;
};

}  // namespace sc
