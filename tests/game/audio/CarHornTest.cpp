// The horn: its own source plays while the horn button is held and stops when it
// is released; without an active player vehicle the button does nothing.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/audio/CarHorn.h"
#include "game/audio/CarHornButton.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"
#include "kits/vehicle/VehicleSceneManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Checks the horn through the pointer handlers of its button. SetUp clears the audio system and
// the active player vehicle, so no horn or car from an earlier test can answer. HornOn hangs a
// source and a CarHorn below a parent, and each test reads that source after calling the button.
class CarHornTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AudioSystem::Reset();
    VehicleSceneManager::SetActivePlayerVehicle(nullptr);
  }
  void TearDown() override {
    SceneFixture::TearDown();
    AudioSystem::Reset();
  }
  AudioSource* HornOn(SceneObject* parent) {
    SceneObject* horn = Make("Horn", parent);
    auto* src = horn->AddComponent<AudioSource>();
    auto clip = std::make_shared<AudioClip>();
    clip->frequency = 10;
    clip->samples.assign(20, 0.0f);
    // Looping keeps the clip from ending by itself, so a stop seen by a test comes from the
    // button.
    src->clip = clip;
    src->loop = true;
    horn->AddComponent<CarHorn>();
    return src;
  }
};

TEST_F(CarHornTest, TheHornSoundsWhileTheButtonIsHeld) {
  AudioSource* src;
  CarHornButton* button;
  {
    BuildScope scope(scene());
    SceneObject* car = BuildVehicleRig(scene(), "Car", VehicleRigSetup::Jeep());
    src = HornOn(car);
    button = Make("HornButton")->AddComponent<CarHornButton>();
  }
  Step();
  PointerEventData e;
  button->OnPointerDown(e);
  EXPECT_TRUE(src->isPlaying());
  button->OnPointerUp(e);
  EXPECT_FALSE(src->isPlaying());
  button->OnPointerDown(e);
  // Hiding sends no pointer-up, so deactivation itself has to silence the horn.
  button->object().SetActive(false);  // hidden while held
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(CarHornTest, WithoutAPlayerVehicleTheButtonDoesNothing) {
  CarHornButton* button;
  AudioSource* src;
  {
    BuildScope scope(scene());
    // A horn exists here but belongs to a plain object, so the press must not reach it without a
    // player vehicle.
    src = HornOn(Make("Prop"));
    button = Make("HornButton")->AddComponent<CarHornButton>();
  }
  Step();
  PointerEventData e;
  button->OnPointerDown(e);
  EXPECT_FALSE(src->isPlaying());
}

}  // namespace
}  // namespace sc
