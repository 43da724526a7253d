// The aircraft of the anti-aircraft levels and fly-bys, and the twin-barrelled
// anti-aircraft gun the player fires.
#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "engine/core/SceneObject.h"

namespace sc::art {
using namespace kit;

namespace {
const Color JetGrey = Color::Hex(0x7D8A93);
const Color JetDark = Color::Hex(0x4E5961);

// Shapes take the last colour set, so moving a SetColor call repaints whatever follows it. A
// cylinder is placed by its centre and a cone by its base, and the trailing 2 lays them along z.
// The fuselage therefore runs from -0.5 - 4.5 = -5.0 to 4.0, where the nose cone starts with the
// same 0.75 radius and ends at 7.2.
MeshRef JetMesh() {
  return Cached("jet", [](MeshBuilder& b) {
    b.SetColor(JetGrey);
    b.AddCylinder({0, 0, -0.5f}, 0.75f, 9.0f, 10, 2);
    b.AddCone({0, 0, 4.0f}, 0.75f, 0.0f, 3.2f, 10, 2);  // nose
    b.SetColor(JetDark);
    b.AddCylinder({0, 0, -5.2f}, 0.55f, 0.5f, 10, 2);
    b.SetColor(Color::Hex(0xE8883A));
    // A thin disc from -5.47 to -5.45. The nozzle's rear face is at -5.2 - 0.25 = -5.45, so the
    // glow shows just behind it; lengthening the nozzle means moving this too.
    b.AddCylinder({0, 0, -5.46f}, 0.42f, 0.02f, 10, 2);  // afterburner glow
    // Canopy.
    b.SetColor(Color::Hex(0x2E4A5C));
    // Stretches the unit sphere into a canopy 2.8 long. It spans y 0.05 to 1.05, so its lower part
    // is sunk in the fuselage, whose top is at 0.75.
    b.SetTransform({0, 0.55f, 2.6f}, Quat(1, 0, 0, 0), {0.55f, 0.5f, 1.4f});
    b.AddSphere({0, 0, 0}, 1.0f, 8, 5);
    // Without this the wings would inherit the canopy's offset and scale.
    b.ResetTransform();
    // Swept wings, tailplanes, twin fins.
    b.SetColor(JetGrey);
    // Outline points are (x, z) pairs, followed by the slab's underside height and its thickness.
    // The root at x = 0.5 lies inside the 0.75 radius fuselage, which hides the joint.
    Slab(b, {{0.5f, 1.6f}, {5.4f, -1.8f}, {5.4f, -2.6f}, {0.5f, -3.0f}}, -0.15f, 0.16f);
    // The mirrored outline also lists its points in reverse order, so it winds the same way as the
    // right wing. Negating x alone would flip the winding.
    Slab(b, {{-0.5f, 1.6f}, {-0.5f, -3.0f}, {-5.4f, -2.6f}, {-5.4f, -1.8f}}, -0.15f, 0.16f);
    Slab(b, {{0.5f, -3.6f}, {2.6f, -4.9f}, {2.6f, -5.4f}, {0.5f, -5.4f}}, -0.05f, 0.1f);
    Slab(b, {{-0.5f, -3.6f}, {-0.5f, -5.4f}, {-2.6f, -5.4f}, {-2.6f, -4.9f}}, -0.05f, 0.1f);
    for (float x : {-0.45f, 0.45f}) {
      Pose(b, {x, 0.5f, 0}, {0, 0, x > 0 ? -75.0f : 75.0f});
      Slab(b, {{0, -3.2f}, {2.3f, -4.6f}, {2.3f, -5.2f}, {0, -5.3f}}, -0.05f, 0.1f);
    }
    b.ResetTransform();
    // Air intakes, missiles under the wings, roundels.
    b.SetColor(JetDark);
    for (float x : {-0.85f, 0.85f}) b.AddBox({x, -0.1f, 0.9f}, {0.35f, 0.55f, 2.0f});
    b.SetColor(paint::White);
    for (float x : {-3.6f, 3.6f}) {
      b.AddCylinder({x, -0.35f, -0.8f}, 0.1f, 2.4f, 6, 2);
      b.AddCone({x, -0.35f, 0.4f}, 0.1f, 0.0f, 0.35f, 6, 2);
    }
    b.SetColor(paint::Red);
    // The wing's top is at -0.15 + 0.16 = 0.01, and these discs span y 0.01 to 0.03, so they rest
    // on it.
    for (float x : {-3.8f, 3.8f}) b.AddCylinder({x, 0.02f, -1.7f}, 0.42f, 0.02f, 10, 1);
  });
}

const Color PropGreen = Color::Hex(0x5E6B32);

MeshRef PropPlaneMesh() {
  return Cached("propplane", [](MeshBuilder& b) {
    b.SetColor(PropGreen);
    // The tail cone widens from 0.18 at z = -4.5 to 0.7 at z = 0.5, meeting the next cylinder's
    // end and radius exactly. That one ends at 2.5, where the cowling takes over up to 3.3.
    b.AddCone({0, 0, -4.5f}, 0.18f, 0.7f, 5.0f, 10, 2);  // tapering rear fuselage
    b.AddCylinder({0, 0, 1.5f}, 0.7f, 2.0f, 10, 2);
    b.SetColor(paint::SteelDark);
    b.AddCylinder({0, 0, 2.9f}, 0.78f, 0.8f, 10, 2);  // engine cowling
    b.SetColor(Color::Hex(0x2E4A5C));
    b.SetTransform({0, 0.6f, 0.7f}, Quat(1, 0, 0, 0), {0.45f, 0.42f, 1.0f});
    b.AddSphere({0, 0, 0}, 1.0f, 8, 5);
    b.ResetTransform();
    b.SetColor(PropGreen);
    Slab(b, {{0.4f, 1.9f}, {5.6f, 1.4f}, {5.6f, 0.4f}, {0.4f, 0.2f}}, -0.35f, 0.14f);
    Slab(b, {{-0.4f, 1.9f}, {-0.4f, 0.2f}, {-5.6f, 0.4f}, {-5.6f, 1.4f}}, -0.35f, 0.14f);
    Slab(b, {{0.15f, -3.4f}, {2.0f, -3.8f}, {2.0f, -4.4f}, {0.15f, -4.5f}}, 0.0f, 0.08f);
    Slab(b, {{-0.15f, -3.4f}, {-0.15f, -4.5f}, {-2.0f, -4.4f}, {-2.0f, -3.8f}}, 0.0f, 0.08f);
    Pose(b, {0, 0.1f, 0}, {0, 0, -90.0f});
    Slab(b, {{0, -3.0f}, {1.7f, -4.1f}, {1.7f, -4.6f}, {0, -4.6f}}, -0.04f, 0.08f);
    b.ResetTransform();
    // Yellow identification bands and fixed landing gear.
    b.SetColor(paint::Gold);
    // The tapering fuselage is about 0.4 in radius here, so a ring of 0.5 stands clear of it all
    // round.
    b.AddCylinder({0, 0, -2.4f}, 0.5f, 0.3f, 10, 2, false);
    for (float x : {-4.9f, 4.9f}) b.AddBox({x, -0.27f, 1.05f}, {0.35f, 0.16f, 1.72f});
    b.SetColor(paint::SteelDark);
    for (float x : {-1.1f, 1.1f}) {
      // The strut spans y -1.45 to -0.35: its top meets the wing's underside and its foot is the
      // wheel's centre.
      b.AddBox({x, -0.9f, 1.3f}, {0.08f, 1.1f, 0.1f});
      b.SetColor(paint::Rubber);
      b.AddCylinder({x, -1.45f, 1.3f}, 0.28f, 0.14f, 10, 0);
      // Restores the strut colour for the second pass; otherwise the other strut would come out in
      // the tyre's colour.
      b.SetColor(paint::SteelDark);
    }
  });
}

// Built around its own origin so that spinning the part about z keeps the hub in place.
MeshRef PropellerMesh() {
  return Cached("propeller", [](MeshBuilder& b) {
    b.SetColor(paint::SteelDark);
    b.AddCone({0, 0, 0}, 0.28f, 0.0f, 0.55f, 8, 2);
    b.SetColor(Color::Hex(0x2B2B2B));
    for (int i = 0; i < 3; ++i) {
      Pose(b, {0, 0, 0.05f}, {0, 0, 120.0f * float(i)});
      // The blade reaches from 0.05 to 1.55 off the hub. The wheels' lowest point is 1.45 + 0.28 =
      // 1.73 below the same axis, so longer blades soon reach the ground.
      b.AddBox({0, 0.8f, 0}, {0.18f, 1.5f, 0.05f});
    }
    b.ResetTransform();
    b.SetColor(paint::Gold);
    for (int i = 0; i < 3; ++i) {
      Pose(b, {0, 0, 0.05f}, {0, 0, 120.0f * float(i)});
      // Slightly wider and thicker than the blade, so the gold tip encloses it instead of sharing
      // its faces.
      b.AddBox({0, 1.5f, 0}, {0.185f, 0.12f, 0.055f});
    }
    b.ResetTransform();
  });
}

const Color GunOlive = Color::Hex(0x535D2A);

MeshRef GunBase() {
  return Cached("aagun_base", [](MeshBuilder& b) {
    b.SetColor(paint::OliveDark);
    b.AddBox({0, 0.2f, 0}, {4.2f, 0.22f, 0.4f});
    b.AddBox({0, 0.2f, 0}, {0.4f, 0.22f, 4.2f});
    for (Vec3 p : {Vec3(2.0f, 0.08f, 0), Vec3(-2.0f, 0.08f, 0), Vec3(0, 0.08f, 2.0f), Vec3(0, 0.08f, -2.0f)})
      b.AddCylinder(p, 0.3f, 0.16f, 8);
    b.SetColor(GunOlive);
    // The pedestal rises from 0.3 to 1.0, the height at which MakeAAGun seats the turret.
    b.AddCone({0, 0.3f, 0}, 0.8f, 0.55f, 0.7f, 10);
  });
}

MeshRef GunTurret() {
  return Cached("aagun_turret", [](MeshBuilder& b) {
    b.SetColor(GunOlive);
    b.AddCylinder({0, 0.08f, 0}, 1.1f, 0.16f, 12);
    // Side shields, seat, ammunition boxes and the sight post.
    for (float x : {-0.95f, 0.95f}) b.AddTaperedBox({x, 0.7f, 0.15f}, {0.1f, 1.1f, 1.6f}, {1.0f, 0.7f});
    b.SetColor(paint::OliveDark);
    b.AddBox({0, 0.5f, -0.55f}, {0.5f, 0.1f, 0.45f});
    b.AddBox({0, 0.8f, -0.78f}, {0.5f, 0.5f, 0.08f});
    for (float x : {-0.7f, 0.7f}) b.AddBox({x, 0.45f, -0.3f}, {0.28f, 0.5f, 0.7f});
    b.SetColor(paint::SteelDark);
    b.AddCylinder({0, 0.35f, 0}, 0.12f, 0.6f, 6);
  });
}

// The origin is the pitch pivot, inside the cradle, so moving these shapes changes how the barrels
// swing.
MeshRef GunBarrels() {
  return Cached("aagun_barrels", [](MeshBuilder& b) {
    b.SetColor(paint::OliveDark);
    b.AddBox({0, 0, 0.1f}, {1.0f, 0.42f, 0.9f});  // cradle with the breeches
    b.SetColor(paint::SteelDark);
    for (float x : {-0.32f, 0.32f}) {
      b.AddCylinder({x, 0.05f, 1.9f}, 0.06f, 3.2f, 8, 2);
      b.AddCylinder({x, 0.05f, 1.0f}, 0.12f, 1.3f, 8, 2);     // cooling jacket
      // Widens from 0.06 to 0.1 between z = 3.45 and 3.75, overlapping the barrel's end at 3.5.
      b.AddCone({x, 0.05f, 3.45f}, 0.06f, 0.1f, 0.3f, 8, 2);  // flash hider
    }
    b.SetColor(paint::Rubber);
    b.AddCylinder({0, 0.35f, 0.3f}, 0.15f, 0.4f, 8, 2);  // sight
    b.SetColor(Color::Hex(0x4A3A22));
    for (float x : {-0.58f, 0.58f}) b.AddBox({x, 0.25f, -0.15f}, {0.15f, 0.35f, 0.45f});  // magazines
  });
}
}  // namespace

SceneObject* MakeJet(Scene& s, Transform* parent) {
  SceneObject* root = Node(s, parent, "Jet");
  Part(s, &root->transform(), "Body", JetMesh());
  return root;
}

SceneObject* MakePropPlane(Scene& s, Transform* parent) {
  SceneObject* root = Node(s, parent, "PropPlane");
  Part(s, &root->transform(), "Body", PropPlaneMesh());
  // 3.3 is the cowling's front face, 2.9 + 0.4.
  Part(s, &root->transform(), "Propeller", PropellerMesh(), {0, 0, 3.3f});
  return root;
}

SceneObject* MakeAAGun(Scene& s, Transform* parent) {
  SceneObject* root = Node(s, parent, "AAGun");
  Part(s, &root->transform(), "Base", GunBase());
  SceneObject* turret = Part(s, &root->transform(), "Turret", GunTurret(), {0, 1.0f, 0});
  SceneObject* barrel = Part(s, &turret->transform(), "Barrel", GunBarrels(), {0, 1.05f, 0.25f});
  // The muzzle nodes share the barrels' x and y and sit inside the flash hiders. As children of
  // the barrel they follow both yaw and pitch; at rest their height is 1.0 + 1.05 + 0.05 = 2.1.
  // Keep them in step with GunBarrels.
  Node(s, &barrel->transform(), "MuzzleLeft", {-0.32f, 0.05f, 3.6f});
  Node(s, &barrel->transform(), "MuzzleRight", {0.32f, 0.05f, 3.6f});
  return root;
}

}  // namespace sc::art
