/*
 * Holds the quit and offline flags, the link handler and the device overrides in file-wide
 * variables that the static methods read and write. OpenURL() checks an address, records it and
 * passes it to the handler, or logs it when none is installed. The device queries prefer an
 * override and otherwise ask the system or return a fixed value.
 */
#include "engine/platform/Platform.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace sc {
namespace {
bool gQuit = false;
bool gOffline = false;
std::string gLastUrl;
std::function<bool(const std::string&)> gOpen;
std::string gModel;
int gMemory = -1;
int gApi = -1;

bool ValidUrl(const std::string& u) {
  auto starts = [&](const char* p) { return u.rfind(p, 0) == 0; };
  if (!starts("http://") && !starts("https://")) return false;
  for (char c : u)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return u.size() > 8;
}
}  // namespace

void Application::Quit() { gQuit = true; }
bool Application::quitRequested() { return gQuit; }
void Application::ClearQuit() { gQuit = false; }

bool Application::OpenURL(const std::string& url) {
  if (!ValidUrl(url)) {
    Log::Warning("not opening '{}': only http and https addresses are opened", url);
    return false;
  }
  // Stored before the handler runs, so it is kept even when the handler returns false.
  gLastUrl = url;
  if (gOpen) return gOpen(url);
  Log::Info("open {}", url);
  return true;
}

const std::string& Application::lastOpenedURL() { return gLastUrl; }

NetworkReachability Application::internetReachability() {
  return gOffline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalArea;
}
void Application::SetOffline(bool o) { gOffline = o; }
bool Application::offline() { return gOffline; }
std::string Application::platformName() { return "Linux"; }
void Application::SetOpenUrlHandler(std::function<bool(const std::string&)> h) { gOpen = std::move(h); }

std::string SystemInfo::deviceModel() {
  if (!gModel.empty()) return gModel;
  std::ifstream f("/sys/devices/virtual/dmi/id/product_name");
  std::string m;
  if (f && std::getline(f, m) && !m.empty()) return m;
  return "Linux PC";
}

int SystemInfo::systemMemorySize() {
  if (gMemory >= 0) return gMemory;
  long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  // Dividing the page count first keeps the product small: 1048576 pages of 4096 bytes give 1024 *
  // 4096 / 1024 = 4096 MiB.
  return static_cast<int>((pages / 1024) * size / 1024);
}

int SystemInfo::operatingSystemApiLevel() { return gApi >= 0 ? gApi : 0; }

// An empty model and negative numbers switch the overrides off again.
void SystemInfo::Override(std::string model, int memoryMiB, int apiLevel) {
  gModel = std::move(model);
  gMemory = memoryMiB;
  gApi = apiLevel;
}

}  // namespace sc
