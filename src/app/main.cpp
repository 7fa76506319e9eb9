/// The game in a window.

#include <cstdio>

#include "app/game_run.h"
#include "app/main_loop.h"
#include "engine/base/faults.h"
#include "platform/quit_signal.h"
#include "platform/video/window.h"

namespace fc {
namespace {

/// A player who started the game from a menu has no terminal to read.
bool WasStartedFromMenu() { return std::getenv("FOURCANDLES_FROM_MENU"); }

int Main(int argc, char** argv) {
    // Declared outside the `try` because the error box needs it too. It stays Simplified when the
    // options cannot be parsed.
    const char* title = "四烛魔坊";
    bool isPlaying = false;
    try {
        const std::optional<Options> options = Options::Parse(argc, argv);
        if (!options) return EXIT_SUCCESS;
        if (options->language == Script::Traditional) title = "四燭魔坊";

        platform::QuitSignal::Catch();
        // Made before the window, so a bad folder or table is reported without one opening. The
        // loop refers to both, and is destroyed before them.
        GameRun run(*options);
        platform::Window window(title, options->size);
        MainLoop loop(run, window);
        // The loop's constructor has loaded the first scene by now. Earlier failures go to stderr
        // alone, unless the game was started from a menu.
        isPlaying = true;
        loop.Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const std::string told = Faults::Describe(error);
        std::fprintf(stderr, "fourcandles: %s\n", told.c_str());
        platform::QuitSignal::Release();
        if (isPlaying || WasStartedFromMenu()) platform::Window::ShowError(title, told);
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace fc

int main(int argc, char** argv) { return fc::Main(argc, argv); }
