// Wheeled vehicles: the army jeep and the covered cargo truck.
#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "engine/core/SceneObject.h"

namespace sc::art {
using namespace kit;

namespace {
// A wheel turning about x: tyre, hub and a few tread blocks, radius r, width w.
MeshRef Wheel(float r, float w) {
  // The cache name holds the sizes in whole centimetres, so wheels that agree to the centimetre
  // share one mesh. A new parameter that changes the shape must go into the name too.
  return Cached("wheel_" + std::to_string(int(r * 100)) + "_" + std::to_string(int(w * 100)), [&](MeshBuilder& b) {
    b.SetColor(paint::Rubber);
    b.AddCylinder({0, 0, 0}, r, w, 10, 0);
    b.SetColor(paint::Steel);
    // Wider than the tyre by 0.04, so the hub stands out 0.02 on each side, and the cap below
    // stands out further still. With equal widths their faces would lie in one plane and flicker.
    b.AddCylinder({0, 0, 0}, r * 0.55f, w + 0.04f, 8, 0);
    b.SetColor(paint::SteelDark);
    b.AddCylinder({0, 0, 0}, r * 0.2f, w + 0.1f, 6, 0);
    b.SetColor(Color::Hex(0x2A2A2A));
    for (int i = 0; i < 6; ++i) {
      float a = 60.0f * float(i) + 18.0f;
      // Turns the builder about the axle, so the same box at the top of the tyre lands at six
      // places 60 degrees apart.
      Pose(b, {0, 0, 0}, {a, 0, 0});
      b.AddBox({0, r, 0}, {w * 0.9f, 0.05f, r * 0.22f});
    }
    // The pose stays in the builder after the loop, so it is cleared before anything else can be
    // added turned.
    b.ResetTransform();
  });
}

void AddWheels(Scene& s, Transform* root, float r, float w, float x,
               const std::vector<std::pair<std::string, float>>& axles) {
  MeshRef m = Wheel(r, w);
  for (auto& [suffix, z] : axles) {
    // The wheel's centre is at the height of its radius, so the tyre just touches the ground at y
    // = 0. The names come out as WheelFL, WheelFR and so on.
    Part(s, root, "Wheel" + suffix + "L", m, {-x, r, z});
    Part(s, root, "Wheel" + suffix + "R", m, {x, r, z});
  }
}

// The body colour is baked into the mesh, so each paint needs its own cache entry. Alpha is left
// out, so colours that differ only in alpha share a mesh.
std::string PaintKey(Color c) {
  return std::to_string(int(c.r * 255)) + "_" + std::to_string(int(c.g * 255)) + "_" + std::to_string(int(c.b * 255));
}

MeshRef JeepBody(Color body) {
  return Cached("jeep_body_" + PaintKey(body), [&](MeshBuilder& b) {
    // Chassis rails and the body tub, olive.
    b.SetColor(paint::SteelDark);
    b.AddBox({0, 0.55f, 0}, {1.3f, 0.2f, 3.5f});
    b.SetColor(body);
    b.AddBox({0, 0.9f, -0.55f}, {1.72f, 0.55f, 2.2f});
    b.AddTaperedBox({0, 0.95f, 1.05f}, {1.5f, 0.5f, 1.4f}, {0.96f, 0.92f}, {0, 0, -0.03f});
    // Fenders over the wheels.
    b.SetColor(paint::OliveDark);
    // The fenders are centred over the axles at z = 1.2 and -1.2 that MakeJeep passes to
    // AddWheels, so change both together. Their underside at 0.94 clears the wheel tops at 0.84.
    for (float z : {1.2f, -1.2f})
      for (float x : {-0.85f, 0.85f}) b.AddTaperedBox({x, 1.0f, z}, {0.42f, 0.12f, 1.05f}, {1.0f, 0.8f});
    // Grille, bumper, headlights.
    b.SetColor(paint::SteelDark);
    b.AddBox({0, 0.92f, 1.78f}, {1.1f, 0.42f, 0.06f});
    b.AddBox({0, 0.55f, 1.9f}, {1.75f, 0.14f, 0.12f});
    b.AddBox({0, 0.55f, -1.85f}, {1.75f, 0.14f, 0.12f});
    b.SetColor(Color::Hex(0xF3E7B0));
    for (float x : {-0.52f, 0.52f}) b.AddCylinder({x, 1.0f, 1.8f}, 0.11f, 0.08f, 8, 2);
    // Seats in the open tub.
    b.SetColor(Color::Hex(0x3B3322));
    for (float x : {-0.42f, 0.42f}) {
      b.AddBox({x, 1.2f, -0.15f}, {0.52f, 0.12f, 0.5f});
      b.AddBox({x, 1.45f, -0.42f}, {0.52f, 0.5f, 0.1f});
    }
    b.AddBox({0, 1.2f, -1.1f}, {1.4f, 0.12f, 0.5f});
    // Windscreen frame with glass, and the roll bar.
    b.SetColor(paint::OliveDark);
    b.AddBox({0, 1.22f, 0.32f}, {1.66f, 0.06f, 0.08f});
    b.AddBox({0, 1.78f, 0.32f}, {1.66f, 0.06f, 0.08f});
    for (float x : {-0.8f, 0.8f}) b.AddBox({x, 1.5f, 0.32f}, {0.06f, 0.6f, 0.08f});
    // Alpha is forced to 1 here, so the jeep's pane is solid, unlike the truck's windows, which
    // use the glass colour as it is.
    b.SetColor(paint::Glass.WithAlpha(1));
    // Fits the frame exactly: 1.54 is the space between the posts, and 1.25 to 1.75 the space
    // between the bars.
    b.AddBox({0, 1.5f, 0.32f}, {1.54f, 0.5f, 0.03f});
    b.SetColor(paint::SteelDark);
    for (float x : {-0.8f, 0.8f}) b.AddBox({x, 1.55f, -1.2f}, {0.07f, 0.75f, 0.07f});
    // The bar's 1.67 is the distance between the posts, 1.6, plus one post width, so its ends are
    // flush with their outer sides.
    b.AddBox({0, 1.9f, -1.2f}, {1.67f, 0.07f, 0.07f});
    // Spare wheel and jerrycans at the back, a white star on the hood.
    b.SetColor(paint::Rubber);
    b.AddCylinder({0, 1.05f, -1.95f}, 0.38f, 0.22f, 12, 2);
    b.SetColor(paint::OliveDark);
    b.AddBox({-0.62f, 1.0f, -1.88f}, {0.3f, 0.45f, 0.14f});
    b.AddBox({0.62f, 1.0f, -1.88f}, {0.3f, 0.45f, 0.14f});
    b.SetColor(paint::White);
    // A thin five-sided disc that rests on the bonnet: the bonnet's top is at 1.2 and the disc
    // spans 1.2 to 1.21.
    b.AddCylinder({0, 1.205f, 1.1f}, 0.22f, 0.01f, 5, 1);
  });
}

MeshRef TruckBody(Color body) {
  return Cached("truck_body_" + PaintKey(body), [&](MeshBuilder& b) {
    b.SetColor(paint::SteelDark);
    b.AddBox({0, 0.85f, -0.2f}, {1.6f, 0.3f, 6.8f});
    // Cab with bonnet, windscreen and side windows.
    b.SetColor(body);
    b.AddBox({0, 1.75f, 1.95f}, {2.3f, 1.5f, 1.7f});
    b.AddTaperedBox({0, 1.35f, 3.25f}, {2.1f, 0.9f, 1.1f}, {0.95f, 0.85f});
    b.SetColor(paint::Glass);
    // The cab's front is at z = 2.8, so the pane floats 0.01 ahead of it. In the same plane the
    // two would flicker. The side windows do likewise at 1.151 against 1.15.
    b.AddQuad({-0.95f, 1.95f, 2.81f}, {0.95f, 1.95f, 2.81f}, {0.95f, 2.4f, 2.81f}, {-0.95f, 2.4f, 2.81f}, {0, 0, 1});
    b.AddQuad({-1.151f, 1.95f, 1.5f}, {-1.151f, 1.95f, 2.5f}, {-1.151f, 2.35f, 2.5f}, {-1.151f, 2.35f, 1.5f},
              {-1, 0, 0});
    b.AddQuad({1.151f, 1.95f, 1.5f}, {1.151f, 1.95f, 2.5f}, {1.151f, 2.35f, 2.5f}, {1.151f, 2.35f, 1.5f}, {1, 0, 0});
    b.SetColor(paint::SteelDark);
    b.AddBox({0, 1.25f, 3.82f}, {1.5f, 0.55f, 0.06f});
    b.AddBox({0, 0.75f, 3.9f}, {2.35f, 0.22f, 0.18f});
    b.SetColor(Color::Hex(0xF3E7B0));
    for (float x : {-0.8f, 0.8f}) b.AddCylinder({x, 1.2f, 3.83f}, 0.13f, 0.08f, 8, 2);
    // Cargo bed with a canvas cover on hoops.
    b.SetColor(body);
    b.AddBox({0, 1.3f, -1.25f}, {2.4f, 0.3f, 4.6f});
    b.SetColor(paint::Khaki);
    // Its lower edge at 1.45 rests on the top of the cargo bed.
    b.AddTaperedBox({0, 2.3f, -1.25f}, {2.36f, 1.7f, 4.5f}, {0.82f, 1.0f});
    b.SetColor(Color::Hex(0xA99672));
    // The hoops have the canvas's taper but are slightly wider and higher, so they show as ribs on
    // the outside.
    for (float z : {-3.2f, -2.0f, -0.8f, 0.4f}) b.AddTaperedBox({0, 2.3f, z}, {2.4f, 1.72f, 0.1f}, {0.82f, 1.0f});
    // Mudguards and the fuel tank.
    b.SetColor(paint::OliveDark);
    // One guard per side covers both rear axles. Its underside at 1.15 leaves 0.05 above the
    // tyres, so larger wheels need it raised.
    for (float x : {-1.0f, 1.0f}) b.AddBox({x, 1.2f, -2.0f}, {0.5f, 0.1f, 2.3f});
    b.SetColor(paint::Steel);
    b.AddCylinder({-1.0f, 0.95f, 0.6f}, 0.28f, 1.0f, 8, 2);
  });
}
}  // namespace

SceneObject* MakeJeep(Scene& s, Transform* parent, Color body) {
  SceneObject* root = Node(s, parent, "Jeep");
  Part(s, &root->transform(), "Body", JeepBody(body));
  // Wheel radius, width, distance from the middle line and then the axles. The body is a separate
  // part, so the wheels can turn on their own.
  AddWheels(s, &root->transform(), 0.42f, 0.3f, 0.86f, {{"F", 1.2f}, {"R", -1.2f}});
  return root;
}

SceneObject* MakeTruck(Scene& s, Transform* parent, Color body) {
  SceneObject* root = Node(s, parent, "Truck");
  Part(s, &root->transform(), "Body", TruckBody(body));
  // The two rear axles are 1.25 apart and the tyres 1.1 across, which leaves 0.15 between them. A
  // radius above 0.62 would make them collide.
  AddWheels(s, &root->transform(), 0.55f, 0.38f, 1.02f, {{"F", 2.7f}, {"M", -1.3f}, {"R", -2.55f}});
  return root;
}

}  // namespace sc::art
