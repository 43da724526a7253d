// Analytics start-up: an available service keeps the default app; a failed check
// writes one error line naming the status and changes nothing else.
#include <gtest/gtest.h>

#include "game/ads/AnalyticsConfig.h"
#include "kits/analytics/Analytics.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class AnalyticsConfigTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Analytics::Reset();
  }
  void TearDown() override {
    SceneFixture::TearDown();
    Analytics::Reset();
  }
};

TEST_F(AnalyticsConfigTest, CheckOutcomes) {
  struct Case {
    std::optional<DependencyStatus> status;
    bool keepsApp;
    const char* logged;  // null: no error line
  };
  const Case cases[] = {
      {std::nullopt, true, nullptr},
      {DependencyStatus::UnavailableUpdaterequired, false, "UnavailableUpdaterequired"},
      {DependencyStatus::UnavailableOther, false, "UnavailableOther"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged ? c.logged : "available");
    Log::ClearCaptured();
    Analytics::ForceDependencyStatus(c.status);
    SceneObject* o = Make("AnalyticsConfig");
    auto* config = o->AddComponent<AnalyticsConfig>();
    Step();  // first frame: the check starts
    config->WaitForCheck();
    EXPECT_EQ(config->app.load() != nullptr, c.keepsApp);
    EXPECT_EQ(Log::Contains("Could not resolve all analytics dependencies"), c.logged != nullptr);
    if (c.logged) {
      EXPECT_TRUE(Log::Contains(c.logged));
    }
    EXPECT_TRUE(o->activeSelf()) << "the game goes on";
    Analytics::LogEvent("Mode1StartedLevel1");
    EXPECT_EQ(Analytics::RecentEvents().back(), "Mode1StartedLevel1") << "events are still handed over";
    Destroy(o);
    Step();
  }
}

}  // namespace
}  // namespace sc
