// Random use of the headless main window, seed after seed, each run in a child process: after every
// action the invariants hold. A failure is reported with its seed and the shortest sequence of
// actions found that still fails.
// TOMBAX_RANDOM_ACTIONS sets the number of actions in all (20000 unless set), TOMBAX_RANDOM_SEED
// the first seed (1 unless set). The seeds are dealt out to four tests, so that the test runner can
// run them side by side.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "random_actions.h"
#include "random_session.h"

namespace tombax::random_use {
namespace {

constexpr std::size_t kActionsPerSeed = 1000;
constexpr std::uint32_t kShares = 4;
// The shortening tries at most this many shorter sequences, each a child run.
constexpr int kShorteningRuns = 3000;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// Removes ever smaller chunks of the sequence for as long as what is left still fails.
std::vector<Action> Shortest(std::vector<Action> failing) {
  int runs = 0;
  std::size_t chunk = failing.size() / 2;
  while (chunk >= 1 && runs < kShorteningRuns) {
    bool removed = false;
    for (std::size_t start = 0; start < failing.size() && runs < kShorteningRuns;) {
      std::vector<Action> shorter(failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(start));
      const std::size_t end = std::min(failing.size(), start + chunk);
      shorter.insert(shorter.end(), failing.begin() + static_cast<std::ptrdiff_t>(end), failing.end());
      ++runs;
      const Outcome outcome = RunActions(shorter);
      if (outcome.failed) {
        shorter.resize(outcome.action + 1);
        failing = shorter;
        removed = true;
      } else {
        start += chunk;
      }
    }
    if (!removed) chunk /= 2;
  }
  return failing;
}

std::string Listing(const std::vector<Action>& actions) {
  std::ostringstream text;
  for (std::size_t i = 0; i < actions.size(); ++i) text << "  " << i + 1 << ". " << Describe(actions[i]) << "\n";
  return text.str();
}

class RandomUse : public ::testing::TestWithParam<std::uint32_t> {};

// Share s runs the seeds first + s, first + s + 4, … while its quarter of the actions lasts.
TEST_P(RandomUse, EveryActionKeepsTheWindowSound) {
  const std::uint64_t total = FromEnvironment("TOMBAX_RANDOM_ACTIONS", 20000) / kShares;
  const auto first_seed = static_cast<std::uint32_t>(FromEnvironment("TOMBAX_RANDOM_SEED", 1)) + GetParam();
  std::uint64_t done = 0;
  for (std::uint32_t seed = first_seed; done < total; seed += kShares) {
    const std::vector<Action> actions = RandomActions(seed, kActionsPerSeed);
    const Outcome outcome = RunActions(actions);
    done += kActionsPerSeed;
    if (!outcome.failed) continue;
    const std::vector<Action> prefix(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(outcome.action + 1));
    const std::vector<Action> shortest = Shortest(prefix);
    const Outcome again = RunActions(shortest);
    FAIL() << "seed " << seed << " (TOMBAX_RANDOM_SEED=" << seed << "): " << outcome.what << " at action "
           << outcome.action + 1 << ".\nShortest sequence found (" << shortest.size() << " actions, "
           << (again.failed ? again.what : std::string("not failing again")) << "):\n"
           << Listing(shortest);
  }
  RecordProperty("actions", std::to_string(done));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::Range<std::uint32_t>(0, kShares));

}  // namespace
}  // namespace tombax::random_use
