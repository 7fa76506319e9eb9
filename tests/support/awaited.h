/// Waits, within a bound, for a call that a test runs on a thread of its own because it might wait for good.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string_view>
#include <thread>

namespace fc {

/// Longer than any such call takes, even under the sanitizers.
inline constexpr std::chrono::seconds kLongestAwaited(5);

/// What the call gave. Should it still wait, its future could not even be let go, since that joins the thread, and the
/// test would hang until its time runs out; so the program ends at once, as failed, and says what waits.
template <class T>
T Awaited(std::future<T>& answer, std::string_view what) {
    if (answer.wait_for(kLongestAwaited) != std::future_status::ready) {
        std::fprintf(stderr, "%.*s still waits after %lld seconds.\n", static_cast<int>(what.size()), what.data(),
                     static_cast<long long>(kLongestAwaited.count()));
        std::_Exit(EXIT_FAILURE);
    }
    return answer.get();
}

/// Whether the condition came to hold within the bound, asked every millisecond.
template <class Condition>
bool HoldsSoon(const Condition& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestAwaited;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace fc
