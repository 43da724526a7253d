// The level loader's refusals: each broken file gives the one line a designer
// needs (file, JSON path or line, what is wrong), and a refused file does not stop
// the others from loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/levels/LevelLoader.h"

namespace sc::content {
namespace {

const char* kGoodTank = R"({
  "mode": "tank", "number": 3,
  "start": {"position": [-30, 0, 202.5], "yaw": -90},
  "firingPoint": {"position": [-70, 0, 202.5], "yaw": -90},
  "enemies": [{"kind": "medium", "position": [-140, 0, 198], "hp": 2},
              {"kind": "heavy", "position": [-150, 0, 206], "hp": 2},
              {"position": [-160, 0, 190], "hp": 2}]
})";

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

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
    std::string text =
        Replace(kGoodTank, "\"hp\": 2}]",
                "\"hp\": " + std::to_string(c.hp) + ", \"damageTaken\": " + std::to_string(c.damageTaken) + "}]");
    TankLevelData t;
    EXPECT_EQ(ParseTankLevel("tank_03.json", text, t).empty(), c.ok);
  }
}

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
    LevelProblems p = ParseTankLevel("tank_03.json", Replace(kGoodTank, c.from, c.to), t);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), c.expected);
  }
}

TEST(LevelLoader, ReportsEveryProblemOfAFile) {
  std::string text = Replace(Replace(kGoodTank, "\"hp\": 2}]", "\"hp\": \"ten\"}]"), "\"number\": 3,",
                             "\"number\": 3, \"extra\": true,");
  TankLevelData t;
  LevelProblems p = ParseTankLevel("tank_03.json", text, t);
  EXPECT_EQ(p.size(), 2u);
}

TEST(LevelLoader, RefusesBrokenDrivingAndAAFields) {
  DrivingLevelData d;
  LevelProblems p = ParseDrivingLevel("driving_02.json", R"({"mode": "driving", "number": 2, "vehicle": "bike",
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
  p = ParseAALevel("aa_01.json", "[1, 2]", a);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], "aa_01.json: /: expected an object, found [1,2]");
}

// A folder where one file is broken and one is missing: the check names exactly
// those two, and every other level still loads from the folder.
TEST(LevelLoader, ARefusedLevelDoesNotStopTheOthers) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("sc_levels_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const EmbeddedLevelFile& f : EmbeddedLevelFiles()) std::ofstream(dir / f.name) << f.text;
  std::ofstream(dir / "tank_03.json", std::ios::trunc) << Replace(kGoodTank, "\"hp\": 2}]", "\"hp\": \"ten\"}]");
  fs::remove(dir / "aa_05.json");

  LevelProblems p = CheckAllLevels(dir.string());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], "tank_03.json: /enemies/2/hp: expected a whole number, found \"ten\"");
  EXPECT_EQ(p[1], "aa_05.json: cannot be read from " + dir.string());

  SetLevelFolder(dir.string());
  TankLevelData t;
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

TEST(LevelLoader, ParsesLevelChoices) {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LevelMode mode{};
    int n = 0;
    ASSERT_EQ(ParseLevelChoice(c.text, mode, n), c.ok);
    if (c.ok) {
      EXPECT_EQ(mode, c.mode);
      EXPECT_EQ(n, c.n);
    }
  }
}

}  // namespace
}  // namespace sc::content
