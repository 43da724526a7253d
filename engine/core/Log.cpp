/*
 * Sends each log line to standard error and an optional file, and keeps it in memory. All calls
 * share one state object, built on first use. A write holds the mutex through all three outputs,
 * so lines from different threads don't interleave.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace sc {
namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::string> lines;
  FILE* file = nullptr;
  bool echo = true;
};
LogState& State() {
  static LogState s;
  return s;
}
constexpr size_t kMaxCaptured = 4000;
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  const char* prefix = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
  if (s.echo) std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
  if (s.file) {
    std::fprintf(s.file, "%s%s\n", prefix, line.c_str());
    std::fflush(s.file);
  }
  // At 4000 lines the oldest 2000 go in one erase, so the costly shift happens once per 2000
  // writes instead of on each.
  if (s.lines.size() >= kMaxCaptured) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxCaptured / 2);
  s.lines.push_back(line);
}

const std::vector<std::string>& Log::Lines() { return State().lines; }

bool Log::Contains(const std::string& fragment) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  for (auto& l : s.lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::ClearCaptured() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
}

bool Log::SetFile(const std::string& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  // An empty path counts as success although no file is open.
  return path.empty() || s.file;
}

void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace sc
