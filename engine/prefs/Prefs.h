#pragma once
// The preference store: typed keys (32-bit int, 32-bit float, string). Writes are
// visible at once; the store is written to SQLite in one transaction at the end of
// any frame that changed something, and on quit. A reader gets its own default for
// a missing key and for a key stored with another type.
//
// Saved progress is never given up for a passing error. Only a file that is really
// not a store of ours (SQLite says it is not a database, its schema is not ours, or
// its integrity check fails) is moved aside, under a name that never overwrites
// another, with its -wal/-shm beside it. A busy store is waited for; a store that
// cannot be written (full disk, read-only file or folder, locked by another
// process) is used read-only, or in memory when it cannot even be read, and the
// file is left untouched.
#include <optional>
#include <string>
#include <string_view>

namespace sc {

enum class PrefType { Int = 1, Float = 2, String = 3 };

// How the store reached its file.
enum class StoreMode {
  Disk,      // read and written
  ReadOnly,  // values read from the file; this run's changes are kept in memory only
  Memory,    // nothing read or written (the file could not be used, or tests)
};

// A value as the file holds it.
struct StoredValue {
  PrefType type = PrefType::Int;
  int intValue = 0;
  float floatValue = 0;
  std::string text;
};

class Prefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, const std::string& defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, const std::string& value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes pending changes now (the engine also does it at the end of each frame).
  static void Save();
  // Saves, then copies the whole journal into the store file and empties it (the
  // engine does it when the game pauses; during play a worker thread does it in
  // the background, never on the frame).
  static void Checkpoint();

  // The range a key's numbers must lie in. A stored value outside it reads as the
  // reader's default (with one log line) and a write outside it is refused, so such
  // a value is never written back. Limits outlive Close().
  static void Limit(std::string_view key, double lo, double hi);
  static void ClearLimits();

  // Engine side. `recoverDamage` false (a path the player named) never moves a file:
  // a damaged one is left as it is and the run keeps its progress in memory.
  static void Open(const std::string& file, bool recoverDamage = true);
  static void OpenInMemory();
  static void Close();
  // Why `file` cannot be given to Open as a store: it exists and is not a regular
  // file, or not an SQLite file, or an SQLite database of another program. Empty
  // when it can (missing, empty, or a store of ours, even a damaged one).
  static std::string CheckFile(const std::string& file);
  static bool dirty();
  static bool persistent();  // true only in StoreMode::Disk
  static StoreMode mode();
  // Saves whose changes did not reach the file since Open (full disk, read-only
  // store, store not on disk).
  static int failedSaves();
  static const std::string& file();
  // The value the file holds for `key` now (pending changes are saved first); the
  // in-memory value on a store opened by OpenInMemory; nothing when the key is not
  // stored or the file cannot be read.
  static std::optional<StoredValue> ReadStored(std::string_view key);
  // Every key with its type and value, as one JSON object. Bytes of a string that
  // are not UTF-8 are written as \xNN.
  static std::string DumpJson();
  // Tests: how long Open waits for a busy store (negative: the default, 3 s).
  static void SetBusyWait(int ms);
  // `$XDG_DATA_HOME/steel-convoy/prefs.db`, else `~/.local/share/steel-convoy/prefs.db`.
  static std::string DefaultFile();
  // Folder of the store file: the game writes its other files (events, log) there.
  static std::string Folder();
};

}  // namespace sc
