/// A save from late in a game, in a temporary folder: seven staff, four monsters in the field, everything researched,
/// both journals full, and a last zone too populous ever to fall.
#pragma once

#include "app/options.h"
#include "game/rules/calendar.h"
#include "support/temp_folder.h"

namespace fc::bot {
class Bot;
}

namespace fc::benchmark {

inline constexpr platform::PixelSize kWindowSize{540, 960};
inline constexpr int kWeeksPerYear = GameDate::kMonthsPerYear * GameDate::kWeeksPerMonth;

class LateGame {
public:
    LateGame();

    /// With a fixed seed, so that every run plays alike.
    Options ToPlay() const { return {.dataDir = folder.Path(), .size = kWindowSize, .seed = 1}; }

private:
    TempFolder folder;
};

/// Throws when the game ends or stalls first, or a fault occurs: the figures would then be of something else.
void PlayWeeks(bot::Bot& player, int weeks);

}  // namespace fc::benchmark
