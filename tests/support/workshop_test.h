/// The base of the tests that start the real game from a prepared save and play on in the workshop.
#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "game/ports/tutorial.h"
#include "game/ports/window_type.h"
#include "game/rules/calendar.h"
#include "support/game_test.h"

namespace fc {

class WorkshopTest : public GameTest {
public:
    struct Save {
        GuidState tutorial = GuidState::Accomplished;
        int coin = 50000;
        int prestige = 2000;
        int diamond = 500;
        GameDate date;
        /// The totem that seats one more than its number.
        int totemId = 1;
        /// The guide, and as many colleagues as it takes, up to 7.
        int staff = 1;
        /// Further stored settings.
        nlohmann::json settings = nlohmann::json::object();
    };

    // ---- Before the start

    using GameTest::folder;
    using GameTest::options;
    using GameTest::Start;

    Save save;
    /// The rows that a progress table will start with, such as "PlayerMonsterConfig.json"; at first the shipped ones.
    nlohmann::json& Rows(const std::string& file);

    /// Writes the save, starts the game and passes the opening.
    void StartInWorkshop();
    /// Taps through the title and the story, as after a restart, until game time may run.
    void PassOpening();

    /// Starts the game on the empty folder and waits on the title, or goes on to the guide's first line.
    void StartOnTitle();
    void StartAsNewPlayer();

    // ---- Playing

    Driver& Play() { return *driver; }
    /// Waits until a touch gets to that object, taps it, and lets slides and shadows finish.
    void TapWhenReady(std::string_view path, double atMostSeconds = 10);
    /// Starts a making of the first race and personality against zone 1, as an authorized plan does.
    void StartMaking();
    /// Opens the window through the registry and lets it settle.
    void Open(WindowType window);
    bool IsOpen(WindowType window) const;
    /// Whether the window opened within that time.
    bool WaitFor(WindowType window, double atMostSeconds);

private:
    void ReachTitle();
    void WriteSave();
    void AddColleagues();

    std::map<std::string, nlohmann::json> tables;
};

}  // namespace fc
