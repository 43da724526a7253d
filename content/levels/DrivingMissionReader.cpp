#include "content/levels/DrivingMissionReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>

#include "content/world/GameplayWorld.h"

namespace sc::content {

using nlohmann::json;

namespace {

// A checkpoint's middle may sit this far outside a road's edge (a wide arch over
// a junction) and still count as on the road.
constexpr float kRoadSlack = 1.5f;
constexpr size_t kMaxText = 160;

void ReadText(ObjectReader& r, const char* key, std::string& out) {
  const json* v = r.Field(key, false);
  if (!v) return;
  if (!v->is_string()) return r.context().Fail(r.At(key), "expected a text, found " + Shown(*v));
  out = v->get<std::string>();
  if (out.size() > kMaxText) r.context().Fail(r.At(key), fmt::format("longer than {} characters", kMaxText));
}

void ReadCheckpoint(const json& v, const std::string& path, const LevelReadContext& ctx, CheckpointData& c) {
  ObjectReader r(v, path, ctx);
  if (!r.valid()) return;
  r.Position("position", c.position, true);
  r.Number("yaw", c.yaw, -360, 360);
  r.Number("bonus", c.bonus, 0, 120);
  r.Number("width", c.width, 4, 40);
  // The checkpoint has to be on the road network the navigation mesh marks as
  // roads: off it, the guide and the opponents never lead there.
  float off = DistanceToRoad(c.position) - kRoadWidth * 0.5f;
  if (off > kRoadSlack)
    ctx.Fail(path + "/position", fmt::format("({:g}, {:g}) is off the road navmesh (the nearest road is {:.0f} m away)",
                                             c.position.x, c.position.z, off));
}

void ReadGate(const json& v, const std::string& path, const LevelReadContext& ctx, GateData& g) {
  ObjectReader r(v, path, ctx);
  if (!r.valid()) return;
  r.Position("position", g.position, true);
  r.Number("yaw", g.yaw, -360, 360);
  r.Number("width", g.width, 4, 30);
}

void ReadFlyBy(const json& v, const std::string& path, const LevelReadContext& ctx, FlyByData& f) {
  ObjectReader r(v, path, ctx);
  if (!r.valid()) return;
  r.Position("trigger", f.trigger, true);
  r.Number("yaw", f.yaw, -360, 360);
  r.Choice("kind", f.kind, {"jet", "prop"});
  r.Int("count", f.count, 1, 4);
  r.Position("from", f.from, true);
  r.Position("to", f.to, true);
  r.Number("duration", f.duration, 1, 60);
}

void ReadSlowMotion(const json& v, const std::string& path, const LevelReadContext& ctx, SlowMotionData& z) {
  ObjectReader r(v, path, ctx);
  if (!r.valid()) return;
  r.Position("position", z.position, true);
  r.Number("yaw", z.yaw, -360, 360);
  r.Number("length", z.length, 4, 200);
}

void ReadShot(const json& v, const std::string& path, const LevelReadContext& ctx, ShotData& s) {
  ObjectReader r(v, path, ctx);
  if (!r.valid()) return;
  r.Number("time", s.time, 0, 60, true);
  r.Position("position", s.position, true);
  r.Position("lookAt", s.lookAt, true);
  r.Number("fieldOfView", s.fieldOfView, 10, 120);
}

void ReadOpponent(const json& v, const std::string& path, const LevelReadContext& ctx, OpponentData& o) {
  ObjectReader r(v, path, ctx);
  if (!r.valid()) return;
  ReadText(r, "name", o.name);
  if (o.name.empty()) ctx.Fail(path + "/name", "an opponent needs a name (the finish-order board shows it)");
  r.Position("position", o.position, true);
  r.Number("yaw", o.yaw, -360, 360);
  r.Number("pace", o.pace, 0.2f, 1);
  r.Choice("color", o.color, {"olive", "sand", "steel", "red"});
}

}  // namespace

float DistanceToRoad(Vec3 p) {
  // Measured as from a centre line of the standard width, so "off" below reads as
  // metres beyond the nearest road's (or dirt track's) edge.
  return DistanceToRoadEdge(p, true) + kRoadWidth * 0.5f;
}

void ReadDrivingMission(ObjectReader& r, DrivingMissionData& m) {
  const LevelReadContext& ctx = r.context();
  r.Choice("kind", m.kind, {"delivery", "race", "freeroam"});
  ReadText(r, "title", m.title);
  ReadText(r, "objective", m.objective);
  r.Int("objectiveSeconds", m.objectiveSeconds, 1, 30);
  const bool delivery = m.kind == "delivery";
  const bool race = m.kind == "race";

  // A delivery is its checkpoint route: without one there is nothing to follow.
  r.List<CheckpointData>(
      "checkpoints", m.checkpoints, delivery ? 1 : 0, delivery,
      [&ctx](const json& v, const std::string& path, CheckpointData& c) { ReadCheckpoint(v, path, ctx, c); });
  r.List<GateData>("gates", m.gates, 0, false,
                   [&ctx](const json& v, const std::string& path, GateData& g) { ReadGate(v, path, ctx, g); });
  r.List<FlyByData>("flybys", m.flybys, 0, false,
                    [&ctx](const json& v, const std::string& path, FlyByData& f) { ReadFlyBy(v, path, ctx, f); });
  r.List<SlowMotionData>(
      "slowMotionZones", m.slowMotionZones, 0, false,
      [&ctx](const json& v, const std::string& path, SlowMotionData& z) { ReadSlowMotion(v, path, ctx, z); });
  r.Number("finishDelay", m.finishDelay, 0, 30);
  r.List<ShotData>("intro", m.intro, 0, false,
                   [&ctx](const json& v, const std::string& path, ShotData& s) { ReadShot(v, path, ctx, s); });
  for (size_t i = 1; i < m.intro.size(); ++i)
    if (m.intro[i].time <= m.intro[i - 1].time)
      ctx.Fail(r.At("intro") + "/" + std::to_string(i) + "/time", "the intro's shots must be in time order");

  // A race needs a circuit and someone to race.
  r.List<Vec3>("raceWaypoints", m.raceWaypoints, race ? 2 : 0, race,
               [&ctx](const json& v, const std::string& path, Vec3& out) { ReadPosition(v, path, ctx, out); });
  r.List<OpponentData>(
      "opponents", m.opponents, race ? 1 : 0, race,
      [&ctx](const json& v, const std::string& path, OpponentData& o) { ReadOpponent(v, path, ctx, o); });
  // The live board follows three opponents and the player.
  if (m.opponents.size() > 3)
    ctx.Fail(r.At("opponents"), fmt::format("at most 3 opponents, found {}", m.opponents.size()));
  r.Int("coinSearchRadius", m.coinSearchRadius, 1, 200);
}

}  // namespace sc::content
