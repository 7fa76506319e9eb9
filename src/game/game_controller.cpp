/*
 * Carries a game from the creation of its scene to its restart. OnCreate clears the static state
 * that the previous scene left behind; once the tables have loaded, the table host calls
 * InitPlayerInfo, which fills the wallet mirrors and the award counters. Restart clears the stored
 * settings, writes a few markers for the next game and loads the scene, which leads back to
 * OnCreate.
 */
#include "game/game_controller.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "framework/registry.h"
#include "game/clock/time_controller.h"
#include "game/effects/effect_taked.h"
#include "game/field/monstereak_controller.h"
#include "game/field/tarkingdom_controller.h"
#include "game/game_table_host.h"
#include "game/making/making.h"
#include "game/ports/screen_state.h"
#include "game/setting_keys.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using platform::StoredSettings;

/// The race that the tutorial has the player research.
constexpr int kTutorialRaceId = 2;

/// Calls `visit` with the setting's key and the value of each award counter and best value.
void ForEachCup(auto visit) {
    // These keys are the format of the saved awards: renaming one makes CupsLoad miss the value
    // stored under the old name. Loading, saving and zeroing all pass through here, so a new
    // counter needs only one more line.
    visit("count_mrjs", GameController::count_mrjs);
    visit("count_qgqc", GameController::count_qgqc);
    visit("count_rbjf", GameController::count_rbjf);
    visit("count_mstz", GameController::count_mstz);
    for (size_t award = 0; award < GameController::yrTopData.size(); ++award) {
        visit(fmt::format("yrTopData_{}", award), GameController::yrTopData[award]);
    }
}

}  // namespace

void GameController::DeclareFields(Fields& fields) {
    fields("HatchAnim", HatchAnim);
    fields("SkillInfoPanel", SkillInfoPanel);
}

// Statics outlive the scene, so each value that belongs to one game is put back by hand. The
// nickname is left alone, because it has to last through a restart.
void GameController::OnCreate() {
    instance = this;
    TableStore::SetHost(&GameTableHost());

    btnStartClicked = gameStart = incursion = false;
    curCoin = curPrestige = curDiamond = curRatioPoint = 0;
    curRatioPointLimt = kFirstRatioPoints;
    curTotemId = 1;
    // CupsLoad uses the current value as its fallback, so without this an award missing from the
    // settings would keep the count of the previous game.
    ForEachCup([](std::string_view, int& value) { value = 0; });

    Making::Reset();
    ScreenState::Reset();
    EffectTaked::Reset();
    TarkingdomController::Reset();
}

void GameController::OnFirstFrame() {
    SetHatchAnimState(false);
    AudioController::BgmPlay(AudioSound::MU_Logo);
}

void GameController::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) SaveProgress();
}

void GameController::InitPlayerInfo() {
    // The wipe comes first because the lines below copy the table into the mirrors, and must find
    // the wiped values there.
    if (Tutorial::IsUpTo(GuidState::AfterNamed)) WipeStart();
    curCoin = ConfigController::GetCurCoin();
    curPrestige = ConfigController::GetCurPrestige();
    curDiamond = ConfigController::GetCurDiamond();
    curRatioPoint = ConfigController::GetCurRatioPoint();
    curRatioPointLimt = ConfigController::GetCurRatioPointLimt();
    CupsLoad();
}

void GameController::WipeStart() {
    LogError("清档");
    ConfigController::SetPlayerMsId(0);
    ConfigController::SetPlayerInsId(0);
    ConfigController::LockMRaceByIdx(kTutorialRaceId);
    // The setters are used rather than the Reduce methods, which would play sounds and, for coins,
    // offer the nest egg.
    SetCoin(0);
    SetPrestige(0);
    SetDiamond(0);
    // SetRatioPoint checks the points against the limit's mirror, not the table. OnCreate has set
    // that mirror to 7, so 7 points pass even though the table's limit is written only on the next
    // line.
    SetRatioPoint(kFirstRatioPoints);
    ConfigController::SetCurRatioPointLimt(kFirstRatioPoints);
    for (int bar = 0; bar < kRatioBarCount; ++bar) ConfigController::SetOneOfTheBarPoints(bar, 0);
    StoredSettings::DeleteKey(setting_keys::kHatchNumb);
}

void GameController::CupsLoad() {
    ForEachCup([](std::string_view key, int& value) { value = StoredSettings::GetInt(key, value); });
}

// SetInt itself is the visitor: it takes the key and the value in the order in which ForEachCup
// hands them over.
void GameController::CupsSave() { ForEachCup(StoredSettings::SetInt); }

void GameController::SaveProgress() {
    // Until the restore has run, the table holds a game that the scene knows nothing of.
    if (!TimeController::instance || !TimeController::instance->IsRestored()) return;
    Making::Save();
    for (const Handle<Monstereak>& monster : MonstereakController::monsList) monster->Save();
}

void GameController::NewGamePlus() {
    // The counter lives in the settings that Restart deletes, so it is read before and written
    // back after. The first new cycle stores 1, the next one 2.
    const int cycle = SaturatingAdd(StoredSettings::GetInt(setting_keys::kNewCycles), 1);
    Restart(GuidState::NewGamePlus);
    StoredSettings::SetInt(setting_keys::kNewCycles, cycle);
}

void GameController::RestartAfterBankruptcy() { Restart(GuidState::ComeBack); }

void GameController::Restart(GuidState greeting) {
    // The settings of one frame are written as one, so no kill can fall between the deletion and the markers.
    StoredSettings::DeleteAll();
    // The nickname is still in memory after the deletion, and has to be stored after it to
    // survive.
    StoredSettings::SetString(setting_keys::kNickName, playerNickName);
    StoredSettings::SetInt(ConfigController::kResetMarker, 1);
    Tutorial::SetTheGuidState(greeting);
    ConfigController::doClear = true;

    // Nothing of the old game may move, or store anything more, in what is left of its last frame.
    gameStart = false;
    TimeController::isStop = true;
    SorcererController->ResetTheCrl();
    framework::Game::UnRegisterAllComponent();
    Scene::Load("MainScene");
}

// Null both when the layout has set no object and when that object carries no cauldron, so callers
// must test the result.
Handle<Cauldron> GameController::GetCauldron() const { return HatchAnim ? HatchAnim->TryGet<Cauldron>() : nullptr; }

void GameController::SetHatchAnimState(bool state, bool isFrist) {
    // The object is activated before its animation is started.
    if (HatchAnim) HatchAnim->SetActive(state);
    if (const auto cauldron = GetCauldron(); cauldron && isFrist) cauldron->FirstAnimPlay();
}

}  // namespace fc
