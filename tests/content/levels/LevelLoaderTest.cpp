// The level loader's refusals: each broken file gives the one line a designer
// needs (file, JSON path or line, what is wrong), and a refused file does not stop
// the others from loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/levels/LevelLoader.h"

namespace sc::content {
namespace {

// The base text that the tank tests break by replacing pieces of it. Only the last enemy's hp is
// followed by "}]", so a replacement of that text always hits /enemies/2. That enemy also leaves
// out its kind, to exercise the default. The number 3 has to agree with the file name
// tank_03.json.
const char* kGoodTank = R"({
  "mode": "tank", "number": 3,
  "start": {"position": [-30, 0, 202.5], "yaw": -90},
  "firingPoint": {"position": [-70, 0, 202.5], "yaw": -90},
  "enemies": [{"kind": "medium", "position": [-140, 0, 198], "hp": 2},
              {"kind": "heavy", "position": [-150, 0, 206], "hp": 2},
              {"position": [-160, 0, 190], "hp": 2}]
})";

// Changes only the first match, so the search text must be specific enough to hit the intended
// place. If it is not found, the test fails here; otherwise a case would quietly run on the
// unbroken text after someone edits the base.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The name passed in is only a label and a source for the mode and number checks; the text comes
// from the second argument and no file is opened.
TEST(LevelLoader, AcceptsAGoodFileWithDefaults) {
  TankLevelData t;
  EXPECT_TRUE(ParseTankLevel("tank_03.json", kGoodTank, t).empty());
  EXPECT_EQ(t.number, 3);
  ASSERT_EQ(t.enemies.size(), 3u);
  EXPECT_FLOAT_EQ(t.enemies[0].hp, 2);
  EXPECT_EQ(t.enemies[2].kind, "medium");  // the default
  EXPECT_FLOAT_EQ(t.firingZoneSize.x, 12);
  EXPECT_FLOAT_EQ(t.start.yaw, -90);
}

// The final shell takes one hit: whatever an enemy has left when the gun picks the
// final shot must fall to it.
TEST(LevelLoader, AcceptsOnlyEnemiesTheFinalShellCanFinish) {
  // The table fits this rule: hits of damageTaken lower hp until 60 or less is left, and then one
  // more hit must cover the rest. With 1000 and 1, 940 hits lead to 60, and a last hit of 1 cannot
  // finish it.
  const struct {
    int hp, damageTaken;
    bool ok;
  } cases[] = {
      {100, 50, true},   // 100 -> 50: the final shell takes the 50
      {100, 40, false},  // 100 -> 60: 40 is not enough
      {60, 60, true},    // final shot at once
      {61, 60, true},    // 61 -> 1
      {60, 59, false},   // at once, one short
      {130, 35, false},  // 130 -> 95 -> 60: the mark, and 35 is not enough
      {130, 70, true},   // 130 -> 60, and 70 finishes it
      {1000, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.damageTaken));
    // Rewrites the last enemy only. The other two keep hp 2, which the loader accepts in the base
    // file, so the verdict depends on the pair under test.
    std::string text =
        Replace(kGoodTank, "\"hp\": 2}]",
                "\"hp\": " + std::to_string(c.hp) + ", \"damageTaken\": " + std::to_string(c.damageTaken) + "}]");
    TankLevelData t;
    // Only acceptance is compared here; the wording of the refusal is checked in the table of
    // broken tank files.
    EXPECT_EQ(ParseTankLevel("tank_03.json", text, t).empty(), c.ok);
  }
}

// One edit to a good text, with the exact first problem it must produce. The first field labels
// the case in the trace output.
struct Broken {
  const char* what;
  std::string from, to;
  std::string expected;
};

TEST(LevelLoader, RefusesBrokenTankFilesWithFileAndPath) {
  const Broken cases[] = {
      {"wrong type", "\"hp\": 2}]", "\"hp\": \"ten\"}]",
       "tank_03.json: /enemies/2/hp: expected a whole number, found \"ten\""},
      {"unknown key", "\"number\": 3,", "\"number\": 3, \"colour\": 1,",
       "tank_03.json: /colour: unknown key \"colour\""},
      {"missing field", "\"firingPoint\"", "\"firingSpot\"", "tank_03.json: /: missing required field \"firingPoint\""},
      {"out of range", "\"hp\": 2}]", "\"hp\": -1}]", "tank_03.json: /enemies/2/hp: -1 is out of range (1 to 1000)"},
      {"number mismatch", "\"number\": 3", "\"number\": 4",
       "tank_03.json: /number: level 4 in a file named tank_03.json"},
      {"off the map", "[-160, 0, 190]", "[-160, 0, 1900]",
       "tank_03.json: /enemies/2/position: position (-160, 1900) is off the map (x and z from -450 to 450)"},
      {"wrong mode", "\"mode\": \"tank\"", "\"mode\": \"aa\"",
       "tank_03.json: /mode: \"aa\" in a file named tank_03.json (expected \"tank\")"},
      {"bad choice", "\"kind\": \"heavy\"", "\"kind\": \"pink\"",
       "tank_03.json: /enemies/1/kind: expected one of \"medium\", \"heavy\", \"desert\", \"infantry\", \"jeep\", "
       "found \"pink\""},
      {"bad position", "[-30, 0, 202.5]", "[-30, 202.5]",
       "tank_03.json: /start/position: expected a position [x, y, z] in metres, found [-30,202.5]"},
      {"syntax", "\"mode\": \"tank\",", "\"mode\": \"tank\"",
       "tank_03.json: line 2, column 25: syntax error while parsing object - unexpected string literal; expected '}'"},
      {"empty list", "\"enemies\": [", "\"enemies\": [], \"x\": [",
       "tank_03.json: /enemies: expected at least 1 entry, found 0"},
      // 100 -> 60 is where the final shot comes, and one hit of 40 leaves it at 20:
      // the last enemy would never fall.
      {"final shot cannot finish", "\"hp\": 2}]", "\"hp\": 100, \"damageTaken\": 40}]",
       "tank_03.json: /enemies/2: hp 100 with damageTaken 40 leaves 60 for the final shell, which takes only 40"},
      {"mine off the map", "\"enemies\"", "\"mines\": [[0, 0, 10], [500, 0, 0]], \"enemies\"",
       "tank_03.json: /mines/1: position (500, 0) is off the map (x and z from -450 to 450)"},
      {"stop volume size", "\"enemies\"",
       "\"stopVolumes\": [{\"position\": [-90, 0, 200], \"size\": {\"across\": 0}}], \"enemies\"",
       "tank_03.json: /stopVolumes/0/size/across: 0 is out of range (1 to 100)"},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.what);
    TankLevelData t;
    // The file name stays the same for all cases, which is why changing the mode or the number in
    // the text is enough to cause a mismatch.
    LevelProblems p = ParseTankLevel("tank_03.json", Replace(kGoodTank, c.from, c.to), t);
    // Stops the case before front() is called on an empty list, which would be undefined
    // behaviour.
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), c.expected);
  }
}

// A designer should see all the faults in one run, so parsing has to carry on after the first bad
// field.
TEST(LevelLoader, ReportsEveryProblemOfAFile) {
  // The two edits touch unrelated places, a wrong type in the last enemy and an unknown key at the
  // top, so neither fault hides or causes the other.
  std::string text = Replace(Replace(kGoodTank, "\"hp\": 2}]", "\"hp\": \"ten\"}]"), "\"number\": 3,",
                             "\"number\": 3, \"extra\": true,");
  TankLevelData t;
  LevelProblems p = ParseTankLevel("tank_03.json", text, t);
  EXPECT_EQ(p.size(), 2u);
}

TEST(LevelLoader, RefusesBrokenDrivingAndAAFields) {
  DrivingLevelData d;
  // Two faults in one file, reported in a fixed order: the vehicle, then the route. Path indices
  // count from zero, so the second route entry is /route/1.
  LevelProblems p =
      ParseDrivingLevel("driving_02.json", R"({"mode": "driving", "number": 2, "kind": "freeroam", "vehicle": "bike",
      "start": {"position": [0, 0, 0]}, "route": [[0, 0, 10], "north"], "finish": {"position": [0, 0, 50]}})",
                        d);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], "driving_02.json: /vehicle: expected one of \"jeep\", \"truck\", found \"bike\"");
  EXPECT_EQ(p[1], "driving_02.json: /route/1: expected a position [x, y, z] in metres, found \"north\"");

  AALevelData a;
  p = ParseAALevel("aa_01.json", R"({"mode": "aa", "number": 1, "gun": {"position": [0, 0, 0]},
      "aircraft": [{"flight": {"center": [0, 60, 0], "clockwise": "yes"}}]})",
                   a);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], "aa_01.json: /aircraft/0/flight/clockwise: expected true or false, found \"yes\"");
  // This is valid JSON with the wrong root. It must give just the one problem, without a list of
  // missing fields after it.
  p = ParseAALevel("aa_01.json", "[1, 2]", a);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], "aa_01.json: /: expected an object, found [1,2]");
}

// The first aircraft sets its own attack values and the second leaves them out, so one text covers
// both reading and defaults. Its circles also satisfy the limits on range, elevation, height and
// map edge, which the refusal cases then break one at a time.
const char* kGoodAA = R"({
  "mode": "aa", "number": 2,
  "gun": {"position": [220, 6, -180], "yaw": 90, "range": 800, "upLimit": 60, "heatPerShot": 0.07,
          "zoomMin": 25, "zoomMax": 60, "zoomStart": 50, "health": 120, "tracerPool": 484},
  "aircraft": [{"kind": "jet", "hp": 20, "hitCost": 2, "damage": 8, "firePeriod": {"min": 8, "max": 9},
                "flight": {"center": [250, 68, -165], "radius": 140, "speed": 40}},
               {"kind": "prop", "flight": {"center": [255, 80, -160], "radius": 160}}]
})";

TEST(LevelLoader, ReadsTheAAGunTuningAndTheAircraftAttacks) {
  AALevelData a;
  LevelProblems p = ParseAALevel("aa_02.json", kGoodAA, a);
  ASSERT_TRUE(p.empty()) << p.front();
  EXPECT_FLOAT_EQ(a.gun.heatPerShot, 0.07f);
  EXPECT_FLOAT_EQ(a.gun.zoomStart, 50);
  EXPECT_FLOAT_EQ(a.gun.health, 120);
  EXPECT_EQ(a.gun.tracerPool, 484);
  ASSERT_EQ(a.aircraft.size(), 2u);
  EXPECT_EQ(a.aircraft[0].hp, 20);
  EXPECT_EQ(a.aircraft[0].hitCost, 2);
  EXPECT_EQ(a.aircraft[0].fireMin, 8);
  EXPECT_EQ(a.aircraft[0].fireMax, 9);
  // The defaults: the aircraft's own 7 to 10 s draw, one hit point per hit.
  EXPECT_EQ(a.aircraft[1].fireMin, 7);
  EXPECT_EQ(a.aircraft[1].fireMax, 10);
  EXPECT_EQ(a.aircraft[1].hitCost, 1);
  // Without a zoomStart the view opens at its widest.
  a = {};
  // The struct is reset first, so the 50 from the earlier parse cannot be mistaken for this
  // result. The expected 60 is the file's zoomMax.
  ASSERT_TRUE(ParseAALevel("aa_02.json", Replace(kGoodAA, "\"zoomStart\": 50, ", ""), a).empty());
  EXPECT_FLOAT_EQ(a.gun.zoomStart, 60);
}

TEST(LevelLoader, RefusesAAFilesTheGunCouldNotPlay) {
  // The gun is at (220, 6, -180) and the first circle's centre is 30 and 15 m away on the ground,
  // about 33.5 m. Its far side is 33.5 + 140 = 173.5 m out and 62 m up, which is 184 m in a
  // straight line. Its near side is 140 - 33.5 = 106.5 m out, and 62 m up from there is 30
  // degrees. Moving the gun or the circle changes both messages.
  const Broken cases[] = {
      {"period backwards", "{\"min\": 8, \"max\": 9}", "{\"min\": 9, \"max\": 8}",
       "aa_02.json: /aircraft/0/firePeriod: max 8 is below min 9"},
      {"zoom backwards", "\"zoomMin\": 25, \"zoomMax\": 60", "\"zoomMin\": 60, \"zoomMax\": 25",
       "aa_02.json: /gun/zoomMax: 25 is not above zoomMin 60"},
      {"zoom start outside", "\"zoomStart\": 50", "\"zoomStart\": 70",
       "aa_02.json: /gun/zoomStart: 70 is outside zoomMin..zoomMax (25..60)"},
      {"pool too small", "\"tracerPool\": 484", "\"tracerPool\": 1",
       "aa_02.json: /gun/tracerPool: 1 is out of range (2 to 5000)"},
      {"hit points not whole", "\"hp\": 20", "\"hp\": 2.5",
       "aa_02.json: /aircraft/0/hp: expected a whole number, found 2.5"},
      {"out of range", "\"range\": 800", "\"range\": 150",
       "aa_02.json: /aircraft/0/flight: reaches 184 m from the gun, beyond its range of 150 m"},
      {"over the barrel's limit", "\"upLimit\": 60", "\"upLimit\": 20",
       "aa_02.json: /aircraft/0/flight: passes 30 degrees above the gun, over its upward limit of 20"},
      {"leaves the map", "\"radius\": 160", "\"radius\": 220",
       "aa_02.json: /aircraft/1/flight: the circle leaves the map (x and z from -450 to 450)"},
      {"too low", "[250, 68, -165]", "[250, 16, -165]",
       "aa_02.json: /aircraft/0/flight/center: flies 10 m above the gun (at least 20)"},
  };
  // Two more cases follow from the positions: the second circle's centre x of 255 plus a radius of
  // 220 gives 475, past the map edge at 450, and a centre height of 16 less the gun's 6 gives the
  // 10 m reported.
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.what);
    AALevelData a;
    LevelProblems p = ParseAALevel("aa_02.json", Replace(kGoodAA, c.from, c.to), a);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), c.expected);
  }
}

// What makes a driving level unplayable is refused with the file and the path of
// the field: a delivery without checkpoints, a race without its circuit or its
// opponents, a checkpoint off the roads' navigation mesh.
const char* kGoodDelivery = R"({
  "mode": "driving", "number": 2, "kind": "delivery",
  "start": {"position": [-2.5, 0, 285], "yaw": 180},
  "route": [[-2.5, 0, 150]],
  "checkpoints": [{"position": [0, 0, 230], "yaw": 180, "bonus": 8}, {"position": [0, 0, 150], "yaw": 180}],
  "intro": [{"time": 0, "position": [0, 40, 0], "lookAt": [0, 0, 100]},
            {"time": 4, "position": [0, 20, 0], "lookAt": [0, 0, 100]}],
  "finish": {"position": [-2.5, 0, 40], "yaw": 180}
})";
// Two waypoints and one opponent are the fewest a race may have, so removing either kind of entry
// is enough to be refused.
const char* kGoodRace = R"({
  "mode": "driving", "number": 4, "kind": "race",
  "start": {"position": [2.5, 0, -72]},
  "raceWaypoints": [[0, 0, 60], [0, 0, 200]],
  "opponents": [{"name": "Viper", "position": [-2.5, 0, -72], "pace": 0.5}],
  "finish": {"position": [0, 0, -92]}
})";

TEST(LevelLoader, RefusesDrivingMissionsThatCannotBePlayed) {
  DrivingLevelData d;
  // The unbroken texts are parsed first; if a base were itself refused, the cases below would
  // prove nothing about their edits.
  ASSERT_TRUE(ParseDrivingLevel("driving_02.json", kGoodDelivery, d).empty());
  ASSERT_EQ(d.mission.checkpoints.size(), 2u);
  EXPECT_FLOAT_EQ(d.mission.checkpoints[0].bonus, 8);
  EXPECT_FLOAT_EQ(d.mission.checkpoints[1].bonus, 10);  // the default
  // The same struct is used again, so the kind and the opponents must come from this second text
  // and not from the delivery.
  ASSERT_TRUE(ParseDrivingLevel("driving_04.json", kGoodRace, d).empty());
  EXPECT_EQ(d.mission.kind, "race");
  ASSERT_EQ(d.mission.opponents.size(), 1u);
  EXPECT_EQ(d.mission.opponents[0].name, "Viper");

  // Unlike Broken, each case names its file and base text, because deliveries and races start from
  // different texts and the number must match the name.
  struct Case {
    const char* what;
    const char* file;
    const char* good;
    std::string from, to, expected;
  };
  // Emptying a list moves its old entries under "x" so that the text stays valid JSON, and
  // renaming a key makes the field missing. The navmesh edit includes the yaw in its search text,
  // so it finds the second checkpoint and not the route point that also has z 150. The intro case
  // sets both shots to time 0, which shows that equal times are refused too: each shot must come
  // later than the one before.
  const Case cases[] = {
      {"empty checkpoint list", "driving_02.json", kGoodDelivery, R"("checkpoints": [{)",
       R"("checkpoints": [], "x": [{)", "driving_02.json: /checkpoints: expected at least 1 entry, found 0"},
      {"a delivery without checkpoints", "driving_02.json", kGoodDelivery, R"("checkpoints")", R"("checkpointz")",
       "driving_02.json: /: missing required field \"checkpoints\""},
      {"a checkpoint off the navmesh", "driving_02.json", kGoodDelivery, "[0, 0, 150], \"yaw\": 180}",
       "[-150, 0, 60], \"yaw\": 180}",
       "driving_02.json: /checkpoints/1/position: (-150, 60) is off the road navmesh (the nearest road is 104 m away)"},
      {"intro shots out of order", "driving_02.json", kGoodDelivery, R"("time": 4)", R"("time": 0)",
       "driving_02.json: /intro/1/time: the intro's shots must be in time order"},
      {"a race without waypoints", "driving_04.json", kGoodRace, R"("raceWaypoints")", R"("waypoints")",
       "driving_04.json: /: missing required field \"raceWaypoints\""},
      {"a race with one waypoint", "driving_04.json", kGoodRace, "[[0, 0, 60], [0, 0, 200]]", "[[0, 0, 60]]",
       "driving_04.json: /raceWaypoints: expected at least 2 entries, found 1"},
      {"a race without opponents", "driving_04.json", kGoodRace, R"("opponents": [{)", R"("opponents": [], "x": [{)",
       "driving_04.json: /opponents: expected at least 1 entry, found 0"},
      {"an opponent without a name", "driving_04.json", kGoodRace, R"("name": "Viper", )", "",
       "driving_04.json: /opponents/0/name: an opponent needs a name (the finish-order board shows it)"},
      {"a race without a finish", "driving_04.json", kGoodRace, R"("finish")", R"("end")",
       "driving_04.json: /: missing required field \"finish\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Parses into the struct left over from earlier cases, so only the returned problems are
    // looked at here, never the data.
    LevelProblems p = ParseDrivingLevel(c.file, Replace(c.good, c.from, c.to), d);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), c.expected);
  }
  // Free roam needs none of them, not even a finish.
  EXPECT_TRUE(ParseDrivingLevel("driving_10.json", R"({"mode": "driving", "number": 10, "kind": "freeroam",
      "start": {"position": [2.5, 0, -40]}})",
                                d)
                  .empty());
}

// A folder where one file is broken and one is missing: the check names exactly
// those two, and every other level still loads from the folder.
TEST(LevelLoader, ARefusedLevelDoesNotStopTheOthers) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time from writing into each other's
  // folder.
  fs::path dir = fs::temp_directory_path() / ("sc_levels_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Each stream is a temporary that closes at the end of its statement, so every file is
  // completely written before the folder is checked.
  for (const EmbeddedLevelFile& f : EmbeddedLevelFiles()) std::ofstream(dir / f.name) << f.text;
  // Written after the copy loop, since the loop would otherwise put the good tank_03.json back
  // over the broken one.
  std::ofstream(dir / "tank_03.json", std::ios::trunc) << Replace(kGoodTank, "\"hp\": 2}]", "\"hp\": \"ten\"}]");
  fs::remove(dir / "aa_05.json");

  // The broken tank file is expected before the missing AA file, so the order of the report is
  // part of the check.
  LevelProblems p = CheckAllLevels(dir.string());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], "tank_03.json: /enemies/2/hp: expected a whole number, found \"ten\"");
  EXPECT_EQ(p[1], "aa_05.json: cannot be read from " + dir.string());

  // The folder setting lasts beyond this test and affects later loads in the same process. It is
  // therefore set back below, before the directory is deleted.
  SetLevelFolder(dir.string());
  TankLevelData t;
  // Level 3 is refused on its own, while level 4 from the same folder still loads, and its number
  // shows that the right file was read.
  EXPECT_FALSE(LoadTankLevel(3, t).empty());
  EXPECT_TRUE(LoadTankLevel(4, t).empty());
  EXPECT_EQ(t.number, 4);
  AALevelData a;
  EXPECT_TRUE(LoadAALevel(4, a).empty());
  EXPECT_FALSE(LoadAALevel(6, a).empty());  // no such level: refused, never indexed
  SetLevelFolder("");
  EXPECT_TRUE(LoadTankLevel(3, t).empty());  // the built-in copy is intact
  fs::remove_all(dir);
}

// The text is a mode, a colon and a level number that exists for that mode. Tank 10 is accepted
// while AA 6 is not, so the upper limit depends on the mode.
TEST(LevelLoader, ParsesLevelChoices) {
  // For refused texts the mode and number in the table are only placeholders and are not compared.
  struct Case {
    const char* text;
    bool ok;
    LevelMode mode;
    int n;
  } cases[] = {{"driving:3", true, LevelMode::Driving, 3},
               {"tank:10", true, LevelMode::Tank, 10},
               {"aa:5", true, LevelMode::AA, 5},
               {"aa:6", false, {}, 0},
               {"tank:0", false, {}, 0},
               {"tank:-1", false, {}, 0},
               {"boat:1", false, {}, 0},
               {"tank", false, {}, 0},
               {"tank:1x", false, {}, 0},
               {"driving:99999999999", false, {}, 0}};
  // The refusals cover zero and negative numbers, an unknown mode, a missing number, trailing
  // characters and a value too large for a 32-bit int, which must be turned down and not wrapped
  // into a valid level.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LevelMode mode{};
    int n = 0;
    ASSERT_EQ(ParseLevelChoice(c.text, mode, n), c.ok);
    // The outputs are read only after success; what they hold after a refusal is not something
    // callers may rely on.
    if (c.ok) {
      EXPECT_EQ(mode, c.mode);
      EXPECT_EQ(n, c.n);
    }
  }
}

}  // namespace
}  // namespace sc::content
