// The tank's drive: stick inputs move and turn the body every physics step unless
// it is zoomed (or frozen by the firing point or a stop volume); the engine loop
// follows the inputs either way.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/missions/combat/TankMovement.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Builds a gravity-free tank at the origin, drives it through the global input axes and reads the
// result back from its transform, track material and engine audio. Position and heading therefore
// count from zero. Each test steps once before it touches the controls, then sets axes or zoom and
// steps on for a known time.
class TankMovementTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->tankShootPanel = Make("TankShootPanel");
    ui->tankShootPanel->SetActive(false);
    SceneObject* tank = Make("Tank");
    tank->SetTag("Player");
    auto* rb = tank->AddComponent<Rigidbody>();
    rb->useGravity = false;
    tank->AddComponent<BoxCollider>()->size = {3, 2, 6};
    auto* engine = tank->AddComponent<AudioSource>();
    // Silent clips of 4410 samples at 44100 Hz, a tenth of a second each. They are separate
    // objects, so a test can tell which loop the source holds.
    idle = std::make_shared<AudioClip>(AudioClip{"Idle", 44100, std::vector<float>(4410, 0.0f)});
    moving = std::make_shared<AudioClip>(AudioClip{"Moving", 44100, std::vector<float>(4410, 0.0f)});
    engine->clip = idle;
    engine->loop = true;
    move = tank->AddComponent<TankMovement>();
    move->engineAudio = engine;
    move->engineIdleClip = idle;
    move->engineMovingClip = moving;
    // The expected distances follow from these: one second at 10 gives z = 10, half a second at 90
    // degrees gives a heading of 45.
    move->moveSpeed = 10;
    move->turnSpeed = 90;
    move->trackMaterial = MakeMaterial("Tracks", colors::White, "tracks");
    zoom = Make("ZoomCam", tank);
    move->zoomCam = zoom->AddComponent<Camera>();
    zoom->SetActive(false);
  }
  void TearDown() override {
    // Input is shared by all tests, so an axis left at 1 would drive the next test's tank.
    Input::Reset();
    SceneFixture::TearDown();
  }
  Vec3 Position() const { return move->transform().position(); }
  float Heading() const { return move->transform().eulerAngles().y; }

  InGameUIManager* ui = nullptr;
  TankMovement* move = nullptr;
  SceneObject* zoom = nullptr;
  ClipRef idle, moving;
};

TEST_F(TankMovementTest, TheSticksDriveAndTurnTheTank) {
  Step();
  Input::SetAxis("Vertical", 1);
  StepSeconds(1);
  EXPECT_NEAR(Position().z, 10, 0.5f);
  EXPECT_TRUE(move->isMoving);
  EXPECT_NE(move->trackMaterial->mainTextureOffset.y, 0);  // the tracks run
  Input::SetAxis("Vertical", 0);
  Input::SetAxis("Horizontal", 1);
  StepSeconds(0.5f);
  EXPECT_NEAR(Heading(), 45, 3);
}

TEST_F(TankMovementTest, ZoomedTheTankNeitherMovesNorTurnsButTheEngineFollows) {
  Step();
  move->Zoom();
  EXPECT_TRUE(zoom->activeSelf());
  // Copied after zooming but before the sticks move, so that any scrolling while zoomed shows up
  // as a difference.
  const Vec2 tracks = move->trackMaterial->mainTextureOffset;
  Input::SetAxis("Vertical", 1);
  Input::SetAxis("Horizontal", 1);
  StepSeconds(1);
  EXPECT_NEAR(glm::length(Position()), 0, 1e-4f);
  EXPECT_NEAR(Heading(), 0, 1e-3f);
  EXPECT_EQ(move->trackMaterial->mainTextureOffset, tracks);
  EXPECT_EQ(move->engineAudio->clip, moving);  // the engine still revs
  move->UnZoom();
  EXPECT_FALSE(zoom->activeSelf());
  // Both axes are still at 1, so the tank sets off in a curve: about 4.5 units of z in half a
  // second, well above the 2 asked for.
  StepSeconds(0.5f);
  EXPECT_GT(Position().z, 2);
}

TEST_F(TankMovementTest, TheEngineSwitchesLoopsWithAPitchThatStaysAudible) {
  Step();
  for (int i = 0; i < 40; ++i) {
    // Even passes push the stick and odd ones release it, so the clip has to change on every step.
    // A pitch that drifted a little with each change would leave the range within the 40 passes.
    Input::SetAxis("Vertical", i % 2 ? 0.0f : 1.0f);
    Step();
    EXPECT_EQ(move->engineAudio->clip, i % 2 ? idle : moving);
    EXPECT_GE(move->engineAudio->pitch, TankMovement::kMinPitch);
    EXPECT_LE(move->engineAudio->pitch, TankMovement::kMaxPitch);
  }
  EXPECT_TRUE(move->engineAudio->isPlaying());
}

}  // namespace
}  // namespace sc
