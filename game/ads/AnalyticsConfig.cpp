#include "game/ads/AnalyticsConfig.h"

#include "engine/core/Log.h"

namespace sc {

void AnalyticsConfig::Start() {
  // The completion may run on the check's worker thread: it only stores the app or
  // writes the log line, and touches no scene object.
  check_ = Analytics::CheckAndFixDependenciesAsync([this](DependencyStatus status) {
    if (status == DependencyStatus::Available)
      app.store(AnalyticsApp::DefaultInstance());
    else
      Log::Error("Could not resolve all analytics dependencies: {}", ToString(status));
  });
}

void AnalyticsConfig::OnDestroy() { check_.Wait(); }

}  // namespace sc
