#pragma once
// A scene with a bare ad controller (overlay with its text, the five placeholders,
// no house-ad view) over a fresh ad kit whose loads complete on the next frame.
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Ui.h"
#include "game/ads/AdsController.h"
#include "kits/ads/AdMediation.h"
#include "support/SceneFixture.h"

namespace sc::test {

class AdsFixture : public SceneFixture {
 protected:
  AdsController* ads = nullptr;
  Text* overlayText = nullptr;

  void SetUp() override {
    SceneFixture::SetUp();
    AdMediation::Reset();
    Application::SetOffline(false);
    SystemInfo::Override("Test Phone", 4096, 0);
    AdMediation::SetLoadDelay(0);
  }
  void TearDown() override {
    AdMediation::Reset();
    Application::SetOffline(false);
    SystemInfo::Override("", -1, -1);
    SceneFixture::TearDown();
  }
  SceneObject* Hidden(SceneObject* parent, const std::string& name) {
    SceneObject* o = Make(name, parent);
    o->SetActive(false);
    return o;
  }
  // The controller starts on the next frame; its ads fill the frame after.
  void Build() {
    SceneObject* root = Make("AdsController");
    BuildScope build(scene());
    ads = root->AddComponent<AdsController>();
    ads->BannerID = "banner";
    ads->NativeBannerID = "mrec";
    ads->InterstitialID = "inter";
    ads->RewardedVideoID = "rewarded";
    ads->_bannerLeftSpace = Hidden(root, "BannerLeftSpace");
    ads->_bannerCenterSpace = Hidden(root, "BannerCenterSpace");
    ads->_bannerRightSpace = Hidden(root, "BannerRightSpace");
    ads->_nativeLeftSpace = Hidden(root, "NativeLeftSpace");
    ads->_nativeRightSpace = Hidden(root, "NativeRightSpace");
    SceneObject* overlay = Hidden(root, "LoadingScreen");
    overlayText = Make("Text", overlay)->AddComponent<Text>();
    overlayText->text = AdsController::kAdLoadingText;
    ads->_LoadingScreen = overlay;
  }
  bool Active(const std::string& name) { return Engine::Find("AdsController/" + name) != nullptr; }
};

}  // namespace sc::test
