// The preference store's file: opening with recovery, saving, and telling a damaged
// file from a passing error.
#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsState.h"

namespace sc {
using namespace prefs_detail;

namespace {
namespace fs = std::filesystem;

// How long a busy store (another instance creating or writing it) is waited for.
constexpr int kDefaultBusyWaitMs = 3000;
int& BusyWaitMs() {
  static int ms = kDefaultBusyWaitMs;
  return ms;
}
// How long the checkpoint at a pause waits for readers of the store.
constexpr int kPauseCheckpointWaitMs = 250;
// A failing save is reported at most once in this many seconds (with a count).
constexpr double kSaveReportSeconds = 10;

enum class Outcome { Ok, Damaged, Passing };

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Only these say the bytes are not a store; everything else (busy, locked, full,
// read-only, I/O) is about the moment, not the file.
bool IsDamage(int code) {
  code &= 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

int gLastCode = SQLITE_OK;  // result code of the last failure Fail saw

Outcome Fail(sqlite3* db, std::string& why) {
  why = sqlite3_errmsg(db);
  gLastCode = sqlite3_errcode(db);
  return IsDamage(sqlite3_errcode(db)) ? Outcome::Damaged : Outcome::Passing;
}

// The schema is ours: a prefs table with our five columns. A database with other
// tables and no prefs table belongs to another program.
Outcome CheckSchema(sqlite3* db, bool& empty, std::string& why) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr) != SQLITE_OK)
    return Fail(db, why);
  bool hasPrefs = false, other = false;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const char* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string name = n ? n : "";
    if (name == "prefs")
      hasPrefs = true;
    else if (name != "meta" && name.rfind("sqlite_", 0) != 0)
      other = true;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return Fail(db, why);
  empty = !hasPrefs && !other;
  if (!hasPrefs && other) {
    why = "an SQLite database of another program";
    return Outcome::Damaged;
  }
  if (!hasPrefs) return Outcome::Ok;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st, nullptr) != SQLITE_OK) return Fail(db, why);
  std::string cols;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const char* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    cols += std::string(n ? n : "") + ",";
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return Fail(db, why);
  if (cols != "key,type,ival,fval,sval,") {
    why = "wrong schema (prefs columns " + cols + ")";
    return Outcome::Damaged;
  }
  return Outcome::Ok;
}

Outcome Load(sqlite3* db, bool writable, std::string& why) {
  // Everything is read and checked before the first write (the switch to WAL), so a
  // file that is not ours is moved aside exactly as it was found.
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return Fail(db, why);
  int rc = sqlite3_step(check);
  const unsigned char* text = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  std::string result = text ? reinterpret_cast<const char*>(text) : "";
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return Fail(db, why);
  if (result != "ok") {
    why = "integrity check failed";
    return Outcome::Damaged;
  }
  bool empty = false;
  if (auto o = CheckSchema(db, empty, why); o != Outcome::Ok) return o;
  if (writable && (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL")))
    return Fail(db, why);
  if (empty && writable &&
      !Exec(db,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
            "ival INTEGER, fval REAL, sval TEXT)"))
    return Fail(db, why);
  if (empty && !writable) return Outcome::Ok;
  // The store's identity: a journal of another store beside this one shows itself by
  // another id (every save rewrites the id's page, so each journal carries it).
  if (writable && sqlite3_db_readonly(db, "main") == 0 &&
      (!Exec(db, "CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value TEXT)") ||
       !Exec(db, "INSERT OR IGNORE INTO meta (name, value) VALUES ('storeId', lower(hex(randomblob(8))))")))
    return Fail(db, why);
  int code = 0;
  if (!ReadRows(db, why, code)) {
    gLastCode = code;
    return IsDamage(code) ? Outcome::Damaged : Outcome::Passing;
  }
  return Outcome::Ok;
}

sqlite3* OpenDb(const std::string& file, int flags) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (db) sqlite3_busy_timeout(db, BusyWaitMs());
  return db;
}

// True when another process holds a lock on the store or its shared-memory file:
// it is reading or writing it, so the file is not ours to move.
bool LockedByAnother(const std::string& path, off_t start, off_t len) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = len;
  bool locked = ::fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
  ::close(fd);
  return locked;
}
// True when the file is missing, empty or starts with SQLite's header.
bool HasSqliteHeader(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // missing (created) or unreadable (SQLite says why)
  char header[16] = {};
  in.read(header, sizeof header);
  return in.gcount() == 0 || (in.gcount() == 16 && std::memcmp(header, "SQLite format 3\0", 16) == 0);
}

// True when `file` starts like a journal SQLite wrote (its two magic numbers).
bool IsJournal(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char m[4] = {};
  in.read(reinterpret_cast<char*>(m), 4);
  return in.gcount() == 4 && m[0] == 0x37 && m[1] == 0x7f && m[2] == 0x06 && (m[3] == 0x82 || m[3] == 0x83);
}

// The id a store's file holds; "" when it has none or cannot be read.
std::string StoreId(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  std::string id;
  if (sqlite3_prepare_v2(db, "SELECT value FROM meta WHERE name = 'storeId'", -1, &st, nullptr) != SQLITE_OK) return id;
  if (sqlite3_step(st) == SQLITE_ROW)
    if (const unsigned char* t = sqlite3_column_text(st, 0)) id = reinterpret_cast<const char*>(t);
  sqlite3_finalize(st);
  return id;
}

// The id of the main file alone, its -wal ignored ("" when it is not a store of ours).
std::string MainFileStoreId(const std::string& file) {
  sqlite3* db = nullptr;
  std::string uri = "file:" + file + "?immutable=1";
  std::string id;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) id = StoreId(db);
  if (db) sqlite3_close(db);
  return id;
}

bool InUseByAnother(const std::string& file) {
  // SQLite's lock bytes on the database (pending, reserved, shared range) and the
  // shared-memory index of WAL mode.
  return LockedByAnother(file, 0x40000000, 512 + 2) || LockedByAnother(file + "-shm", 120, 16);
}

// Renames without ever replacing an existing file.
bool RenameNoReplace(const std::string& from, const std::string& to, std::string& why) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EINVAL || errno == ENOSYS) {  // a file system without the flag: link, then unlink
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());  // the copy is safe under its new name either way
      return true;
    }
  }
  why = std::strerror(errno);
  return false;
}

// Moves a damaged store and its -wal/-shm aside under a fresh name; the aside name
// on success, else empty with `why`.
std::string MoveAside(const std::string& file, std::string& why, const char* tag = ".damaged-") {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::string aside = file + tag + stamp + (n > 1 ? "-" + std::to_string(n) : "");
    if (fs::exists(aside + "-wal", ec) || fs::exists(aside + "-shm", ec)) continue;
    if (!RenameNoReplace(file, aside, why)) {
      if (errno == EEXIST) continue;
      return "";
    }
    for (const char* suffix : {"-wal", "-shm"}) {
      if (!fs::exists(file + suffix, ec)) continue;
      std::string w;
      if (!RenameNoReplace(file + suffix, aside + suffix, w)) {
        // Never leave a journal of the old file beside a fresh store: put it back.
        why = std::string("cannot move its ") + suffix + " (" + w + ")";
        RenameNoReplace(aside, file, w);
        return "";
      }
    }
    return aside;
  }
  why = "no free name beside it";
  return "";
}

// Moves a foreign -wal (and the -shm that indexes it) aside; the new name or "".
std::string MoveJournalAside(const std::string& file, std::string& why) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  for (int n = 1; n < 1000; ++n) {
    std::string aside = file + "-wal.foreign-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
    if (!RenameNoReplace(file + "-wal", aside, why)) {
      if (errno == EEXIST) continue;
      return "";
    }
    std::error_code ec;
    fs::remove(file + "-shm", ec);  // an index of the journal only, rebuilt on open
    return aside;
  }
  why = "no free name beside it";
  return "";
}

void ReportSaveFailure(const std::string& what) {
  using clock = std::chrono::steady_clock;
  static clock::time_point last{};
  static int suppressed = 0;
  auto now = clock::now();
  if (last != clock::time_point{} && std::chrono::duration<double>(now - last).count() < kSaveReportSeconds) {
    ++suppressed;
    return;
  }
  if (suppressed > 0)
    Log::Error("{}: cannot save progress: {} ({} more failed saves since the last report)", S().file, what, suppressed);
  else
    Log::Error("{}: cannot save progress: {}", S().file, what);
  last = now;
  suppressed = 0;
}

}  // namespace

std::string Prefs::CheckFile(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return errno == ENOENT ? "" : std::strerror(errno);
  if (!S_ISREG(st.st_mode)) return "is not a regular file";
  if (st.st_size == 0) return "";
  char header[16] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  in.read(header, sizeof header);
  if (in.gcount() < 16 || std::memcmp(header, "SQLite format 3\0", 16) != 0) return "is not an SQLite file";
  // Read as an unchanging file: no lock taken, no -wal or -shm created beside it.
  sqlite3* db = OpenDb("file:" + file + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  bool empty = false;
  std::string why;
  Outcome o = db ? CheckSchema(db, empty, why) : Outcome::Passing;
  if (db) sqlite3_close(db);
  // A damaged or unreadable store of ours is the store's own business at Open.
  if (o == Outcome::Damaged && why == "an SQLite database of another program") return "is " + why;
  return "";
}

void Prefs::SetBusyWait(int ms) { BusyWaitMs() = ms < 0 ? kDefaultBusyWaitMs : ms; }

void Prefs::Close() {
  auto& s = S();
  if (s.db) {
    Save();
    StopCheckpoints(s.db);
    // The last connection to close copies the journal into the file and removes it.
    sqlite3_close(s.db);
  }
  s = Store{};
}

void Prefs::OpenInMemory() {
  Close();
  S().file = ":memory:";
}

void Prefs::Open(const std::string& file, bool recoverDamage) {
  Close();
  auto& s = S();
  s.file = file;
  s.backedByFile = true;
  std::error_code ec;
  fs::path p(file);
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  if (ec) {
    Log::Error("{}: cannot create the save folder ({}); progress will not be kept", file, ec.message());
    return;
  }
  const auto busyUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(BusyWaitMs());
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string why;
    gLastCode = SQLITE_OK;
    // A journal left beside the store: when nobody else has the store open, check it
    // is this store's own (a run that ended without closing) before it is applied.
    // Checked through a read-only connection: one that can write would apply the
    // journal to the file for good when it closes.
    if (fs::exists(file + "-wal", ec) && fs::file_size(file + "-wal", ec) > 0 && !InUseByAnother(file)) {
      std::string mainId = MainFileStoreId(file);
      if (!mainId.empty()) {
        sqlite3* ro = OpenDb(file, SQLITE_OPEN_READONLY);
        std::string roWhy;
        Outcome ro_o = ro ? Load(ro, false, roWhy) : Outcome::Passing;
        bool foreign =
            !IsJournal(file + "-wal") || ro_o == Outcome::Damaged || (ro_o == Outcome::Ok && StoreId(ro) != mainId);
        if (ro) sqlite3_close(ro);
        s.values.clear();
        if (foreign) {
          // Not its journal: set the journal aside and read the store's own values.
          std::string moveWhy, aside = MoveJournalAside(file, moveWhy);
          if (aside.empty()) {
            Log::Error(
                "{}: the journal {}-wal beside it belongs to another store; could not move it aside ({}), "
                "left both untouched, progress will not be kept",
                file, file, moveWhy);
            return;
          }
          Log::Error(
              "{}: the journal {}-wal beside it belongs to another store; put it aside as {} and kept the "
              "store's own values",
              file, file, aside);
        }
      }
    }
    // A file that is not SQLite's at all is never handed to SQLite: opening it would
    // apply, and on close delete, whatever lies beside it under -wal.
    sqlite3* db = nullptr;
    Outcome o = Outcome::Passing;
    if (!HasSqliteHeader(file)) {
      o = Outcome::Damaged;
      why = "not an SQLite file";
    } else {
      db = OpenDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
      o = db ? Load(db, true, why) : Outcome::Passing;
    }
    if (o == Outcome::Ok && sqlite3_db_readonly(db, "main") == 1) {
      s.db = db;
      s.mode = StoreMode::ReadOnly;
      Log::Error("{}: the save file is read-only; read it, but this run's progress will not be kept", file);
      return;
    }
    if (o == Outcome::Ok) {
      s.db = db;
      s.mode = StoreMode::Disk;
      StartCheckpoints(db, file);
      return;
    }
    if (db) sqlite3_close(db);
    s.values.clear();
    // Busy: another instance is creating or writing the store. Some lock steps
    // (the switch to WAL) do not wait by themselves, so wait here, within the limit.
    if (o == Outcome::Passing && ((gLastCode & 0xff) == SQLITE_BUSY || (gLastCode & 0xff) == SQLITE_LOCKED) &&
        std::chrono::steady_clock::now() < busyUntil) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      --attempt;
      continue;
    }
    if (o == Outcome::Passing) {
      // The file is left as it is: read what it holds if we can.
      std::string roWhy;
      sqlite3* ro = fs::exists(p, ec) ? OpenDb(file, SQLITE_OPEN_READONLY) : nullptr;
      bool read = ro && Load(ro, false, roWhy) == Outcome::Ok;
      bool noJournal = !fs::exists(file + "-wal", ec) || fs::file_size(file + "-wal", ec) == 0;
      if (!read && ro && noJournal && !InUseByAnother(file)) {
        // No journal to apply (the last run closed cleanly), so the file alone is the
        // whole store: read it as an unchanging file, which needs no -shm and no lock
        // (a read-only folder, a full disk).
        sqlite3_close(ro);
        ro = OpenDb("file:" + file + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        s.values.clear();
        read = ro && Load(ro, false, roWhy) == Outcome::Ok;
      }
      if (read) {
        s.db = ro;
        s.mode = StoreMode::ReadOnly;
        Log::Error("{}: cannot write the save file ({}); read it, but this run's progress will not be kept", file, why);
        return;
      }
      if (ro) sqlite3_close(ro);
      s.values.clear();
      Log::Error("{}: cannot open the save file ({}); left it untouched, progress will not be kept", file, why);
      return;
    }
    // Damaged: never move what another process is using, nor what the player named.
    if (!recoverDamage) {
      Log::Error("{}: not a valid save file ({}); left it untouched, progress will not be kept", file, why);
      return;
    }
    if (InUseByAnother(file)) {
      Log::Error(
          "{}: looks damaged ({}) but another process is using it; left it untouched, progress will not be "
          "kept",
          file, why);
      return;
    }
    if (attempt == 0) {
      // A second look after a moment: a file another instance is creating settles.
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      continue;
    }
    std::string moveWhy;
    std::string aside = MoveAside(file, moveWhy);
    if (aside.empty()) {
      Log::Error(
          "{}: not a valid save file ({}); could not move it aside ({}), left it untouched, progress will not "
          "be kept",
          file, why, moveWhy);
      return;
    }
    Log::Error("{}: not a valid save file ({}); moved it to {} and started from defaults", file, why, aside);
  }
  Log::Error("{}: cannot open the save file; progress will not be kept", file);
}

void Prefs::Save() {
  auto& s = S();
  if (!dirty()) return;
  if (s.mode != StoreMode::Disk) {
    // The values stay readable for this run; they cannot reach the file.
    s.changed.clear();
    s.deleted.clear();
    if (!s.backedByFile) return;
    ++s.failedSaves;
    ReportSaveFailure(s.mode == StoreMode::ReadOnly ? "the save file is read-only for this run"
                                                    : "the save file could not be opened");
    return;
  }
  bool ok = Exec(s.db, "BEGIN IMMEDIATE");
  sqlite3_stmt* up = nullptr;
  sqlite3_stmt* del = nullptr;
  ok = ok && sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) VALUES (?,?,?,?,?)",
                                -1, &up, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
  // A real change on the id's page (an unchanged row is not rewritten), so this
  // save's journal frames carry the store's id.
  ok = ok && Exec(s.db,
                  "INSERT OR REPLACE INTO meta (name, value) VALUES ('saves', "
                  "coalesce((SELECT value FROM meta WHERE name = 'saves'), 0) + 1)");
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
      auto& str = std::get<std::string>(it->second);
      sqlite3_bind_int(up, 2, int(PrefType::String));
      sqlite3_bind_text(up, 5, str.data(), int(str.size()), SQLITE_TRANSIENT);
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
  ++s.failedSaves;
  ReportSaveFailure(err);
}

void Prefs::Checkpoint() {
  auto& s = S();
  if (s.mode != StoreMode::Disk) return;
  Save();
  // Another process reading the store (a second instance, a backup) is waited for
  // briefly, not for the whole busy limit: pausing must not freeze the game. What
  // is not copied now stays in the journal, safe, for the worker or the close.
  sqlite3_busy_timeout(s.db, kPauseCheckpointWaitMs);
  bool copied = CheckpointAll(s.db);
  sqlite3_busy_timeout(s.db, BusyWaitMs());
  if (!copied)
    Log::Warning("{}: could not copy the journal into the save file now ({}); it is kept and applied later", s.file,
                 sqlite3_errmsg(s.db));
}

std::optional<StoredValue> Prefs::ReadStored(std::string_view key) {
  auto& s = S();
  if (!s.backedByFile) {
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    StoredValue v;
    if (auto* i = std::get_if<int>(&it->second)) {
      v.type = PrefType::Int;
      v.intValue = *i;
    } else if (auto* f = std::get_if<float>(&it->second)) {
      v.type = PrefType::Float;
      v.floatValue = *f;
    } else {
      v.type = PrefType::String;
      v.text = std::get<std::string>(it->second);
    }
    return v;
  }
  if (!s.db) return std::nullopt;
  Save();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(s.db, "SELECT type, ival, fval, sval FROM prefs WHERE key = ?", -1, &st, nullptr) != SQLITE_OK)
    return std::nullopt;
  sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
  std::optional<StoredValue> out;
  if (sqlite3_step(st) == SQLITE_ROW) {
    StoredValue v;
    v.type = static_cast<PrefType>(sqlite3_column_int(st, 0));
    v.intValue = sqlite3_column_int(st, 1);
    double f = sqlite3_column_double(st, 2);
    v.floatValue = std::isfinite(f) && std::fabs(f) <= FLT_MAX ? float(f) : std::numeric_limits<float>::quiet_NaN();
    const unsigned char* t = sqlite3_column_text(st, 3);
    v.text = t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st, 3))) : "";
    out = v;
  }
  sqlite3_finalize(st);
  // A read-only run keeps its changes in memory only: the file's value is the truth.
  return out;
}

}  // namespace sc
