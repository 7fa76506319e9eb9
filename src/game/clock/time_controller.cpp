/*
 * Runs the clock's frame: it restores the saved game once the start button is clicked and the
 * tables are in, starts the music and a waiting making, settles the pause and only then counts
 * time. Unscaled time adds up to seconds and seconds to weeks, so the time scale does not change
 * the length of a week. Init sets the date and the top bar apart from that restoring.
 */
#include "game/clock/time_controller.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "game/clock/pause_rule.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/window_screens.h"
#include "game/setting_keys.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using platform::StoredSettings;

constexpr int kFirstZoneId = 1;
constexpr int kFirstZonePopulation = 4000;
// Equals the largest result of Monstereak::PictureCount, 5 usual pictures and 1 more, and has to
// grow with it.
constexpr int kMostPicturesOfARace = 6;

bool AreTablesIn() { return ConfigController::configNum >= std::ssize(ConfigController::AllTables()); }

GameDate SavedDate() {
    return GameDate{ConfigController::GetTimeYY(), ConfigController::GetTimeMM(), ConfigController::GetTimeWW()}
        .Clamped();
}

/// Undoes what a tutorial that was left before the first making had done to the world.
void ResetFirstZoneAndJournal() {
    ConfigController::SetTarZonePopulationById(kFirstZoneId, kFirstZonePopulation);
    ConfigController::SetTarZoneUnlockedProcessById(kFirstZoneId, 0);
    ConfigController::RecordAllDelete();
}

/// A restart has brought back the shipped player, who is to have the old name and no coin until the greeting.
void ResetRestartedPlayer() {
    GameController::SetCoin(0);
    if (StoredSettings::HasKey(setting_keys::kNickName)) {
        ConfigController::SetPlayerNickName(StoredSettings::GetString(setting_keys::kNickName));
    }
}

}  // namespace

void TimeController::OnCreate() {
    instance = this;
    isStop = false;
}

void TimeController::Init() {
    LogInfo("--- TimeController ---");
    const bool isWiped = Tutorial::IsUpTo(GuidState::AfterNamed);
    // Stored before SavedDate reads it back, so the clock and the top bar both start from the
    // reset date.
    if (isWiped) ConfigController::SetGameTime(GameDate::kFirstYear, 1, 1);
    const GameDate date = SavedDate();
    SetDate(date);

    const auto bar = FindScreen<TopBarScreen>();
    if (bar && isWiped) {
        // The zeros are for display; the stored amounts are not changed here.
        bar->Init(date, 0, 0, 0);
    } else if (bar) {
        bar->Init(date, ConfigController::GetCurCoin(), ConfigController::GetCurPrestige(),
                  ConfigController::GetCurDiamond());
    }
    if (date.HasMysteryStore()) GameController::UIController->ShowOrHideMysteryStore(true);
}

void TimeController::OnFrame() {
    if (GameController::btnStartClicked && AreTablesIn()) RestoreSavedGame();
    if (GameController::gameStart) {
        // The exchange lets the music start in the first frame of a started game and not again.
        if (!std::exchange(hasSeenGameStart, true)) AudioController::BgmPlay(AudioSound::MU_Comm);
        if (Making::isOnHatch && !SorcererController::isHatching) SorcererController::instance->HatchStart(true);
    }
    ApplyPauseRule();
    if (GameController::gameStart && !isStop) CountTime();
}

void TimeController::RestoreSavedGame() {
    // Cleared first, so that a step that fails is not tried again on top of those that went through.
    GameController::btnStartClicked = false;
    // With the count back at 0, AreTablesIn fails until the tables have been counted again.
    ConfigController::configNum = 0;
    ConfigController::doClear = false;
    StoredSettings::DeleteKey(ConfigController::kResetMarker);

    if (Tutorial::IsUpTo(GuidState::AfterNamed)) ResetFirstZoneAndJournal();
    if (Tutorial::IsRestartGreeting()) ResetRestartedPlayer();
    // Read after ResetRestartedPlayer, which may just have put the old name back.
    GameController::playerNickName = ConfigController::GetPlayerNickName();

    SorcererController::instance->SetDefaultSumm();
    MonstereakController::instance->SetAliveMonsters();
    GameController::curTotemId = ConfigController::GetCurTotemId();
    ConfigController::ReinitMonsterImgBornCountsArraySize(kMostPicturesOfARace);
    // Set before the two resuming calls, so whatever they reach already finds IsRestored true.
    isRestored = true;

    MonstereakController::ResumeRes();
    SorcererController::ResumeHire();
}

/// Counting here, right after the pause was decided, means that no step ever falls into a pause and is lost.
void TimeController::CountTime() {
    timeInSecond += Time::UnscaledDelta();
    // At most one second is counted in a frame, and the rest is carried over: a frame of 2.5
    // seconds leaves 1.5, and the next frame counts another. The tolerance lets a sum just short
    // of 1 pass as a full second.
    if (timeInSecond < 1 - kTimeTolerance) return;
    timeInSecond -= 1;
    SecUpdate();
    // The twentieth second closes the week. It gets its own SecUpdate first, so each week has 20
    // of them.
    if (++secondsInWeek < ToInt(weekTime)) return;
    secondsInWeek = 0;
    WeekUpdate();
}

void TimeController::SecUpdate() {
    if (!GameController::gameStart) return;
    ConfigController::DoResearchMRaceSec();
    ConfigController::DoResearchMspSec();
    Making::Save();

    MonstereakController::arriveTime += 1;
    const auto& monsters = MonstereakController::monsList;
    // The first monster can stand for the list, because WeekUpdate marks all of them as arrived
    // together and sets arriveTime back to 0. Five seconds into a week the log gives 20 - 5 = 15.
    if (!monsters.empty() && !monsters.front()->isArrived) {
        LogError("怪兽还有 {}抵达", weekTime - MonstereakController::arriveTime);
    }
}

}  // namespace fc
