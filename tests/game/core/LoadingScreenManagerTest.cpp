// The loading read-out.
#include <gtest/gtest.h>

#include "game/core/LoadingScreenManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Drives ShowProgress with raw progress values and compares the text and both fill images it
// writes. SetUp builds each widget on its own object and assigns it to the loader's fields, so
// base set-up must run first and the pointers stay null until then.
class LoadingScreenTest : public test::SceneFixture {
 public:
  LoadingScreenManager* loader = nullptr;
  Image *bar = nullptr, *radial = nullptr;
  Text* pct = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    auto* o = Make("loader");
    loader = o->AddComponent<LoadingScreenManager>();
    bar = Make("bar")->AddComponent<Image>();
    radial = Make("radial")->AddComponent<Image>();
    pct = Make("pct")->AddComponent<Text>();
    loader->loadingBarFill = bar;
    loader->loadingBardRadialFill = radial;
    loader->loadingProgressValue = pct;
  }
};

TEST_F(LoadingScreenTest, ProgressReadOut) {
  struct Case {
    float progress;
    const char* text;
    float fill;
  };
  // Progress is divided by 0.9 and held to 0 to 1: 0.45 / 0.9 gives 0.5, while 1.0 would give 1.11
  // and is cut to 1.
  const Case cases[] = {
      {0.0f, "0%", 0.0f}, {0.45f, "50%", 0.5f}, {0.9f, "100%", 1.0f}, {1.0f, "100%", 1.0f}, {-0.2f, "0%", 0.0f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.progress);
    loader->ShowProgress(c.progress);
    EXPECT_EQ(pct->text, c.text);
    EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
    EXPECT_FLOAT_EQ(radial->fillAmount(), c.fill);
  }
}

}  // namespace
}  // namespace sc
