// The procedural art: every sprite and texture the UI and the levels name is
// painted; every model template builds a tree with the named moving parts the
// game turns; copies of a model share meshes (one batch); the showcase loads.
#include <gtest/gtest.h>

#include <cmath>

#include "content/art/Art.h"
#include "content/art/ShowcaseScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Bitmaps.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Each test spawns templates by name, which SetUp registers after the base fixture is ready, and
// inspects the tree that comes back rather than any rendered image. Spawn puts an instance at the
// origin, and Bounds measures it in its root's space from the mesh vertices, so size and length
// checks don't depend on where a model stands. The sprite and terrain tests skip templates and
// read pixels or mesh data directly. ASSERT guards the pointers later lines dereference, while
// EXPECT lets a loop go on to report further bad names.
class ArtTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    art::RegisterArtTemplates();
  }
  // An unknown name is recorded as a failure and gives null, because ASSERT can't be used in a
  // function that returns a value. Callers check the result before using it. The quaternion is
  // written w first, so this one is no rotation.
  SceneObject* Spawn(const std::string& name) {
    const Template* t = Templates::Get(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? Instantiate(t, Vec3(0), Quat(1, 0, 0, 0)) : nullptr;
  }
  // Bounds of every mesh of the tree in the root's space.
  static void Bounds(SceneObject* root, Vec3& lo, Vec3& hi) {
    // The box starts inside out so the first vertex sets both corners. A tree without vertices
    // leaves it that way, and the size then comes out negative and fails the minimum height check.
    lo = Vec3(1e9f);
    hi = Vec3(-1e9f);
    // Going through world space and back folds in the offsets, turns and scales of nested parts.
    // Each renderer must already have a mesh, since it is dereferenced here.
    Mat4 toRoot = root->transform().worldToLocalMatrix();
    for (auto* r : root->GetComponentsInChildren<MeshRenderer>()) {
      Mat4 m = toRoot * r->transform().localToWorldMatrix();
      for (const Vec3& v : r->mesh->vertices) {
        Vec3 p(m * Vec4(v, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    }
  }
};

TEST_F(ArtTest, EverySpriteAndTextureIsPainted) {
  const char* required[] = {"lock",       "check", "star",        "coin",       "arrow_left", "arrow_right", "arrow_up",
                            "arrow_down", "wheel", "crosshair",   "gear",       "play",       "pause",       "home",
                            "restart",    "next",  "horn",        "camera",     "reset",      "fire",        "ring",
                            "camo",       "heart", "shield",      "tank",       "jeep",       "plane",       "gift",
                            "sound",      "music", "close",       "plus",       "minus",      "joystick",    "tilt",
                            "trophy",     "video", "map_diamond", "map_square", "map_chequer"};
  for (const char* name : required) {
    const Bitmap* b = Sprites().Get(name);
    ASSERT_NE(b, nullptr) << name;
    int opaque = 0, clear = 0;
    // Alpha is the top byte. Pixels from 20 to 200, such as soft edges, count as neither opaque
    // nor clear; the final 0 only completes the expression.
    for (uint32_t px : b->pixels) (px >> 24) > 200 ? ++opaque : (px >> 24) < 20 ? ++clear : 0;
    // The limits scale with the picture: at 128 x 128, or 16384 pixels, more than 819 must be
    // opaque and more than 1638 clear.
    EXPECT_GT(opaque, int(b->pixels.size()) / 20) << name << " has a visible shape";
    // This one may cover its whole picture, so only its opaque share is checked.
    if (std::string(name) != "camo") {
      EXPECT_GT(clear, int(b->pixels.size()) / 10) << name << " has a transparent ground";
    }
  }
  for (const std::string& t : art::TextureNames()) EXPECT_TRUE(Textures().Has(t)) << t;
  // These names are spelled out so that dropping one from TextureNames() still fails here.
  for (const char* t : {"tracks", "road", "water", "grass", "checker"}) EXPECT_TRUE(Textures().Has(t)) << t;
}

TEST_F(ArtTest, EveryModelBuildsWithSaneSize) {
  for (const std::string& name : art::ModelTemplateNames()) {
    SceneObject* o = Spawn(name);
    ASSERT_NE(o, nullptr) << name;
    auto renderers = o->GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(renderers.empty()) << name;
    for (auto* r : renderers) {
      ASSERT_TRUE(r->mesh) << name;
      EXPECT_GT(r->mesh->triangleCount(), 0u) << name;
      // One test covers all three coordinates: a NaN or infinity in any of them leaves the sum
      // non-finite, even when opposite infinities meet.
      for (const Vec3& v : r->mesh->vertices) ASSERT_TRUE(std::isfinite(v.x + v.y + v.z)) << name;
    }
    Vec3 lo, hi;
    Bounds(o, lo, hi);
    Vec3 size = hi - lo;
    EXPECT_GT(size.y, 0.05f) << name;
    EXPECT_LT(std::max(size.x, size.z), 40.0f) << name << " fits a level";
    Destroy(o);
  }
  Step();
}

TEST_F(ArtTest, TanksHaveTheMovingPartsAndShareTrackMaterial) {
  std::vector<float> lengths;
  for (const char* name : {art::templates::TankScout, art::templates::TankMedium, art::templates::TankHeavy,
                           art::templates::TankDesert, art::templates::TankRaider}) {
    SceneObject* tank = Spawn(name);
    ASSERT_NE(tank, nullptr);
    SceneObject* turret = tank->FindChild("Turret");
    ASSERT_NE(turret, nullptr) << name;
    SceneObject* barrel = turret->FindChild("Barrel");
    ASSERT_NE(barrel, nullptr) << name << ": the barrel turns with the turret";
    SceneObject* muzzle = barrel->FindChild("Muzzle");
    ASSERT_NE(muzzle, nullptr) << name;
    // The position is relative to the barrel, so the turret's own offset can't help it pass.
    EXPECT_GT(muzzle->transform().localPosition().z, 2.0f) << name << ": the muzzle is at the barrel's end";
    for (const char* track : {"TrackLeft", "TrackRight"}) {
      SceneObject* t = tank->FindChild(track);
      ASSERT_NE(t, nullptr) << name << " " << track;
      EXPECT_EQ(t->GetComponent<MeshRenderer>()->sharedMaterial, art::TrackMaterial());
      EXPECT_FALSE(t->GetComponent<MeshRenderer>()->mesh->uvs.empty()) << "tracks need uvs to scroll";
    }
    Vec3 lo, hi;
    Bounds(tank, lo, hi);
    // The length runs along z over the whole tree, barrel included. Every pair is compared below,
    // so tanks 7.0 and 7.1 long would fail.
    lengths.push_back(hi.z - lo.z);
  }
  // Distinct silhouettes: no two tanks the same length.
  for (size_t i = 0; i < lengths.size(); ++i)
    for (size_t j = i + 1; j < lengths.size(); ++j) EXPECT_GT(std::fabs(lengths[i] - lengths[j]), 0.2f);
}

TEST_F(ArtTest, NamedPartsOfGunsVehiclesGateAndCoin) {
  struct Case {
    const char* tmpl;
    // Paths from the root; a slash steps down into a child, so the nesting is checked as well as
    // the name.
    std::vector<const char*> parts;
  };
  const Case cases[] = {
      {art::templates::AAGun,
       {"Base", "Turret", "Turret/Barrel", "Turret/Barrel/MuzzleLeft", "Turret/Barrel/MuzzleRight"}},
      {art::templates::Jeep, {"Body", "WheelFL", "WheelFR", "WheelRL", "WheelRR"}},
      {art::templates::Truck, {"Body", "WheelFL", "WheelFR", "WheelRL", "WheelRR"}},
      {art::templates::PropPlane, {"Body", "Propeller"}},
      {art::templates::BarrierGate, {"Post", "Bar"}},
      {art::templates::CoinLarge, {"Coin"}},
      {art::templates::CoinSmall, {"Coin"}},
  };
  for (const Case& c : cases) {
    SceneObject* o = Spawn(c.tmpl);
    ASSERT_NE(o, nullptr);
    for (const char* p : c.parts) EXPECT_NE(o->FindChild(p), nullptr) << c.tmpl << " needs " << p;
  }
  SceneObject* large = Spawn(art::templates::CoinLarge);
  SceneObject* small = Spawn(art::templates::CoinSmall);
  // The difference must lie in the child's scale; a bigger mesh at equal scale would not pass.
  EXPECT_GT(large->FindChild("Coin")->transform().localScale().x, small->FindChild("Coin")->transform().localScale().x);
}

TEST_F(ArtTest, CopiesShareMeshesSoTheyBatch) {
  SceneObject* a = Spawn(art::templates::Jeep);
  SceneObject* b = Spawn(art::templates::Jeep);
  auto ra = a->GetComponentsInChildren<MeshRenderer>();
  auto rb = b->GetComponentsInChildren<MeshRenderer>();
  ASSERT_EQ(ra.size(), rb.size());
  // Pointers are compared, so an identical but separate mesh fails. Pairing by index needs both
  // trees to list their renderers in the same order.
  for (size_t i = 0; i < ra.size(); ++i) EXPECT_EQ(ra[i]->mesh.get(), rb[i]->mesh.get());
  // The four wheels are one mesh.
  EXPECT_EQ(a->FindChild("WheelFL")->GetComponent<MeshRenderer>()->mesh,
            a->FindChild("WheelRR")->GetComponent<MeshRenderer>()->mesh);
}

TEST_F(ArtTest, EffectsAreParticleSystems) {
  for (const std::string& name : art::EffectTemplateNames()) {
    SceneObject* o = Spawn(name);
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->GetComponent<ParticleSystem>(), nullptr) << name;
  }
  Step();
  auto* flash = Spawn(art::templates::MuzzleFlash)->GetComponent<ParticleSystem>();
  auto* boom = Spawn(art::templates::Explosion)->GetComponent<ParticleSystem>();
  // The two new effects need a frame of their own before their state is read.
  Step();
  EXPECT_FALSE(flash->isPlaying()) << "a muzzle flash waits for the shot";
  EXPECT_GT(boom->particleCount(), 0) << "an explosion goes off when spawned";
}

TEST_F(ArtTest, TerrainAndRoadMeshes) {
  // Half the ground, where z is above 0, gets a NaN height, while the rest slopes along x.
  MeshRef t = art::TerrainMesh(8, 100, [](float x, float z) { return x * 0.1f + (z > 0 ? NAN : 0.0f); });
  // 8 by 8 cells of two triangles each make 128.
  EXPECT_EQ(t->triangleCount(), 8u * 8u * 2u);
  for (const Vec3& v : t->vertices) ASSERT_TRUE(std::isfinite(v.y)) << "a broken height becomes flat ground";
  EXPECT_NEAR(t->boundsMax().x - t->boundsMin().x, 100, 1e-3f);
  MeshRef road = art::RoadStripMesh({{0, 0, 0}, {0, 0, 10}, {10, 0, 20}}, 8);
  // Three points make two stretches of road, each a quad of two triangles.
  EXPECT_EQ(road->triangleCount(), 4u);
  EXPECT_EQ(road->uvs.size(), road->vertices.size());
  // Too few points must still give a mesh, an empty one, since the result is dereferenced at once.
  EXPECT_EQ(art::RoadStripMesh({{0, 0, 0}}, 8)->triangleCount(), 0u) << "one point is no road";
}

TEST_F(ArtTest, ShowcaseSceneLoadsEveryModel) {
  ASSERT_TRUE(SceneManager::Has("Showcase"));
  EXPECT_EQ(SceneManager::NameOf(art::kShowcaseBuildIndex), "Showcase");
  ASSERT_TRUE(SceneManager::LoadSceneNow("Showcase"));
  Step(3);
  for (const std::string& name : art::ModelTemplateNames()) {
    // The part up to the first dot is dropped, so a name ending in ".Jeep" is looked up as "Spot
    // Jeep". Without a dot, find gives npos, adding 1 wraps to 0, and the whole name is used.
    std::string spot = "Spot " + name.substr(name.find('.') + 1);
    SceneObject* o = SceneManager::GetActiveScene().Find(spot);
    ASSERT_NE(o, nullptr) << spot;
    EXPECT_FALSE(o->GetComponentsInChildren<MeshRenderer>().empty()) << spot;
  }
  EXPECT_GT(Engine::FindObjectsOfType<ParticleSystem>().size(), 5u);
}

}  // namespace
}  // namespace sc
