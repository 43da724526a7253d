#pragma once
// The analytics kit: an asynchronous dependency check at start-up and events
// logged by name. Nothing leaves the machine: each event becomes one JSON line,
// {"name": ..., "time": ...}, in <save folder>/events.jsonl (time in seconds since
// 1970, UTC). Past 1 MiB the file becomes events.jsonl.1 and a new one starts, so
// the events never fill the disk. A run on the in-memory store (tests) keeps the
// events in memory only.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sc {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* ToString(DependencyStatus s);

// The service's default application instance.
class AnalyticsApp {
 public:
  static AnalyticsApp* DefaultInstance();
  const std::string& name() const { return name_; }

 private:
  std::string name_ = "[DEFAULT]";
};

// A running dependency check. Destroying it waits for the check to end, so whatever
// its completion touches must outlive this handle.
class DependencyCheck {
 public:
  DependencyCheck() = default;
  explicit DependencyCheck(std::thread t) : thread_(std::move(t)) {}
  DependencyCheck(DependencyCheck&&) noexcept = default;
  DependencyCheck& operator=(DependencyCheck&& o) noexcept;
  ~DependencyCheck() { Wait(); }
  void Wait();
  bool running() const { return thread_.joinable(); }

 private:
  std::thread thread_;
};

class Analytics {
 public:
  // Checks (and where it can, fixes: creates the save folder) that events can be
  // recorded. `done` runs on a worker thread with the result.
  [[nodiscard]] static DependencyCheck CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // Records one event. Safe from any thread; a file that cannot be written is
  // reported once and the event is still kept in memory.
  static void LogEvent(const std::string& name);
  // The most recent event names, oldest first (at most a few hundred).
  static std::vector<std::string> RecentEvents();
  // Where events go now: the override, else <Prefs::Folder()>/events.jsonl when the
  // store is on disk, else empty.
  static std::string EventsFile();

  // Tests.
  static void SetEventsFileOverride(const std::string& path);
  static void ForceDependencyStatus(std::optional<DependencyStatus> status);
  static void SetRotateBytes(uintmax_t bytes);
  static void Reset();
};

}  // namespace sc
