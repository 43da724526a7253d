/*
 * Turns the JSON text of one level into its mode's plain struct and collects every complaint as a
 * line of text, so a bad file yields a list of problems and not an exception. A load checks the
 * level number, fetches the text from the built-in table or a folder, and hands it to the mode's
 * parse function. That function resets the struct, then ParseWith checks the shared header and
 * runs the mode's own field reader. Checks that compare several fields come after the reads they
 * depend on. The folder set by SetLevelFolder is the one piece of shared state; CheckAllLevels
 * takes its folder as an argument and leaves that setting alone.
 */
#include "content/levels/LevelLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "content/levels/DrivingMissionReader.h"
#include "content/levels/LevelReader.h"
#include "content/world/GameplayWorld.h"

namespace sc::content {

using nlohmann::json;

namespace {

// Aircraft fly at least this high over the gun (metres): lower they would clip
// the ridge and the trees, and the wreck would have no fall to show.
constexpr float kMinFlightHeight = 20;

// The level file's source and the folder it came from (empty = built in).
std::string& Folder() {
  // Built on the first call, so the folder can be set or read even while other files' globals are
  // still being initialised.
  static std::string folder;
  return folder;
}

// Parses the text and checks the header every file shares ("mode", "number");
// `body` reads the mode's own fields. Returns the problems.
LevelProblems ParseWith(const std::string& fileName, std::string_view text, LevelMode mode,
                        const std::function<void(ObjectReader&)>& body) {
  // The context and the readers below hold a pointer to this list, so it has to be declared before
  // them.
  LevelProblems problems;
  LevelReadContext ctx{fileName, &problems};
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." ->
    // "line 3, column 5: ..."
    std::string what = e.what();
    // Adding 4 steps over " at " and keeps "line". A message without that marker is reported
    // whole.
    size_t at = what.find(" at line ");
    problems.push_back(fileName + ": " + (at != std::string::npos ? what.substr(at + 4) : what));
    return problems;
  }
  // The empty path stands for the top of the file; Fail prints it as "/".
  ObjectReader r(j, "", ctx);
  // Text such as [1, 2] is valid JSON but not an object: the constructor has already reported it,
  // and there are no fields to read.
  if (!r.valid()) return problems;
  std::string declared;
  // A missing or unknown mode is reported here and leaves `declared` empty, so the comparison
  // below does not add a second line for the same fault.
  r.Choice("mode", declared, {"driving", "tank", "aa"}, true);
  if (!declared.empty() && declared != ModeName(mode))
    ctx.Fail("/mode", fmt::format("\"{}\" in a file named {} (expected \"{}\")", declared, fileName, ModeName(mode)));
  // Runs even after a wrong mode, so the author of the file sees the problems of the fields in the
  // same pass.
  body(r);
  return problems;
}

// The number in the file must be the one its name gives.
void Number(ObjectReader& r, const std::string& fileName, LevelMode mode, int& out) {
  // A refused number leaves `out` at the 0 the parse function reset it to, which the comparison
  // further down takes as "already reported".
  r.Int("number", out, 1, LevelCount(mode), true);
  // Found by building each valid name and comparing, so the name format lives in LevelFileName
  // alone. A file name that matches none leaves 0 and skips the check; tank_03.json gives 3, so a
  // "number" of 4 in it is refused.
  int expected = 0;
  for (int n = 1; n <= LevelCount(mode); ++n)
    if (LevelFileName(mode, n) == fileName) expected = n;
  if (expected != 0 && out != 0 && out != expected)
    r.context().Fail("/number", fmt::format("level {} in a file named {}", out, fileName));
}

// ---- the modes' fields -----------------------------------------------------

void ReadDriving(ObjectReader& r, DrivingLevelData& d) {
  r.Choice("vehicle", d.vehicle, {"jeep", "truck"});
  r.Place("start", d.start, true);
  r.List<Vec3>("route", d.route, 0, false,
               [&r](const json& v, const std::string& path, Vec3& out) { ReadPosition(v, path, r.context(), out); });
  // The mission's fields first: its kind says whether a finish is needed.
  ReadDrivingMission(r, d.mission);
  // Free roam may still give a finish; it is then read and checked like any other.
  r.Place("finish", d.finish, d.mission.kind != "freeroam");
  r.Number("finishWidth", d.finishWidth, 2, 60);
}

// The hit points the last enemy has when the gun switches to its final shot: the
// first value at or below the final-shot mark on its way down from `hp`.
int HitPointsAtFinalShot(int hp, int damageTaken) {
  // Rounds the number of hits up. With hp 200 and damageTaken 30: (140 + 29) / 30 = 5 hits,
  // leaving 50. The result can be negative when one hit is large: hp 100 with 150 a hit leaves
  // -50. damageTaken must be at least 1, as it is the divisor.
  constexpr int kFinalShotHealth = 60;
  if (hp <= kFinalShotHealth) return hp;
  int hits = (hp - kFinalShotHealth + damageTaken - 1) / damageTaken;
  return hp - hits * damageTaken;
}

// The fields are not tied to the kind: a tank may carry "sight" or "roam", and they are
// range-checked all the same.
void ReadEnemy(const json& v, const std::string& path, const LevelReadContext& ctx, EnemyData& e) {
  ObjectReader r(v, path, ctx);
  if (!r.valid()) return;
  r.Choice("kind", e.kind, {"medium", "heavy", "desert", "infantry", "jeep"});
  r.Position("position", e.position, true);
  r.Number("yaw", e.yaw, -360, 360);
  r.Int("hp", e.hp, 1, 1000);
  r.Int("damageTaken", e.damageTaken, 1, 1000);
  r.Number("damage", e.damage, 0, 100);
  r.Number("firePeriod", e.firePeriod, 1, 60);
  r.Number("sight", e.sight, 5, 300);
  r.Number("roam", e.roam, 0, 60);
  // Whichever enemy is the last one goes down to the final shell's single hit, so
  // every enemy has to fall to it: the hit points it has when the final shot is
  // chosen may not exceed what one hit takes. A level that breaks this could never
  // be won.
  if (e.hp >= 1 && e.damageTaken >= 1) {
    // With hp 200 and damageTaken 30 this is 50, more than the 30 one hit takes, so the enemy is
    // refused. The defaults pass: 100 and 50 leave 50.
    int left = HitPointsAtFinalShot(e.hp, e.damageTaken);
    if (left > e.damageTaken)
      ctx.Fail(path, fmt::format("hp {} with damageTaken {} leaves {} for the final shell, which takes only {}", e.hp,
                                 e.damageTaken, left, e.damageTaken));
  }
}

// Position and yaw sit directly in the element, not in a nested placement object. Each side of
// "size" may be left out on its own and keeps its default.
void ReadStopVolume(const json& v, const std::string& path, const LevelReadContext& ctx, StopVolumeData& out) {
  ObjectReader r(v, path, ctx);
  if (!r.valid()) return;
  r.Position("position", out.placement.position, true);
  r.Number("yaw", out.placement.yaw, -360, 360);
  r.Object("size", false, [&out](ObjectReader& z) {
    z.Number("across", out.size.x, 1, 100);
    z.Number("high", out.size.y, 1, 50);
    z.Number("along", out.size.z, 1, 100);
  });
}

void ReadTank(ObjectReader& r, TankLevelData& t) {
  r.Place("start", t.start, true);
  // The list callbacks below get a value and its path but no context, so they capture this one. It
  // belongs to the reader, which outlives them.
  const LevelReadContext& ctx = r.context();
  auto position = [&ctx](const json& v, const std::string& path, Vec3& out) { ReadPosition(v, path, ctx, out); };
  r.List<Vec3>("route", t.route, 0, false, position);
  r.Place("firingPoint", t.firingPoint, true);
  r.Object("firingZoneSize", false, [&t](ObjectReader& z) {
    z.Number("across", t.firingZoneSize.x, 1, 100);
    z.Number("high", t.firingZoneSize.y, 1, 50);
    z.Number("along", t.firingZoneSize.z, 1, 100);
  });
  r.List<EnemyData>("enemies", t.enemies, 1, true,
                    [&ctx](const json& v, const std::string& path, EnemyData& e) { ReadEnemy(v, path, ctx, e); });
  r.List<Vec3>("mines", t.mines, 0, false, position);
  r.List<StopVolumeData>(
      "stopVolumes", t.stopVolumes, 0, false,
      [&ctx](const json& v, const std::string& path, StopVolumeData& out) { ReadStopVolume(v, path, ctx, out); });
}

void ReadAircraft(const json& v, const std::string& path, const LevelReadContext& ctx, AircraftData& a) {
  ObjectReader r(v, path, ctx);
  if (!r.valid()) return;
  r.Choice("kind", a.kind, {"jet", "prop"});
  r.Int("hp", a.hp, 1, 100000);
  r.Int("hitCost", a.hitCost, 1, 100000);
  r.Number("damage", a.damage, 0, 1000);
  // The bounds are compared after both reads, so a default takes part: a file giving only min 12
  // is refused, because max is still 10. Equal bounds are accepted and fix the period.
  r.Object("firePeriod", false, [&a](ObjectReader& f) {
    f.Int("min", a.fireMin, 1, 600);
    f.Int("max", a.fireMax, 1, 600);
    if (a.fireMax < a.fireMin) f.context().Fail(f.path(), fmt::format("max {} is below min {}", a.fireMax, a.fireMin));
  });
  r.Object("flight", true, [&a](ObjectReader& f) {
    f.Position("center", a.flight.center, true);
    f.Number("radius", a.flight.radius, 10, 440);
    f.Number("speed", a.flight.speed, 1, 300);
    f.Number("startAngle", a.flight.startAngle, -360, 360);
    f.Bool("clockwise", a.flight.clockwise);
  });
}

// An aircraft the gun cannot reach all round its circle could never be shot down
// on part of it, or at all: its circle must stay inside the map, within the gun's
// range and below the barrel's upward limit, and well above the gun.
void CheckFlightInGunField(const GunData& gun, const AircraftData& a, const std::string& path,
                           const LevelReadContext& ctx) {
  // Needs the gun's final values. It stops at the first failed test, so one aircraft gets at most
  // one line from here.
  const FlightPathData& f = a.flight;
  const std::string at = path + "/flight";
  const float half = kMapSize / 2;
  if (std::abs(f.center.x) + f.radius > half || std::abs(f.center.z) + f.radius > half)
    return ctx.Fail(at, fmt::format("the circle leaves the map (x and z from {:g} to {:g})", -half, half));
  const Vec3 g = gun.placement.position;
  // Measured from the gun, not from the map's zero: a circle at y 60 over a gun at y 10 is 50 m
  // high.
  const float height = f.center.y - g.y;
  if (height < kMinFlightHeight)
    return ctx.Fail(at + "/center",
                    fmt::format("flies {:g} m above the gun (at least {:g})", height, kMinFlightHeight));
  // Distance on the ground from the gun to the circle's centre. The far side of the circle is then
  // offset + radius away, the near side the difference of the two. With offset 30, radius 150 and
  // height 60, the farthest point is hypot(180, 60), about 190 m.
  const float offset = std::hypot(f.center.x - g.x, f.center.z - g.z);
  const float farthest = std::hypot(offset + f.radius, height);
  if (farthest > gun.range)
    return ctx.Fail(at, fmt::format("reaches {:.0f} m from the gun, beyond its range of {:g} m", farthest, gun.range));
  // The first term counts when the gun stands inside the circle, the second when it stands
  // outside.
  const float nearest = std::max(f.radius - offset, offset - f.radius);
  // The nearest point needs the steepest barrel: 60 m up at 120 m away is about 27 degrees. A
  // circle passing straight over the gun has nearest 0, which gives 90 degrees and fails any
  // upLimit allowed here (85 at most).
  const float steepest = std::atan2(height, std::max(nearest, 0.0f)) * 57.29578f;
  if (steepest > gun.upLimit)
    return ctx.Fail(
        at, fmt::format("passes {:.0f} degrees above the gun, over its upward limit of {:g}", steepest, gun.upLimit));
}

void ReadAA(ObjectReader& r, AALevelData& a) {
  r.Object("gun", true, [&a](ObjectReader& g) {
    GunData& gun = a.gun;
    g.Position("position", gun.placement.position, true);
    g.Number("yaw", gun.placement.yaw, -360, 360);
    g.Number("range", gun.range, 50, 2000);
    g.Number("upLimit", gun.upLimit, 5, 85);
    g.Number("heatPerShot", gun.heatPerShot, 0.001f, 8);
    g.Number("zoomMin", gun.zoomMin, 5, 90);
    g.Number("zoomMax", gun.zoomMax, 5, 90);
    // The starting zoom follows the file's zoomMax when "zoomStart" is absent. Without this, a
    // zoomMax of 45 would leave the struct's default of 60 outside the slider's range.
    gun.zoomStart = gun.zoomMax;
    g.Number("zoomStart", gun.zoomStart, 5, 90);
    // The start is judged only against a usable range, so reversed limits give one line and not
    // two.
    if (gun.zoomMax <= gun.zoomMin)
      g.context().Fail(g.At("zoomMax"), fmt::format("{:g} is not above zoomMin {:g}", gun.zoomMax, gun.zoomMin));
    else if (gun.zoomStart < gun.zoomMin || gun.zoomStart > gun.zoomMax)
      g.context().Fail(g.At("zoomStart"), fmt::format("{:g} is outside zoomMin..zoomMax ({:g}..{:g})", gun.zoomStart,
                                                      gun.zoomMin, gun.zoomMax));
    g.Number("health", gun.health, 1, 100000);
    g.Int("tracerPool", gun.tracerPool, 2, 5000);
  });
  const LevelReadContext& ctx = r.context();
  r.List<AircraftData>(
      "aircraft", a.aircraft, 1, true,
      [&ctx](const json& v, const std::string& path, AircraftData& out) { ReadAircraft(v, path, ctx, out); });
  // A separate pass after the gun and the list are both read, since each flight is measured
  // against the gun's position, range and upward limit.
  for (size_t i = 0; i < a.aircraft.size(); ++i)
    CheckFlightInGunField(a.gun, a.aircraft[i], r.At("aircraft") + "/" + std::to_string(i), ctx);
}

// The text of a level from the current source; false with a problem line when
// there is none.
bool ReadText(LevelMode mode, int number, const std::string& folder, std::string& text, LevelProblems& problems) {
  std::string name = LevelFileName(mode, number);
  if (folder.empty()) {
    for (const EmbeddedLevelFile& f : EmbeddedLevelFiles())
      if (name == f.name) {
        text = f.text;
        return true;
      }
    problems.push_back(name + ": not built into the game");
    return false;
  }
  // Binary mode keeps the bytes as they are in the file, with no line-ending conversion.
  std::ifstream in(folder + "/" + name, std::ios::binary);
  if (!in) {
    problems.push_back(name + ": cannot be read from " + folder);
    return false;
  }
  // An empty file gives empty text, which the JSON parser then refuses with a problem line.
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// The steps all modes share; `parse` supplies the mode's part. When the number or the text is
// refused, `out` is left untouched, since the reset happens inside `parse`.
template <class T>
LevelProblems Load(LevelMode mode, int number, const std::string& folder, T& out,
                   LevelProblems (*parse)(const std::string&, std::string_view, T&)) {
  LevelProblems problems;
  if (number < 1 || number > LevelCount(mode)) {
    problems.push_back(fmt::format("{} level {} does not exist (1 to {})", ModeName(mode), number, LevelCount(mode)));
    return problems;
  }
  std::string text;
  if (!ReadText(mode, number, folder, text, problems)) return problems;
  return parse(LevelFileName(mode, number), text, out);
}

}  // namespace

// These counts also bound the "number" field, the level choice and the files CheckAllLevels asks
// for, so raising one calls for the matching level files.
int LevelCount(LevelMode mode) { return mode == LevelMode::AA ? 5 : 10; }

// The same word is used in file names, in the "mode" field and in a level choice, so changing one
// here changes what all three must say.
const char* ModeName(LevelMode mode) {
  switch (mode) {
    case LevelMode::Driving:
      return "driving";
    case LevelMode::Tank:
      return "tank";
    case LevelMode::AA:
      return "aa";
  }
  return "?";
}

std::string LevelFileName(LevelMode mode, int number) { return fmt::format("{}_{:02d}.json", ModeName(mode), number); }

// The reset matters: absent optional fields are left untouched by the reader, so values from an
// earlier load would otherwise survive in `out`.
LevelProblems ParseDrivingLevel(const std::string& fileName, std::string_view text, DrivingLevelData& out) {
  out = {};
  return ParseWith(fileName, text, LevelMode::Driving, [&](ObjectReader& r) {
    Number(r, fileName, LevelMode::Driving, out.number);
    ReadDriving(r, out);
  });
}

LevelProblems ParseTankLevel(const std::string& fileName, std::string_view text, TankLevelData& out) {
  out = {};
  return ParseWith(fileName, text, LevelMode::Tank, [&](ObjectReader& r) {
    Number(r, fileName, LevelMode::Tank, out.number);
    ReadTank(r, out);
  });
}

LevelProblems ParseAALevel(const std::string& fileName, std::string_view text, AALevelData& out) {
  out = {};
  return ParseWith(fileName, text, LevelMode::AA, [&](ObjectReader& r) {
    Number(r, fileName, LevelMode::AA, out.number);
    ReadAA(r, out);
  });
}

void SetLevelFolder(const std::string& folder) { Folder() = folder; }
const std::string& LevelFolder() { return Folder(); }

LevelProblems LoadDrivingLevel(int number, DrivingLevelData& out) {
  return Load(LevelMode::Driving, number, Folder(), out, &ParseDrivingLevel);
}
LevelProblems LoadTankLevel(int number, TankLevelData& out) {
  return Load(LevelMode::Tank, number, Folder(), out, &ParseTankLevel);
}
LevelProblems LoadAALevel(int number, AALevelData& out) {
  return Load(LevelMode::AA, number, Folder(), out, &ParseAALevel);
}

// Each level is read into a throwaway struct, and a file that cannot be found adds its line
// without ending the run.
LevelProblems CheckAllLevels(const std::string& folder) {
  LevelProblems all;
  auto add = [&all](LevelProblems p) { all.insert(all.end(), p.begin(), p.end()); };
  for (int n = 1; n <= LevelCount(LevelMode::Driving); ++n) {
    DrivingLevelData d;
    add(Load(LevelMode::Driving, n, folder, d, &ParseDrivingLevel));
  }
  for (int n = 1; n <= LevelCount(LevelMode::Tank); ++n) {
    TankLevelData t;
    add(Load(LevelMode::Tank, n, folder, t, &ParseTankLevel));
  }
  for (int n = 1; n <= LevelCount(LevelMode::AA); ++n) {
    AALevelData a;
    add(Load(LevelMode::AA, n, folder, a, &ParseAALevel));
  }
  return all;
}

// `mode` is written as soon as its name matches, so "tank:99" changes it and still returns false;
// `number` is written only on success.
bool ParseLevelChoice(std::string_view text, LevelMode& mode, int& number) {
  size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  std::string_view m = text.substr(0, colon), n = text.substr(colon + 1);
  LevelMode modes[] = {LevelMode::Driving, LevelMode::Tank, LevelMode::AA};
  bool known = false;
  for (LevelMode candidate : modes)
    if (m == ModeName(candidate)) {
      mode = candidate;
      known = true;
    }
  // Three digits at most keep the value below 1000, so the sum cannot overflow. Leading zeros are
  // accepted: "007" is 7.
  if (!known || n.empty() || n.size() > 3) return false;
  int value = 0;
  for (char c : n) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > LevelCount(mode)) return false;
  number = value;
  return true;
}

}  // namespace sc::content
