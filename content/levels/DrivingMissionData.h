#pragma once
// The driving missions' part of a driving level file (LevelData.h includes it):
// what kind of level it is, the delivery's checkpoint route with its gates,
// fly-bys and slow-motion zones, the intro cutscene's camera, and a race's
// circuit and opponents. Positions in map metres, angles in degrees, times in
// seconds (docs/levels.md, "Driving missions").
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sc::content {

// One checkpoint of a delivery: a gate-shaped arch across the road.
struct CheckpointData {
  Vec3 position{0, 0, 0};
  float yaw = 0;     // the direction it is driven through
  float bonus = 10;  // seconds it adds to the level timer
  float width = 12;  // metres across
};

// A barrier gate across the road that lifts as the vehicle comes up to it.
struct GateData {
  Vec3 position{0, 0, 0};
  float yaw = 0;  // the direction it is driven through
  float width = 10;
};

// Aircraft that sweep over the road when the vehicle drives into the trigger.
struct FlyByData {
  Vec3 trigger{0, 0, 0};  // the trigger zone on the road
  float yaw = 0;
  std::string kind = "jet";  // "jet" or "prop"
  int count = 2;             // aircraft in the formation (1..4)
  Vec3 from{0, 80, 0};       // where the formation starts (y = height)
  Vec3 to{0, 80, 0};         // where it ends
  float duration = 6;        // seconds from `from` to `to`
};

// A stretch of road that runs in slow motion, with an arrow showing the way.
struct SlowMotionData {
  Vec3 position{0, 0, 0};
  float yaw = 0;
  float length = 24;  // metres along the road
};

// One pose of the intro cutscene's camera.
struct ShotData {
  float time = 0;  // seconds from the start of the intro
  Vec3 position{0, 10, 0};
  Vec3 lookAt{0, 0, 0};
  float fieldOfView = 55;
};

// A race opponent on the grid.
struct OpponentData {
  std::string name;  // shown on the finish-order board
  Vec3 position{0, 0, 0};
  float yaw = 0;
  float pace = 0.6f;            // share of its top speed on the straights (0.2..1)
  std::string color = "olive";  // "olive", "sand", "steel", "red"
};

struct DrivingMissionData {
  std::string kind = "delivery";  // "delivery", "race" or "freeroam"
  std::string title;              // shown in the intro
  std::string objective;          // typed into the objective panel after the intro
  int objectiveSeconds = 5;
  // Delivery: the route in driving order, each checkpoint also a route waypoint.
  std::vector<CheckpointData> checkpoints;
  std::vector<GateData> gates;
  std::vector<FlyByData> flybys;
  std::vector<SlowMotionData> slowMotionZones;
  float finishDelay = 5;  // seconds from the finish to the level-complete panel
  // The intro cutscene: the camera's poses in time order (none: no intro).
  std::vector<ShotData> intro;
  // Race: one lap of waypoints from the grid round to the finish line, and the
  // three opponents.
  std::vector<Vec3> raceWaypoints;
  std::vector<OpponentData> opponents;
  // Free roam: the search radius round a random point for a coin's place.
  int coinSearchRadius = 25;
};

}  // namespace sc::content
