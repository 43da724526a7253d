#pragma once
// The ranges of the stored numbers the game does arithmetic with or indexes by.
// A value outside its range (a hand-edited or damaged store) reads as missing, so
// each reader takes its default, and is never written back.

namespace sc::keys {

// `vehicleCount`: entries of the vehicle list that "SelectedVehicle" indexes.
void LimitStoredValues(int vehicleCount);

}  // namespace sc::keys
