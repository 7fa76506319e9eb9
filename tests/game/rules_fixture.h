/// The rules in their own layouts, on the shipped tables and a fresh save, with stand-ins for the screens.
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/sound/sound_output.h"
#include "game/stand_in_screens.h"
#include "platform/services.h"
#include "platform/storage/shipped_folder.h"
#include "platform/storage/stored_settings.h"
#include "support/stand_in_speakers.h"
#include "support/temp_folder.h"
#include "tables/config_controller.h"

namespace fc {

using platform::StoredSettings;

class RulesTest : public testing::Test {
protected:
    RulesTest();
    void TearDown() override { EXPECT_THAT(Faults::All(), testing::IsEmpty()); }

    /// Loads the scene with no farewell to the old one, as after a kill, and plays up to the end of the story.
    void Launch();
    /// The same for a scene that is loaded already.
    void PressStart();
    void Run(float seconds);
    /// Runs that many weekly steps at once.
    static void PassWeeks(int weeks);

    static StandInUi& Ui() { return dynamic_cast<StandInUi&>(*GameController::UIController); }
    static SorcererController& Staff() { return *SorcererController::instance; }
    static Summoner& Employee(int seatKey = 1) { return *SorcererController::summHiredDic.at(seatKey); }
    static Monstereak& Monster() { return *MonstereakController::monsList.at(0); }
    static std::string Zone(int id) { return ConfigController::GetTarByTarkingdomId(id); }
    static std::vector<std::string> Journal();
    StandInSpeakers& Speakers() { return speakers; }

    /// A beast for the first zone, with every attribute at 20.
    static MonstereakInfo Plan();
    static Monstereak& SendOut(const MonstereakInfo& made = Plan());
    static void DrawCandidates(int count);
    static void HireOneMore();
    static void Conquer(int zoneId);

    Engine& TheEngine() { return engine; }

private:
    class TestFiles : public platform::ShippedFolder {
        std::optional<std::string> Read(std::string_view path) const override;
    };

    TempFolder folder;
    platform::Services services{{folder.Path()}};
    TestFiles files;
    StandInSpeakers speakers;
    Engine engine{{.files = &files, .sound = &speakers}};
};

}  // namespace fc
