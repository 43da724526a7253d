/*
 * Serves typed preferences from a map in memory and notes each changed or deleted key in one of
 * two sets, which dirty() reports. ReadRows() fills the map from the SQLite table and leaves out
 * rows that cannot be used, so getters fall back to the caller's default. Numeric writes pass the
 * limit check and then, like strings, go through Put(). Limits live outside the store and bind
 * loaded values as well as new ones.
 */
#include "engine/prefs/Prefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsState.h"

namespace sc {
using namespace prefs_detail;

namespace prefs_detail {

Store& S() {
  static Store s;
  return s;
}

std::map<std::string, std::pair<double, double>, std::less<>>& Limits() {
  static std::map<std::string, std::pair<double, double>, std::less<>> limits;
  return limits;
}

// Both bounds are inclusive, and a key without a limit accepts every finite number. NaN and
// infinity fail for any key.
bool InLimits(std::string_view key, double v) {
  if (!std::isfinite(v)) return false;
  auto it = Limits().find(key);
  return it == Limits().end() || (v >= it->second.first && v <= it->second.second);
}

namespace {
// A row the game cannot use (a NULL where a value belongs, a number no 32-bit
// reader can hold, one outside its key's limit) reads as missing: every reader
// then takes its own default. The row stays in the file until the key is written.
void Skip(const char* key, const std::string& what) {
  Log::Warning("{}: stored value of '{}' {}; reading it as missing", S().file, key, what);
}
}  // namespace

bool ReadRows(sqlite3* db, std::string& why, int& code) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, ival, fval, sval FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    code = sqlite3_errcode(db);
    return false;
  }
  auto& s = S();
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!k) continue;
    int type = sqlite3_column_int(st, 1);
    if (type == int(PrefType::Int)) {
      // SQLite can hold text in a column declared as integer, and sqlite3_column_int64() would
      // quietly convert it, so the storage class is tested first.
      if (sqlite3_column_type(st, 2) != SQLITE_INTEGER) {
        Skip(k, "is not an integer");
        continue;
      }
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      // Checked before the narrowing cast: 3000000000 is above INT_MAX (2147483647) and would
      // change value as an int.
      if (v < INT_MIN || v > INT_MAX) {
        Skip(k, fmt::format("{} does not fit 32 bits", v));
        continue;
      }
      if (!InLimits(k, double(v))) {
        Skip(k, fmt::format("{} is out of range", v));
        continue;
      }
      s.values[k] = int(v);
    } else if (type == int(PrefType::Float)) {
      int ct = sqlite3_column_type(st, 3);
      if (ct != SQLITE_FLOAT && ct != SQLITE_INTEGER) {
        Skip(k, "is not a number");
        continue;
      }
      double v = sqlite3_column_double(st, 3);
      // Tested as a double before narrowing: 1e39 is finite here but above FLT_MAX, which is about
      // 3.4e38.
      if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
        Skip(k, fmt::format("{} does not fit a float", v));
        continue;
      }
      if (!InLimits(k, v)) {
        Skip(k, fmt::format("{} is out of range", v));
        continue;
      }
      s.values[k] = float(v);
    } else if (type == int(PrefType::String)) {
      const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
      if (!v) {
        Skip(k, "is NULL");
        continue;
      }
      // The byte count keeps text with embedded zeros whole; it is asked for after
      // sqlite3_column_text(), whose conversion can change it.
      s.values[k] = std::string(v, size_t(sqlite3_column_bytes(st, 4)));
    }
  }
  sqlite3_finalize(st);
  // Any end other than SQLITE_DONE is a failed read; the rows gathered so far are dropped so that
  // a partial load is not mistaken for the full set.
  if (rc != SQLITE_DONE) {
    why = sqlite3_errmsg(db);
    code = sqlite3_errcode(db);
    s.values.clear();
    return false;
  }
  return true;
}

}  // namespace prefs_detail

int Prefs::GetInt(std::string_view key, int def) {
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return def;
  // Types are not converted: a key stored as float 2.0 gives def here, just as a missing key does.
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
void MarkChanged(std::string_view key) {
  auto& s = S();
  std::string k(key);
  // A key leaves one set when it enters the other, so it is not marked as both written and
  // deleted.
  s.deleted.erase(k);
  s.changed.insert(std::move(k));
}

// One write path for every type: a write of the stored value changes nothing.
void Put(std::string_view key, Value value) {
  auto& v = S().values;
  auto it = v.find(key);
  // Variants are equal only when they hold the same type, so int 1 over float 1.0 counts as a
  // change.
  if (it != v.end() && it->second == value) return;
  if (it == v.end())
    v.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  MarkChanged(key);
}

bool Refused(std::string_view key, double value) {
  if (InLimits(key, value)) return false;
  Log::Warning("prefs: refused to store {} = {} (out of range)", key, value);
  return true;
}
}  // namespace

void Prefs::SetInt(std::string_view key, int value) {
  if (!Refused(key, value)) Put(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
  if (!Refused(key, value)) Put(key, value);
}
void Prefs::SetString(std::string_view key, const std::string& value) { Put(key, value); }

bool Prefs::HasKey(std::string_view key) { return S().values.find(key) != S().values.end(); }

void Prefs::DeleteKey(std::string_view key) {
  auto& s = S();
  auto it = s.values.find(key);
  // A key with no value gets no deletion mark, so deleting it does not make the store dirty.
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

void Prefs::Limit(std::string_view key, double lo, double hi) {
  Limits()[std::string(key)] = {lo, hi};
  // A value already loaded is held to the new limit as well (nothing is written).
  auto& v = S().values;
  auto it = v.find(key);
  if (it == v.end()) return;
  double n = 0;
  if (auto* i = std::get_if<int>(&it->second))
    n = *i;
  else if (auto* f = std::get_if<float>(&it->second))
    n = *f;
  else
    return;
  if (InLimits(key, n)) return;
  Log::Warning("{}: stored value of '{}' {} is out of range; reading it as missing", S().file, key, n);
  // The change mark goes with the value and no deletion mark is added, so dirty() no longer counts
  // this key.
  S().changed.erase(std::string(key));
  v.erase(it);
}

void Prefs::ClearLimits() { Limits().clear(); }

bool Prefs::dirty() { return !S().changed.empty() || !S().deleted.empty(); }
bool Prefs::persistent() { return S().mode == StoreMode::Disk; }
StoreMode Prefs::mode() { return S().mode; }
int Prefs::failedSaves() { return S().failedSaves; }
const std::string& Prefs::file() { return S().file; }

namespace {
// Valid UTF-8 passes unchanged; any other byte becomes the four characters \xNN.
std::string EscapeNonUtf8(const std::string& in) {
  std::string out;
  size_t i = 0;
  // A continuation byte has 10 as its top two bits; running past the end also fails, which catches
  // a sequence cut short.
  auto cont = [&](size_t j) { return j < in.size() && (static_cast<unsigned char>(in[j]) & 0xC0) == 0x80; };
  while (i < in.size()) {
    auto c = static_cast<unsigned char>(in[i]);
    // The lead byte gives the length; 0x80 to 0xC1 and anything above 0xF4 cannot start a
    // character and give 0.
    size_t n = c < 0x80                   ? 1
               : (c >= 0xC2 && c <= 0xDF) ? 2
               : (c >= 0xE0 && c <= 0xEF) ? 3
               : (c >= 0xF0 && c <= 0xF4) ? 4
                                          : 0;
    bool ok = n > 0;
    for (size_t j = 1; ok && j < n; ++j) ok = cont(i + j);
    if (ok && n == 3) {
      auto c1 = static_cast<unsigned char>(in[i + 1]);
      ok = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);  // overlong, surrogates
    }
    if (ok && n == 4) {
      auto c1 = static_cast<unsigned char>(in[i + 1]);
      // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one from 0x90 up would
      // pass U+10FFFF.
      ok = !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
    }
    if (ok) {
      out.append(in, i, n);
      i += n;
    } else {
      out += fmt::format("\\x{:02X}", c);
      // Only the bad lead byte is consumed, so the next byte is judged afresh: C3 41 becomes \xC3
      // followed by A.
      ++i;
    }
  }
  return out;
}
}  // namespace

std::string Prefs::DumpJson() {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  std::map<std::string, const Value*> sorted;
  for (auto& [k, v] : S().values) sorted[EscapeNonUtf8(k)] = &v;
  for (auto& [k, v] : sorted) {
    if (auto* i = std::get_if<int>(v))
      j[k] = {{"type", "int"}, {"value", *i}};
    else if (auto* f = std::get_if<float>(v))
      j[k] = {{"type", "float"}, {"value", *f}};
    else
      j[k] = {{"type", "string"}, {"value", EscapeNonUtf8(std::get<std::string>(*v))}};
  }
  // Escaped above, so dumping cannot meet invalid UTF-8; replace is the last guard.
  return j.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Prefs::DefaultFile() {
  namespace fs = std::filesystem;
  // An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/home/me the result is
  // /home/me/.local/share/steel-convoy/prefs.db.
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
  // Without a real file on disk there is no folder to name, so the system's temporary one is
  // returned.
  if (f.empty() || f == ":memory:") return fs::temp_directory_path().string();
  fs::path p(f);
  return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

}  // namespace sc
