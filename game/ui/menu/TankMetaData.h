#pragma once
// The data asset that describes one selectable vehicle. The shop and the gameplay
// scene share the same assets (held by shared pointer), so an unlock seen in one
// is seen in the other for the rest of the run. Ownership is saved in the
// preference store under a key equal to the asset's `name` (1 = owned).
#include <memory>
#include <string>

namespace sc {

struct Template;

struct TankMetaData {
  std::string name;  // the asset's own name: the ownership key
  int index = 0;
  std::string TankName;
  int price = 0;            // coins; 0 means free, always owned
  bool isUnlocked = false;  // kept in memory only
  float acceleration = 0;
  float topSpeed = 0;  // stats on a 0..10 scale
  float turnRate = 0;
  float fireRate = 0;
  float TankHealth = 0;
  const Template* TankTemplate = nullptr;  // the vehicle's spawn template
};

using TankMetaDataRef = std::shared_ptr<TankMetaData>;

}  // namespace sc
