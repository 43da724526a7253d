#pragma once
// The tanks of the game, as the data assets the shop and the gameplay scene share.
// The order is the spawn order of the gameplay scene's tank list: index 0 is the
// starting tank (free, always owned), special vehicle i (unlocked by race wins)
// sits at index i + 1, and the tanks after the specials are bought in the shop.
#include <vector>

#include "content/art/Art.h"
#include "game/ui/menu/TankMetaData.h"

namespace sc::content {

// The same assets on every call, so an unlock or a purchase made in one scene is
// seen by the other for the rest of the run.
const std::vector<TankMetaDataRef>& TankCatalog();
// The two special vehicles in unlock order (catalog entries 1 and 2).
std::vector<TankMetaDataRef> SpecialVehicles();
// The model kind drawn for catalog entry i (the showroom and the spawn templates).
art::TankKind TankKindOf(int index);

}  // namespace sc::content
