// Rebinding: a bound key arrives as its action's key and the given-away default
// stands for nothing; conflicts and reserved keys are refused with a message; the
// bindings survive the store and a damaged stored value is ignored whole; the
// settings page's capture takes the next press; pad buttons rebind the same way.
#include <gtest/gtest.h>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/prefs/Prefs.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Binds keys and pad buttons through the static Bindings table, then presses them through Input or
// an InputMapper and checks which action's key or button the game sees. Tests look an action up by
// its id, so none depends on the table's order; an unknown id records a failure and yields -1. The
// table is shared state and each test counts on finding the defaults in it. Save, Load, Serialize
// and Parse carry the whole table as one string under a single Prefs key.
int Action(const char* id) {
  for (int a = 0; a < Bindings::actionCount(); ++a)
    if (std::string(Bindings::ActionId(a)) == id) return a;
  ADD_FAILURE() << "no action " << id;
  return -1;
}

class BindingsTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    SceneFixture::TearDown();
  }
};

TEST_F(BindingsTest, DefaultsAreEveryKeyItself) {
  for (const char* k : {"W", "Up", "A", "Space", "LeftCtrl", "H", "C", "R", "P", "Return", "Q", "E", "Escape", "F3"})
    EXPECT_EQ(Bindings::LogicalKey(k), k) << k;
  EXPECT_EQ(Bindings::LogicalKey("J"), "J") << "a key of no action is itself";
}

TEST_F(BindingsTest, ARebindDrivesWithTheNewKeyAndNotTheOld) {
  const int accel = Action("Accelerate");
  // An empty string means the key was accepted; a refusal returns the message to show. Slot 0 held
  // W and slot 1 holds Up, so only W is given away here.
  EXPECT_EQ(Bindings::BindKey(accel, 0, "I"), "");
  Input::SetKey("I", true);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1) << "I now accelerates";
  EXPECT_TRUE(Input::GetKey("W"));
  Input::SetKey("I", false);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
  Input::SetKey("W", true);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0) << "the given-away W does nothing";
  Input::SetKey("W", false);
  Input::SetKey("Up", true);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1) << "the other slot keeps its key";
  Input::SetKey("Up", false);

  // Held while rebound: letting go releases what it pressed.
  Input::SetKey("I", true);
  EXPECT_EQ(Bindings::BindKey(accel, 0, "K"), "");
  Input::SetKey("I", false);
  EXPECT_FALSE(Input::GetKey("W"));
}

TEST_F(BindingsTest, ConflictsAndReservedKeysAreRefusedWithAMessage) {
  struct Case {
    const char* action;
    int slot;
    const char* key;
    const char* message;  // "" accepted
  } cases[] = {
      {"Horn", 0, "W", "W is already used for ACCELERATE"},
      {"Horn", 1, "Space", "Space is already used for HANDBRAKE / FIRE"},
      {"Accelerate", 1, "W", "W is already used for ACCELERATE"},  // its own other slot
      {"Horn", 0, "Escape", "Escape cannot be bound"},
      {"Camera", 0, "F11", "F11 cannot be bound"},
      {"Camera", 0, "Banana", "Banana is not a key the game knows"},
      {"Horn", 0, "H", ""},  // its own key again
      {"Horn", 1, "J", ""},
      {"Camera", 0, "J", "J is already used for HORN"},
      {"Horn", 1, "", ""},  // emptied
      {"Camera", 0, "J", ""},
  };
  // The rows share one table and depend on their order: J goes to Horn's slot 1, is refused for
  // Camera, comes free when that slot is emptied, and is then accepted for Camera.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " " + c.key);
    const std::string before = Bindings::Key(Action(c.action), c.slot);
    EXPECT_EQ(Bindings::BindKey(Action(c.action), c.slot, c.key), c.message);
    // A refused bind leaves the slot as it was; an accepted one holds exactly the key asked for,
    // the empty one included.
    EXPECT_EQ(Bindings::Key(Action(c.action), c.slot), *c.message ? before : std::string(c.key));
  }
  EXPECT_EQ(Bindings::BindPad(Action("Horn"), PadButton::A), "Pad A is already used for FIRE");
  EXPECT_EQ(Bindings::BindPad(Action("Horn"), PadButton::X), "");
}

TEST_F(BindingsTest, StoredWithTheSettingsAndRestoredToDefaults) {
  const int horn = Action("Horn");
  ASSERT_EQ(Bindings::BindKey(horn, 0, "J"), "");
  // Both pad binds are refused, so the J on Horn is the one change that gets saved.
  ASSERT_EQ(Bindings::BindPad(Action("Reset"), PadButton::LeftShoulder), "Pad LB is already used for LEAN LEFT");
  ASSERT_EQ(Bindings::BindPad(Action("TiltLeft"), PadButton::Back), "Pad BACK is already used for RESET CAR");
  Bindings::Save();
  ASSERT_TRUE(Prefs::HasKey("Bindings"));
  // This puts back the defaults in memory and leaves the stored value alone, or the Load below
  // could not bring J back.
  Bindings::RestoreDefaults();
  EXPECT_EQ(Bindings::Key(horn, 0), "H");
  Bindings::Load();
  EXPECT_EQ(Bindings::Key(horn, 0), "J") << "read back from the store";
  EXPECT_EQ(Bindings::LogicalKey("J"), "H");
  // H was given away and no action took it, so it stands for the empty string. A key that never
  // belonged to an action, such as J before the bind, stands for itself.
  EXPECT_EQ(Bindings::LogicalKey("H"), "");
}

TEST_F(BindingsTest, ADamagedStoredValueIsIgnoredWhole) {
  ASSERT_EQ(Bindings::BindKey(Action("Horn"), 0, "J"), "");
  const std::string good = Bindings::Serialize();
  // An entry reads action=first key|second key|pad button, and semicolons part the entries.
  // Actions left out keep their defaults, which is why Horn=J||A clashes with Fire. In the first
  // value the Horn entry is valid alone, but the clash in Camera has to sink it too.
  const std::string damaged[] = {
      "Horn=J||X;Camera=J||Y",  // one key twice
      "Horn=Banana||X",         // not a key
      "Horn=Escape||X",         // reserved
      "Horn=J||Z",              // not a pad button
      "Horn=J|X",               // too few slots
      "Honk=J||X",              // no such action
      "garbage",
      "Horn=J||A",  // the pad's A is Fire's by default
  };
  for (const std::string& d : damaged) {
    SCOPED_TRACE(d);
    Prefs::SetString("Bindings", d);
    Bindings::Load();
    // J was bound in memory before the first Load, so finding H shows that a bad value brings the
    // defaults back and does not keep the current table.
    EXPECT_EQ(Bindings::Key(Action("Horn"), 0), "H") << "the defaults, not half of the damage";
    EXPECT_EQ(Bindings::LogicalKey("W"), "W");
  }
  Prefs::SetInt("Bindings", 7);  // stored with another type
  Bindings::Load();
  EXPECT_EQ(Bindings::Key(Action("Horn"), 0), "H");
  // Taken while J was bound, this string shows that Parse accepts what Serialize writes.
  EXPECT_TRUE(Bindings::Parse(good));
  EXPECT_EQ(Bindings::Key(Action("Horn"), 0), "J");
}

TEST_F(BindingsTest, CaptureTakesTheNextPressForTheSettingsPage) {
  Bindings::BeginCapture();
  Input::SetKey("K", true);
  EXPECT_FALSE(Input::GetKey("K")) << "the game never sees the captured key";
  Input::SetKey("K", false);
  // The press went to the capture, so its release must not reach the game either, or a key would
  // come up that never went down.
  EXPECT_FALSE(Input::GetKeyUp("K"));
  EXPECT_EQ(Bindings::TakeCapturedKey().value_or(""), "K");
  EXPECT_FALSE(Bindings::capturing());

  Bindings::BeginCapture();
  Input::SetKey("Escape", true);
  // Escape ends the capture at the press itself and leaves nothing to take, in line with BindKey
  // refusing it.
  EXPECT_FALSE(Bindings::capturing());
  EXPECT_FALSE(Bindings::TakeCapturedKey().has_value()) << "Escape cancels";
  Input::SetKey("Escape", false);

  InputMapper mapper;
  InputEvent press;
  press.type = InputEventType::PadButtonDown;
  press.button = PadButton::Y;
  Bindings::BeginCapture();
  // Pad buttons reach the capture through the mapper, which has to offer them there before it
  // turns them into a game key.
  mapper.Apply(press, 1920, 1080);
  EXPECT_FALSE(Input::GetKey("C")) << "the camera does not change";
  ASSERT_TRUE(Bindings::TakeCapturedPad().has_value());
}

TEST_F(BindingsTest, APadButtonRebindsToAnotherAction) {
  InputMapper mapper;
  auto pad = [&](PadButton b, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::PadButtonDown : InputEventType::PadButtonUp;
    e.button = b;
    mapper.Apply(e, 1920, 1080);
  };
  ASSERT_EQ(Bindings::BindPad(Action("Fire"), PadButton::RightShoulder), "Pad RB is already used for LEAN RIGHT");
  ASSERT_EQ(Bindings::BindPad(Action("TiltRight"), PadButton::A), "Pad A is already used for FIRE");
  // Swap through an empty state: the store holds no conflict at any time.
  ASSERT_EQ(Bindings::Parse("Fire=LeftCtrl||RightShoulder;TiltRight=E||A"), true);
  pad(PadButton::RightShoulder, true);
  EXPECT_TRUE(Input::GetButton("Fire1"));
  pad(PadButton::RightShoulder, false);
  pad(PadButton::A, true);
  EXPECT_FALSE(Input::GetButton("Fire1"));
  // A now presses TiltRight's key, E, and its release below has to lift that same key.
  EXPECT_TRUE(Input::GetKey("E"));
  pad(PadButton::A, false);
  EXPECT_FALSE(Input::GetKey("E"));
}

}  // namespace
}  // namespace sc
