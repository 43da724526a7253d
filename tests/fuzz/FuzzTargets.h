#pragma once
// The outside input the game parses, one entry point each, shared by the libFuzzer
// targets (scripts/fuzz.sh) and the fixed corpus that every test run replays.
// Each must return normally for any bytes: no crash, no undefined behaviour, no
// exception; the checks inside abort on a broken invariant.
#include <cstddef>
#include <cstdint>

namespace sc::fuzz {

// settings.json as found beside the store.
void Settings(const uint8_t* data, size_t size);
// An input script (--script).
void Script(const uint8_t* data, size_t size);
// A stored claim time and debug offset: the daily reward clock's arithmetic.
void RewardClock(const uint8_t* data, size_t size);

}  // namespace sc::fuzz
