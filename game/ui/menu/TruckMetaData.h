#pragma once
// The data asset layout for trucks, kept beside the tank's. No screen of the game
// reads it yet; the truck shop would.
#include <memory>
#include <string>

namespace sc {

struct Template;

struct TruckMetaData {
  std::string name;  // the asset's own name: the ownership key
  int index = 0;
  std::string TruckName;
  int price = 0;
  bool isUnlocked = false;
  float acceleration = 0;
  float topSpeed = 0;
  float handling = 0;
  float grip = 0;
  float TruckHealth = 0;
  const Template* TruckTemplate = nullptr;
};

using TruckMetaDataRef = std::shared_ptr<TruckMetaData>;

}  // namespace sc
