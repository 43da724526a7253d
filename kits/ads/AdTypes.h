#pragma once
// Plain data of the ad-mediation kit: screen positions, formats, and what the
// kit's events carry.
#include <stdexcept>
#include <string>

namespace sc {

// The nine screen positions, in the kit's order; banners and medium rectangles
// use the same list.
enum class AdPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};
using BannerPosition = AdPosition;
using AdViewPosition = AdPosition;

enum class AdFormat { Banner, MRec, Interstitial, Rewarded };
const char* ToString(AdFormat f);

// What an event knows about the ad it concerns.
struct AdInfo {
  std::string adUnitIdentifier;
  AdFormat format = AdFormat::Banner;
  std::string networkName = "house";
  std::string creativeIdentifier;
  double revenue = 0;  // house ads earn nothing
};

enum class AdErrorCode {
  NoFill = 204,
  NoNetwork = -1009,
  InvalidAdUnit = -5001,
  NotReady = -5002,
  AlreadyShowing = -5003,
  NoAdView = -5004,
};

struct AdError {
  AdErrorCode code = AdErrorCode::NoFill;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct SdkConfiguration {
  bool isSuccessfullyInitialized = true;
};

// Thrown for misuse of the kit (a call before Initialize, an ad unit that was
// never created). Load and show problems arrive as events instead.
class AdSdkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace sc
