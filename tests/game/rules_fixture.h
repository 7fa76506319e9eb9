/// The rules in their own layouts, on the shipped tables and a fresh save, with stand-ins for the screens.
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/sound/sound_output.h"
#include "game/stand_in_screens.h"
#include "platform/services.h"
#include "platform/storage/shipped_folder.h"
#include "platform/storage/stored_settings.h"
#include "support/temp_folder.h"
#include "tables/config_controller.h"

namespace fc {

using platform::StoredSettings;

/// Notes every sound that the game starts, and what becomes of it.
class StandInSpeakers : public SoundOutput {
public:
    Voice Play(const AudioClipData& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override { voices.at(voice).volume = volume; }
    void SetPaused(Voice voice, bool paused) override { voices.at(voice).isPaused = paused; }
    void Stop(Voice voice) override { voices.at(voice).isStopped = true; }

    /// The sounds started since the first `from`, as "path volume", with " loop" for a looping one, that are
    /// neither stopped nor paused. A one-shot that has played to its end is still listed.
    std::vector<std::string> Heard(size_t from = 0) const;
    size_t Started() const { return voices.size(); }

private:
    struct Playing {
        std::string path;
        float volume;
        bool loop;
        bool isPaused = false;
        bool isStopped = false;
    };
    std::vector<Playing> voices;
};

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
