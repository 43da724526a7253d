// The driving missions' own figures: the soldier who salutes the vehicle at a
// delivery's finish, and the arrow that hangs over a slow-motion stretch.
#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "engine/core/SceneObject.h"

namespace sc::art {
using namespace kit;

namespace {

// The base soldier's build, standing at attention: left arm down the side, right
// hand raised to the helmet's brim.
MeshRef SalutingSoldierMesh() {
  return Cached("soldier_saluting", [](MeshBuilder& b) {
    Color uniform = paint::OliveDrab;
    Color gear = paint::OliveDark;
    b.SetColor(Color::Hex(0x2A241C));
    for (float x : {-0.12f, 0.12f}) b.AddBox({x, 0.07f, 0.05f}, {0.16f, 0.14f, 0.3f});  // boots together
    b.SetColor(uniform);
    for (float x : {-0.12f, 0.12f}) b.AddTaperedBox({x, 0.52f, 0}, {0.2f, 0.76f, 0.22f}, {1.1f, 1.1f});
    b.AddTaperedBox({0, 1.22f, 0}, {0.52f, 0.66f, 0.3f}, {1.15f, 1.0f});
    b.SetColor(gear);
    b.AddBox({0, 1.2f, -0.02f}, {0.56f, 0.36f, 0.34f});  // vest
    b.SetColor(uniform);
    // Left arm straight down.
    Pose(b, {-0.33f, 1.46f, 0});
    b.AddBox({0, -0.3f, 0}, {0.13f, 0.6f, 0.14f});
    // Right arm: upper arm out to the side, forearm bent up to the brim.
    Pose(b, {0.32f, 1.46f, 0.02f}, {0, 0, 70});
    b.AddBox({0, -0.15f, 0}, {0.13f, 0.32f, 0.14f});
    Pose(b, {0.5f, 1.48f, 0.06f}, {0, 0, -55});
    b.AddBox({0, 0.14f, 0}, {0.12f, 0.3f, 0.13f});
    b.ResetTransform();
    b.SetColor(paint::Skin);
    b.AddBox({0.27f, 1.78f, 0.12f}, {0.1f, 0.04f, 0.12f});  // the hand at the brim
    b.AddBox({0, 1.6f, 0}, {0.1f, 0.08f, 0.1f});
    b.AddSphere({0, 1.74f, 0.01f}, 0.13f, 6, 4);
    b.SetColor(gear);
    b.SetTransform({0, 1.8f, 0}, Quat(1, 0, 0, 0), {1.0f, 0.7f, 1.05f});
    b.AddSphere({0, 0, 0}, 0.17f, 6, 3);  // helmet
    b.ResetTransform();
  });
}

// Two orange chevrons pointing along +z, flat enough to read from behind a car.
MeshRef GuideArrowMesh() {
  return Cached("guide_arrow", [](MeshBuilder& b) {
    b.SetColor(paint::SignalOrange);
    for (float z : {0.0f, 1.6f})
      for (float side : {-1.0f, 1.0f}) {
        Pose(b, {side * 0.75f, 0, z}, {0, side * -45, 0});
        b.AddBox({0, 0, 0}, {0.45f, 0.45f, 2.2f});
      }
    b.ResetTransform();
  });
}

}  // namespace

SceneObject* MakeGuideArrow(Scene& s, Transform* parent) {
  SceneObject* root = Node(s, parent, "GuideArrow");
  Part(s, &root->transform(), "Arrow", GuideArrowMesh());
  return root;
}

SceneObject* MakeSalutingSoldier(Scene& s, Transform* parent) {
  SceneObject* root = Node(s, parent, "SalutingSoldier");
  Part(s, &root->transform(), "Body", SalutingSoldierMesh());
  return root;
}

}  // namespace sc::art
