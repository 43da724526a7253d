#pragma once
// The game's procedural low-poly art: vehicles, aircraft, guns, soldiers, track
// furniture, coins, mines, buildings, trees, rocks, roads and terrain, plus the
// particle effects, the UI sprites and the surface textures.
//
// Models are object trees of MeshRenderers in metres, +Z forward, Y up, standing on
// y = 0 (aircraft: their centre at the origin). They carry no colliders and no game
// components: the scene or the template that uses a model adds those. Parts that
// move have their own child objects with stable names:
//   tanks      "Body", "Turret" (yaw) > "Barrel" (pitch) > "Muzzle" (shell spawn,
//              forward = firing direction), "TrackLeft", "TrackRight" (scrolling
//              texture through TrackMaterial())
//   AA gun     "Base", "Turret" (yaw) > "Barrel" (pitch) > "MuzzleLeft", "MuzzleRight"
//   jeep/truck "Body", "WheelFL", "WheelFR", "WheelRL", "WheelRR" (spin about x)
//   aircraft   "Body", "Propeller" (prop plane, spins about z)
//   gate       "Post", "Bar" (pivot at the hinge; rotate about z to open)
//   coin       "Coin" (spins about y)
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"

namespace sc::art {

// Paint of the models (kept close to the UI palette).
namespace paint {
inline const Color OliveDrab = Color::Hex(0x56602A);
inline const Color OliveDark = Color::Hex(0x3A4119);
inline const Color Khaki = Color::Hex(0xC3B091);
inline const Color Sand = Color::Hex(0xCDB688);
inline const Color DesertTan = Color::Hex(0xB89A62);
inline const Color Steel = Color::Hex(0x6A7680);
inline const Color SteelDark = Color::Hex(0x3A4248);
inline const Color Rubber = Color::Hex(0x1F1F1F);
inline const Color Glass = Color::Hex(0x8FB4C4);
inline const Color SignalOrange = Color::Hex(0xF28C28);
inline const Color Red = Color::Hex(0xB8321F);
inline const Color White = Color::Hex(0xEDEDE4);
inline const Color Gold = Color::Hex(0xF2C230);
inline const Color Grey = Color::Hex(0x8A8A84);
inline const Color Leaf = Color::Hex(0x4F7A32);
inline const Color Bark = Color::Hex(0x5C4128);
inline const Color Skin = Color::Hex(0xD9A47A);
inline const Color Asphalt = Color::Hex(0x4A4A4A);
inline const Color Grass = Color::Hex(0x6E8B3D);
inline const Color Dirt = Color::Hex(0x8C7352);
}  // namespace paint

// Template names registered by RegisterArtTemplates (spawn with sc::Instantiate).
namespace templates {
inline constexpr const char* Jeep = "Art.Jeep";
inline constexpr const char* Truck = "Art.Truck";
inline constexpr const char* TankScout = "Art.TankScout";
inline constexpr const char* TankMedium = "Art.TankMedium";
inline constexpr const char* TankHeavy = "Art.TankHeavy";
inline constexpr const char* TankDesert = "Art.TankDesert";
inline constexpr const char* TankRaider = "Art.TankRaider";
inline constexpr const char* Jet = "Art.Jet";
inline constexpr const char* PropPlane = "Art.PropPlane";
inline constexpr const char* AAGun = "Art.AAGun";
inline constexpr const char* Soldier = "Art.Soldier";
inline constexpr const char* EnemySoldier = "Art.EnemySoldier";
inline constexpr const char* BarrierGate = "Art.BarrierGate";
inline constexpr const char* CheckpointArch = "Art.CheckpointArch";
inline constexpr const char* FinishZone = "Art.FinishZone";
inline constexpr const char* CoinLarge = "Art.CoinLarge";
inline constexpr const char* CoinSmall = "Art.CoinSmall";
inline constexpr const char* Mine = "Art.Mine";
inline constexpr const char* Barracks = "Art.Barracks";
inline constexpr const char* House = "Art.House";
inline constexpr const char* Hangar = "Art.Hangar";
inline constexpr const char* WatchTower = "Art.WatchTower";
inline constexpr const char* FuelTank = "Art.FuelTank";
inline constexpr const char* PineTree = "Art.PineTree";
inline constexpr const char* RoundTree = "Art.RoundTree";
inline constexpr const char* Rock = "Art.Rock";
inline constexpr const char* Crate = "Art.Crate";
inline constexpr const char* OilDrum = "Art.OilDrum";
inline constexpr const char* Sandbags = "Art.Sandbags";
inline constexpr const char* Explosion = "Art.Explosion";
inline constexpr const char* Fire = "Art.Fire";
inline constexpr const char* Smoke = "Art.Smoke";
inline constexpr const char* Fireworks = "Art.Fireworks";
inline constexpr const char* MuzzleFlash = "Art.MuzzleFlash";
inline constexpr const char* Sparks = "Art.Sparks";
}  // namespace templates

// Every model template name above, in showcase order, and the effect templates.
std::vector<std::string> ModelTemplateNames();
std::vector<std::string> EffectTemplateNames();
// The UI sprite ids and the surface texture ids the art registers.
std::vector<std::string> SpriteNames();
std::vector<std::string> TextureNames();

// Registers the templates, the sprites, the textures and the "Showcase" scene.
void RegisterArtTemplates();
// Just the pictures (sprites and textures); RegisterArtTemplates calls it.
void RegisterPictures();

// The material every tank track shares: scroll its mainTextureOffset to run them.
MaterialRef TrackMaterial();
// Water surfaces (rivers, the waterfall); scroll its offset along x.
MaterialRef WaterMaterial();

enum class TankKind { Scout, Medium, Heavy, Desert, Raider };
enum class BuildingKind { Barracks, House, Hangar, WatchTower, FuelTank, Church, Well };
enum class TreeKind { Pine, Round };
enum class RoadPiece { Straight, Corner, Junction, Bridge };

// Whole models; each returns the root object built in `s` (under `parent`).
SceneObject* MakeJeep(Scene& s, Transform* parent = nullptr, Color body = paint::OliveDrab);
SceneObject* MakeTruck(Scene& s, Transform* parent = nullptr, Color body = paint::OliveDrab);
SceneObject* MakeTank(Scene& s, TankKind kind, Transform* parent = nullptr);
SceneObject* MakeJet(Scene& s, Transform* parent = nullptr);
SceneObject* MakePropPlane(Scene& s, Transform* parent = nullptr);
SceneObject* MakeAAGun(Scene& s, Transform* parent = nullptr);
SceneObject* MakeSoldier(Scene& s, Transform* parent = nullptr, bool enemy = false);
// A soldier at attention, saluting (the delivery finish).
SceneObject* MakeSalutingSoldier(Scene& s, Transform* parent = nullptr);
// Two orange chevrons pointing along +z (over a slow-motion stretch of road).
SceneObject* MakeGuideArrow(Scene& s, Transform* parent = nullptr);
SceneObject* MakeBarrierGate(Scene& s, Transform* parent = nullptr, float roadWidth = 8);
SceneObject* MakeCheckpointArch(Scene& s, Transform* parent = nullptr, float roadWidth = 10);
SceneObject* MakeFinishZone(Scene& s, Transform* parent = nullptr, float size = 10);
SceneObject* MakeCoin(Scene& s, bool large, Transform* parent = nullptr);
SceneObject* MakeMine(Scene& s, Transform* parent = nullptr);
SceneObject* MakeBuilding(Scene& s, BuildingKind kind, Transform* parent = nullptr);
SceneObject* MakeTree(Scene& s, TreeKind kind, Transform* parent = nullptr, float height = 7);
SceneObject* MakeRock(Scene& s, Transform* parent = nullptr, float size = 2, unsigned seed = 1);
SceneObject* MakeProp(Scene& s, const std::string& templateName, Transform* parent = nullptr);
// A road piece 12 m long (bridge: 24 m), 8 m wide, centred on the origin along +z.
SceneObject* MakeRoadPiece(Scene& s, RoadPiece kind, Transform* parent = nullptr);

// Effects (ParticleSystem objects; explosions carry a smoke child).
SceneObject* MakeExplosion(Scene& s, Transform* parent = nullptr);
SceneObject* MakeFire(Scene& s, Transform* parent = nullptr);
SceneObject* MakeSmoke(Scene& s, Transform* parent = nullptr);
SceneObject* MakeFireworks(Scene& s, Transform* parent = nullptr);
SceneObject* MakeMuzzleFlash(Scene& s, Transform* parent = nullptr);
SceneObject* MakeSparks(Scene& s, Transform* parent = nullptr);

// A mesh object under `parent` (named `name`) with a MeshRenderer.
SceneObject* MeshObject(Scene& s, Transform* parent, const std::string& name, MeshRef mesh, Color tint = colors::White);

// Terrain and roads.
using HeightFn = std::function<float(float x, float z)>;
// A square grid of `cells` x `cells` quads, `size` metres a side, centred on the
// origin, heights from `height`, coloured grass/dirt/rock by height and slope.
MeshRef TerrainMesh(int cells, float size, const HeightFn& height);
// A flat coloured square (the ground of small scenes).
MeshRef GroundMesh(float size, Color color = paint::Grass);
// A road ribbon `width` metres wide through the points (y = the points' height +
// 5 cm), textured with the "road" texture along its length. `drawOnly` for a
// ribbon only drawn (see Mesh::drawOnly); a navmesh source leaves it off.
MeshRef RoadStripMesh(const std::vector<Vec3>& centreLine, float width, bool drawOnly = false);

}  // namespace sc::art
