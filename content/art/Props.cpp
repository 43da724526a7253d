// Small things on and beside the road: soldiers, the barrier gate, checkpoint arch,
// finish zone, coins, mines, crates, drums and sandbags.
#include <cmath>

#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "engine/core/SceneObject.h"

namespace sc::art {
using namespace kit;

namespace {
MeshRef SoldierMesh(bool enemy) {
  // Both soldiers share the same shapes: only the uniform and gear colours and the enemy's red box
  // differ, so each has its own key. The boots stand on y = 0 and the rifle points along +z.
  return Cached(enemy ? "soldier_enemy" : "soldier", [&](MeshBuilder& b) {
    Color uniform = enemy ? Color::Hex(0x8A7F66) : paint::OliveDrab;
    Color gear = enemy ? Color::Hex(0x5B5140) : paint::OliveDark;
    b.SetColor(Color::Hex(0x2A241C));
    for (float x : {-0.14f, 0.14f}) b.AddBox({x, 0.07f, 0.05f}, {0.16f, 0.14f, 0.3f});  // boots
    b.SetColor(uniform);
    for (float x : {-0.14f, 0.14f}) b.AddTaperedBox({x, 0.52f, 0}, {0.2f, 0.76f, 0.22f}, {1.1f, 1.1f});
    b.AddTaperedBox({0, 1.22f, 0}, {0.52f, 0.66f, 0.3f}, {1.15f, 1.0f});
    b.SetColor(gear);
    b.AddBox({0, 1.2f, -0.02f}, {0.56f, 0.36f, 0.34f});   // vest
    b.AddBox({0, 1.25f, -0.24f}, {0.38f, 0.42f, 0.16f});  // pack
    b.SetColor(uniform);
    // Arms forward, holding the rifle.
    Pose(b, {-0.3f, 1.38f, 0.05f}, {-55, 0, 0});
    // The arm hangs below its origin: centred at -0.27 with a length of 0.55, it reaches from
    // about 0 down to -0.545. The origin so acts as the shoulder joint, and the -55 degrees about
    // x swing the hand forward instead of spinning the arm about its middle.
    b.AddBox({0, -0.27f, 0}, {0.13f, 0.55f, 0.14f});
    Pose(b, {0.3f, 1.38f, 0.05f}, {-55, 0, 0});
    b.AddBox({0, -0.27f, 0}, {0.13f, 0.55f, 0.14f});
    // Neck and head are given in model space, so the arm's pose must be cleared first.
    b.ResetTransform();
    b.SetColor(paint::Skin);
    b.AddBox({0, 1.6f, 0}, {0.1f, 0.08f, 0.1f});
    b.AddSphere({0, 1.74f, 0.01f}, 0.13f, 6, 4);
    b.SetColor(gear);
    // Flattened by 0.7, the 0.17 radius becomes 0.119, so the helmet covers y 1.681 to 1.919 and
    // just tops the head, which ends at 1.87.
    b.SetTransform({0, 1.8f, 0}, Quat(1, 0, 0, 0), {1.0f, 0.7f, 1.05f});
    b.AddSphere({0, 0, 0}, 0.17f, 6, 3);  // helmet
    b.ResetTransform();
    if (enemy) {
      b.SetColor(paint::Red);
      b.AddBox({-0.31f, 1.35f, 0.0f}, {0.05f, 0.1f, 0.15f});
    }
    b.SetColor(Color::Hex(0x222222));
    Pose(b, {0.05f, 1.15f, 0.38f}, {10, 0, 0});
    b.AddBox({0, 0, 0}, {0.06f, 0.1f, 0.85f});
    b.AddBox({0, -0.1f, -0.05f}, {0.05f, 0.16f, 0.08f});
    b.ResetTransform();
  });
}

// The bar runs from x = 0 to x = length, which puts its origin at the hinge end. The key holds the
// length in whole tenths, cut off rather than rounded: 8.6 and 8.64 both give gate_bar_86.
MeshRef StripedBar(float length) {
  return Cached("gate_bar_" + std::to_string(int(length * 10)), [&](MeshBuilder& b) {
    // Stripes are stretched to fill the bar exactly: a length of 8.6 gives int(10.75) = 10 stripes
    // of 0.86. A short bar still gets three, enough for red, white, red.
    int n = std::max(3, int(length / 0.8f));
    float seg = length / float(n);
    for (int i = 0; i < n; ++i) {
      b.SetColor(i % 2 ? paint::White : paint::Red);
      b.AddBox({seg * (float(i) + 0.5f), 0, 0}, {seg, 0.16f, 0.12f});
    }
    b.SetColor(paint::Red);
    b.AddBox({length - 0.1f, -0.2f, 0}, {0.08f, 0.3f, 0.08f});
  });
}

MeshRef GatePost() {
  return Cached("gate_post", [](MeshBuilder& b) {
    b.SetColor(paint::Steel);
    b.AddBox({0, 0.55f, 0}, {0.45f, 1.1f, 0.45f});
    b.SetColor(paint::SignalOrange);
    b.AddBox({0, 1.12f, 0}, {0.5f, 0.06f, 0.5f});
    b.SetColor(paint::SteelDark);
    b.AddBox({-0.45f, 1.1f, 0}, {0.5f, 0.3f, 0.3f});  // counterweight behind the hinge
    b.SetColor(Color::Hex(0xE0C34A));
    b.AddCylinder({0, 1.3f, 0}, 0.1f, 0.25f, 6);  // warning lamp
  });
}

// The pad's top is at y = 1.0. The closed bar is 0.16 thick and hinged at 1.05, so its underside
// at 0.97 sinks slightly into the pad; change these heights together.
MeshRef GateRest() {
  return Cached("gate_rest", [](MeshBuilder& b) {
    b.SetColor(paint::Steel);
    b.AddBox({0, 0.45f, 0}, {0.18f, 0.9f, 0.18f});
    b.AddBox({0, 0.95f, 0}, {0.35f, 0.1f, 0.2f});
  });
}

// The pillars are centred at plus and minus w / 2, and w is also part of the key in whole tenths.
MeshRef ArchMesh(float w) {
  return Cached("arch_" + std::to_string(int(w * 10)), [&](MeshBuilder& b) {
    float h = 6.0f;
    for (float x : {-w * 0.5f, w * 0.5f}) {
      b.SetColor(paint::SteelDark);
      b.AddBox({x, 0.15f, 0}, {1.3f, 0.3f, 1.3f});
      b.SetColor(paint::SignalOrange);
      b.AddTaperedBox({x, h * 0.5f, 0}, {0.9f, h, 0.9f}, {0.8f, 0.8f});
      b.SetColor(paint::White);
      for (int i = 0; i < 3; ++i) b.AddBox({x, 1.5f + 1.4f * float(i), 0}, {0.86f, 0.25f, 0.92f});
    }
    b.SetColor(paint::SteelDark);
    // The beam covers y 5.9 to 7.1 and its faces lie at z = 0.35 and -0.35. The banner below sits
    // 0.01 in front of them, since quads in the same plane would flicker against the beam.
    b.AddBox({0, h + 0.5f, 0}, {w + 1.4f, 1.2f, 0.7f});
    // Checkered banner on both faces of the beam.
    for (int i = 0; i < 16; ++i)
      for (int j = 0; j < 2; ++j) {
        b.SetColor((i + j) % 2 ? paint::White : Color::Hex(0x1A1A1A));
        float x0 = -w * 0.5f + w * float(i) / 16.0f, x1 = -w * 0.5f + w * float(i + 1) / 16.0f;
        float y0 = h + 0.05f + 0.45f * float(j), y1 = y0 + 0.45f;
        // Both quads list their corners in the same order; only the normal passed last tells the
        // front from the back.
        b.AddQuad({x0, y0, 0.36f}, {x1, y0, 0.36f}, {x1, y1, 0.36f}, {x0, y1, 0.36f}, {0, 0, 1});
        b.AddQuad({x0, y0, -0.36f}, {x1, y0, -0.36f}, {x1, y1, -0.36f}, {x0, y1, -0.36f}, {0, 0, -1});
      }
    b.SetColor(Color::Hex(0xF6E27A));
    // The lamps reach y 5.95, a little into the beam's underside at 5.9, so no gap shows above
    // them.
    for (float x : {-w * 0.25f, 0.0f, w * 0.25f}) b.AddCylinder({x, h - 0.15f, 0}, 0.18f, 0.2f, 8);
  });
}

MeshRef FinishMesh(float size) {
  return Cached("finish_" + std::to_string(int(size * 10)), [&](MeshBuilder& b) {
    // Checkered pad above the road (lifted 0.05) and its lane marks (0.06): at the
    // road's own height the two fought in the depth buffer and the checks broke
    // into jagged stripes.
    constexpr float kPadY = 0.1f;
    int n = 8;
    // The pad is centred on the origin and has eight cells a side whatever its size: a size of 12
    // gives cells of 1.5 starting at -6.
    float cell = size / float(n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        b.SetColor((i + j) % 2 ? paint::White : Color::Hex(0x1A1A1A));
        float x0 = -size * 0.5f + cell * float(i), z0 = -size * 0.5f + cell * float(j);
        b.AddQuad({x0, kPadY, z0}, {x0 + cell, kPadY, z0}, {x0 + cell, kPadY, z0 + cell}, {x0, kPadY, z0 + cell},
                  {0, 1, 0});
      }
    // Corner posts with flags.
    for (float x : {-size * 0.5f, size * 0.5f})
      for (float z : {-size * 0.5f, size * 0.5f}) {
        b.SetColor(paint::Steel);
        b.AddCylinder({x, 1.6f, z}, 0.08f, 3.2f, 6);
        b.SetColor(paint::SignalOrange);
        // The flag points inward from its post: 0.9 wide and centred 0.5 away, it starts 0.05 from
        // the post's axis, inside the 0.08 radius, and stays over the pad.
        b.AddBox({x + (x < 0 ? 0.5f : -0.5f), 2.8f, z}, {0.9f, 0.6f, 0.03f});
      }
  });
}

MeshRef CoinMesh() {
  return Cached("coin", [](MeshBuilder& b) {
    // A darker rim with a raised, lighter face and a star on both sides.
    b.SetColor(Color::Hex(0xD9A21E));
    // The coin is modelled with radius 1 and its axis along z, so MakeCoin's scale is directly its
    // radius. The layers end at z = 0.08 for the rim, 0.1 for the face and 0.105 for the star, in
    // that order so that none hides the next.
    b.AddCylinder({0, 0, 0}, 1.0f, 0.16f, 12, 2);
    b.SetColor(paint::Gold);
    b.AddCylinder({0, 0, 0}, 0.8f, 0.2f, 12, 2);
    b.SetColor(Color::Hex(0xFFE07A));
    for (float side : {-1.0f, 1.0f}) {
      for (int i = 0; i < 5; ++i) {
        float a0 = math::Pi * 0.5f + 2 * math::Pi * float(i) / 5.0f;
        // Each arm of the star is a kite of two triangles from the centre: a tip at radius 0.6 and
        // inner corners at 0.25, 36 degrees to either side. Neighbours share corners: the tip at
        // 90 degrees and the next at 162 both use the one at 126.
        float a1 = a0 + math::Pi / 5.0f, am = a0 - math::Pi / 5.0f;
        Vec3 tip(std::cos(a0) * 0.6f, std::sin(a0) * 0.6f, side * 0.105f);
        Vec3 l(std::cos(a1) * 0.25f, std::sin(a1) * 0.25f, side * 0.105f);
        Vec3 r(std::cos(am) * 0.25f, std::sin(am) * 0.25f, side * 0.105f);
        Vec3 c(0, 0, side * 0.105f);
        b.AddTriangle(c, r, tip, {0, 0, side});
        b.AddTriangle(c, tip, l, {0, 0, side});
      }
    }
  });
}

MeshRef MineMesh() {
  return Cached("mine", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0x3F4522));
    b.AddCone({0, 0, 0}, 0.38f, 0.32f, 0.12f, 12);
    b.SetColor(paint::SteelDark);
    // The plate starts at y = 0.12, the cone's height, and the red button's foot at 0.175 dips
    // just under the plate's top at 0.18.
    b.AddCylinder({0, 0.15f, 0}, 0.14f, 0.06f, 8);
    b.SetColor(paint::Red);
    b.AddCylinder({0, 0.2f, 0}, 0.05f, 0.05f, 6);
  });
}

MeshRef CrateMesh() {
  return Cached("crate", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0x8A7446));
    b.AddBox({0, 0.6f, 0}, {1.2f, 1.2f, 1.2f});
    b.SetColor(Color::Hex(0x5E4E2C));
    // The slats sink 0.01 into the crate's faces at 0.6 and stand 0.03 proud, which keeps their
    // surfaces out of the crate's own plane.
    for (float y : {0.05f, 1.15f})
      for (float z : {-0.61f, 0.61f}) b.AddBox({0, y, z}, {1.24f, 0.1f, 0.04f});
    for (float x : {-0.61f, 0.61f}) b.AddBox({x, 0.6f, 0}, {0.04f, 1.24f, 0.2f});
  });
}

MeshRef DrumMesh() {
  return Cached("drum", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0x4E5A2A));
    b.AddCylinder({0, 0.45f, 0}, 0.3f, 0.9f, 10);
    b.SetColor(paint::SteelDark);
    // The bands are 0.015 wider in radius than the drum, so they show as raised hoops.
    for (float y : {0.25f, 0.65f}) b.AddCylinder({0, y, 0}, 0.315f, 0.05f, 10, 1, false);
    b.SetColor(paint::Gold);
    b.AddCylinder({0, 0.905f, 0.15f}, 0.05f, 0.02f, 6);
  });
}

// Sandbag walls line the roads by the dozen; under about forty pixels across
// each row is drawn as one long bag (a seventh of the vertices), which at that
// size looks the same.
constexpr float kSandbagDetailPixels = 40;

MeshRef SandbagMesh() {
  auto rowColour = [](int row) { return row % 2 ? Color::Hex(0xB09C70) : paint::Khaki; };
  return CachedWithLod(
      "sandbags",
      [rowColour](MeshBuilder& b) {
        for (int row = 0; row < 3; ++row)
          for (int i = 0; i < 5 - row % 2; ++i) {
            b.SetColor(rowColour(row));
            // Rows hold 5, 4 and 5 bags. The middle row is shifted by half a bag, from -1.2 to
            // 1.2, so its bags lie over the joints of the row below.
            float x = -1.6f + 0.8f * float(i) + (row % 2 ? 0.4f : 0);
            b.AddTaperedBox({x, 0.15f + 0.28f * float(row), 0}, {0.78f, 0.28f, 0.5f}, {0.85f, 0.8f});
          }
      },
      [rowColour](MeshBuilder& b) {
        for (int row = 0; row < 3; ++row) {
          b.SetColor(rowColour(row));
          // The long bag ends where the single bags do: five of them give 4.0 - 0.02 = 3.98, from
          // -1.99 to 1.99. The gentler 0.97 taper takes about 0.06 off each end, as 0.85 does on a
          // 0.78 bag, so the outline hardly changes at the switch.
          const float width = 0.8f * float(5 - row % 2) - 0.02f;
          b.AddTaperedBox({0, 0.15f + 0.28f * float(row), 0}, {width, 0.28f, 0.5f}, {0.97f, 0.8f});
        }
      },
      kSandbagDetailPixels);
}
}  // namespace

SceneObject* MakeSoldier(Scene& s, Transform* parent, bool enemy) {
  SceneObject* root = Node(s, parent, enemy ? "EnemySoldier" : "Soldier");
  Part(s, &root->transform(), "Body", SoldierMesh(enemy));
  return root;
}

SceneObject* MakeBarrierGate(Scene& s, Transform* parent, float roadWidth) {
  SceneObject* root = Node(s, parent, "BarrierGate");
  // For a road 8 wide the hinge is at x = -4.4 and the bar, 8.6 long, ends at 4.2. The rest stands
  // at 4.3 with a pad from 4.125, so the tip lies on it. These offsets and the 0.6 added to the
  // length belong together.
  float half = roadWidth * 0.5f;
  Part(s, &root->transform(), "Post", GatePost(), {-half - 0.4f, 0, 0});
  Part(s, &root->transform(), "Rest", GateRest(), {half + 0.3f, 0, 0});
  // The bar's pivot is the hinge on the post: rotating it about z lifts it.
  Part(s, &root->transform(), "Bar", StripedBar(roadWidth + 0.6f), {-half - 0.4f, 1.05f, 0});
  return root;
}

SceneObject* MakeCheckpointArch(Scene& s, Transform* parent, float roadWidth) {
  SceneObject* root = Node(s, parent, "CheckpointArch");
  // The extra 1.2 puts each pillar's centre 0.6 outside the road's edge.
  Part(s, &root->transform(), "Arch", ArchMesh(roadWidth + 1.2f));
  return root;
}

SceneObject* MakeFinishZone(Scene& s, Transform* parent, float size) {
  SceneObject* root = Node(s, parent, "FinishZone");
  Part(s, &root->transform(), "Pad", FinishMesh(size));
  return root;
}

SceneObject* MakeCoin(Scene& s, bool large, Transform* parent) {
  SceneObject* root = Node(s, parent, large ? "CoinLarge" : "CoinSmall");
  float r = large ? 0.6f : 0.3f;
  SceneObject* coin = Part(s, &root->transform(), "Coin", CoinMesh(), {0, large ? 1.2f : 0.8f, 0});
  // Only the child is scaled, so the root keeps unit scale for whatever else is attached to it.
  coin->transform().SetLocalScale(Vec3(r));
  return root;
}

SceneObject* MakeMine(Scene& s, Transform* parent) {
  SceneObject* root = Node(s, parent, "Mine");
  Part(s, &root->transform(), "Body", MineMesh());
  return root;
}

// A known template name gets its mesh and a short node name. With any other name the mesh stays
// empty, and the caller still receives a node, named as asked but without a body.
SceneObject* MakeProp(Scene& s, const std::string& name, Transform* parent) {
  MeshRef m;
  std::string n = name;
  if (name == templates::Crate)
    m = CrateMesh(), n = "Crate";
  else if (name == templates::OilDrum)
    m = DrumMesh(), n = "OilDrum";
  else if (name == templates::Sandbags)
    m = SandbagMesh(), n = "Sandbags";
  SceneObject* root = Node(s, parent, n);
  if (m) Part(s, &root->transform(), "Body", m);
  return root;
}

}  // namespace sc::art
