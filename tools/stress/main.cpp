/// Tries to break the game: by random play, by killing it, by failing its writes, and by links and folders in the place
/// of its files. See docs/stress.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "stress/process.h"
#include "stress/saves.h"
#include "stress/stress.h"
#include "support/temp_folder.h"
#include "tables/table_store.h"

namespace fc::stress {
namespace {

using Trial = void (*)(const Options&, const Request&);

// What the command line settles for the run as a whole, while Request goes on to each trial. With
// firstSeed 7 and games 3 the seeds are 7, 8 and 9.
struct Series {
    uint64_t firstSeed = 1;
    int games = 1;
    bool isTraditional = false;
    std::vector<std::string> saves = kBuiltInSaves;
};

/// Each game has a process of its own, so that a crash ends only that one.
bool Play(Trial trial, const Request& request, const Series& series, int game) {
    // The saves take turns: with the four built-in ones, game 5 starts from index 1, "rich". The
    // list must not be empty.
    const std::string& save = series.saves[game % series.saves.size()];
    const uint64_t seed = series.firstSeed + game;
    // Made before the fork, so that it belongs to the parent, which is still there to clean up
    // when the copy has been killed.
    const TempFolder folder;
    fmt::print("--seed {} --from {}: ", seed, save);
    const std::optional<int> status = ForkAndWait();
    // No status means that this is the copy. ExitAfter never returns, so only the parent gets past
    // this block.
    if (!status) {
        ExitAfter("FAILED", [&] {
            // Must come before PlaceSave, which reads the shipped tables from the folder of this
            // language.
            TableStore::languageType = series.isTraditional ? LanguageType::Cnt : LanguageType::Cn;
            PlaceSave(save, folder.Path());
            trial({.dataDir = std::filesystem::canonical(folder.Path()),
                   .language = series.isTraditional ? Script::Traditional : Script::Simplified,
                   .seed = seed},
                  request);
        });
    }
    // A copy that threw has printed its own reason through ExitAfter. One that died by a signal
    // could not, so the parent finishes its line.
    if (WIFSIGNALED(*status)) fmt::print("FAILED: {}\n", strsignal(WTERMSIG(*status)));
    // The raw wait status is zero only after a normal exit with code 0; a signal or another exit
    // code leaves bits set.
    return *status == 0;
}

int PlayAll(Trial trial, const Request& request, const Series& series) {
    int failures = 0;
    for (int game = 0; game < series.games; ++game) {
        // A failed game counts as 1 and does not stop the ones after it.
        failures += !Play(trial, request, series, game);
    }
    fmt::print("{} of {} games failed\n", failures, series.games);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace fc::stress

int main(int argc, char** argv) {
    using namespace fc::stress;
    Series series;
    Request request;
    Trial trial = nullptr;

    CLI::App app("Tries to break Four Candles and its saves.");
    // Exactly one subcommand is required, so trial is set by the time PlayAll calls it.
    // Subcommands inherit the fallthrough when they are added, hence its place up here; it lets
    // "monkey --seed 5" reach the shared options.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", series.firstSeed, "Of the first game; the others count on from it");
    app.add_option("--games", series.games, "How many to play");
    app.add_option("--from", series.saves, "The saves to begin from, in turn; default all that are built in")
        ->check(CLI::IsMember(kBuiltInSaves) | CLI::ExistingDirectory);
    const auto command = [&](const char* name, Trial chosen, const char* help) {
        // The callback runs during parsing, after this lambda has returned, so it holds a copy of
        // chosen but a reference to trial, which lives in main.
        return app.add_subcommand(name, help)->callback([&trial, chosen] { trial = chosen; });
    };

    CLI::App* monkey = command("monkey", LetMonkeyPlay, "Play at random: no crash, no fault, no dead end");
    monkey->add_option("--actions", request.actions, "In each game");
    monkey->add_flag("--traditional", series.isTraditional, "Play in Traditional Chinese");
    monkey->add_flag("--verbose", request.isVerbose, "Print every action");
    CLI::App* kill = command("kill", KillAgainAndAgain, "Kill the game at random moments: nothing lost or doubled");
    kill->add_option("--kills", request.kills, "In each game");
    kill->add_option("--lose", request.fileToLose, "Delete this file after each kill, to see the check fail");
    command("failed-writes", FailEachWrite, "Fail each write of a short game in turn")
        ->add_option("--every", request.writeStride, "Only one write in so many, counted afresh at each restart")
        ->check(CLI::PositiveNumber);
    CLI::App* links = command("links", PlantLinks, "Put links and folders in the place of each stored file in turn");
    links->add_option("--every", request.caseStride, "Only one case in so many, the next ones in the next game")
        ->check(CLI::PositiveNumber);
    links->add_option("--file", request.placesToPlant, "Plant only at these names in the folder");
    links->add_flag("--verbose", request.isVerbose, "Print every case and its time");
    // Returns from main on a bad option or a call for help, before any game starts.
    CLI11_PARSE(app, argc, argv);

    // Drops the log lines. Set before the first fork, so that each copy inherits it.
    fc::SetLogSink([](fc::LogLevel, std::string_view) {});
    return PlayAll(trial, request, series);
}
