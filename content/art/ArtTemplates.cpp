// Registers every model and effect as a template, so scenes and guns spawn them
// by name, and the pictures and the showcase scene with them.
#include <functional>
#include <utility>

#include "content/art/Art.h"
#include "content/art/ShowcaseScene.h"
#include "engine/core/Template.h"

namespace sc::art {

namespace {
using Builder = std::function<SceneObject*(Scene&)>;

// Each row ties a template name to a lambda that calls one builder with its variant already
// chosen, so five tank templates share MakeTank and both soldier templates share MakeSoldier. A
// new model needs a row here to be registered and to appear in ModelTemplateNames.
const std::vector<std::pair<const char*, Builder>>& Table() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The rows hold plain character pointers, not copies, so the names they point to must
  // live as long as the table.
  static const std::vector<std::pair<const char*, Builder>> t = {
      {templates::Jeep, [](Scene& s) { return MakeJeep(s); }},
      {templates::Truck, [](Scene& s) { return MakeTruck(s); }},
      {templates::TankScout, [](Scene& s) { return MakeTank(s, TankKind::Scout); }},
      {templates::TankMedium, [](Scene& s) { return MakeTank(s, TankKind::Medium); }},
      {templates::TankHeavy, [](Scene& s) { return MakeTank(s, TankKind::Heavy); }},
      {templates::TankDesert, [](Scene& s) { return MakeTank(s, TankKind::Desert); }},
      {templates::TankRaider, [](Scene& s) { return MakeTank(s, TankKind::Raider); }},
      {templates::Jet, [](Scene& s) { return MakeJet(s); }},
      {templates::PropPlane, [](Scene& s) { return MakePropPlane(s); }},
      {templates::AAGun, [](Scene& s) { return MakeAAGun(s); }},
      {templates::Soldier, [](Scene& s) { return MakeSoldier(s); }},
      {templates::EnemySoldier, [](Scene& s) { return MakeSoldier(s, nullptr, true); }},
      {templates::BarrierGate, [](Scene& s) { return MakeBarrierGate(s); }},
      {templates::CheckpointArch, [](Scene& s) { return MakeCheckpointArch(s); }},
      {templates::FinishZone, [](Scene& s) { return MakeFinishZone(s); }},
      {templates::CoinLarge, [](Scene& s) { return MakeCoin(s, true); }},
      {templates::CoinSmall, [](Scene& s) { return MakeCoin(s, false); }},
      {templates::Mine, [](Scene& s) { return MakeMine(s); }},
      {templates::Barracks, [](Scene& s) { return MakeBuilding(s, BuildingKind::Barracks); }},
      {templates::House, [](Scene& s) { return MakeBuilding(s, BuildingKind::House); }},
      {templates::Hangar, [](Scene& s) { return MakeBuilding(s, BuildingKind::Hangar); }},
      {templates::WatchTower, [](Scene& s) { return MakeBuilding(s, BuildingKind::WatchTower); }},
      {templates::FuelTank, [](Scene& s) { return MakeBuilding(s, BuildingKind::FuelTank); }},
      {templates::PineTree, [](Scene& s) { return MakeTree(s, TreeKind::Pine); }},
      {templates::RoundTree, [](Scene& s) { return MakeTree(s, TreeKind::Round); }},
      {templates::Rock, [](Scene& s) { return MakeRock(s); }},
      {templates::Crate, [](Scene& s) { return MakeProp(s, templates::Crate); }},
      {templates::OilDrum, [](Scene& s) { return MakeProp(s, templates::OilDrum); }},
      {templates::Sandbags, [](Scene& s) { return MakeProp(s, templates::Sandbags); }},
  };
  return t;
}

// Kept apart from the models so that EffectTemplateNames can list effects alone. It has the same
// type as Table(), which lets RegisterArtTemplates walk the two in one loop.
const std::vector<std::pair<const char*, Builder>>& EffectTable() {
  static const std::vector<std::pair<const char*, Builder>> t = {
      {templates::Explosion, [](Scene& s) { return MakeExplosion(s); }},
      {templates::Fire, [](Scene& s) { return MakeFire(s); }},
      {templates::Smoke, [](Scene& s) { return MakeSmoke(s); }},
      {templates::Fireworks, [](Scene& s) { return MakeFireworks(s); }},
      {templates::MuzzleFlash, [](Scene& s) { return MakeMuzzleFlash(s); }},
      {templates::Sparks, [](Scene& s) { return MakeSparks(s); }},
  };
  return t;
}
}  // namespace

// Copies the names out in table order. It reads the table, not the template registry, so it gives
// the same answer before and after RegisterArtTemplates has run.
std::vector<std::string> ModelTemplateNames() {
  std::vector<std::string> out;
  for (auto& [name, fn] : Table()) out.emplace_back(name);
  return out;
}

std::vector<std::string> EffectTemplateNames() {
  std::vector<std::string> out;
  for (auto& [name, fn] : EffectTable()) out.emplace_back(name);
  return out;
}

// Pictures are registered before the models and effects, and the showcase scene last, so both
// tables are fully registered by the time RegisterShowcaseScene runs.
void RegisterArtTemplates() {
  RegisterPictures();
  // The list holds the addresses of the two tables; a list of the vectors themselves would copy
  // them and every std::function inside.
  for (auto* table : {&Table(), &EffectTable()})
    for (auto& [name, fn] : *table) Templates::Register(name, fn);
  RegisterShowcaseScene();
}

}  // namespace sc::art
