// The fuzz targets over a fixed corpus of hostile inputs (tests/fuzz/corpus), over
// hostile inputs too large to keep as files, and over a few thousand seeded
// mutations of both: a short fuzz run on every build, with or without libFuzzer.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

namespace sc {
namespace {
namespace fs = std::filesystem;

using Target = void (*)(const uint8_t*, size_t);

// Feeds stored, generated and mutated inputs to the fuzz targets. Corpus reads every file of one
// target's directory, and Replay adds the generated inputs, runs each as it stands and then runs
// 3000 mutants. The targets return nothing and abort on a broken invariant, so a failure ends the
// whole test process instead of showing up as a failed expectation. The seed is fixed, but
// directory order is unspecified, so the mutants may differ between file systems.
std::vector<std::string> Corpus(const std::string& name) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(fs::path(SC_FUZZ_CORPUS) / name)) {
    std::ifstream in(e.path(), std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return out;
}

// Raw bytes in the machine's own order, because the reward clock target copies its first 4 bytes
// straight back into an int32_t.
std::string Hours(int32_t h) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &h, 4);
  return s;
}

// Flips, inserts, deletes and splices bytes, as a fuzzer's first mutations do.
std::string Mutate(std::string s, const std::vector<std::string>& pool, std::mt19937& rng) {
  int edits = 1 + int(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    size_t at = s.empty() ? 0 : rng() % s.size();
    switch (rng() % 5) {
      case 0:
        if (!s.empty()) s[at] = char(rng());
        break;
      case 1:
        s.insert(at, 1, char(rng()));
        break;
      case 2:
        if (!s.empty()) s.erase(at, 1 + rng() % 8);
        break;
      case 3: {
        const std::string& other = pool[rng() % pool.size()];
        if (!other.empty()) s.insert(std::min(at, s.size()), other.substr(rng() % other.size(), 16));
        break;
      }
      default:
        // The literal spells out eleven characters, so index 11 picks its terminating zero and
        // runs of NUL bytes are tried too.
        s.insert(std::min(at, s.size()), std::string(1 + rng() % 64, "{[\"\\:,}] \n\xff"[rng() % 12]));
    }
  }
  return s;
}

struct FuzzCase {
  const char* name;
  Target target;
  std::vector<std::string> generated;  // hostile inputs too large for the corpus
};

void Replay(const FuzzCase& c) {
  std::vector<std::string> inputs = Corpus(c.name);
  // Checked before the generated inputs are added, which would otherwise hide a missing corpus. A
  // non-empty list also keeps the modulo by inputs.size() below from dividing by zero.
  ASSERT_FALSE(inputs.empty()) << c.name << ": the corpus is missing";
  inputs.insert(inputs.end(), c.generated.begin(), c.generated.end());
  for (auto& in : inputs) c.target(reinterpret_cast<const uint8_t*>(in.data()), in.size());
  std::mt19937 rng(20261224);
  for (int i = 0; i < 3000; ++i) {
    // Each mutant starts from an unmodified input, so edits do not pile up beyond the four that
    // Mutate may make.
    std::string m = Mutate(inputs[rng() % inputs.size()], inputs, rng);
    c.target(reinterpret_cast<const uint8_t*>(m.data()), m.size());
  }
}

TEST(FuzzCorpusTest, SettingsLoaderTakesHostileFiles) {
  Replay({"settings",
          fuzz::Settings,
          {std::string(50000, '{') + std::string(50000, '}'), std::string(30000, '[') + std::string(30000, ']'),
           "{\"ads\":" + std::string(9, '{') + "\"x\":\"y\"" + std::string(9, '}') + "}",
           "{\"links.privacy\":\"" + std::string(70000, 'a') + "\"}"}});
}

TEST(FuzzCorpusTest, ScriptParserTakesHostileScripts) {
  Replay(
      {"script", fuzz::Script, {std::string(100000, 'w'), "wait " + std::string(5000, '9'), std::string(20000, '\n')}});
}

TEST(FuzzCorpusTest, RewardClockTakesHostileStoredValues) {
  // Nine hour values times four texts give 36 inputs. INT_MIN has no positive counterpart in 32
  // bits, and the offsets on the first two dates push their UTC time past year 9999 and before
  // year 1. The empty text leaves only the 4 hour bytes.
  std::vector<std::string> generated;
  for (int32_t h : {INT_MIN, INT_MAX, INT_MIN + 1, -1, 0, 876000, -876000, 878400, -878401})
    for (const char* t :
         {"9999-12-31T23:59:59.9999999-14:59", "0001-01-01T00:00:00.0000000+14:59", "2024-02-29T12:00:00.0000000Z", ""})
      generated.push_back(Hours(h) + t);
  Replay({"reward_clock", fuzz::RewardClock, generated});
}

}  // namespace
}  // namespace sc
