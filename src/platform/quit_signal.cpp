#include "platform/quit_signal.h"

#include <atomic>
#include <csignal>

namespace fc::platform {
namespace {

std::atomic<bool> wasRaised = false;

}  // namespace

void QuitSignal::Catch() {
    struct sigaction action {};
    action.sa_handler = [](int) { wasRaised = true; };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A reader of our output that goes away must not end us before we have saved.
    std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignal::WasRaised() { return wasRaised; }

void QuitSignal::Release() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // The request was the game's that caught it, and a later one in this process must not take it for its own.
    wasRaised = false;
}

}  // namespace fc::platform
