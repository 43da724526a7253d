#pragma once
// Internal to the preference store: the values in memory and the open file.
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/prefs/Prefs.h"

namespace sc::prefs_detail {

struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Eq {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

using Value = std::variant<int, float, std::string>;

struct Store {
  std::unordered_map<std::string, Value, Hash, Eq> values;
  std::set<std::string> changed;
  std::set<std::string> deleted;
  sqlite3* db = nullptr;
  std::string file;
  StoreMode mode = StoreMode::Memory;
  bool backedByFile = false;  // a file was asked for (false: OpenInMemory)
  int failedSaves = 0;
};

Store& S();

// Key -> [lo, hi]; kept across Close().
std::map<std::string, std::pair<double, double>, std::less<>>& Limits();
// True when the number may be kept under `key` (finite and within its limit).
bool InLimits(std::string_view key, double v);

// Journal pages after a commit that wake the checkpoint worker.
constexpr int kCheckpointPages = 256;
// Checkpoints of the open store run on a worker with its own connection to `file`
// (PrefsCheckpoint.cpp); `db` is the frame's connection. Stop before closing `db`.
void StartCheckpoints(sqlite3* db, const std::string& file);
void StopCheckpoints(sqlite3* db);
// Copies the whole journal into the file and empties it, on the caller's thread.
bool CheckpointAll(sqlite3* db);
// Checkpoints the worker finished since the store opened (tests).
int WorkerCheckpoints();

// Reads every row of the open database into S().values; false with `why` and the
// SQLite result code when the rows cannot be read.
bool ReadRows(sqlite3* db, std::string& why, int& code);

}  // namespace sc::prefs_detail
