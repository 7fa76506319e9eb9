/*
 * Runs one window case in one script, checks its layout and, on request, saves a picture for each
 * shape.
 */
#include "screens/window_layout.h"

#include <fmt/core.h>

#include <cstdlib>

namespace fc {

TEST_P(WindowLayout, IsSoundOnEveryShape) {
    const auto& [windowCase, language] = GetParam();
    // Set before show, because starting the game reads the options.
    options.language = language;
    windowCase.show(*this);
    ExpectSoundLayout(windowCase.window);

    const char* shots = std::getenv("FOURCANDLES_SHOTS");
    if (!shots) return;
    for (const platform::PixelSize shape : kScreenShapes) {
        driver->Resize(shape);
        driver->Shot(fmt::format("{}/{}_{}x{}.png", shots, NameOf(GetParam()), shape.x, shape.y));
    }
}

}  // namespace fc
