#pragma once
// The preference store: typed keys (32-bit int, 32-bit float, string). Writes are
// visible at once; the store is written to SQLite in one transaction at the end of
// any frame that changed something, and on quit. A reader gets its own default for
// a missing key and for a key stored with another type.
#include <string>
#include <string_view>

namespace sc {

enum class PrefType { Int = 1, Float = 2, String = 3 };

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

  // Engine side. Opening a damaged file moves it aside and starts from defaults;
  // a folder that cannot be written keeps the game running on an in-memory store.
  static void Open(const std::string& file);
  static void OpenInMemory();
  static void Close();
  static bool dirty();
  static bool persistent();  // false when running on the in-memory fallback
  static const std::string& file();
  // Every key with its type and value, as one JSON object.
  static std::string DumpJson();
  // `$XDG_DATA_HOME/steel-convoy/prefs.db`, else `~/.local/share/steel-convoy/prefs.db`.
  static std::string DefaultFile();
  // Folder of the store file: the game writes its other files (events, log) there.
  static std::string Folder();
};

}  // namespace sc
