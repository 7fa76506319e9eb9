/// Turns SIGINT and SIGTERM into a request that the main loop answers, so that the game can save first.
#pragma once

namespace fc::platform {

class QuitSignal {
public:
    /// From here on a signal also ends a read that is waiting for input.
    static void Catch();
    static bool WasRaised();
    /// Lets a signal end the program at once again, and forgets a request that was caught.
    static void Release();
};

}  // namespace fc::platform
