/// The bot at a late game, with the real window and sound device as outputs.
#pragma once

#include "benchmark/late_game.h"
#include "bot/bot.h"
#include "platform/video/window.h"

namespace fc::benchmark {

struct ScreenPlay {
    ScreenPlay();

    /// Paints the scene as it is and shows it, as the main loop does after each step.
    void Draw();

    LateGame game;
    Driver driver;
    platform::Window window;
    bot::Bot player{driver};
    DrawList frame;
};

}  // namespace fc::benchmark
