#pragma once
// The game's log. Lines go to standard error (and to a file when one is set), and
// the last lines are kept in memory so tests can read what was said.
#include <fmt/format.h>

#include <string>
#include <vector>

namespace sc {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Write(LogLevel level, const std::string& line);
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }
  // Captured lines (without level prefix), most recent last.
  static const std::vector<std::string>& Lines();
  static bool Contains(const std::string& fragment);
  static void ClearCaptured();
  // Appends to `path` ("" stops); false when it cannot be opened.
  static bool SetFile(const std::string& path);
  // Quiet mode keeps capturing but prints nothing (unit tests).
  static void SetEcho(bool echo);
};

}  // namespace sc
