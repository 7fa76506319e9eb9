/// Lets the bot play whole games, and prints how each went. See docs/balance.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bot/bot.h"
#include "engine/base/log.h"
#include "support/temp_folder.h"

namespace {

using namespace fc;
using bot::Outcome;

constexpr int kWeeksPerYear = GameDate::kMonthsPerYear * GameDate::kWeeksPerMonth;
constexpr int kMostYears = 1000;
/// By `Outcome`.
constexpr std::array kOutcomeNames{"unfinished", "conquered", "bankrupt", "stalled"};

struct Request {
    bool isSpendthrift = false;
    int games = 1;
    int years = 30;
    bool isBrief = false;
};

/// False after a stall or a fault.
bool Play(const Options& options, const Request& request) {
    // One driver and one bot serve all the games, so each game follows on from the last in the
    // same session.
    Driver driver(options);
    bot::Bot player(driver, request.isSpendthrift ? bot::Style::Spendthrift : bot::Style::Sensible);
    // Only a starting value that lets the first game begin. After that, an outcome other than a
    // conquest or a bankruptcy ends the series.
    Outcome outcome = Outcome::Conquered;
    for (int game = 1; game <= request.games && (outcome == Outcome::Conquered || outcome == Outcome::Bankrupt);
         ++game) {
        outcome = player.PlayWeeks(request.years * kWeeksPerYear);
        if (!request.isBrief) fmt::print("{}", player.Record().Table());
        // Relies on the seed being set, which `main` sees to by passing one itself.
        fmt::print("seed {:2} game {}: {:10} {}\n", *options.seed, game, kOutcomeNames[static_cast<size_t>(outcome)],
                   player.Record().Summary());
    }
    // The screen is described while the driver is still running.
    if (outcome == Outcome::Stalled) fmt::print(stderr, "In reach:\n{}", player.DescribeScreen());
    driver.Quit();
    // Read after `Quit`, so that faults raised while quitting are reported and counted too.
    for (const std::string& fault : driver.Faults()) fmt::print(stderr, "Fault: {}\n", fault);
    return outcome != Outcome::Stalled && driver.Faults().empty();
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    std::string dataDir;
    CLI::App app("Plays Four Candles with no window. The game's own options apply too; the seed is 1 by default.");
    app.allow_extras();
    app.add_flag("--spendthrift", request.isSpendthrift, "Spend everything and hire on credit");
    app.add_option("--games", request.games, "Go on after a conquest or a bankruptcy, for so many games in all");
    app.add_option("--years", request.years, "Leave a game after so many years; default 30")
        ->check(CLI::Range(kMostYears));
    app.add_flag("--brief", request.isBrief, "Print one line a game, without the table of its years");
    app.add_option("--data-dir", dataDir, "Play the save in this folder, and leave it there; default a temporary one");
    CLI11_PARSE(app, argc, argv);

    try {
        // Declared ahead of the run, so that it outlives the driver that `Play` creates. It is
        // made even when `--data-dir` names another folder.
        const TempFolder scratch;
        if (dataDir.empty()) dataDir = scratch.Path();
        // What this program does not know itself is handed on to the game's own parser.
        const std::vector<std::string> rest = app.remaining();
        // These pointers reach into `dataDir` and `rest`, so neither string storage may change
        // before `Parse` has read them. The user's options follow the defaults.
        std::vector<const char*> arguments{argv[0], "--seed", "1", "--data-dir", dataDir.c_str()};
        for (const std::string& argument : rest) arguments.push_back(argument.c_str());
        const std::optional<Options> options = Options::Parse(static_cast<int>(arguments.size()), arguments.data());

        SetLogSink([](LogLevel, std::string_view) {});
        // When `Parse` yields no options, nothing is played and the run still counts as a success.
        return !options || Play(*options, request) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fourcandles-bot: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
