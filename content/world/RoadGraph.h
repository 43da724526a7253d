#pragma once
// Ways along the map's roads (Roads.h): every road's centre line, the circuit and
// the dirt tracks among them, as one graph whose nodes are centre-line points at
// most `kRoadNodeSpacing` metres apart, joined along each road and wherever two
// roads meet (points of different roads within `kRoadJoin` metres). The driving
// HUD's map draws a level's route with it, so the route it shows is a way a
// vehicle can drive.
#include <vector>

#include "engine/core/Math.h"

namespace sc::content {

inline constexpr float kRoadNodeSpacing = 8.0f;  // metres
inline constexpr float kRoadJoin = 6.0f;         // metres: below half a road's width
inline constexpr float kRoadSnap = 20.0f;        // metres: farthest an end may lie off a centre line

// The shortest way along the roads from `from` to `to` on the ground (y = 0):
// `from`, the centre-line points in between, `to`. Dirt tracks count half again
// as long as paved road, so a way sticks to the asphalt unless the track is much
// shorter. Empty when an end lies more than `kRoadSnap` from every centre line or
// no road joins them.
std::vector<Vec3> RoadPath(Vec3 from, Vec3 to);

// A way through `via` in order, leg by leg along the roads (a leg the roads do
// not join is a straight line); no point is repeated where two legs meet.
std::vector<Vec3> RoadRoute(const std::vector<Vec3>& via);

}  // namespace sc::content
