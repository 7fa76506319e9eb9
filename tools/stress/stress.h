/// The four trials of fourcandles-stress. Each plays one game in `options.dataDir`, prints what it did, and throws at
/// the first thing that is wrong. See docs/stress.md.
#pragma once

#include "driver/driver.h"

namespace fc::stress {

struct Request {
    int actions = 2000;
    bool isVerbose = false;

    int kills = 10;
    /// A file to take away after each kill, to show that a loss is noticed.
    std::string fileToLose;

    /// Only one write in so many is failed. The count starts afresh at each restart, whose first write is failed.
    int writeStride = 1;

    /// Only one case in so many is played, and the next game plays the next ones.
    int caseStride = 1;
    /// The names in the folder to plant at; all when empty.
    std::vector<std::string> placesToPlant;
};

void LetMonkeyPlay(const Options& options, const Request& request);
void KillAgainAndAgain(const Options& options, const Request& request);
void FailEachWrite(const Options& options, const Request& request);
void PlantLinks(const Options& options, const Request& request);

inline void RequireNoFault(const Driver& driver) {
    if (!driver.Faults().empty()) throw std::runtime_error("fault: " + driver.Faults().front());
    if (!driver.Failure().empty()) throw std::runtime_error("the game ended itself: " + driver.Failure());
}

}  // namespace fc::stress
