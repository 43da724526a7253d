#include "content/scenes/VehicleCatalog.h"

#include "engine/core/Template.h"

namespace sc::content {
namespace {

struct Entry {
  const char* assetName;  // the ownership key
  const char* displayName;
  int price;
  float acceleration, topSpeed, turnRate, fireRate, health;
  art::TankKind kind;
  const char* templateName;
};

// Prices climb with the stats; the two specials can also be bought before the
// races unlock them.
const Entry kEntries[] = {
    {"TankScoutData", "SCOUT", 0, 7, 7, 8, 5, 4, art::TankKind::Scout, art::templates::TankScout},
    {"TankSentinelData", "SENTINEL", 5000, 6, 6, 6, 7, 6, art::TankKind::Medium, art::templates::TankMedium},
    {"TankBastionData", "BASTION", 8000, 4, 4, 4, 8, 9, art::TankKind::Heavy, art::templates::TankHeavy},
    {"TankSiroccoData", "SIROCCO", 12000, 8, 8, 7, 9, 7, art::TankKind::Desert, art::templates::TankDesert},
    {"TankRaiderData", "RAIDER", 18000, 9, 9, 9, 8, 8, art::TankKind::Raider, art::templates::TankRaider},
};

constexpr const char* kSpawnPrefix = "PlayerTank.";

std::vector<TankMetaDataRef> Build() {
  std::vector<TankMetaDataRef> out;
  int i = 0;
  for (const Entry& e : kEntries) {
    auto d = std::make_shared<TankMetaData>();
    d->name = e.assetName;
    d->index = i++;
    d->TankName = e.displayName;
    d->price = e.price;
    d->acceleration = e.acceleration;
    d->topSpeed = e.topSpeed;
    d->turnRate = e.turnRate;
    d->fireRate = e.fireRate;
    d->TankHealth = e.health;
    d->TankTemplate = Templates::Get(e.templateName);
    out.push_back(std::move(d));
  }
  return out;
}

}  // namespace

const std::vector<TankMetaDataRef>& TankCatalog() {
  static const std::vector<TankMetaDataRef> catalog = Build();
  // The spawn template is the gameplay scene's player tank ("PlayerTank.<asset>")
  // once the gameplay scene has registered it, the bare model until then.
  for (size_t i = 0; i < catalog.size(); ++i) {
    const Template* spawn = Templates::Get(std::string(kSpawnPrefix) + catalog[i]->name);
    catalog[i]->TankTemplate = spawn ? spawn : Templates::Get(kEntries[i].templateName);
  }
  return catalog;
}

std::vector<TankMetaDataRef> SpecialVehicles() {
  const auto& c = TankCatalog();
  return {c[1], c[2]};
}

art::TankKind TankKindOf(int index) {
  const int n = static_cast<int>(std::size(kEntries));
  return kEntries[(index % n + n) % n].kind;
}

}  // namespace sc::content
