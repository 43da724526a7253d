#include "engine/prefs/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>
#include <variant>

#include "engine/core/Log.h"

namespace sc {
namespace {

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
  bool persistent = false;
};

Store& S() {
  static Store s;
  return s;
}

bool Exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (err) sqlite3_free(err);
  return rc == SQLITE_OK;
}

// Loads every row; false when the file is not a valid store.
bool LoadAll(sqlite3* db, std::string& why) {
  if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL")) {
    why = sqlite3_errmsg(db);
    return false;
  }
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    return false;
  }
  bool ok = sqlite3_step(check) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!ok) {
    why = "integrity check failed";
    return false;
  }
  if (!Exec(db,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
            "ival INTEGER, fval REAL, sval TEXT)")) {
    why = sqlite3_errmsg(db);
    return false;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, ival, fval, sval FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
    why = "wrong schema: " + std::string(sqlite3_errmsg(db));
    return false;
  }
  auto& s = S();
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!k) continue;
    int type = sqlite3_column_int(st, 1);
    if (type == int(PrefType::Int))
      s.values[k] = static_cast<int>(sqlite3_column_int64(st, 2));
    else if (type == int(PrefType::Float))
      s.values[k] = static_cast<float>(sqlite3_column_double(st, 3));
    else if (type == int(PrefType::String)) {
      const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
      s.values[k] = std::string(v ? v : "");
    }
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db);
    return false;
  }
  return true;
}

void MarkChanged(std::string_view key) {
  auto& s = S();
  std::string k(key);
  s.deleted.erase(k);
  s.changed.insert(std::move(k));
}

}  // namespace

int Prefs::GetInt(std::string_view key, int def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return def;
}

float Prefs::GetFloat(std::string_view key, float def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return def;
}

std::string Prefs::GetString(std::string_view key, const std::string& def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return def;
}

namespace {
// One write path for every type: a write of the stored value changes nothing.
void Store(std::string_view key, Value value) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it != v.end() && it->second == value) return;
  if (it == v.end())
    v.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  MarkChanged(key);
}
}  // namespace

void Prefs::SetInt(std::string_view key, int value) { Store(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store(key, value); }
void Prefs::SetString(std::string_view key, const std::string& value) { Store(key, value); }

bool Prefs::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
  auto& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  std::string k(key);
  s.changed.erase(k);
  s.deleted.insert(std::move(k));
}

void Prefs::DeleteAll() {
  auto& s = S();
  for (auto& [k, v] : s.values) s.deleted.insert(k);
  s.values.clear();
  s.changed.clear();
}

bool Prefs::dirty() { return !S().changed.empty() || !S().deleted.empty(); }
bool Prefs::persistent() { return S().persistent; }
const std::string& Prefs::file() { return S().file; }

void Prefs::Save() {
  auto& s = S();
  if (!dirty()) return;
  if (!s.db) {
    s.changed.clear();
    s.deleted.clear();
    return;
  }
  bool ok = Exec(s.db, "BEGIN IMMEDIATE");
  sqlite3_stmt* up = nullptr;
  sqlite3_stmt* del = nullptr;
  ok = ok && sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) VALUES (?,?,?,?,?)",
                                -1, &up, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
  for (auto& k : s.deleted) {
    if (!ok) break;
    sqlite3_bind_text(del, 1, k.c_str(), -1, SQLITE_STATIC);
    ok = sqlite3_step(del) == SQLITE_DONE;
    sqlite3_reset(del);
  }
  for (auto& k : s.changed) {
    if (!ok) break;
    auto it = s.values.find(k);
    if (it == s.values.end()) continue;
    sqlite3_bind_text(up, 1, k.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_null(up, 3);
    sqlite3_bind_null(up, 4);
    sqlite3_bind_null(up, 5);
    if (auto* i = std::get_if<int>(&it->second)) {
      sqlite3_bind_int(up, 2, int(PrefType::Int));
      sqlite3_bind_int(up, 3, *i);
    } else if (auto* f = std::get_if<float>(&it->second)) {
      sqlite3_bind_int(up, 2, int(PrefType::Float));
      sqlite3_bind_double(up, 4, *f);
    } else {
      sqlite3_bind_int(up, 2, int(PrefType::String));
      sqlite3_bind_text(up, 5, std::get<std::string>(it->second).c_str(), -1, SQLITE_TRANSIENT);
    }
    ok = sqlite3_step(up) == SQLITE_DONE;
    sqlite3_reset(up);
  }
  if (up) sqlite3_finalize(up);
  if (del) sqlite3_finalize(del);
  if (ok && Exec(s.db, "COMMIT")) {
    s.changed.clear();
    s.deleted.clear();
    return;
  }
  std::string err = sqlite3_errmsg(s.db);
  Exec(s.db, "ROLLBACK");
  // Keep the changes pending: the next frame tries again.
  static int reported = 0;
  if (reported++ == 0) Log::Error("{}: cannot save progress: {}", s.file, err);
}

void Prefs::Close() {
  auto& s = S();
  if (s.db) {
    Save();
    sqlite3_close(s.db);
  }
  s.db = nullptr;
  s.values.clear();
  s.changed.clear();
  s.deleted.clear();
  s.persistent = false;
  s.file.clear();
}

void Prefs::OpenInMemory() {
  Close();
  S().file = ":memory:";
}

void Prefs::Open(const std::string& file) {
  namespace fs = std::filesystem;
  Close();
  auto& s = S();
  s.file = file;
  std::error_code ec;
  fs::path p(file);
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  if (ec) {
    Log::Error("{}: cannot create the save folder ({}); progress will not be kept", file, ec.message());
    return;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string why;
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(db, 200);
      if (LoadAll(db, why)) {
        s.db = db;
        s.persistent = true;
        return;
      }
    } else {
      why = db ? sqlite3_errmsg(db) : "cannot open";
    }
    if (db) sqlite3_close(db);
    s.values.clear();
    bool exists = fs::exists(p, ec);
    if (rc == SQLITE_CANTOPEN || !exists || attempt == 1) {
      Log::Error("{}: cannot open the save file ({}); progress will not be kept", file, why);
      return;
    }
    // Damaged: move it (and its journal files) aside and start from defaults.
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string aside = file + ".damaged-" + std::to_string(stamp);
    fs::rename(p, aside, ec);
    fs::remove(file + "-wal", ec);
    fs::remove(file + "-shm", ec);
    Log::Error("{}: not a valid save file ({}); moved it to {} and started from defaults", file, why, aside);
  }
}

std::string Prefs::DumpJson() {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  std::map<std::string, const Value*> sorted;
  for (auto& [k, v] : S().values) sorted[k] = &v;
  for (auto& [k, v] : sorted) {
    if (auto* i = std::get_if<int>(v))
      j[k] = {{"type", "int"}, {"value", *i}};
    else if (auto* f = std::get_if<float>(v))
      j[k] = {{"type", "float"}, {"value", *f}};
    else
      j[k] = {{"type", "string"}, {"value", std::get<std::string>(*v)}};
  }
  return j.dump(2);
}

std::string Prefs::DefaultFile() {
  namespace fs = std::filesystem;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  fs::path base;
  if (xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".local" / "share";
  else
    base = ".";
  return (base / "steel-convoy" / "prefs.db").string();
}

std::string Prefs::Folder() {
  namespace fs = std::filesystem;
  auto& f = S().file;
  if (f.empty() || f == ":memory:") return fs::temp_directory_path().string();
  fs::path p(f);
  return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

}  // namespace sc
