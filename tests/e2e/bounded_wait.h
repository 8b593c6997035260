#pragma once
// Bounded waiting for what a program does in its own time.

#include <chrono>
#include <thread>

namespace tombax::e2e {

// Checks the condition every poll interval until it holds or the timeout has passed; returns
// whether it held.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout) {
  constexpr std::chrono::milliseconds kPollInterval{20};
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

}  // namespace tombax::e2e
