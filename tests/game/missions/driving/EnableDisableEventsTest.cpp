// The event relay raises its hooks when its object is switched on and off; the
// first activation of the scene counts as switching on.
#include <gtest/gtest.h>

#include "game/missions/driving/EnableDisableEvents.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class EnableDisableEventsTest : public test::SceneFixture {
 protected:
  // Outlives the test body: the scene's end still switches the relay off.
  std::vector<std::string> seen;
};

TEST_F(EnableDisableEventsTest, RaisesTheHooksOnEveryChange) {
  SceneObject* o;
  {
    BuildScope scope(scene());
    o = Make("Relay");
    auto* relay = o->AddComponent<EnableDisableEvents>();
    relay->OnEnableEvent.Add([&] { seen.push_back("on"); });
    relay->OnDisableEvent.Add([&] { seen.push_back("off"); });
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"on"}));
  o->SetActive(false);
  o->SetActive(false);  // already off: nothing more
  o->SetActive(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"on", "off", "on"}));
}

}  // namespace
}  // namespace sc
