/*
 * Keeps one controller that starts the ad kit, loads full-screen ads ahead of use and switches the
 * banner and the medium rectangle together with the objects that hold their space. Set-up runs
 * once through StartAds, from Start or from an earlier load, show or hide call, and just for the
 * registered instance. After that the kit's hooks drive loading: a closed ad or a failed display
 * requests the next one, and a failed load retries after a growing delay. Exceptions from the
 * kit's load, show and hide calls are logged and go no further.
 */
#include "game/ads/AdsController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Ui.h"
#include "kits/ads/AdMediation.h"

namespace sc {

AdsController* AdsController::Instance() {
  // Tries the registered controller, then one already in the scene that has not registered yet,
  // then a spawn from the template. The result is null when there is no usable template, so
  // callers must check it.
  if (_instance) return _instance.get();
  if (auto* found = Engine::FindObjectOfType<AdsController>()) {
    _instance = found;
    return found;
  }
  const Template* t = Templates::Get("AdsController");
  if (!t || !t->build) return nullptr;
  SceneObject* obj = Instantiate(t);
  if (!obj) return nullptr;
  // The spawned controller registers itself in Awake (already run by the spawn).
  if (!_instance) _instance = obj->GetComponentInChildren<AdsController>();
  return _instance.get();
}

void AdsController::Awake() {
  // A second controller removes its whole object and returns before it can replace the registered
  // one.
  if (_instance && _instance.get() != this) {
    Destroy(&object());
    return;
  }
  _instance = this;
  // Leaves its parent first, so that a parent destroyed with its scene does not take the
  // controller along.
  if (transform().parent()) transform().SetParent(nullptr);
  DontDestroyOnLoad(&object());
}

void AdsController::OnDestroy() {
  // The check matters for a duplicate destroyed by Awake: it must not clear the registered
  // controller.
  if (_instance.get() == this) _instance.reset();
}

// Doubles with each attempt: 1, 2 and 3 give 2, 4 and 8, and from 6 on it stays at 64.
float AdsController::RetryDelay(int attempt) { return std::pow(2.0f, static_cast<float>(std::clamp(attempt, 0, 6))); }

void AdsController::Start() { StartAds(); }

// The first frame's set-up. A caller that spawns the controller and uses it at
// once (the menu's banner on a run that starts at the menu) gets it then, so its
// request is not lost; it still runs once.
void AdsController::StartAds() {
  if (adsStarted_ || _instance.get() != this) return;
  // Set before the work, because LoadInterstitial and LoadRewardedAd below call StartAds again and
  // would otherwise recurse without end.
  adsStarted_ = true;
  ComputeDeviceExclusion();
  AdMediation::onSdkInitialized().Add([](SdkConfiguration) {});
  try {
    AdMediation::SetSdkKey(SdkKey);
    AdMediation::InitializeSdk();
    AdMediation::CreateBanner(BannerID, _BannerPostions);
    AdMediation::CreateMRec(NativeBannerID, _NativeBannerPostions);
    // Banner and medium-rectangle events need nothing from the game.
  } catch (const std::exception& e) {
    Log::Error("ads: {}", e.what());
  }
  // Outside the try above, so the handlers are attached and the first loads requested even when
  // the kit throws while starting.
  AttachInterstitialHandlers();
  LoadInterstitial();
  AttachRewardedHandlers();
  LoadRewardedAd();
}

void AdsController::ComputeDeviceExclusion() {
  if (!TestAD) _API_Level = std::to_string(SystemInfo::operatingSystemApiLevel());
  DeviceModel = SystemInfo::deviceModel();
  bool listed =
      std::find(ExculdeDevicesList.begin(), ExculdeDevicesList.end(), DeviceModel) != ExculdeDevicesList.end();
  // Level 27 is needed in both cases: a listed model at 28 is not excluded, while an unlisted one
  // at 27 with a memory size of 512 is.
  bool excluded = (listed && _API_Level == "27") || (_API_Level == "27" && SystemInfo::systemMemorySize() < 600);
  // Excluded devices are only marked: no operation reads the flag, so they still
  // get ads like every other device.
  DeviceInculdeExculde_Flag = !excluded;
}

// The kit's events are global hooks; a handler does nothing once its controller
// is gone.
void AdsController::AttachInterstitialHandlers() {
  Ref<AdsController> self = this;
  auto& ev = AdMediation::InterstitialEvents();
  ev.onAdLoaded.Add([self](const std::string&, const AdInfo&) {
    if (self) self->retryAttempt = 0;
  });
  ev.onAdLoadFailed.Add([self](const std::string&, const AdError&) {
    if (self) self->RetryLoad(true);
  });
  ev.onAdDisplayFailed.Add([self](const std::string&, const AdError&, const AdInfo&) {
    if (self) self->LoadInterstitial();
  });
  ev.onAdHidden.Add([self](const std::string&, const AdInfo&) {
    if (self) self->LoadInterstitial();
  });
}

void AdsController::AttachRewardedHandlers() {
  Ref<AdsController> self = this;
  auto& ev = AdMediation::RewardedEvents();
  ev.onAdLoaded.Add([self](const std::string&, const AdInfo&) {
    if (self) self->retryAttempt = 0;
  });
  ev.onAdLoadFailed.Add([self](const std::string&, const AdError&) {
    if (self) self->RetryLoad(false);
  });
  ev.onAdDisplayFailed.Add([self](const std::string&, const AdError&, const AdInfo&) {
    if (self) self->LoadRewardedAd();
  });
  ev.onAdHidden.Add([self](const std::string&, const AdInfo&) {
    if (self) self->LoadRewardedAd();
  });
  ev.onAdReceivedReward.Add([self](const std::string&, const AdReward&, const AdInfo&) {
    if (!self) return;
    Log::Info("The rewarded ad displayed and the user should receive the reward");
    self->OnUserEarnedRewardEvent.Invoke();
  });
}

void AdsController::RetryLoad(bool interstitial) {
  // Counted up before the delay is worked out, so the first retry waits 2 and not 1. Both kinds of
  // ad share the counter: a successful load of either sets it back to 0.
  ++retryAttempt;
  // On the game clock: a frozen game (time scale 0) holds the retry.
  Invoke([this, interstitial] { interstitial ? LoadInterstitial() : LoadRewardedAd(); }, RetryDelay(retryAttempt));
}

void AdsController::LoadInterstitial() {
  StartAds();
  try {
    AdMediation::LoadInterstitial(InterstitialID);
  } catch (const std::exception& e) {
    Log::Error("ads: {}", e.what());
  }
}

void AdsController::LoadRewardedAd() {
  StartAds();
  try {
    AdMediation::LoadRewardedAd(RewardedVideoID);
  } catch (const std::exception& e) {
    Log::Error("ads: {}", e.what());
  }
}

bool AdsController::IsInternetAvailable() const {
  return Application::internetReachability() != NetworkReachability::NotReachable;
}

void AdsController::SetActive(const Ref<SceneObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}

void AdsController::UnActiveAllBannerSpace() {
  SetActive(_bannerLeftSpace, false);
  SetActive(_bannerCenterSpace, false);
  SetActive(_bannerRightSpace, false);
}

void AdsController::UnActiveNativeBannerSpace() {
  SetActive(_nativeLeftSpace, false);
  SetActive(_nativeRightSpace, false);
}

void AdsController::ActiveNativeBannerSpace(int i) {
  UnActiveNativeBannerSpace();
  SetActive(i != 0 ? _nativeRightSpace : _nativeLeftSpace, true);
}

void AdsController::ShowBanner(BannerPosition position) {
  StartAds();
  try {
    Ref<SceneObject> space;
    if (position == BannerPosition::TopRight) space = _bannerRightSpace;
    if (position == BannerPosition::TopCenter) space = _bannerCenterSpace;
    if (position == BannerPosition::TopLeft) space = _bannerLeftSpace;
    bool top = position == BannerPosition::TopRight || position == BannerPosition::TopCenter ||
               position == BannerPosition::TopLeft;
    // Just the three top positions have a space object and are remembered for HideBannerNative.
    // Another position moves the banner but leaves the spaces and the remembered position as they
    // are.
    if (top) {
      UnActiveAllBannerSpace();
      _BannerPostions = position;
      SetActive(space, true);
    }
    AdMediation::UpdateBannerPosition(BannerID, position);
    AdMediation::ShowBanner(BannerID);
  } catch (const std::exception& e) {
    Log::Error("ads: {}", e.what());
  }
}

void AdsController::HideBanner() {
  StartAds();
  try {
    UnActiveAllBannerSpace();
    AdMediation::HideBanner(BannerID);
  } catch (const std::exception& e) {
    Log::Error("ads: {}", e.what());
  }
}

void AdsController::ShowBannerNative(AdViewPosition position) {
  StartAds();
  try {
    if (position == AdViewPosition::BottomRight) ActiveNativeBannerSpace(1);
    if (position == AdViewPosition::BottomLeft) ActiveNativeBannerSpace(0);
    AdMediation::UpdateMRecPosition(NativeBannerID, position);
    AdMediation::ShowMRec(NativeBannerID);
    // At most one display ad on screen: the medium rectangle replaces the banner.
    HideBanner();
  } catch (const std::exception& e) {
    Log::Error("ads: {}", e.what());
  }
}

void AdsController::HideBannerNative() {
  StartAds();
  UnActiveNativeBannerSpace();
  try {
    AdMediation::HideMRec(NativeBannerID);
  } catch (const std::exception& e) {
    Log::Error("ads: {}", e.what());
  }
  // Brings the banner back at its last top position, which HideBanner leaves untouched. It shows
  // the banner whether or not one was up before the medium rectangle.
  ShowBanner(_BannerPostions);
}

void AdsController::ShowInterstitial() {
  StartAds();
  try {
    // An ad that is not ready is skipped, not queued: the caller gets no sign of it.
    if (AdMediation::IsInterstitialReady(InterstitialID)) AdMediation::ShowInterstitial(InterstitialID);
  } catch (const std::exception& e) {
    Log::Error("ads: {}", e.what());
  }
}

bool AdsController::isRewaredVideo() const { return AdMediation::IsRewardedAdReady(RewardedVideoID); }

void AdsController::ShowRewaredVideo() {
  StartAds();
  if (!isRewaredVideo()) return;
  try {
    AdMediation::ShowRewardedAd(RewardedVideoID);
  } catch (const std::exception& e) {
    Log::Error("ads: {}", e.what());
  }
}

void AdsController::WatchVideoFunc(Hook<> hook) { StartCoroutine(ShowRewardsVideo(std::move(hook))); }

Task AdsController::ShowRewardsVideo(Hook<> hook) {
  // Checked before the overlay comes up, and again in ShowRewaredVideo after the wait, as the ad
  // may no longer be ready by then; in that case the overlay just closes.
  if (!isRewaredVideo()) co_return;
  ActiveUnActiveLoadingScreen(true);
  // Real time, so the overlay also runs its course while the game is frozen, unlike the retry in
  // RetryLoad.
  co_await WaitForSecondsRealtime(3.0f);
  OnUserEarnedRewardEvent = hook;
  ShowRewaredVideo();
  co_await WaitForSecondsRealtime(1.0f);
  ActiveUnActiveLoadingScreen(false);
}

Task AdsController::InterstitialBehindLoadingScreen() {
  // Held as a Ref and tested again after each wait, since the controller can be destroyed while
  // the coroutine sleeps.
  Ref<AdsController> ads = Instance();
  if (!ads || !ads->IsInternetAvailable()) co_return;
  // The overlay object itself is shown: its text stays the ad-loading one (the
  // rewarded-video overlay, ActiveUnActiveLoadingScreen, writes the other text).
  if (ads->_LoadingScreen) ads->_LoadingScreen->SetActive(true);
  co_await WaitForSecondsRealtime(2.0f);
  if (ads) ads->ShowInterstitial();
  // The overlay stays up about four seconds in all, whether or not an ad was shown.
  co_await WaitForSecondsRealtime(2.0f);
  if (ads && ads->_LoadingScreen) ads->_LoadingScreen->SetActive(false);
}

void AdsController::ActiveUnActiveLoadingScreen(bool isActive) {
  if (!_LoadingScreen) return;
  _LoadingScreen->SetActive(isActive);
  // The caption is looked for on the first child. Hiding puts the ad-loading text back, which
  // InterstitialBehindLoadingScreen relies on because it sets no text itself.
  if (_LoadingScreen->transform().childCount() == 0) return;
  if (auto* text = _LoadingScreen->transform().GetChild(0)->object().GetComponent<Text>())
    text->SetText(isActive ? kRewardedLoadingText : kAdLoadingText);
}

}  // namespace sc
