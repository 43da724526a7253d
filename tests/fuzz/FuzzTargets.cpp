/*
 * Turns a raw byte buffer into a parser call and checks what must hold whether the input was
 * accepted or refused. Require prints the broken rule and aborts, which stops a libFuzzer run and
 * a plain test run alike. Settings works on static state and resets it before returning, while
 * Script parses into locals.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/script/Script.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "game/ui/menu/RewardClock.h"

namespace sc::fuzz {
namespace {
void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz: broken invariant: %s\n", what);
  std::abort();
}
}  // namespace

void Settings(const uint8_t* data, size_t size) {
  Log::SetEcho(false);
  Log::ClearCaptured();
  std::string text(reinterpret_cast<const char*>(data), size);
  bool loaded = sc::Settings::LoadText(text, "fuzz.json");
  // Whatever the file, a link the game opens is a web address.
  std::string privacy = sc::Settings::GetString(settings::LinksPrivacy);
  // rfind with position 0 is a prefix test. It also runs after a refused file, so the value left
  // in place then must be a web address as well.
  Require(privacy.rfind("https://", 0) == 0 || privacy.rfind("http://", 0) == 0, "a link is not a web address");
  Require(loaded || sc::Settings::file().empty(), "a refused file is still named as the source");
  sc::Settings::Reset();
}

void Script(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  sc::app::Script script;
  std::string error;
  bool ok = sc::app::Script::Parse(text, "fuzz.txt", script, error);
  Require(ok || !error.empty(), "a refused script gives no reason");
  Require(error.find('\n') == std::string::npos, "a parse error is more than one line");
}

void RewardClock(const uint8_t* data, size_t size) {
  // The first 4 bytes: a stored "DebugTime"; the rest: a stored "LastRewardTime".
  int32_t hours = 0;
  // With fewer than 4 bytes the hours stay 0 and all the bytes count as text.
  if (size >= 4) {
    std::memcpy(&hours, data, 4);
    data += 4;
    size -= 4;
  }
  std::string text(reinterpret_cast<const char*>(data), size);
  TimeSpan offset = sc::RewardClock::DebugOffset(hours);
  Require(offset.WholeHours() >= -int(sc::RewardClock::kMaxDebugHours) &&
              offset.WholeHours() <= int(sc::RewardClock::kMaxDebugHours),
          "a debug offset beyond its range");
  const DateTime now = DateTime::FromLocal(2026, 12, 24, 18, 0, 0, 0, 60);
  if (auto t = sc::RewardClock::ParseRoundTrip(text)) {
    // The calendar's own arithmetic on what was read.
    TimeSpan elapsed = (now + offset) - *t;
    (void)elapsed.TotalHours();
    (void)elapsed.WholeHours();
    // This is 24 hours minus elapsed: a time 20 hours before now with no offset leaves 4. The
    // results are dropped, since only the arithmetic is being exercised.
    TimeSpan left = (*t - now) - offset + TimeSpan::FromHours(24);
    (void)left.TotalSeconds();
    // Compared as UTC ticks, so the instant must survive formatting, not the exact text.
    auto again = sc::RewardClock::ParseRoundTrip(sc::RewardClock::FormatRoundTrip(*t));
    Require(again && again->utcTicks == t->utcTicks, "a parsed time does not round-trip");
    (void)sc::RewardClock::FormatRoundTrip(now + offset);
  }
}

}  // namespace sc::fuzz
