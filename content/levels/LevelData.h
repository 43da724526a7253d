#pragma once
// The level file schema: one plain struct per mode, read from one JSON file per
// level (content/levels/<mode>_<NN>.json, documented in docs/levels.md). Every
// position is in map metres (+x east, +y up, +z north), every angle in degrees
// (yaw 0 = north, 90 = east). A field with a default here is optional in the file.
//
// Adding a field: declare it in the mode's struct with its default, read it in the
// mode's Read function in LevelLoader.cpp (one line: the reader checks type, range
// and map bounds and reports the JSON path), build it in the mode's builder and
// list it in docs/levels.md.
#include <string>
#include <vector>

#include "content/levels/DrivingMissionData.h"
#include "engine/core/Math.h"

namespace sc::content {

enum class LevelMode { Driving, Tank, AA };

// A point with a heading: where a vehicle starts, where a zone faces.
struct Placement {
  Vec3 position{0, 0, 0};  // on the ground (y = height above the map's zero)
  float yaw = 0;           // degrees, 0 = north, 90 = east
};

// ---- Driving mode -------------------------------------------------------------

struct DrivingLevelData {
  int number = 0;                // 1..10, matches the file name
  std::string vehicle = "jeep";  // "jeep" or "truck"
  Placement start;               // where the vehicle stands at the start
  std::vector<Vec3> route;       // waypoints in driving order (the pilot and the
                                 // tutorial trigger follow them), before the finish
  Placement finish;              // the finish zone (a race's finish line); the route
                                 // ends there; free roam has none
  float finishWidth = 10;        // metres across the road
  // The kind of level and its checkpoints, gates, fly-bys, slow-motion zones,
  // intro camera, race circuit and opponents (DrivingMissionData.h).
  DrivingMissionData mission;
};

// ---- Tank mode ----------------------------------------------------------------

struct EnemyData {
  // "medium", "heavy", "desert": a tank that stands where it is put, turns once to
  // the firing point and shells it every `firePeriod` seconds. "infantry", "jeep":
  // a ground enemy that roams the navmesh round its position until the player
  // comes within `sight`, then stands and fires at the player (every 7 to 10 s).
  std::string kind = "medium";
  Vec3 position{0, 0, 0};
  float yaw = 0;
  int hp = 100;          // hit points
  int damageTaken = 50;  // hit points one of the player's shells takes
  float damage = 8;      // hit points one of its own hits takes from the player
  float firePeriod = 6;  // seconds between a tank's shells
  float sight = 60;      // metres: a ground enemy's detection radius
  float roam = 12;       // metres: half-width of a ground enemy's roaming square
  bool Roams() const { return kind == "infantry" || kind == "jeep"; }
};

// A volume across the route that stops the tank's driving for good when it enters
// (the tank can still aim and fire).
struct StopVolumeData {
  Placement placement;
  Vec3 size{14, 4, 3};  // metres (across, high, along the heading)
};

struct TankLevelData {
  int number = 0;                 // 1..10
  Placement start;                // the player's tank is spawned here
  std::vector<Vec3> route;        // waypoints from the start to the firing point
  Placement firingPoint;          // entering it switches the HUD to the gun view
  Vec3 firingZoneSize{12, 4, 4};  // metres (across, high, along the heading)
  // In order: element 0 comes at the firing point, element 1 waits from the start,
  // the others come one by one as enemies go down.
  std::vector<EnemyData> enemies;
  std::vector<Vec3> mines;  // each pins the tank for 1.5 s with its engine on fire
  std::vector<StopVolumeData> stopVolumes;
};

// ---- Anti-aircraft mode -------------------------------------------------------

struct FlightPathData {
  Vec3 center{0, 60, 0};  // the circle's middle, metres (y = flight height)
  float radius = 150;     // metres
  float speed = 30;       // metres per second
  float startAngle = 0;   // degrees round the circle where it comes in (0 north, 90 east)
  bool clockwise = true;
};

struct AircraftData {
  std::string kind = "jet";  // "jet" or "prop"
  int hp = 30;               // hit points (EnemyHealth::health)
  int hitCost = 1;           // hit points one firing frame on target takes (EnemyHealth::damageAmount)
  float damage = 10;         // hit points its shot takes from the gun
  int fireMin = 7;           // its fixed attack period is drawn once from fireMin..fireMax
  int fireMax = 10;          // whole seconds
  FlightPathData flight;
};

struct GunData {
  Placement placement;       // the emplacement
  float range = 800;         // metres: the hit ray (ArtilleryShoot::rayDistance)
  float upLimit = 60;        // degrees the barrel lifts above level (GunController::aaXlimit)
  float heatPerShot = 0.1f;  // heat budget (8 = cold) spent per firing frame
  float zoomMin = 20;        // zoom slider: vertical field of view, degrees
  float zoomMax = 60;
  float zoomStart = 60;
  float health = 100;           // the gun's hit points (PlayerHealth::startingHealth)
  int tracerPool = 8 * 60 + 4;  // pooled tracers: two a frame for 4 s of fire at 60 fps
};

struct AALevelData {
  int number = 0;  // 1..5
  GunData gun;
  // In order: elements 0 and 1 fly from the start, each one down brings the next.
  std::vector<AircraftData> aircraft;
};

}  // namespace sc::content
