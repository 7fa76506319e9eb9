/*
 * Forks the process and arranges its death by signal. The parent waits in ForkAndWait while the
 * copy does its work, usually inside ExitAfter; DieIn and DieAtRenameIn arm a SIGKILL against
 * whichever process calls them.
 */
#include "stress/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

namespace fc::stress {
namespace {

// For calls that report failure by a negative result and errno.
void Check(int result) {
    if (result >= 0) return;
    std::perror("fourcandles-stress");
    std::abort();
}

}  // namespace

std::optional<int> ForkAndWait() {
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t copy = fork();
    Check(copy);
    if (copy == 0) {
        // Keeps the copy from playing on alone if its parent dies.
        Check(prctl(PR_SET_PDEATHSIG, SIGKILL));
        return std::nullopt;
    }
    int status = 0;
    Check(waitpid(copy, &status, 0));
    return status;
}

void ExitAfter(std::string_view label, const std::function<void()>& work) {
    int code = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print("{}: {}\n", label, error.what());
        code = EXIT_FAILURE;
    }
    std::fflush(nullptr);
    // No destructor may run: the folders belong to the process that this one was copied from.
    _exit(code);
}

void DieIn(std::chrono::microseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer;
    Check(timer_create(CLOCK_MONOTONIC, &event, &timer));
    // 2,500,000 microseconds become 2 seconds and 500,000,001 nanoseconds.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(delay);
    // A time of zero would switch the timer off.
    const itimerspec when{.it_value = {seconds.count(), std::chrono::nanoseconds(delay - seconds).count() + 1}};
    Check(timer_settime(timer, 0, &when, nullptr));
}

void DieAtRenameIn(const std::filesystem::path& folder) {
    const int watch = inotify_init();
    Check(watch);
    // The signal is set up before the folder is watched, so no rename slips by unsignalled. The
    // descriptor stays open, as closing it would end the watch.
    Check(fcntl(watch, F_SETFL, O_ASYNC));
    Check(fcntl(watch, F_SETOWN, getpid()));
    Check(fcntl(watch, F_SETSIG, SIGKILL));
    Check(inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO));
}

}  // namespace fc::stress
