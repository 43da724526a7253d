/*
 * Moves one index over two parallel lists, the showroom models and their data records. Start fills
 * each record's ownership from the preference store and shows the stored choice; the browse
 * buttons swap the model, hand its car controller to the vehicle kit and store the choice if it is
 * owned. Update redraws the screen from the current record every frame, so a purchase only has to
 * change that record for the buttons to follow.
 */
#include "game/ui/menu/VehicleShopSystem.h"

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/UIManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {
namespace {
void Show(const Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void Show(const Ref<Button>& b, bool on) {
  if (b) b->object().SetActive(on);
}
void PlaySfx(const char* name) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx(name);
}
}  // namespace

// A stat of 7.5 fills 0.75 of the bar; 12 is held to 1 and a negative stat to 0.
float VehicleShopSystem::StatFill(float stat) {
  const float f = stat / 10.0f;
  return f < 0 ? 0 : (f > 1 ? 1 : f);
}

// Checked against the data list, while browsing wraps on the model list; an index without a record
// gives null, which callers must test.
TankMetaData* VehicleShopSystem::Current() const {
  if (currentVehicleIndex < 0 || currentVehicleIndex >= static_cast<int>(VehicleData.size())) return nullptr;
  return VehicleData[currentVehicleIndex].get();
}

void VehicleShopSystem::ShowModel(int index, bool on) {
  if (index >= 0 && index < static_cast<int>(VehicleModels.size())) Show(VehicleModels[index], on);
}

void VehicleShopSystem::MakeActiveVehicle(int index) {
  if (index < 0 || index >= static_cast<int>(VehicleModels.size()) || !VehicleModels[index]) return;
  // A showroom model without a car controller (a display model) leaves the kit's
  // active vehicle as it is.
  if (auto* car = VehicleModels[index]->GetComponentInChildren<CarController>(true))
    VehicleSceneManager::SetActivePlayerVehicle(car);
}

void VehicleShopSystem::Start() {
  for (auto& d : VehicleData)
    if (d) d->isUnlocked = d->price == 0 || Prefs::GetInt(d->name, 0) != 0;
  currentVehicleIndex = Prefs::GetInt(keys::SelectedVehicle, 0);
  // A stored choice outside the list (a shorter list than the save knew) shows
  // the first vehicle and is left as it is until the player browses.
  if (currentVehicleIndex < 0 || currentVehicleIndex >= static_cast<int>(VehicleModels.size())) currentVehicleIndex = 0;
  // Any model left visible in the scene is hidden first, so only the chosen one stands in the
  // showroom.
  for (auto& m : VehicleModels) Show(m, false);
  ShowModel(currentVehicleIndex, true);
  MakeActiveVehicle(currentVehicleIndex);
}

void VehicleShopSystem::Update() {
  TankMetaData* d = Current();
  // With no record the controls keep their last state.
  if (!d) return;
  const bool owned = d->isUnlocked;
  Show(priceText, !owned);
  Show(buyButton, !owned);
  Show(priceImage, !owned);
  Show(lockedImage, !owned);
  Show(PlayGameButton, owned);
  if (!owned && buyButtonAmountText) buyButtonAmountText->SetText(fmt::format("{}", d->price));
  if (tankNameText) tankNameText->SetText(d->TankName);
  if (topSpeed) topSpeed->SetFillAmount(StatFill(d->topSpeed));
  if (TurnRate) TurnRate->SetFillAmount(StatFill(d->turnRate));
  if (FireRate) FireRate->SetFillAmount(StatFill(d->fireRate));
  if (Health) Health->SetFillAmount(StatFill(d->TankHealth));
}

void VehicleShopSystem::StoreIfOwned() {
  // Only an owned vehicle becomes the player's choice: browsing past a locked one
  // keeps the last owned one chosen, which is what the next tank level spawns.
  TankMetaData* d = Current();
  if (d && d->isUnlocked) Prefs::SetInt(keys::SelectedVehicle, currentVehicleIndex);
}

void VehicleShopSystem::ChangeNext() {
  const int count = static_cast<int>(VehicleModels.size());
  if (count == 0) return;
  ShowModel(currentVehicleIndex, false);
  // Wraps at the end: with three models, index 2 goes to 0.
  currentVehicleIndex = currentVehicleIndex + 1 >= count ? 0 : currentVehicleIndex + 1;
  ShowModel(currentVehicleIndex, true);
  MakeActiveVehicle(currentVehicleIndex);
  StoreIfOwned();
  PlaySfx("Button Click");
}

void VehicleShopSystem::ChangePrevious() {
  const int count = static_cast<int>(VehicleModels.size());
  if (count == 0) return;
  ShowModel(currentVehicleIndex, false);
  // Wraps at the start: with three models, index 0 goes to 2.
  currentVehicleIndex = currentVehicleIndex <= 0 ? count - 1 : currentVehicleIndex - 1;
  MakeActiveVehicle(currentVehicleIndex);
  ShowModel(currentVehicleIndex, true);
  StoreIfOwned();
  PlaySfx("Button Click");
}

void VehicleShopSystem::UnlockBus() {
  TankMetaData* d = Current();
  if (!d) return;
  // Having exactly the price is enough: 500 coins buy a vehicle priced 500 and leave 0.
  if (Prefs::GetInt(keys::Coins, 0) < d->price) return;
  Prefs::SetInt(d->name, 1);
  Prefs::SetInt(keys::SelectedVehicle, currentVehicleIndex);
  // The record is shared, so other holders see the purchase too, and the next Update swaps the buy
  // controls for the play button.
  d->isUnlocked = true;
  PlaySfx("CarBought");
  Prefs::SetInt(keys::Coins, Prefs::GetInt(keys::Coins, 0) - d->price);
  // Must follow the coin write, because ShowCash reads the balance from the store.
  if (UIManager::instance) UIManager::instance->ShowCash();
}

}  // namespace sc
