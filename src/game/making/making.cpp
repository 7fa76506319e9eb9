/*
 * Turns a paid plan into the running making, brings a saved one back, and writes progress to the
 * making slot. Starting and restoring prepare their own record and then share one routine that
 * resets the flags, applies method and combination, fills the HUD and publishes the record.
 * Progress lives in a separate static value while the making runs and is copied into the record on
 * each save.
 */
#include "game/making/making.h"

#include "engine/base/log.h"
#include "framework/tr.h"
#include "game/effects/effect_taked.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/rec_taked.h"
#include "game/setting_keys.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using platform::StoredSettings;

struct ComboRates {
    int fireRate;
    float mainPowerRate;
};
// Indexed by `Combo`, so the rows must keep the order of that enum: `Better` is 1 and gives a fire
// rate of 60 and a power rate of 1.5. `ComboOf` also takes its number of grades from this table.
constexpr ComboRates kRatesOfCombo[] = {{80, 2.0f}, {60, 1.5f}, {50, 1.2f}, {40, 0.8f}, {10, 0.5f}};

/// A making that was saved around its spirit-ball game resumes well before it, so the game is not missed.
constexpr float kBallGamePercent = 45;
// In percentage points on either side, ends included: 42.5 to 47.5. A save at 0.44 is 1 point away
// and resumes at 0.36; one at 0.48 is 3 points away and stays.
constexpr float kBallGameMargin = 2.5f;
constexpr float kProgressBeforeBallGame = 0.36f;

// Copies only the plan's choices, so progress and all other fields start at their defaults. Gifts
// and values are paired by position, and a surplus in the longer list is ignored. Values are
// assigned, not added.
MonstereakInfo WithGifts(const MonstereakInfo& plan) {
    MonstereakInfo making{
        .size = plan.size, .kind = plan.kind, .sp = plan.sp, .tar = plan.tar, .strengthenId = plan.strengthenId};
    const std::vector<Mgift>& gifts = ConfigController::GetMGifts(plan.kind);
    const std::vector<float>& values = ConfigController::GetMGiftPrecValues(plan.kind);
    for (size_t i = 0; i < std::min(gifts.size(), values.size()); ++i) {
        AttributeOf(making, static_cast<Attribute>(gifts[i])) = ToInt(values[i]);
    }
    return making;
}

StrengthenInfo MethodOf(const MonstereakInfo& making) {
    // An id of 0 means no strengthening method, so the tables are not asked.
    if (making.strengthenId == 0) return {};
    return {ConfigController::GetStrengthenEffectTarsByIdx(making.strengthenId),
            ConfigController::GetStrengyhenEffectValuesByIdx(making.strengthenId)};
}

void ApplyCombo(const MonstereakInfo& making) {
    const std::optional<Combo> combo = Making::ComboOf(making.kind, making.sp);
    if (!combo) return;
    const ComboRates& rates = kRatesOfCombo[static_cast<int>(*combo)];
    Summoner::getFireRate = rates.fireRate;
    Making::mainPowerRate = rates.mainPowerRate;
}

}  // namespace

void Making::Start(const MonstereakInfo& plan, int price) {
    const MonstereakInfo making = WithGifts(plan);
    GameController::ReduceCoin(price);
    ConfigController::SetPlayerMsId(0);
    ConfigController::SetPlayerInsId(0);
    ResetMainFlag();

    GameController::instance->SetHatchAnimState(true, true);
    // Set before `HatchStart`, so that the shared record already describes the new making while
    // the staff is started. `TakeUp` sets it again after the HUD is filled.
    monstereakInfo = making;
    SorcererController::instance->HatchStart();
    TakeUp(making, false);
    // Must follow `TakeUp`, which sets `isOnHatch`; without that flag `Save` returns without
    // writing.
    Save();

    const std::string news = fmt::format("{}({}；{}){}", Tr("怪兽制造"), making.kind, making.sp, Tr("中"));
    GameController::UIController->UpdateEventText(news);
    RecTaked::RecHatchStart(news);
    StoredSettings::SetInt(setting_keys::kHatchNumb,
                           SaturatingAdd(StoredSettings::GetInt(setting_keys::kHatchNumb), 1));
    // True only for `BeforeNamed` and `AfterNamed`, so a later or finished tutorial is not pulled
    // back to `Hatch`.
    if (Tutorial::IsUpTo(GuidState::AfterNamed)) Tutorial::SetTheGuidState(GuidState::Hatch);
}

void Making::Restore(const MonstereakInfo& saved) {
    MonstereakInfo making = saved;
    making.processValue = Clamp01(saved.processValue);
    if (std::abs(making.processValue * 100 - kBallGamePercent) <= kBallGameMargin) {
        making.processValue = kProgressBeforeBallGame;
    }
    TakeUp(making, true);
}

/// What a new making and a restored one have in common.
void Making::TakeUp(const MonstereakInfo& making, bool isFromSave) {
    isOnHatch = true;
    isSetMonsAttirFixed = eventHatchCalled = isCollectionFixed = MonstereakController::isMarked = false;
    SorcererController::PowerUpByRatioPoints();
    EffectTaked::EffectForced(MethodOf(making));
    ApplyCombo(making);

    GameController::UIController->SetAttributesInfo(making, isFromSave);
    GameController::UIController->HatchSliderSet(making.processValue);
    // Last, since the HUD may write to both while it fills itself.
    monstereakInfo = making;
    // Follows the assignment above, which would otherwise overwrite the looked-up index with the
    // one in `making`.
    monstereakInfo.tableIdx = ConfigController::GetMonsterIdByRace(making.kind);
    processValue = making.processValue;
}

std::optional<Combo> Making::ComboOf(const std::string& race, const std::string& personality) {
    // Tries the grades from best to worst and returns the first that matches, so a pair listed
    // under several grades gets the best.
    for (int grade = 0; grade < std::ssize(kRatesOfCombo); ++grade) {
        if (ConfigController::WhichCombo(race, personality, grade) == grade) return static_cast<Combo>(grade);
    }
    return std::nullopt;
}

void Making::SaveLeader(LeaderPick pick, const Summoner& leader) {
    // The totals go first, then the leader's id. `Save` does nothing when no making is running,
    // but the id is written even then.
    Save();
    if (pick == LeaderPick::Mould) {
        ConfigController::SetPlayerMsId(leader.idInSaveTable);
    } else {
        ConfigController::SetPlayerInsId(leader.idInSaveTable);
    }
}

void Making::Save() {
    if (!isOnHatch || !SorcererController::isHatching) return;
    // Without this copy the slot would get the progress that the record last held, not the current
    // one.
    monstereakInfo.processValue = processValue;
    ConfigController::PlayerMonsterInsert(monstereakInfo);
}

void Making::Reset() {
    monstereakInfo = {};
    processValue = randomEventV1 = 0;
    // A multiplier, so its neutral value is 1, not 0.
    mainPowerRate = 1;
    isOnHatch = isSetMonsAttirFixed = eventHatchCalled = mouldMain = intellMain = false;
    isCollection = isCollectionFixed = canBeCollected = false;
}

}  // namespace fc
