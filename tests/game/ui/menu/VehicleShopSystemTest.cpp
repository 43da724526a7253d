// The showroom: ownership from price and saved keys, wrap-around browsing that
// stores the choice, buying with exact or too few coins, the stat bars, a stored
// choice outside the list, and the zoom area hiding the buttons while pressed.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/UIManager.h"
#include "game/ui/menu/VehicleSelectZoom.h"
#include "game/ui/menu/VehicleShopSystem.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Sets up a showroom of three tanks with one model each and checks browsing, buying and the
// display against the stored keys. ChangeNext, ChangePrevious and UnlockBus update the index, the
// models and Prefs at once. The lock, price, button and stat widgets are checked only after a
// further Step, because they follow at the next refresh. Saved ownership and selection have to be
// in Prefs before the first Step.
class VehicleShopSystemTest : public test::SceneFixture {
 protected:
  VehicleShopSystem* shop = nullptr;
  std::vector<TankMetaDataRef> data;

  // The name is also the Prefs key that records a purchase: "TankC" set to 1 means that tank is
  // owned. The title shown to the player is the separate TankName.
  TankMetaDataRef Asset(const char* name, int price, float speed, float turn, float fire, float health) {
    auto d = std::make_shared<TankMetaData>();
    d->name = name;
    d->price = price;
    d->topSpeed = speed;
    d->turnRate = turn;
    d->fireRate = fire;
    d->TankHealth = health;
    return d;
  }
  void Build() {
    // TankA costs 0 and so needs no purchase. TankB's stats are picked for the bar limits: above
    // full, below empty, exactly full and a quarter.
    data = {Asset("TankA", 0, 5, 5, 5, 5), Asset("TankB", 5000, 12, -3, 10, 2.5f), Asset("TankC", 8000, 4, 4, 8, 9)};
    BuildScope scope(scene());
    auto* panel = Make("ShopPanel");
    shop = panel->AddComponent<VehicleShopSystem>();
    shop->buyButton = Make("BuyButton", panel)->AddComponent<Button>();
    shop->buyButtonAmountText = Make("Amount", &shop->buyButton->object())->AddComponent<Text>();
    shop->lockedImage = Make("Locked", panel);
    shop->priceImage = Make("PriceImage", panel);
    shop->priceText = Make("PriceText", panel);
    shop->PlayGameButton = Make("PlayButton", panel)->AddComponent<Button>();
    shop->topSpeed = Make("TopSpeed", panel)->AddComponent<Image>();
    shop->TurnRate = Make("TurnRate", panel)->AddComponent<Image>();
    shop->FireRate = Make("FireRate", panel)->AddComponent<Image>();
    shop->Health = Make("Health", panel)->AddComponent<Image>();
    // Models and data are matched by index, so both lists need the same length and order.
    for (size_t i = 0; i < data.size(); ++i) shop->VehicleModels.push_back(Make("Model" + std::to_string(i)));
    shop->VehicleData = data;
  }
  // One digit per model in list order: "010" means that only the second is shown, and two models
  // at once would show up as two ones.
  std::string VisibleModels() const {
    std::string s;
    for (auto& m : shop->VehicleModels) s += m->activeSelf() ? '1' : '0';
    return s;
  }
  // Not the plain opposite of Owned(). Each requires all five widgets to agree, so a panel that is
  // only partly updated satisfies neither.
  bool Locked() const {
    return shop->lockedImage->activeSelf() && shop->priceImage->activeSelf() && shop->priceText->activeSelf() &&
           shop->buyButton->object().activeSelf() && !shop->PlayGameButton->object().activeSelf();
  }
  bool Owned() const {
    return !shop->lockedImage->activeSelf() && !shop->priceImage->activeSelf() && !shop->priceText->activeSelf() &&
           !shop->buyButton->object().activeSelf() && shop->PlayGameButton->object().activeSelf();
  }
};

// With nothing saved, ownership comes from the price alone: 0 is unlocked, 5000 is not.
TEST_F(VehicleShopSystemTest, FreshInstallOwnsTheFreeTankOnly) {
  Build();
  Step();
  EXPECT_EQ(VisibleModels(), "100");
  EXPECT_TRUE(Owned());
  EXPECT_TRUE(data[0]->isUnlocked);
  EXPECT_FALSE(data[1]->isUnlocked);
  shop->ChangeNext();
  Step();
  EXPECT_TRUE(Locked());
  EXPECT_EQ(shop->buyButtonAmountText->text, "5000");
}

TEST_F(VehicleShopSystemTest, SavedOwnershipAndSelection) {
  Prefs::SetInt("TankC", 1);
  Prefs::SetInt(keys::SelectedVehicle, 2);
  Build();
  data[2]->TankName = "BASTION";
  // Build leaves this label unassigned and the other tests run without it, so the shop has to
  // accept a missing name text.
  shop->tankNameText = Make("Name")->AddComponent<Text>();
  Step();
  EXPECT_EQ(VisibleModels(), "001");
  EXPECT_EQ(shop->tankNameText->text, "BASTION") << "the name of the tank shown, from the first frame";
  EXPECT_TRUE(Owned());
  EXPECT_FALSE(data[1]->isUnlocked);
}

// Starting at 0, going back wraps to 2, which is owned and gets stored. Going back again shows the
// locked 1 and keeps 2 stored, then 0 is stored. Going forward passes 1 with 0 kept, stores 2, and
// wraps to 0.
TEST_F(VehicleShopSystemTest, BrowsingWrapsBothWaysAndStoresOnlyOwnedChoices) {
  Prefs::SetInt("TankC", 1);
  Build();
  Step();
  // TankA is free, TankC bought, TankB locked: the choice stays on the last owned.
  struct Move {
    bool next;
    int index;
    int stored;
  } moves[] = {{false, 2, 2}, {false, 1, 2}, {false, 0, 0}, {true, 1, 0}, {true, 2, 2}, {true, 0, 0}};
  for (const auto& m : moves) {
    // No Step follows, so the index, the stored choice and the visible model must all be right
    // when the call returns.
    m.next ? shop->ChangeNext() : shop->ChangePrevious();
    EXPECT_EQ(shop->currentVehicleIndex, m.index);
    EXPECT_EQ(Prefs::GetInt(keys::SelectedVehicle, -1), m.stored) << "a locked vehicle is never the choice";
    std::string want = "000";
    want[m.index] = '1';
    EXPECT_EQ(VisibleModels(), want);
  }
}

TEST_F(VehicleShopSystemTest, BuyingNeedsTheWholePrice) {
  auto* menu = Make("UIManager");
  // The purchase refreshes the coin header through the menu controller, so one has to exist with
  // its coin text assigned.
  auto* ui = menu->AddComponent<UIManager>();
  ui->HeaderCoinValueDisplay = Make("Coins")->AddComponent<Text>();
  Build();
  Step();
  shop->ChangeNext();  // TankB, 5000

  // One coin short, the closest amount that must still be refused. A refusal takes no coins and
  // writes no ownership key.
  Prefs::SetInt(keys::Coins, 4999);
  shop->UnlockBus();
  Step();
  EXPECT_TRUE(Locked()) << "too few coins";
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 4999);
  EXPECT_FALSE(Prefs::HasKey("TankB"));

  Prefs::SetInt(keys::Coins, 5000);
  shop->ChangeNext();  // away and back to the locked tank
  shop->ChangePrevious();
  shop->UnlockBus();
  EXPECT_EQ(Prefs::GetInt(keys::Coins, -1), 0) << "exact price leaves 0";
  EXPECT_EQ(Prefs::GetInt("TankB", 0), 1);
  EXPECT_EQ(Prefs::GetInt(keys::SelectedVehicle, -1), 1);
  EXPECT_TRUE(data[1]->isUnlocked);
  // Checked before the Step: the purchase updates the header itself, while the shop's own widgets
  // wait for the next frame.
  EXPECT_EQ(ui->HeaderCoinValueDisplay->text, "0") << "the header shows the new total";
  Step();
  EXPECT_TRUE(Owned()) << "the next refresh shows it owned";
}

// A stat of 10 is a full bar, so each value is divided by ten and limited to 0 to 1: 12 becomes 1,
// -3 becomes 0, 10 becomes 1 and 2.5 becomes 0.25.
TEST_F(VehicleShopSystemTest, StatBarsFillByTenthsClamped) {
  Build();
  Step();
  shop->ChangeNext();
  Step();
  EXPECT_FLOAT_EQ(shop->topSpeed->fillAmount(), 1.0f) << "12 fills completely";
  EXPECT_FLOAT_EQ(shop->TurnRate->fillAmount(), 0.0f) << "negative is empty";
  EXPECT_FLOAT_EQ(shop->FireRate->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(shop->Health->fillAmount(), 0.25f);
}

TEST_F(VehicleShopSystemTest, StoredChoiceOutsideTheListShowsTheFirstAndStoresNothing) {
  // 3 is the first index past the three tanks, 99 is far beyond them and -1 lies below the list.
  for (int stored : {3, 99, -1}) {
    Engine::Reset();
    Prefs::OpenInMemory();
    Prefs::SetInt(keys::SelectedVehicle, stored);
    Build();
    Step(2);
    EXPECT_EQ(VisibleModels(), "100") << stored;
    EXPECT_EQ(Prefs::GetInt(keys::SelectedVehicle, 0), stored) << "left as it is until the player browses";
    // The shop is showing index 0 and not the stored number, so stepping back wraps to 2.
    shop->ChangePrevious();  // TankC, 8000, not owned: the stored value is left
    EXPECT_EQ(Prefs::GetInt(keys::SelectedVehicle, 0), stored);
    shop->ChangeNext();  // the free TankA
    EXPECT_EQ(Prefs::GetInt(keys::SelectedVehicle, -1), 0);
  }
}

// Needs no shop: the component hides and shows just the buttons in its own list. The pointer
// handlers are called directly, and both take effect without a frame in between.
TEST_F(VehicleShopSystemTest, ZoomAreaHidesTheButtonsWhilePressed) {
  auto* area = Make("ShowroomTouch");
  auto* zoom = area->AddComponent<VehicleSelectZoom>();
  auto* next = Make("Next");
  auto* buy = Make("Buy");
  zoom->vehicelSelectButtons = {next, buy};
  PointerEventData e;
  zoom->OnPointerDown(e);
  EXPECT_FALSE(next->activeSelf());
  EXPECT_FALSE(buy->activeSelf());
  zoom->OnPointerUp(e);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_TRUE(buy->activeSelf());
}

}  // namespace
}  // namespace sc
