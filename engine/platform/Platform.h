#pragma once
// Device and application services. The window back end installs the real
// handlers (opening a web address, quitting); headless runs keep the defaults.
#include <functional>
#include <string>

namespace sc {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Application {
 public:
  static void Quit();
  static bool quitRequested();
  static void ClearQuit();
  // Only http and https addresses are opened, never through a shell. Returns
  // false (with a log line) for anything else.
  static bool OpenURL(const std::string& url);
  static const std::string& lastOpenedURL();
  static NetworkReachability internetReachability();
  static void SetOffline(bool offline);
  static bool offline();
  static std::string platformName();

  static void SetOpenUrlHandler(std::function<bool(const std::string&)> h);
};

class SystemInfo {
 public:
  static std::string deviceModel();
  static int systemMemorySize();         // MiB
  static int operatingSystemApiLevel();  // 0 off Android
  static void Override(std::string model, int memoryMiB, int apiLevel);
};

}  // namespace sc
