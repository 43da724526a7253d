#pragma once
// The daily reward's clock: the device's local date and time, and its round-trip
// text. A claim time is stored as ISO 8601 with seven fractional digits and the UTC
// offset ("2024-03-09T14:05:07.1234567+01:00") and read back to the same tick, so a
// saved claim compares exactly with the clock of a later run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sc {

// A span of time in ticks of 100 ns (the seventh decimal of a second).
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  static constexpr TimeSpan FromHours(int64_t h) { return {h * kTicksPerHour}; }
  static constexpr TimeSpan FromMinutes(int64_t m) { return {m * kTicksPerMinute}; }
  static constexpr TimeSpan FromDays(int64_t d) { return {d * kTicksPerDay}; }
  static TimeSpan FromSeconds(double s);

  double TotalHours() const { return double(ticks) / double(kTicksPerHour); }
  double TotalSeconds() const { return double(ticks) / double(kTicksPerSecond); }
  // Whole hours, truncated toward zero (a span of 47:59 gives 47); held to the int
  // range so a huge span never wraps.
  int WholeHours() const;

  constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  constexpr TimeSpan& operator+=(TimeSpan o) {
    ticks += o.ticks;
    return *this;
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A date and time read from the device: the instant (ticks since 0001-01-01 00:00
// UTC) and the offset of the local clock from UTC when it was read. Differences
// are between instants, so a change of offset (summer time) does not shift them.
struct DateTime {
  int64_t utcTicks = 0;
  int offsetMinutes = 0;

  // The earliest date-time.
  static constexpr DateTime MinValue() { return {}; }
  // A local wall-clock time with its offset; fraction in ticks (0..9999999).
  static DateTime FromLocal(int year, int month, int day, int hour, int minute, int second, int64_t fraction,
                            int offsetMinutes);

  DateTime operator+(TimeSpan s) const { return {utcTicks + s.ticks, offsetMinutes}; }
  DateTime operator-(TimeSpan s) const { return {utcTicks - s.ticks, offsetMinutes}; }
  TimeSpan operator-(const DateTime& o) const { return {utcTicks - o.utcTicks}; }
  DateTime& operator+=(TimeSpan s) {
    utcTicks += s.ticks;
    return *this;
  }
  bool operator==(const DateTime&) const = default;
};

class RewardClock {
 public:
  // The device's local date and time, or the test source when one is set.
  static DateTime Now();
  // Replaces the device clock (tests); an empty function restores it.
  static void SetSource(std::function<DateTime()> source);

  // The debug clock offset of a stored whole-hours value. Stored numbers are outside
  // input: anything beyond kMaxDebugHours either way (a hand-edited or damaged
  // store, where the hour arithmetic would overflow) gives no offset.
  static constexpr int64_t kMaxDebugHours = 100LL * 366 * 24;
  static TimeSpan DebugOffset(int64_t storedHours);

  // "yyyy-MM-ddTHH:mm:ss.fffffff+hh:mm" of the local wall clock.
  static std::string FormatRoundTrip(const DateTime& t);
  // The exact inverse of FormatRoundTrip; also takes "Z" for UTC. Anything else
  // (wrong length, a field out of range, a missing offset) gives nothing.
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);
};

}  // namespace sc
