/*
 * Keeps recent event names in a bounded queue, appends them as JSON lines when there is a file to
 * write to, and probes on a worker thread whether that file can be written. The Analytics calls
 * share one State behind a single mutex. The dependency check copies what it needs from that state
 * and then runs without the lock, while LogEvent does its file work with the lock held, so lines
 * and rotations from different threads do not interleave.
 */
#include "kits/analytics/Analytics.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace sc {

const char* ToString(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators.
  return "UnavailableOther";
}

AnalyticsApp* AnalyticsApp::DefaultInstance() {
  static AnalyticsApp app;
  return &app;
}

// Assigning over a std::thread that is still joinable terminates the program, so the check held
// here is waited for first.
DependencyCheck& DependencyCheck::operator=(DependencyCheck&& o) noexcept {
  if (this != &o) {
    Wait();
    thread_ = std::move(o.thread_);
  }
  return *this;
}

// The id test covers a completion that waits on its own handle: a thread joining itself would be
// an error. An empty or already joined handle returns at once.
void DependencyCheck::Wait() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

namespace {
constexpr size_t kKeptEvents = 256;
// events.jsonl is kept bounded: past this size it becomes events.jsonl.1 (replacing
// the older one) and a new file starts, so at most twice this lies on disk.
constexpr uintmax_t kDefaultRotateBytes = 1 << 20;

struct State {
  std::mutex mutex;
  std::deque<std::string> recent;
  std::string overrideFile;
  std::optional<DependencyStatus> forced;
  std::set<std::string> reportedFiles;  // files whose write failure was logged
  uintmax_t rotateBytes = kDefaultRotateBytes;
};
State& S() {
  static State s;
  return s;
}

// The caller must hold the mutex. It is not recursive, so code already under the lock uses this
// instead of Analytics::EventsFile. An empty result means there is no file to write.
std::string EventsFileLocked(const State& s) {
  if (!s.overrideFile.empty()) return s.overrideFile;
  if (!Prefs::persistent()) return "";
  return (std::filesystem::path(Prefs::Folder()) / "events.jsonl").string();
}

// Runs on the worker: can the events file's folder be made and written?
DependencyStatus CheckFolder(const std::string& file) {
  namespace fs = std::filesystem;
  if (file.empty()) return DependencyStatus::Available;  // in-memory run: nothing to write
  std::error_code ec;
  fs::path folder = fs::path(file).parent_path();
  // A bare file name has no parent path, so there is no folder to make.
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) return DependencyStatus::UnavailablePermission;
  // Append mode creates a missing file and leaves the events of an existing one untouched.
  FILE* f = std::fopen(file.c_str(), "a");
  if (!f) return DependencyStatus::UnavailablePermission;
  std::fclose(f);
  return DependencyStatus::Available;
}
}  // namespace

DependencyCheck Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  std::string file;
  std::optional<DependencyStatus> forced;
  {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    file = EventsFileLocked(s);
    forced = s.forced;
  }
  // The lambda owns copies of the path and the forced status, so later overrides or a Reset do not
  // affect a check already under way.
  return DependencyCheck(std::thread([file, forced, done = std::move(done)] {
    DependencyStatus status = forced ? *forced : CheckFolder(file);
    if (done) done(status);
  }));
}

void Analytics::LogEvent(const std::string& name) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.recent.push_back(name);
  // The 257th name pushes out the oldest.
  if (s.recent.size() > kKeptEvents) s.recent.pop_front();
  std::string file = EventsFileLocked(s);
  if (file.empty()) return;
  using namespace std::chrono;
  // Dividing by 1000.0 keeps the milliseconds as a fraction: 1500 ms is written as 1.5.
  double now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0;
  // With the replace handler, a name that is not valid UTF-8 gets substitute characters; the
  // default handler would throw.
  std::string line =
      nlohmann::json{{"name", name}, {"time", now}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
      "\n";
  std::error_code ec;
  // For a missing file, file_size returns the largest uintmax_t, which passes the comparison, so
  // the error code must be tested after it. Size is checked before the append: the line that
  // crosses the limit stays in the old file and the next event rotates it.
  if (std::filesystem::file_size(file, ec) >= s.rotateBytes && !ec) std::filesystem::rename(file, file + ".1", ec);
  FILE* f = std::fopen(file.c_str(), "a");
  if (!f || std::fwrite(line.data(), 1, line.size(), f) != line.size()) {
    // insert reports true only for a path not yet in the set, so repeated failures log once per
    // path until Reset.
    if (s.reportedFiles.insert(file).second) Log::Error("analytics: cannot write events to {}", file);
  }
  if (f) std::fclose(f);
}

std::vector<std::string> Analytics::RecentEvents() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return {s.recent.begin(), s.recent.end()};
}

std::string Analytics::EventsFile() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return EventsFileLocked(s);
}

void Analytics::SetEventsFileOverride(const std::string& path) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.overrideFile = path;
}

void Analytics::ForceDependencyStatus(std::optional<DependencyStatus> status) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.forced = status;
}

void Analytics::Reset() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.recent.clear();
  s.overrideFile.clear();
  s.forced.reset();
  s.reportedFiles.clear();
  s.rotateBytes = kDefaultRotateBytes;
}

void Analytics::SetRotateBytes(uintmax_t bytes) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.rotateBytes = bytes;
}

}  // namespace sc
