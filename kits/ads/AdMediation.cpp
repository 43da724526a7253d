/*
 * Serves house ads through one process-wide state reached by S(). Banner and medium rectangle each
 * have a single slot whose flags SyncView turns into what the view draws, while interstitial and
 * rewarded ads move through a small state machine kept per ad unit id. A load is judged when
 * requested, but its result is queued by Post and delivered by Pump, which the runtime object
 * calls from its Update. InitializeSdk must come before creating, loading or showing an ad, or
 * those calls throw AdSdkError. The view reports clicks, rewards and closing back through the
 * OnView methods, which turn them into events.
 */
#include "kits/ads/AdMediation.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "kits/ads/AdMediationRuntime.h"
#include "kits/ads/HouseAdView.h"

namespace sc {

const char* ToString(AdFormat f) {
  switch (f) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::MRec:
      return "medium rectangle";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "ad";
}

namespace {

// The single slot of a banner or medium rectangle. `shown` is what the game asked for and `loaded`
// what the load brought, so ShowBanner may come before the load ends: the ad then appears once it
// has loaded.
struct AdViewUnit {
  std::string id;
  AdPosition position = AdPosition::TopCenter;
  bool created = false;
  bool loaded = false;
  bool shown = false;
};

// A successful round goes Idle, Loading, Ready, Showing and back to Idle. A failed load returns
// from Loading to Idle, and a show attempt that cannot be drawn returns from Ready to Idle, so
// both need a new load.
enum class FullscreenState { Idle, Loading, Ready, Showing };

// `due` is in real-time seconds since start-up; `order` rises with every Post and settles ties
// between equal due times.
struct Queued {
  double due;
  long order;
  std::function<void()> fire;
};

struct State {
  std::string sdkKey;
  bool initialized = false;
  float loadDelay = 0.5f;
  Hook<SdkConfiguration> onSdkInitialized;
  AdViewUnit banner, mrec;
  AdViewEvents bannerEvents, mrecEvents;
  std::map<std::string, FullscreenState> interstitials, rewardeds;
  FullscreenAdEvents interstitialEvents;
  RewardedAdEvents rewardedEvents;
  std::string showingId;  // the full-screen ad unit on screen
  // Failures still to come for each format, shared by all ad unit ids of that format.
  std::map<AdFormat, int> scriptedFailures;
  std::vector<AdLoadRequest> requests;
  std::vector<Queued> queue;
  std::vector<Queued> spareDue;  // Pump's list of due events, kept for the next Pump
  long order = 0;
  Ref<HouseAdView> view;
};

State& S() {
  static State s;
  return s;
}

// The creative name is built from the format's text, so a medium rectangle gets "house-medium
// rectangle", space included.
AdInfo Info(AdFormat f, const std::string& id) {
  AdInfo info;
  info.adUnitIdentifier = id;
  info.format = f;
  info.creativeIdentifier = std::string("house-") + ToString(f);
  return info;
}

// Events go out from a later frame, never from inside the call that caused them.
void Post(std::function<void()> fire, float delay = 0) {
  auto& s = S();
  s.queue.push_back({Time::realtimeSinceStartup() + delay, s.order++, std::move(fire)});
  // Queued events move only when Pump runs, and the runtime object drives it. Asking on each Post
  // brings the object back if an engine reset has removed it.
  AdMediationRuntime::Ensure();
}

void RequireInitialized(const char* what) {
  if (!S().initialized) throw AdSdkError(std::string(what) + ": the ad sdk is not initialized");
}

// Anything but Banner falls through to the medium rectangle, here and in ViewEvents, so callers
// must not pass a full-screen format.
AdViewUnit& Unit(AdFormat f) { return f == AdFormat::Banner ? S().banner : S().mrec; }
AdViewEvents& ViewEvents(AdFormat f) { return f == AdFormat::Banner ? S().bannerEvents : S().mrecEvents; }

// Throws unless the slot holds exactly this id. After a second CreateBanner with another id, calls
// with the first id throw, because the slot was overwritten.
AdViewUnit& RequireUnit(AdFormat f, const std::string& id, const char* what) {
  RequireInitialized(what);
  AdViewUnit& u = Unit(f);
  if (!u.created || u.id != id)
    throw AdSdkError(std::string(what) + ": no " + ToString(f) + " was created for that ad unit");
  return u;
}

// Pushes position and visibility to the view, and must follow each change to the slot. With no
// view it does nothing; the flags keep the state and SetView applies it later.
void SyncView(AdFormat f) {
  auto& s = S();
  if (!s.view) return;
  AdViewUnit& u = Unit(f);
  s.view->PlaceAdView(f, u.position);
  s.view->SetAdViewVisible(f, u.created && u.loaded && u.shown);
}

// The outcome of a load, decided when it is asked for: offline fails, a scripted
// failure fails, an empty ad unit id fails, anything else fills.
std::optional<AdError> LoadOutcome(AdFormat f, const std::string& id) {
  // The network and id checks come before the scripted count, so an offline load or an empty id
  // does not use up a scripted failure.
  if (Application::internetReachability() == NetworkReachability::NotReachable)
    return AdError{AdErrorCode::NoNetwork, "no network connection"};
  if (id.empty()) return AdError{AdErrorCode::InvalidAdUnit, "empty ad unit id"};
  // A format never scripted starts at 0 here and fills. With 2 scripted, the first load leaves 1,
  // the second leaves 0, both with no fill, and the third succeeds.
  int& left = S().scriptedFailures[f];
  if (left > 0) {
    --left;
    return AdError{AdErrorCode::NoFill, "no fill"};
  }
  return std::nullopt;
}

// Called before the outcome is known, so failing loads are listed too. A full-screen load ignored
// because the unit is not Idle is not.
void Record(AdFormat f, const std::string& id) {
  S().requests.push_back({f, id, Time::time(), Time::realtimeSinceStartup()});
}

void CreateAdView(AdFormat f, const std::string& id, AdPosition position, const char* what) {
  RequireInitialized(what);
  AdViewUnit& u = Unit(f);
  // Overwrites whatever the slot held; the new ad starts unloaded and hidden until it is shown by
  // a call.
  u = AdViewUnit{id, position, true, false, false};
  Record(f, id);
  auto outcome = LoadOutcome(f, id);
  Post(
      [f, id, outcome] {
        AdViewUnit& cur = Unit(f);
        // Creating "a" and then "b" within the load delay leaves "b" in the slot, so the result
        // for "a" is dropped without an event.
        if (!cur.created || cur.id != id) return;  // replaced meanwhile
        if (outcome) {
          ViewEvents(f).onAdLoadFailed.Invoke(id, *outcome);
          return;
        }
        cur.loaded = true;
        SyncView(f);
        ViewEvents(f).onAdLoaded.Invoke(id, Info(f, id));
      },
      S().loadDelay);
  // Hides the replaced ad at once instead of leaving it up until the new load ends.
  SyncView(f);
}

std::map<std::string, FullscreenState>& Fullscreen(AdFormat f) {
  return f == AdFormat::Interstitial ? S().interstitials : S().rewardeds;
}
FullscreenAdEvents& FsEvents(AdFormat f) {
  return f == AdFormat::Interstitial ? S().interstitialEvents : static_cast<FullscreenAdEvents&>(S().rewardedEvents);
}

void LoadFullscreen(AdFormat f, const std::string& id, const char* what) {
  RequireInitialized(what);
  // A first request for an id inserts it as Idle, the enum's zero value, so it passes the check
  // below.
  FullscreenState& st = Fullscreen(f)[id];
  if (st != FullscreenState::Idle) return;
  st = FullscreenState::Loading;
  Record(f, id);
  auto outcome = LoadOutcome(f, id);
  Post(
      [f, id, outcome] {
        FullscreenState& cur = Fullscreen(f)[id];
        if (cur != FullscreenState::Loading) return;
        if (outcome) {
          // Back to Idle before the event goes out, so a handler can retry the same id straight
          // away; LoadFullscreen would ignore the call while the state was Loading.
          cur = FullscreenState::Idle;
          FsEvents(f).onAdLoadFailed.Invoke(id, *outcome);
          return;
        }
        cur = FullscreenState::Ready;
        FsEvents(f).onAdLoaded.Invoke(id, Info(f, id));
      },
      S().loadDelay);
}

// Looks the id up with find, so asking about an unknown id adds no entry.
bool IsReady(AdFormat f, const std::string& id) {
  auto& m = Fullscreen(f);
  auto it = m.find(id);
  return it != m.end() && it->second == FullscreenState::Ready;
}

void ShowFullscreen(AdFormat f, const std::string& id, const char* what) {
  RequireInitialized(what);
  auto& s = S();
  // Failures are posted, so the handler does not run inside the show call. `message` is kept as a
  // bare pointer until then and must be a string literal or live as long.
  auto fail = [f, id](AdErrorCode code, const char* message) {
    Post([f, id, code, message] { FsEvents(f).onAdDisplayFailed.Invoke(id, AdError{code, message}, Info(f, id)); });
  };
  if (!IsReady(f, id)) return fail(AdErrorCode::NotReady, "the ad is not ready");
  // Checked before the ad is used up, so an ad refused here stays Ready and can be shown later. An
  // empty showingId can mean "none" because LoadOutcome fails empty ids, which therefore never
  // become Ready.
  if (!s.showingId.empty()) return fail(AdErrorCode::AlreadyShowing, "another ad is on screen");
  // The ad is used up by this attempt whether or not it can be drawn.
  Fullscreen(f)[id] = FullscreenState::Idle;
  if (!s.view || !s.view->PresentFullscreen(f)) return fail(AdErrorCode::NoAdView, "nothing to draw the ad on");
  Fullscreen(f)[id] = FullscreenState::Showing;
  s.showingId = id;
  AdInfo info = Info(f, id);
  FsEvents(f).onAdDisplayed.Invoke(id, info);
  FsEvents(f).onAdRevenuePaid.Invoke(id, info);
}

}  // namespace

void AdMediation::SetSdkKey(const std::string& key) {
  S().sdkKey = key;
  // The key is a secret of the mediation account: its value never goes to the log.
  if (key.empty())
    Log::Info("ad sdk: no sdk key set, serving house ads");
  else
    Log::Info("ad sdk: sdk key set");
}

void AdMediation::InitializeSdk() {
  auto& s = S();
  // Set at once, so the game may create and load ads right after this call without waiting for the
  // event, which is due 0.1 s of real time later.
  s.initialized = true;
  Post([] { S().onSdkInitialized.Invoke(SdkConfiguration{true}); }, 0.1f);
}

bool AdMediation::IsInitialized() { return S().initialized; }
Hook<SdkConfiguration>& AdMediation::onSdkInitialized() { return S().onSdkInitialized; }

void AdMediation::CreateBanner(const std::string& id, AdPosition p) {
  CreateAdView(AdFormat::Banner, id, p, "CreateBanner");
}
void AdMediation::CreateMRec(const std::string& id, AdPosition p) { CreateAdView(AdFormat::MRec, id, p, "CreateMRec"); }

void AdMediation::UpdateBannerPosition(const std::string& id, AdPosition p) {
  RequireUnit(AdFormat::Banner, id, "UpdateBannerPosition").position = p;
  SyncView(AdFormat::Banner);
}
void AdMediation::UpdateMRecPosition(const std::string& id, AdPosition p) {
  RequireUnit(AdFormat::MRec, id, "UpdateMRecPosition").position = p;
  SyncView(AdFormat::MRec);
}
void AdMediation::ShowBanner(const std::string& id) {
  RequireUnit(AdFormat::Banner, id, "ShowBanner").shown = true;
  SyncView(AdFormat::Banner);
}
void AdMediation::HideBanner(const std::string& id) {
  RequireUnit(AdFormat::Banner, id, "HideBanner").shown = false;
  SyncView(AdFormat::Banner);
}
void AdMediation::ShowMRec(const std::string& id) {
  RequireUnit(AdFormat::MRec, id, "ShowMRec").shown = true;
  SyncView(AdFormat::MRec);
}
void AdMediation::HideMRec(const std::string& id) {
  RequireUnit(AdFormat::MRec, id, "HideMRec").shown = false;
  SyncView(AdFormat::MRec);
}

AdViewEvents& AdMediation::BannerEvents() { return S().bannerEvents; }
AdViewEvents& AdMediation::MRecEvents() { return S().mrecEvents; }

void AdMediation::LoadInterstitial(const std::string& id) {
  LoadFullscreen(AdFormat::Interstitial, id, "LoadInterstitial");
}
bool AdMediation::IsInterstitialReady(const std::string& id) { return IsReady(AdFormat::Interstitial, id); }
void AdMediation::ShowInterstitial(const std::string& id) {
  ShowFullscreen(AdFormat::Interstitial, id, "ShowInterstitial");
}
void AdMediation::LoadRewardedAd(const std::string& id) { LoadFullscreen(AdFormat::Rewarded, id, "LoadRewardedAd"); }
bool AdMediation::IsRewardedAdReady(const std::string& id) { return IsReady(AdFormat::Rewarded, id); }
void AdMediation::ShowRewardedAd(const std::string& id) { ShowFullscreen(AdFormat::Rewarded, id, "ShowRewardedAd"); }
FullscreenAdEvents& AdMediation::InterstitialEvents() { return S().interstitialEvents; }
RewardedAdEvents& AdMediation::RewardedEvents() { return S().rewardedEvents; }

// Replaces the remaining count rather than adding to it; a negative number counts as 0.
void AdMediation::ScriptLoadFailures(AdFormat f, int failures) { S().scriptedFailures[f] = std::max(0, failures); }
// Applies to loads requested from now on; those already queued keep their due time.
void AdMediation::SetLoadDelay(float seconds) { S().loadDelay = std::max(0.0f, seconds); }
const std::vector<AdLoadRequest>& AdMediation::LoadRequests() { return S().requests; }

// Assigns into the same static object, so references from S() and the event getters stay valid but
// see default contents. The view is forgotten too and has to be set again.
void AdMediation::Reset() { S() = State{}; }

void AdMediation::Pump() {
  auto& s = S();
  // A microsecond of slack lets an event fire when its due time is a rounding error ahead of the
  // clock.
  const double now = Time::realtimeSinceStartup() + 1e-6;
  // Take the due events out first: a handler may queue more (a retry, the next
  // load), and those wait for a later frame. The list's room is kept from one
  // Pump to the next (a Pump from inside a handler gets a list of its own).
  std::vector<Queued> due;
  due.swap(s.spareDue);
  for (auto it = s.queue.begin(); it != s.queue.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = s.queue.erase(it);
    } else {
      ++it;
    }
  }
  // The queue is in posting order, not due order: a load posted at 10.0 with a 0.5 s delay is due
  // at 10.5, after a failed show posted at 10.2. Sorting fires the show failure first if one Pump
  // takes both, and `order` keeps equal due times in posting order.
  std::sort(due.begin(), due.end(),
            [](const Queued& a, const Queued& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (auto& q : due) q.fire();
  due.clear();
  // A nested Pump may have stored its own list meanwhile; the roomier of the two is kept.
  if (due.capacity() > S().spareDue.capacity()) S().spareDue.swap(due);
}

void AdMediation::SetView(HouseAdView* v) {
  auto& s = S();
  s.view = v;
  if (v) {
    // A view that arrives after the ads were created catches up with their position and visibility
    // here.
    SyncView(AdFormat::Banner);
    SyncView(AdFormat::MRec);
  }
}

HouseAdView* AdMediation::view() { return S().view.get(); }

// Answers from the slot's flags alone, so it can be true while no view is set.
bool AdMediation::bannerVisible() {
  auto& u = S().banner;
  return u.created && u.loaded && u.shown;
}
bool AdMediation::mrecVisible() {
  auto& u = S().mrec;
  return u.created && u.loaded && u.shown;
}

void AdMediation::OnViewClicked(AdFormat f) {
  auto& s = S();
  if (f == AdFormat::Banner || f == AdFormat::MRec) {
    AdViewUnit& u = Unit(f);
    if (u.created) ViewEvents(f).onAdClicked.Invoke(u.id, Info(f, u.id));
    return;
  }
  if (!s.showingId.empty()) FsEvents(f).onAdClicked.Invoke(s.showingId, Info(f, s.showingId));
}

// The rewarded countdown calls this before it offers the close control, so the reward event
// precedes onAdHidden. The reward is fixed at 1 coin.
void AdMediation::OnViewRewardEarned() {
  auto& s = S();
  if (s.showingId.empty()) return;
  s.rewardedEvents.onAdReceivedReward.Invoke(s.showingId, AdReward{"coins", 1}, Info(AdFormat::Rewarded, s.showingId));
}

void AdMediation::OnViewClosed(AdFormat f) {
  auto& s = S();
  if (s.showingId.empty()) return;
  // Copied because showingId is cleared before the event. By then the unit is Idle and nothing
  // counts as on screen, so an onAdHidden handler can load this ad again or show another that is
  // ready.
  std::string id = s.showingId;
  s.showingId.clear();
  Fullscreen(f)[id] = FullscreenState::Idle;
  FsEvents(f).onAdHidden.Invoke(id, Info(f, id));
}

void AdMediation::OnViewGone() {
  auto& s = S();
  // The format is not passed in, so both maps are searched. The Showing test leaves alone an entry
  // with the same id in the other map that is only loading or ready.
  for (auto* m : {&s.interstitials, &s.rewardeds})
    if (auto it = m->find(s.showingId); it != m->end() && it->second == FullscreenState::Showing)
      it->second = FullscreenState::Idle;
  s.showingId.clear();
}

}  // namespace sc
