#pragma once
// The tank showroom: one model per vehicle, next and previous buttons that wrap,
// four stat bars and, for a vehicle not owned yet, its price and a buy button.
// The owned vehicle shown last is the player's choice ("SelectedVehicle"), which
// the gameplay scene spawns in the tank mode; browsing to a locked one leaves the
// choice as it was, and only an owned vehicle shows the play button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"
#include "game/ui/menu/TankMetaData.h"

namespace sc {

class VehicleShopSystem : public Behaviour {
 public:
  Ref<Button> buyButton;
  Ref<Text> buyButtonAmountText;
  Ref<SceneObject> lockedImage;
  Ref<SceneObject> priceImage;
  Ref<SceneObject> priceText;
  int currentVehicleIndex = 0;
  std::vector<Ref<SceneObject>> VehicleModels;
  // Same order as VehicleModels and as the gameplay scene's tank list.
  std::vector<TankMetaDataRef> VehicleData;
  Ref<Button> PlayGameButton;
  Ref<Image> topSpeed;
  Ref<Image> TurnRate;
  Ref<Image> FireRate;
  Ref<Image> Health;
  // Optional: shows the name of the vehicle on display.
  Ref<Text> tankNameText;

  void Start() override;
  void Update() override;

  void ChangeNext();
  void ChangePrevious();
  // Buys the vehicle shown when the coins cover its price.
  void UnlockBus();

  // A stat on the 0..10 scale as a bar fill, clamped to 0..1.
  static float StatFill(float stat);

 private:
  TankMetaData* Current() const;
  void ShowModel(int index, bool on);
  void MakeActiveVehicle(int index);
  void StoreIfOwned();
};

}  // namespace sc
