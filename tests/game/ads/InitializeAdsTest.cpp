// A scene holding InitializeAds has the ad controller as soon as it is loaded.
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "game/ads/AdsFixture.h"
#include "game/ads/InitializeAds.h"

namespace sc {
namespace {

class InitializeAdsTest : public test::AdsFixture {};

TEST_F(InitializeAdsTest, CreatesTheControllerFromItsTemplateOnce) {
  int built = 0;
  Templates::Register("AdsController", [&](Scene& s) {
    ++built;
    SceneObject* o = s.CreateObject("AdsController");
    o->AddComponent<AdsController>();
    return o;
  });
  Make("InitializeAds")->AddComponent<InitializeAds>();
  ASSERT_NE(AdsController::_instance, nullptr);
  Make("InitializeAds (next scene)")->AddComponent<InitializeAds>();
  EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace sc
