#pragma once
// Starts the analytics service at its first frame: the dependency check runs on a
// worker thread; when it reports every dependency available the default app is
// kept in `app`, otherwise one error line names the status. Events are recorded
// either way.
#include <atomic>

#include "engine/core/Component.h"
#include "kits/analytics/Analytics.h"

namespace sc {

class AnalyticsConfig : public Behaviour {
 public:
  // Written by the check's worker thread, hence atomic.
  std::atomic<AnalyticsApp*> app{nullptr};

  void Start() override;
  void OnDestroy() override;
  // Blocks until the check has reported (tests, and before the object goes).
  void WaitForCheck() { check_.Wait(); }

 private:
  // Declared last: destroying the component first waits for the worker that
  // writes `app`.
  DependencyCheck check_;
};

}  // namespace sc
