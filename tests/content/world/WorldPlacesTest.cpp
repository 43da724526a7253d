// The places a player is sent to are on the map and built as places: the village
// has its streets of houses, its church and well; each bridge stands where a road
// crosses the water.
#include <gtest/gtest.h>

#include "content/world/GameplayWorld.h"
#include "engine/core/SceneObject.h"
#include "support/SceneFixture.h"

namespace sc::content {
namespace {

class WorldPlaces : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    world = BuildGameplayWorld(scene());
  }
  int CountNamed(const char* under, const std::string& name) {
    SceneObject* root = scene().Find(under);
    if (!root) return 0;
    int n = 0;
    for (Transform* c : root->transform().children()) n += c->object().name() == name;
    return n;
  }
  SceneObject* world = nullptr;
};

TEST_F(WorldPlaces, EveryPlaceIsBuilt) {
  for (const char* path : {"World/Base", "World/BaseFence/BarrierGate", "World/Depot", "World/FiringRange",
                           "World/AAEmplacement", "World/Quarry", "World/Village/Church", "World/Village/Well",
                           "World/Village/Square", "World/RaceCircuit/StartGantry", "World/River/Water"})
    EXPECT_NE(scene().Find(path), nullptr) << path;
}

TEST_F(WorldPlaces, TheVillageLinesItsStreetsAndKeepsOffThem) {
  SceneObject* village = scene().Find("World/Village");
  ASSERT_NE(village, nullptr);
  int houses = 0;
  for (Transform* c : village->transform().children()) {
    if (c->object().name() != "House") continue;
    ++houses;
    Vec3 p = c->position();
    // Door to the street: the nearest road is within a house's depth of the door.
    Vec3 door = c->TransformPoint({0, 0, 2.5f});
    EXPECT_GT(DistanceToRoadEdge(p, true), 3.0f) << p.x << ", " << p.z;
    EXPECT_LT(DistanceToRoadEdge(door), DistanceToRoadEdge(p))
        << "turned away from the street at " << p.x << ", " << p.z;
    EXPECT_LT(DistanceToRoadEdge(door), 8.0f) << p.x << ", " << p.z;
  }
  EXPECT_GE(houses, 30);
}

TEST_F(WorldPlaces, ABridgeWhereverAPavedRoadCrossesTheRiver) {
  // The main road's crossing and the river road's crossing on the way to the
  // emplacement.
  EXPECT_EQ(CountNamed("World/River", "Bridge"), 2);
}

}  // namespace
}  // namespace sc::content
