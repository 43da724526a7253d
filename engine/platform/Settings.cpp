#include "engine/platform/Settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Log.h"

namespace sc {
namespace {

// Built-in values. The ad unit ids name the kit's house ads; the links point at an
// example domain until a real site is configured.
const std::map<std::string, std::string, std::less<>>& Defaults() {
  static const std::map<std::string, std::string, std::less<>> d = {
      {settings::AdsSdkKey, ""},
      {settings::AdsBannerId, "house-banner"},
      {settings::AdsMrecId, "house-mrec"},
      {settings::AdsInterstitialId, "house-interstitial"},
      {settings::AdsRewardedId, "house-rewarded"},
      {settings::LinksPrivacy, "https://example.com/steel-convoy/privacy"},
      {settings::LinksRateUs, "https://example.com/steel-convoy/rate"},
      {settings::LinksMoreGames, "https://example.com/steel-convoy/more-games"},
  };
  return d;
}

struct State {
  std::map<std::string, std::string, std::less<>> values;
  std::string file;
};
State& S() {
  static State s;
  return s;
}

// A settings file is a few hundred bytes of at most two levels; these bounds are far
// above that and keep a hostile file from exhausting the stack or memory.
constexpr size_t kMaxFileBytes = size_t{64} * 1024;
constexpr int kMaxDepth = 8;

// Deepest nesting of objects and arrays in JSON text, brackets inside strings aside.
int NestingDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

bool IsLinkKey(std::string_view key) { return key.rfind("links.", 0) == 0; }
bool IsWebAddress(const std::string& v) { return v.rfind("https://", 0) == 0 || v.rfind("http://", 0) == 0; }

// Flattens nested objects into dotted keys; collects what cannot be used.
void Flatten(const nlohmann::json& j, const std::string& prefix, std::map<std::string, std::string, std::less<>>& out,
             std::vector<std::string>& problems) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
    if (it->is_object()) {
      Flatten(*it, key, out, problems);
    } else if (!it->is_string()) {
      problems.push_back(key + " is not a string");
    } else if (!Defaults().count(key)) {
      problems.push_back(key + " is not a known setting");
    } else if (IsLinkKey(key) && !IsWebAddress(it->get<std::string>())) {
      problems.push_back(key + " is not an http or https address");
    } else {
      out[key] = it->get<std::string>();
    }
  }
}

std::string Join(const std::vector<std::string>& parts) {
  std::string s;
  for (size_t i = 0; i < parts.size(); ++i) s += (i ? "; " : "") + parts[i];
  return s;
}

}  // namespace

bool Settings::Load(const std::string& file) {
  Reset();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("settings {}: cannot be read, using the built-in settings", file);
    return false;
  }
  // One byte more than allowed tells a file that is too large.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  text.resize(size_t(in.gcount()));
  return LoadText(text, file);
}

bool Settings::LoadText(const std::string& text, const std::string& file) {
  Reset();
  if (text.size() > kMaxFileBytes) {
    Log::Warning("settings {}: larger than {} bytes, using the built-in settings", file, kMaxFileBytes);
    return false;
  }
  if (NestingDepth(text) > kMaxDepth) {
    Log::Warning("settings {}: nested deeper than {} levels, using the built-in settings", file, kMaxDepth);
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Warning("settings {}: not a JSON object, using the built-in settings", file);
    return false;
  }
  std::map<std::string, std::string, std::less<>> values;
  std::vector<std::string> problems;
  Flatten(j, "", values, problems);
  // Entries that cannot be used keep their built-in value; the rest of the file applies.
  if (!problems.empty()) Log::Warning("settings {}: ignored {}", file, Join(problems));
  S().values = std::move(values);
  S().file = file;
  Log::Info("settings: read {}", file);
  return true;
}

bool Settings::LoadIfPresent(const std::string& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    Reset();
    return true;
  }
  return Load(file);
}

std::string Settings::DefaultFile(const std::string& folder) {
  return (std::filesystem::path(folder) / "settings.json").string();
}

std::string Settings::GetString(std::string_view key) {
  auto& v = S().values;
  if (auto it = v.find(key); it != v.end()) return it->second;
  if (auto it = Defaults().find(key); it != Defaults().end()) return it->second;
  return "";
}

bool Settings::HasValue(std::string_view key) { return S().values.find(key) != S().values.end(); }

void Settings::Set(std::string_view key, const std::string& value) { S().values[std::string(key)] = value; }

void Settings::Reset() { S() = State{}; }

const std::string& Settings::file() { return S().file; }

}  // namespace sc
