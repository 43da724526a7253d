// The base and the village: barracks, houses, a hangar, a watch tower, a fuel
// tank; and the countryside: pines, round trees and rocks.
#include <cmath>
#include <random>

#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "engine/core/SceneObject.h"

namespace sc::art {
using namespace kit;

namespace {
// A gabled roof over a w x d footprint whose eaves sit at height y.
void GableRoof(MeshBuilder& b, float w, float d, float y, float rise, float overhang) {
  // The overhang widens the footprint on all four sides: the barracks roof (7 x 16, overhang 0.4)
  // gets hw = 3.9 and hd = 8.4.
  float hw = w * 0.5f + overhang, hd = d * 0.5f + overhang;
  // The ridge runs along z at x = 0, so the gables face -z and +z. For the barracks it lies at 3.1
  // + 1.6 = 4.7.
  Vec3 ridgeA(0, y + rise, -hd), ridgeB(0, y + rise, hd);
  // The last argument is the outward direction, square to the slope: the slope climbs by (hw,
  // rise), and (-rise, hw) has a zero dot product with it. The other side mirrors it in x.
  b.AddQuad({-hw, y, -hd}, {-hw, y, hd}, ridgeB, ridgeA, {-rise, hw, 0});
  b.AddQuad({hw, y, -hd}, {hw, y, hd}, ridgeB, ridgeA, {rise, hw, 0});
  b.AddTriangle({-hw, y, -hd}, {hw, y, -hd}, ridgeA, {0, 0, -1});
  b.AddTriangle({-hw, y, hd}, {hw, y, hd}, ridgeB, {0, 0, 1});
}

// Puts windows on the two walls that face -x and +x only; front windows are added by the model
// itself, as the house does. With perSide = 0 nothing is drawn, but the colour is still changed.
void Windows(MeshBuilder& b, float w, float d, float y, int perSide, Color c) {
  b.SetColor(c);
  for (int i = 0; i < perSide; ++i) {
    // Each window sits in the middle of an equal slice of the wall. With d = 16 and five windows
    // the slices are 3.2 long and the centres fall at -6.4, -3.2, 0, 3.2 and 6.4.
    float z = -d * 0.5f + d * (float(i) + 0.5f) / float(perSide);
    for (float side : {-1.0f, 1.0f}) b.AddBox({side * w * 0.5f, y, z}, {0.06f, 0.8f, 0.9f});
  }
}

MeshRef BarracksMesh() {
  return Cached("barracks", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0x9C9272));
    b.AddBox({0, 0.15f, 0}, {7.4f, 0.3f, 16.4f});
    b.SetColor(Color::Hex(0x7E8450));
    // The walls stand on the base slab: 1.7 plus or minus 1.4 runs from 0.3, the slab's top, to
    // 3.1, the eaves height given to GableRoof below. Change one and the others must follow.
    b.AddBox({0, 1.7f, 0}, {7, 2.8f, 16});
    // The width passed is 0.02 more than the wall's, which centres the thin panes just outside the
    // wall face. Flush panes would fight with the wall for the same depth and flicker.
    Windows(b, 7.02f, 16, 1.9f, 5, Color::Hex(0x2F3A40));
    b.SetColor(Color::Hex(0x4A3A26));
    b.AddBox({0, 1.3f, 8.02f}, {1.4f, 2.2f, 0.06f});
    b.SetColor(Color::Hex(0x5B5F3A));
    GableRoof(b, 7, 16, 3.1f, 1.6f, 0.4f);
  });
}

MeshRef HouseMesh() {
  return Cached("house", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0xD8CDAE));
    b.AddBox({0, 1.6f, 0}, {6, 3.2f, 5});
    b.SetColor(Color::Hex(0x7A5836));
    b.AddBox({0, 1.1f, 2.52f}, {1.1f, 2.2f, 0.06f});
    b.SetColor(Color::Hex(0x3D4C55));
    for (float x : {-1.8f, 1.8f}) b.AddBox({x, 1.9f, 2.52f}, {1.0f, 0.9f, 0.06f});
    Windows(b, 6.02f, 5, 1.9f, 2, Color::Hex(0x3D4C55));
    b.SetColor(Color::Hex(0xA2472E));
    GableRoof(b, 6, 5, 3.2f, 1.8f, 0.35f);
    b.SetColor(Color::Hex(0x8C5A3C));
    // Starts at 3.9, below the roof surface at that spot (about 4.0 to 4.3), so no gap shows under
    // it, and ends at 5.3, above the ridge at 5.0.
    b.AddBox({1.6f, 4.6f, -0.8f}, {0.6f, 1.4f, 0.6f});  // chimney
  });
}

MeshRef HangarMesh() {
  return Cached("hangar", [](MeshBuilder& b) {
    // Half-round roof from one side to the other, open ends closed by walls.
    const int seg = 12;
    float r = 8, len = 20;
    b.SetColor(Color::Hex(0x7C8670));
    for (int i = 0; i < seg; ++i) {
      // Twelve steps over half a turn make strips of 15 degrees each, from the +x side over the
      // top to the -x side.
      float a0 = math::Pi * float(i) / float(seg), a1 = math::Pi * float(i + 1) / float(seg);
      Vec3 p0(std::cos(a0) * r, std::sin(a0) * r, 0), p1(std::cos(a1) * r, std::sin(a1) * r, 0);
      // The middle of the chord, seen from the axis at the origin, points straight away from it,
      // so it serves as the strip's outward direction.
      Vec3 out = (p0 + p1) * 0.5f;
      b.AddQuad(p0 + Vec3(0, 0, -len * 0.5f), p1 + Vec3(0, 0, -len * 0.5f), p1 + Vec3(0, 0, len * 0.5f),
                p0 + Vec3(0, 0, len * 0.5f), out);
      // Each step also adds one wedge to both end walls, fanned from the centre of the floor line.
      // The sign of z makes {0, 0, z} point outward at either end.
      b.SetColor(Color::Hex(0x6B745F));
      for (float z : {-len * 0.5f, len * 0.5f})
        b.AddTriangle({0, 0, z}, p0 + Vec3(0, 0, z), p1 + Vec3(0, 0, z), {0, 0, z});
      // The wedges changed the builder's colour, so it is set again here for the next strip. An
      // odd i prepares an even strip, which keeps the two roof shades alternating.
      b.SetColor(i % 2 ? Color::Hex(0x7C8670) : Color::Hex(0x737D68));
    }
    b.SetColor(Color::Hex(0x3A3F35));
    // The door's upper corners, at x = 4.5 and y = 5.2, lie about 6.9 from the axis, inside the
    // arc of radius 8. A much larger door would stick out past the roof.
    b.AddBox({0, 2.6f, len * 0.5f + 0.02f}, {9, 5.2f, 0.06f});  // door
    b.SetColor(paint::Gold);
    b.AddBox({0, 5.5f, len * 0.5f + 0.03f}, {2.4f, 0.6f, 0.06f});
  });
}

MeshRef TowerMesh() {
  return Cached("tower", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0x6A5436));
    // The tower is stacked by height: legs from 0 to 6, deck from 6.0 to 6.2, parapet from 6.2 to
    // 7.2. The roof posts run from 6.7 to 8.5 and end just inside the roof, which starts at 8.4.
    for (float x : {-1.4f, 1.4f})
      for (float z : {-1.4f, 1.4f}) b.AddBox({x, 3, z}, {0.25f, 6, 0.25f});
    for (float y : {1.5f, 3.5f}) {
      b.AddBox({0, y, -1.4f}, {2.9f, 0.15f, 0.15f});
      b.AddBox({0, y, 1.4f}, {2.9f, 0.15f, 0.15f});
      b.AddBox({-1.4f, y, 0}, {0.15f, 0.15f, 2.9f});
      b.AddBox({1.4f, y, 0}, {0.15f, 0.15f, 2.9f});
    }
    b.SetColor(Color::Hex(0x8A7446));
    b.AddBox({0, 6.1f, 0}, {3.6f, 0.2f, 3.6f});
    b.SetColor(Color::Hex(0x7E8450));
    for (float s : {-1.0f, 1.0f}) {
      b.AddBox({0, 6.7f, s * 1.75f}, {3.6f, 1.0f, 0.1f});
      b.AddBox({s * 1.75f, 6.7f, 0}, {0.1f, 1.0f, 3.6f});
    }
    for (float x : {-1.7f, 1.7f})
      for (float z : {-1.7f, 1.7f}) b.AddBox({x, 7.6f, z}, {0.12f, 1.8f, 0.12f});
    b.SetColor(Color::Hex(0x5B5F3A));
    b.AddTaperedBox({0, 8.8f, 0}, {4.2f, 0.8f, 4.2f}, {0.1f, 0.1f});
    b.SetColor(Color::Hex(0xF6E27A));
    b.AddCylinder({1.7f, 7.0f, 1.9f}, 0.2f, 0.3f, 8, 2);  // searchlight
  });
}

MeshRef FuelTankMesh() {
  return Cached("fueltank", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0xB9B8AA));
    // AddCylinder is placed by its middle and AddCone by its base: the wall centred at 3 ends at
    // 6, and the sloping top starts there.
    b.AddCylinder({0, 3, 0}, 3, 6, 16);
    b.AddCone({0, 6, 0}, 3, 0.4f, 0.8f, 16);
    b.SetColor(paint::SignalOrange);
    // The radius is a little larger than the tank's 3, so the painted band lies outside the wall
    // instead of coinciding with it.
    b.AddCylinder({0, 4.5f, 0}, 3.03f, 0.5f, 16, 1, false);
    b.SetColor(paint::SteelDark);
    b.AddBox({0, 3.4f, 3.1f}, {0.5f, 6.8f, 0.08f});  // ladder
    // Thirteen rungs 0.5 apart run from 0.4 to 6.4, within the ladder's height of 6.8.
    for (int i = 0; i < 13; ++i) b.AddBox({0, 0.4f + 0.5f * float(i), 3.15f}, {0.5f, 0.05f, 0.1f});
  });
}

// The village church: a whitewashed nave (door at +z) with a bell tower and spire
// over the door end, 8 m x 18 m, the spire's tip 19 m up.
MeshRef ChurchMesh() {
  return Cached("church", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0x9A9384));
    b.AddBox({0, 0.2f, 0}, {8.6f, 0.4f, 18.6f});
    b.SetColor(Color::Hex(0xE6E0CF));
    // The nave spans z from -9 to 7 and the tower from 4.8 to 9.2, so they overlap and no gap
    // opens between them.
    b.AddBox({0, 3, -1}, {8, 6, 16});
    b.AddBox({0, 5.5f, 7}, {4.4f, 11, 4.4f});  // the tower, over the door
    b.SetColor(Color::Hex(0x6B4A2E));
    b.AddBox({0, 1.5f, 9.22f}, {1.8f, 3, 0.06f});
    b.SetColor(Color::Hex(0x37454F));
    for (float z : {-6.0f, -2.0f, 2.0f}) {
      b.AddBox({4.02f, 3.4f, z}, {0.06f, 2.6f, 1.1f});
      b.AddBox({-4.02f, 3.4f, z}, {0.06f, 2.6f, 1.1f});
    }
    b.AddBox({0, 9, 9.22f}, {1.2f, 1.6f, 0.06f});  // the belfry opening
    b.SetColor(Color::Hex(0x5C5F66));
    // GableRoof always builds around x = z = 0, so the builder's transform moves it. It must be
    // reset before the spire, whose coordinates are the model's own.
    b.SetTransform({0, 0, -1});  // over the nave, which sits 1 m back
    GableRoof(b, 8, 16, 6, 3, 0.4f);
    b.ResetTransform();
    b.SetColor(Color::Hex(0x4E535A));
    b.AddCone({0, 11, 7}, 3.0f, 0.05f, 8, 4);
    b.SetColor(paint::Gold);
    // The cross starts at 19.0, exactly where the spire ends (11 + 8).
    b.AddBox({0, 19.6f, 7}, {0.12f, 1.2f, 0.12f});
    b.AddBox({0, 19.8f, 7}, {0.7f, 0.12f, 0.12f});
  });
}

// The village well: a round stone wall, two posts, a little roof and a bucket.
MeshRef WellMesh() {
  return Cached("well", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0x8E887C));
    b.AddCylinder({0, 0.45f, 0}, 1.2f, 0.9f, 10);
    b.SetColor(Color::Hex(0x2A3A44));
    // The wall is a solid cylinder, so this dark disc, whose top is 0.02 above the rim, is what
    // makes it look hollow.
    b.AddCylinder({0, 0.91f, 0}, 0.9f, 0.02f, 10);
    b.SetColor(paint::Bark);
    for (float x : {-1.0f, 1.0f}) b.AddBox({x, 1.6f, 0}, {0.16f, 2.2f, 0.16f});
    b.AddCylinder({0, 2.2f, 0}, 0.1f, 2.0f, 6, 0);
    b.SetColor(Color::Hex(0xA2472E));
    GableRoof(b, 1.8f, 1.6f, 2.6f, 0.7f, 0.25f);
    b.SetColor(paint::SteelDark);
    b.AddCylinder({0, 1.6f, 0}, 0.18f, 0.3f, 6);
  });
}

// Trees stand by the hundred along the roads and round the ranges; past about
// forty pixels across they are drawn as one cone or one crown on a plain trunk
// (a tenth of the triangles), which at that size looks the same.
constexpr float kTreeDetailPixels = 40;

MeshRef PineMesh() {
  return CachedWithLod(
      "pine",
      [](MeshBuilder& b) {
        b.SetColor(paint::Bark);
        b.AddCylinder({0, 1.0f, 0}, 0.2f, 2.0f, 6);
        Color greens[3] = {Color::Hex(0x35582A), Color::Hex(0x3E6530), Color::Hex(0x477238)};
        for (int i = 0; i < 3; ++i) {
          b.SetColor(greens[i]);
          // Bases rise by 1.5 (1.4, 2.9, 4.4) while each cone is 2.6 tall, so the tiers overlap;
          // the radii shrink from 1.9 to 1.45 to 1.0. The top tier's tip is at 7.0.
          b.AddCone({0, 1.4f + 1.5f * float(i), 0}, 1.9f - 0.45f * float(i), 0.0f, 2.6f, 7);
        }
      },
      [](MeshBuilder& b) {
        b.SetColor(paint::Bark);
        b.AddCylinder({0, 1.0f, 0}, 0.2f, 2.0f, 4);
        b.SetColor(Color::Hex(0x3E6530));
        // Same base, base radius and tip height (1.4 + 5.6 = 7.0) as the three tiers, so the
        // outline barely changes when the renderer switches.
        b.AddCone({0, 1.4f, 0}, 1.9f, 0.0f, 5.6f, 6);
      },
      kTreeDetailPixels);
}

MeshRef RoundTreeMesh() {
  return CachedWithLod(
      "roundtree",
      [](MeshBuilder& b) {
        b.SetColor(paint::Bark);
        b.AddCone({0, 0, 0}, 0.3f, 0.18f, 3.0f, 6);
        b.SetColor(paint::Leaf);
        b.AddSphere({0, 4.0f, 0}, 1.9f, 7, 5);
        b.SetColor(Color::Hex(0x5A8638));
        b.AddSphere({0.9f, 3.4f, 0.5f}, 1.2f, 6, 4);
        b.SetColor(Color::Hex(0x466D2B));
        b.AddSphere({-0.8f, 3.6f, -0.6f}, 1.3f, 6, 4);
      },
      [](MeshBuilder& b) {
        b.SetColor(paint::Bark);
        b.AddCone({0, 0, 0}, 0.3f, 0.18f, 3.0f, 4);
        b.SetColor(paint::Leaf);
        // The crown is lower but larger, so its top stays at 3.8 + 2.1 = 5.9, the same as the
        // detailed crown's 4.0 + 1.9.
        b.AddSphere({0, 3.8f, 0}, 2.1f, 5, 3);
      },
      kTreeDetailPixels);
}

MeshRef RockMesh(unsigned seed) {
  // Only four boulders exist: seeds 1 and 5 share a mesh. The shape must depend on seed % 4 alone,
  // as the key does, or the cached result would depend on which seed came first.
  return Cached("rock_" + std::to_string(seed % 4), [&](MeshBuilder& b) {
    // A squashed sphere with its points pushed in and out: a boulder.
    std::minstd_rand rng(seed % 4 + 7);
    std::uniform_real_distribution<float> j(0.75f, 1.15f);
    const int seg = 7, rings = 4;
    // One radius factor per grid point, in rows of seg + 1 = 8, for 5 rings.
    std::vector<float> k(size_t{seg + 1} * (rings + 1));
    for (auto& v : k) v = j(rng);
    // Column seg lies at the same angle as column 0, so it takes the same factor; otherwise the
    // boulder would have an open seam.
    for (int i = 0; i <= rings; ++i) k[size_t(i) * (seg + 1) + seg] = k[size_t(i) * (seg + 1)];
    auto P = [&](int i, int r) {
      float th = math::Pi * float(r) / float(rings), ph = 2 * math::Pi * float(i) / float(seg);
      // All points of a pole ring must meet in one point. Different factors would put them at
      // different heights and tear the top and bottom.
      float s = (r == 0 || r == rings) ? 1.0f : k[r * (seg + 1) + i];
      return Vec3(std::sin(th) * std::cos(ph) * s, std::cos(th) * 0.65f * s + 0.3f, std::sin(th) * std::sin(ph) * s);
    };
    Color greys[3] = {Color::Hex(0x85847C), Color::Hex(0x77766E), Color::Hex(0x8F8D83)};
    Vec3 c(0, 0.3f, 0);
    for (int r = 0; r < rings; ++r)
      for (int i = 0; i < seg; ++i) {
        b.SetColor(greys[(i + r) % 3]);
        Vec3 a = P(i, r), bb = P(i + 1, r), cc = P(i + 1, r + 1), d = P(i, r + 1);
        // The triangle's middle minus the boulder's centre, which is raised by 0.3 like the
        // points, gives the outward direction.
        b.AddTriangle(a, bb, cc, (a + bb + cc) / 3.0f - c);
        b.AddTriangle(a, cc, d, (a + cc + d) / 3.0f - c);
      }
  });
}
}  // namespace

// The mesh goes on a child called "Body" under an empty root. There is no default case, so a kind
// outside the list gives a root named "Building" whose body has a null mesh.
SceneObject* MakeBuilding(Scene& s, BuildingKind kind, Transform* parent) {
  const char* name = "Building";
  MeshRef m;
  switch (kind) {
    case BuildingKind::Barracks:
      name = "Barracks", m = BarracksMesh();
      break;
    case BuildingKind::House:
      name = "House", m = HouseMesh();
      break;
    case BuildingKind::Hangar:
      name = "Hangar", m = HangarMesh();
      break;
    case BuildingKind::WatchTower:
      name = "WatchTower", m = TowerMesh();
      break;
    case BuildingKind::FuelTank:
      name = "FuelTank", m = FuelTankMesh();
      break;
    case BuildingKind::Church:
      name = "Church", m = ChurchMesh();
      break;
    case BuildingKind::Well:
      name = "Well", m = WellMesh();
      break;
  }
  SceneObject* root = Node(s, parent, name);
  Part(s, &root->transform(), "Body", m);
  return root;
}

SceneObject* MakeTree(Scene& s, TreeKind kind, Transform* parent, float height) {
  SceneObject* root = Node(s, parent, kind == TreeKind::Pine ? "PineTree" : "RoundTree");
  SceneObject* body = Part(s, &root->transform(), "Body", kind == TreeKind::Pine ? PineMesh() : RoundTreeMesh());
  float natural = kind == TreeKind::Pine ? 6.6f : 5.9f;
  // Scales the body and leaves the root's own scale at its default. A pine asked for at 3.3 gets
  // 0.5; the floor of 0.1 keeps a zero or negative height from flattening or flipping the tree.
  body->transform().SetLocalScale(Vec3(std::max(0.1f, height / natural)));
  return root;
}

SceneObject* MakeRock(Scene& s, Transform* parent, float size, unsigned seed) {
  SceneObject* root = Node(s, parent, "Rock");
  SceneObject* body = Part(s, &root->transform(), "Body", RockMesh(seed));
  // The boulder is about 2 across before scaling, hence the half: size 3 gives a scale of 1.5.
  body->transform().SetLocalScale(Vec3(std::max(0.05f, size * 0.5f)));
  // The turn hides the shared meshes: seeds 1 and 5 use the same boulder but stand at 47 and 235
  // degrees.
  body->transform().SetLocalEulerAngles({0, float(seed * 47 % 360), 0});
  return root;
}

}  // namespace sc::art
