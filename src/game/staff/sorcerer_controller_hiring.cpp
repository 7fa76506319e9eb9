/*
 * Turns drawn records into a pool of hidden candidates, and candidates into seated staff with a
 * row in the save table. A hire is checked by CandidateToHire, booked by CompleteHire and placed
 * by Seat; firing and a restart both end in Unseat. Loading a game uses the pool as a staging
 * place: SetDefaultSumm fills it from the saved rows and HireSummonerTest seats them without
 * payment. A hired figure moves from SumPool to its seat, and that change of parent tells staff
 * from candidates when the pool is cleared.
 */
#include "engine/base/log.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/ports/screen_state.h"
#include "game/ports/window_screens.h"
#include "game/rec_taked.h"
#include "game/setting_keys.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using platform::StoredSettings;

/// After this many redraws a look may repeat in the pool: the tables may not have enough different ones.
constexpr int kMostRedraws = 50;
/// The row of the summoner that every game begins with.
constexpr int kFirstEmployeeId = 1;

bool IsSameLook(const auto& one, const auto& other) {
    return one.summonerType == other.summonerType && one.sex == other.sex;
}

bool PoolHasLookOf(const SummonerInfo& record) {
    return std::ranges::any_of(SorcererController::summDic,
                               [&](const auto& entry) { return IsSameLook(*entry.second, record); });
}

std::string Rank(const Summoner& summoner) {
    return std::to_string(summoner.vocationLevel) + Tr("星") + summoner.vocationName;
}

}  // namespace

// `redraws` counts repeats over the whole pool, not per candidate. With `hireNum` 4 and a single
// look in the tables, the first is taken, 50 repeats are refused and the next three are accepted,
// so the loop ends. A record without a template still counts as drawn, which leaves the pool
// smaller than `hireNum`.
void SorcererController::PreHireSummoner(int hireNum, const std::function<CandidateDraw()>& draw) {
    ClearPool();
    for (int drawn = 0, redraws = 0; drawn < hireNum;) {
        const CandidateDraw next = draw();
        if (next.isDiablo) {
            LogInfo("-- diabloId --{}", next.diabloId);
            // Candidates drawn before the demon lord go too, so he gets key 1.
            ClearPool();
            CreateSummoner(ConfigController::GetOneDiabloSummInfo(next.diabloId), 1);
            return;
        }
        LogInfo("招募阶级：{}", next.vocationLevel);
        const SummonerInfo record = ConfigController::GetOneRandomSummInfo(next.vocationLevel);
        if (PoolHasLookOf(record) && ++redraws <= kMostRedraws) continue;
        CreateSummoner(record, next.summLevel);
        ++drawn;
    }
}

void SorcererController::ClearPool() {
    for (const auto& [key, candidate] : summDic) {
        // Hired summoners are still listed in summDic but sit under a seat by now; without the
        // test of the parent a new pool would destroy staff.
        if (candidate && candidate->Self().Parent() == SumPool) candidate->Self().Destroy();
    }
    summDic.clear();
    hiredKey.clear();
}

Handle<Summoner> SorcererController::CreateSummoner(const SummonerInfo& record, int summLevel) {
    const auto model =
        std::ranges::find_if(summonerArray, [&](const SummonerModel& one) { return IsSameLook(one, record); });
    if (model == summonerArray.end()) {
        LogError("创建召唤师失败！");
        return nullptr;
    }
    Object& figure = model->figureTemplate->Clone(*SumPool);
    figure.Hide();
    Summoner& summoner = figure.Get<Summoner>();
    summoner.InitSumm(record, summLevel);
    // Size plus 1 is a free key only because entries leave summDic all at once, in ClearPool.
    // Erasing a single one would make the next key collide, and emplace would then drop the
    // newcomer.
    summDic.emplace(summDic.size() + 1, summoner);
    if (GameController::gameStart) willShow = true;
    return summoner;
}

Handle<Summoner> SorcererController::CandidateToHire(int key) const {
    const auto candidate = summDic.find(key);
    // The key of a hired candidate stays in summDic, so hiredKey is what stops a second hire of
    // the same one.
    if (candidate == summDic.end() || std::ranges::count(hiredKey, key) > 0) {
        LogInfo("无人可聘");
        return nullptr;
    }
    return IsSeatsLess() ? nullptr : candidate->second;
}

bool SorcererController::HireSummoner(int key, Action onHired) {
    const Handle<Summoner> candidate = CandidateToHire(key);
    if (!candidate) return false;
    // A balance equal to the deposit is enough: 125 coins pay a bookWage of 125, while 124 lead to
    // the question about credit.
    if (GameController::curCoin >= candidate->bookWage) {
        CompleteHire(key, onHired);
        return true;
    }

    // The answer comes later, when the last seat may be taken or the candidate hired, hence the
    // second check. The window is refreshed whether or not the hire went through.
    const auto hireOnCredit = [this, key, onHired] {
        if (CandidateToHire(key)) CompleteHire(key, onHired);
        if (const auto window = FindScreen<HiringScreen>()) window->InitOrUpdateAttribuesText(key);
    };
    GameController::UIController->ShowTips(Tr("魔神大人！您的余额不足以支付定金！确定赊账吗？"), true,
                                           candidate->WhileAlive(hireOnCredit), {});
    return false;
}

// Needs a key that CandidateToHire has just accepted: an unknown key makes at() throw, and a full
// circle makes value() throw after the coins are gone and the row is written.
void SorcererController::CompleteHire(int key, const Action& onHired) {
    Summoner& summoner = *summDic.at(key);
    GameController::ReduceCoin(summoner.bookWage);
    ConfigController::PlayerSummInsert(summoner, false);
    RecTaked::RecSummonerHire(Tr("雇佣") + Rank(summoner) + summoner.name);
    hiredKey.push_back(key);
    ScreenState::hasHired = true;
    Seat(summoner, FirstFreeSeatKey().value());
    if (onHired) onHired();
}

// Shared by new hires and restored staff, so it takes no coins and writes no row. Key 1 belongs to
// seats[0], hence the minus 1.
void SorcererController::Seat(Summoner& summoner, int seatKey) {
    summHiredDic[seatKey] = summoner;
    summoner.SitOn(*seats.at(seatKey - 1));
    Gallery::unlockSummonerPic.insert(summoner.ArtNumber());
    StoredSettings::SetInt(fmt::format("SummArt{}", summoner.ArtNumber()), 1);
    ConfigController::TheDiabloBeHired(summoner.name);
    GameController::UIController->AddSummInfoPanel(seatKey);
}

// The texts and the row's id are read from the summoner, so Unseat, which destroys it, has to come
// after them. The staff window is refreshed last and finds the seat already free.
void SorcererController::FireSummoner(Summoner& summoner) {
    LogInfo("--- FireSummoner ---key: {}", SeatKeyOf(summoner));
    RecTaked::RecSummonerFire(Tr("解雇") + summoner.name + "(" + Rank(summoner) + ")");
    ConfigController::PlayerSummDelete(summoner.idInSaveTable);
    Unseat(summoner);
    if (const auto staffWindow = FindScreen<StaffScreen>()) staffWindow->InitOrUpdateText();
}

void SorcererController::Unseat(Summoner& summoner) {
    ConfigController::TheDiabloBeFired(summoner.name);
    // The key is looked up from the summoner, so this has to happen before its object is
    // destroyed. Someone without a seat gives 0, which no entry uses, and nothing is erased.
    summHiredDic.erase(SeatKeyOf(summoner));
    if (summoner.summInfoPanel) summoner.summInfoPanel->Destroy();
    summoner.Self().Destroy();
}

void SorcererController::ResetTheCrl() {
    // Staff() returns a copy; walking summHiredDic itself would break as Unseat erases from it.
    for (const Handle<Summoner>& summoner : Staff()) Unseat(*summoner);
}

void SorcererController::SetDefaultSumm() {
    SetTotem();
    for (const SummonerInfo& record : ConfigController::GetAllPlayerSummInfo())
        CreateSummoner(record, record.summLevel);
    HireSummonerTest();
    playerHasDiablo = ConfigController::IfPlayerHasDiablo();

    // The wage table opens again only if the date allows owing, the salary setting is stored and
    // somebody is left on the staff.
    const bool areWagesDue =
        TimeController::instance->Date().CanOweWages() && StoredSettings::HasKey(setting_keys::kSalary);
    if (areWagesDue && !summHiredDic.empty()) GameController::UIController->OpenWindow(WindowType::SalaryTableWin);
}

/// Seats the whole pool, with no deposit and no new rows. Whoever finds no seat keeps their row.
void SorcererController::HireSummonerTest() {
    if (summDic.empty()) LogInfo("无人可聘");
    // Firing inside this loop is possible because it erases from summHiredDic and leaves summDic,
    // which is being walked, alone.
    for (const auto& [key, summoner] : summDic) {
        const std::optional<int> seatKey = FirstFreeSeatKey();
        if (!seatKey) {
            LogWarning("人员已满 须先解雇");
            break;
        }
        Seat(*summoner, *seatKey);
        // A tutorial that was left before its hire begins that step again.
        if (Tutorial::IsUpTo(GuidState::Hire) && summoner->idInSaveTable != kFirstEmployeeId) FireSummoner(*summoner);
    }
    // Destroys the figures that found no seat and empties the staging pool, so the restored staff
    // don't show up as candidates.
    ClearPool();
    ConfigController::summStoryConfig.SummArtLoad();
}

void SorcererController::TestLog() { LogInfo("{} in the pool, {} on the staff", summDic.size(), summHiredDic.size()); }

void SorcererController::ResumeHire() {
    for (WindowType type : {WindowType::DiaPreHireWindow, WindowType::PreHireWindow}) {
        if (const Handle<Object> window = FindWindow(type)) window->Show();
    }
}

// ExpNeeded reads `exprange` at the level minus 1: level 1 asks for 50, and the nine entries reach
// up to level 9.
SummonerInfo SorcererController::DefaultSummonerInfo() {
    return {.summonerType = SummonerType::Pagan,
            .name = Tr("度姆"),
            .sex = SummonerInfo::kMale,
            .vocationName = Tr("暗影牧师"),
            .vocationLevel = 2,
            .summLevel = 1,
            .abtMould = 8,
            .abtSpiritAttach = 13,
            .abtInitiation = 15,
            .abtTraining = 13,
            .wage = 125,
            .exprange = {50, 62, 74, 86, 98, 110, 122, 134, 146},
            .levelUpPrice = {125, 135, 145, 155, 165, 175, 185, 195, 205}};
}

}  // namespace fc
