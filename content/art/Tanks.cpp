// The tanks of the shop and of the enemy lines: four distinct silhouettes on one
// layout (hull, tracks, turret, barrel) so the gunnery code finds the same parts.
#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "engine/core/SceneObject.h"

namespace sc::art {
using namespace kit;

// Builds tanks from a table of measurements. LayoutOf picks the row for a TankKind, the mesh
// functions turn it into hull, track, turret and barrel meshes cached under the row's key, and
// MakeTank hangs them in a tree: the root holds Body, both tracks and Turret, Turret holds Barrel,
// and Barrel holds Muzzle. Turning the turret therefore carries gun and muzzle along. The front is
// +z, and y = 0 is the ground. This material is made on the first call and shared by the tracks of
// all tanks, so changing it changes them all.
MaterialRef TrackMaterial() {
  static MaterialRef m = [] {
    auto mat = MakeMaterial("TrackMaterial", colors::White, "tracks");
    return mat;
  }();
  return m;
}

namespace {
// The rows in LayoutOf are filled by position, so a field added or moved here must be added or
// moved in every row. Neighbouring floats would swap without a compile error.
struct TankLayout {
  // Part of the mesh cache names, so it must differ for each layout; two rows with one key would
  // share the meshes built first.
  const char* key;
  // The width is measured over the tracks: their outer faces lie at half of it on each side.
  float length, width, hullHeight;  // hull above the tracks
  // The track height is also where the upper hull begins, so the deck and the turret rise with it.
  float trackHeight, trackWidth;
  Vec3 turretSize;  // x width, y height, z length
  float turretZ;    // turret centre along the hull
  // Passed to the tapered turret box. Its x value also decides how far out the smoke launchers
  // sit.
  Vec2 turretTaper;
  // Measured from the barrel's pivot, not from the front of the turret.
  float barrelLength, barrelRadius;
  // Wheels per side. It must be at least 2, because Hull divides by this number less one to space
  // them.
  int roadWheels;
  Color paint, trim;
  // The skirts are built by Hull, the muzzle brake by BarrelMesh and the other three by
  // TurretMesh.
  bool skirts, muzzleBrake, bustle, smokeLaunchers, cupola;
};

// The rows are function statics, so the reference stays good after the call and callers can hold
// on to it.
const TankLayout& LayoutOf(TankKind k) {
  static const TankLayout scout{"scout",
                                5.2f,
                                2.7f,
                                0.55f,
                                0.85f,
                                0.55f,
                                {1.5f, 0.6f, 1.8f},
                                0.1f,
                                {0.8f, 0.75f},
                                2.6f,
                                0.07f,
                                5,
                                Color::Hex(0x6B7434),
                                paint::OliveDark,
                                false,
                                false,
                                false,
                                false,
                                true};
  static const TankLayout medium{"medium",
                                 6.4f,
                                 3.2f,
                                 0.7f,
                                 1.0f,
                                 0.65f,
                                 {2.1f, 0.8f, 2.5f},
                                 -0.2f,
                                 {0.8f, 0.75f},
                                 3.8f,
                                 0.1f,
                                 6,
                                 paint::OliveDrab,
                                 paint::OliveDark,
                                 false,
                                 true,
                                 false,
                                 true,
                                 true};
  static const TankLayout heavy{"heavy",
                                7.6f,
                                3.6f,
                                0.85f,
                                1.1f,
                                0.75f,
                                {2.7f, 0.95f, 3.2f},
                                -0.5f,
                                {0.9f, 0.85f},
                                5.0f,
                                0.13f,
                                7,
                                Color::Hex(0x48502A),
                                Color::Hex(0x2F3415),
                                true,
                                true,
                                true,
                                true,
                                true};
  static const TankLayout desert{"desert",
                                 6.9f,
                                 3.4f,
                                 0.75f,
                                 1.0f,
                                 0.7f,
                                 {2.6f, 0.7f, 3.0f},
                                 -0.35f,
                                 {0.7f, 0.8f},
                                 4.6f,
                                 0.11f,
                                 6,
                                 paint::DesertTan,
                                 Color::Hex(0x8E7648),
                                 true,
                                 false,
                                 true,
                                 true,
                                 false};
  // A low hull with a long gun on a small turret set far back.
  static const TankLayout raider{"raider",
                                 6.0f,
                                 3.1f,
                                 0.6f,
                                 0.9f,
                                 0.6f,
                                 {2.0f, 0.65f, 2.4f},
                                 -0.9f,
                                 {0.75f, 0.7f},
                                 5.2f,
                                 0.1f,
                                 7,
                                 Color::Hex(0x4E5A5E),
                                 Color::Hex(0x2C3336),
                                 false,
                                 true,
                                 false,
                                 false,
                                 true};
  switch (k) {
    case TankKind::Raider:
      return raider;
    case TankKind::Scout:
      return scout;
    case TankKind::Medium:
      return medium;
    case TankKind::Heavy:
      return heavy;
    // Any kind without a case of its own gets the desert layout, so a new TankKind still yields a
    // complete tank until its row is added.
    default:
      return desert;
  }
}

// One track: a long loop with sloped ends; v runs along the loop so the "tracks"
// texture moves along it when the material offset scrolls.
MeshRef Track(const TankLayout& t) {
  // The outline is drawn once around x = 0 and both sides use the same mesh; MakeTank moves each
  // copy into place.
  return Cached(std::string("track_") + t.key, [&](MeshBuilder& b) {
    float L = t.length * 0.5f, h = t.trackHeight, w = t.trackWidth * 0.5f;
    float bot = L - 0.55f;  // bottom run is shorter: the ends slope up
    // Corners as (z, y) pairs, going forward along the ground, up the front and back over the top.
    // For the medium tank, with L = 3.2 and h = 1, they are (-2.65, 0), (2.65, 0), (3.2, 0.55),
    // (2.95, 1), (-2.95, 1) and (-3.2, 0.55).
    Vec2 p[6] = {{-bot, 0.0f}, {bot, 0.0f}, {L, h * 0.55f}, {L - 0.25f, h}, {-L + 0.25f, h}, {-L, h * 0.55f}};
    float v = 0;
    const float tile = 0.6f;  // metres per texture repeat
    for (int i = 0; i < 6; ++i) {
      // The remainder brings the last corner back to the first and closes the loop.
      Vec2 a = p[i], c = p[(i + 1) % 6];
      float len = glm::length(c - a);
      Vec2 mid = (a + c) * 0.5f;
      // The direction from the track's middle, at height h / 2, to the middle of this face:
      // straight down for the bottom run, straight up for the top one.
      Vec3 out(0, mid.y - h * 0.5f, mid.x);
      b.AddQuad({-w, a.y, a.x}, {w, a.y, a.x}, {w, c.y, c.x}, {-w, c.y, c.x}, out, {0, v / tile}, {1, v / tile},
                {1, (v + len) / tile}, {0, (v + len) / tile});
      // Added only after the quad has used the old value, so each face starts at the v where the
      // last one ended and the links run on across the corners.
      v += len;
    }
    // Flat sides (with the same stripes so the whole track seems to run).
    for (float x : {-w, w}) {
      // A fan of four triangles from the first corner. This fills the side correctly only while
      // the outline stays convex, so keep that in mind when moving corners.
      for (int i = 1; i + 1 < 6; ++i)
        b.AddTriangle({x, p[0].y, p[0].x}, {x, p[i].y, p[i].x}, {x, p[i + 1].y, p[i + 1].x}, {x, 0, 0},
                      {0.5f, p[0].x / tile}, {0.5f, p[i].x / tile}, {0.5f, p[i + 1].x / tile});
    }
  });
}

MeshRef Hull(const TankLayout& t) {
  return Cached(std::string("hull_") + t.key, [&](MeshBuilder& b) {
    float L = t.length, W = t.width, th = t.trackHeight;
    // Lower hull between the tracks and the upper deck over them.
    b.SetColor(t.trim);
    // Exactly as wide as the space between the tracks, 3.2 - 2 * 0.65 = 1.9 on the medium tank,
    // and raised to a fifth of the track height so there is clearance below.
    b.AddBox({0, th * 0.55f, 0}, {W - 2 * t.trackWidth, th * 0.7f, L - 0.6f});
    b.SetColor(t.paint);
    b.AddTaperedBox({0, th + t.hullHeight * 0.5f, -0.1f}, {W, t.hullHeight, L - 0.3f}, {0.9f, 0.8f}, {0, 0, -0.25f});
    // Glacis: a sloped front plate.
    b.AddWedge({0, th + t.hullHeight * 0.35f, L * 0.5f - 0.25f}, {W * 0.98f, t.hullHeight * 0.7f, 0.7f});
    // Road wheels, drive sprocket and idler on both sides, outside the tracks.
    b.SetColor(paint::SteelDark);
    float wr = th * 0.32f;
    for (float side : {-1.0f, 1.0f}) {
      // The middle of the track. The wheels add another half track width, which puts them on its
      // outer face.
      float x = side * (W * 0.5f - t.trackWidth * 0.5f);
      float span = L - 1.6f;
      for (int i = 0; i < t.roadWheels; ++i) {
        // Spreads the wheels evenly from end to end. The medium tank has a span of 4.8 and six
        // wheels, so they stand 0.96 apart from z = -2.4 to 2.4.
        float z = -span * 0.5f + span * float(i) / float(t.roadWheels - 1);
        b.AddCylinder({x + side * t.trackWidth * 0.5f, wr + 0.05f, z}, wr, 0.08f, 8, 0);
      }
      b.AddCylinder({x + side * t.trackWidth * 0.5f, th * 0.62f, L * 0.5f - 0.35f}, wr * 0.85f, 0.08f, 8, 0);
      b.AddCylinder({x + side * t.trackWidth * 0.5f, th * 0.62f, -L * 0.5f + 0.35f}, wr * 0.85f, 0.08f, 8, 0);
    }
    // The plates are 0.06 thick and centred 0.03 outside the hull's width, so their inner faces
    // touch its side. They hang over the upper part of the wheels.
    if (t.skirts) {
      b.SetColor(t.paint);
      for (float side : {-1.0f, 1.0f})
        b.AddBox({side * (W * 0.5f + 0.03f), th * 0.72f, 0.1f}, {0.06f, th * 0.5f, L * 0.82f});
    }
    // Deck details: engine grille, tool box, headlights, exhausts.
    b.SetColor(t.trim);
    b.AddBox({0, th + t.hullHeight + 0.02f, -L * 0.36f}, {W * 0.5f, 0.05f, L * 0.18f});
    for (float side : {-1.0f, 1.0f}) {
      b.AddBox({side * W * 0.38f, th + t.hullHeight + 0.08f, -L * 0.15f}, {0.35f, 0.16f, 0.9f});
      b.SetColor(Color::Hex(0xF3E7B0));
      b.AddCylinder({side * W * 0.36f, th + t.hullHeight * 0.8f, L * 0.5f - 0.05f}, 0.09f, 0.1f, 8, 2);
      // The colour stays set in the builder, so it goes back to the trim here; otherwise the tool
      // box on the second side would get the headlight colour.
      b.SetColor(t.trim);
    }
    b.SetColor(paint::Rubber);
    b.AddCylinder({W * 0.3f, th + t.hullHeight * 0.6f, -L * 0.5f + 0.1f}, 0.09f, 0.3f, 8, 2);
  });
}

MeshRef TurretMesh(const TankLayout& t) {
  return Cached(std::string("turret_") + t.key, [&](MeshBuilder& b) {
    Vec3 s = t.turretSize;
    b.SetColor(t.paint);
    // The base is at y = 0 and centred in x and z, so the turret stands on the deck and turns
    // about its own middle.
    b.AddTaperedBox({0, s.y * 0.5f, 0}, s, t.turretTaper, {0, 0, -0.1f});
    if (t.bustle) {
      b.SetColor(t.trim);
      b.AddBox({0, s.y * 0.55f, -s.z * 0.5f - 0.3f}, {s.x * 0.8f, s.y * 0.5f, 0.6f});
    }
    if (t.cupola) {
      b.SetColor(t.paint);
      // Starts just under the roof line, and its lid in turn starts just under its top, so no gap
      // or shared face shows at either joint.
      b.AddCylinder({-s.x * 0.22f, s.y + 0.12f, -s.z * 0.15f}, 0.32f, 0.25f, 8);
      b.SetColor(t.trim);
      b.AddCylinder({-s.x * 0.22f, s.y + 0.27f, -s.z * 0.15f}, 0.26f, 0.06f, 8);
    }
    // Hatch, periscope and the radio aerial.
    b.SetColor(t.trim);
    b.AddCylinder({s.x * 0.22f, s.y + 0.03f, -s.z * 0.05f}, 0.25f, 0.06f, 8);
    b.AddBox({s.x * 0.05f, s.y + 0.08f, s.z * 0.25f}, {0.25f, 0.15f, 0.15f});
    // A short, stout radio whip on a base: a long hair-thin one drew as a line
    // through the sky whenever the turret stood against it.
    b.SetColor(paint::Rubber);
    b.AddCylinder({s.x * 0.35f, s.y + 0.06f, -s.z * 0.4f}, 0.07f, 0.12f, 6);
    // The whip starts at 0.1 above the roof and the base ends at 0.12, so the two overlap.
    b.AddCylinder({s.x * 0.35f, s.y + 0.5f, -s.z * 0.4f}, 0.03f, 0.8f, 6);
    // Three tubes in a row on each side, 0.18 apart and going backwards. On the medium tank they
    // sit at x = 2.1 * 0.5 * 0.8 + 0.1 = 0.94.
    if (t.smokeLaunchers) {
      b.SetColor(t.trim);
      for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i)
          b.AddCylinder({side * (s.x * 0.5f * t.turretTaper.x + 0.1f), s.y * 0.6f, s.z * 0.2f - 0.18f * float(i)},
                        0.07f, 0.25f, 6, 2);
    }
  });
}

MeshRef BarrelMesh(const TankLayout& t) {
  return Cached(std::string("barrel_") + t.key, [&](MeshBuilder& b) {
    float r = t.barrelRadius, len = t.barrelLength;
    b.SetColor(t.trim);
    b.AddBox({0, 0, 0.05f}, {t.turretSize.x * 0.4f, t.turretSize.y * 0.55f, 0.45f});  // mantlet
    b.SetColor(t.paint);
    // A cylinder is placed by its middle, so half the length brings the rear end to z = 0. That is
    // the node's origin, and the gun swings about it when raised.
    b.AddCylinder({0, 0, len * 0.5f}, r, len, 10, 2);
    b.AddCylinder({0, 0, len * 0.45f}, r * 1.5f, len * 0.16f, 10, 2);  // fume extractor
    if (t.muzzleBrake) {
      b.SetColor(t.trim);
      // Runs from 0.27 before the barrel's end to 0.03 past it, which still stays behind the
      // Muzzle node.
      b.AddCylinder({0, 0, len - 0.12f}, r * 1.6f, 0.3f, 8, 2);
    }
  });
}
}  // namespace

SceneObject* MakeTank(Scene& s, TankKind kind, Transform* parent) {
  const TankLayout& t = LayoutOf(kind);
  SceneObject* root = Node(s, parent, "Tank");
  Transform* r = &root->transform();
  Part(s, r, "Body", Hull(t));
  // Left is -x. The offset brings the track's outer face to half the tank's width: 1.6 - 0.325 =
  // 1.275 on the medium tank.
  for (auto [name, side] : {std::pair{"TrackLeft", -1.0f}, std::pair{"TrackRight", 1.0f}}) {
    SceneObject* tr = Part(s, r, name, Track(t), {side * (t.width * 0.5f - t.trackWidth * 0.5f), 0, 0});
    // Tracks need the link texture, so the renderer that Part made gets the shared track material
    // in place of its own.
    tr->GetComponent<MeshRenderer>()->sharedMaterial = TrackMaterial();
  }
  float deck = t.trackHeight + t.hullHeight;
  SceneObject* turret = Part(s, r, "Turret", TurretMesh(t), {0, deck, t.turretZ});
  SceneObject* barrel =
      Part(s, &turret->transform(), "Barrel", BarrelMesh(t), {0, t.turretSize.y * 0.45f, t.turretSize.z * 0.45f});
  // Sits 0.1 ahead of the barrel's end. On the medium tank at rest that is z = -0.2 + 1.125 + 3.9
  // = 4.825 and y = 1.7 + 0.36 = 2.06.
  Node(s, &barrel->transform(), "Muzzle", {0, 0, t.barrelLength + 0.1f});
  return root;
}

}  // namespace sc::art
