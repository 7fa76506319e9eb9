/*
 * Moves the calendar on by a week and plays out what the new date brings. The date is advanced and
 * stored first, along with the year's and month's business; then the week ends in bankruptcy, in
 * the offer of a new cycle or in the usual round of wages, damage and research. The progress is
 * saved last, so that it holds whatever the week has done.
 */
#include "engine/base/random.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/effects/effect_taked.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/window_screens.h"
#include "game/setting_keys.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using platform::StoredSettings;

/// One month in so many brings an any-time event.
constexpr int kMonthsPerEvent = 5;

GameUi& Ui() { return *GameController::UIController; }

bool HasStaff() { return !SorcererController::summHiredDic.empty(); }

/// In debt, with nothing under way that could earn its way out.
bool IsBankrupt() {
    return GameController::curCoin < 0 && MonstereakController::monsList.empty() && !Making::isOnHatch &&
           Tutorial::IsAccomplished() && ConfigController::GetTarZonePopulationByTarkingdomName(Tr("虚空外域")) > 0;
}

bool IsWorldConquered() {
    return ConfigController::GetTarZonePopulationByTarkingdomId(ConfigController::kZoneCount) <= 0;
}

// Walks a copy of monsList, so a monster that ends on the way can leave the list without upsetting
// the loop. The first one for which EndIfStranded returns true stops the walk, and the tip is not
// shown.
void OfferNewCycle() {
    // A monster with nowhere to go is paid first; its result window then makes the same offer.
    for (const Handle<Monstereak>& monster : std::vector(MonstereakController::monsList)) {
        if (monster->EndIfStranded()) return;
    }
    Ui().ShowTips(Tr("恭喜大魔神！您已消灭当前所有的地区，要开启新的周目吗？新的周目中，所有地区的防御都将提升"), true,
                  GameController::NewGamePlus, {});
}

/// The debt is stored with the date, so that a quit at the wage table cannot dodge it.
void AskForWages() {
    StoredSettings::SetInt(setting_keys::kSalary, 0);
    Ui().OpenWindow(WindowType::SalaryTableWin);
}

void CountDownTotemResearch() {
    // Counts 3 down to 2 and stops at 0, so the stored number does not turn negative here.
    const int weeksLeft = StoredSettings::GetInt(setting_keys::kTotemTime);
    if (weeksLeft > 0) StoredSettings::SetInt(setting_keys::kTotemTime, weeksLeft - 1);
}

}  // namespace

std::string TimeController::DateText() const { return Date().Text(); }

void TimeController::SetDate(GameDate date) {
    yearNum = date.year;
    monthNum = date.month;
    weekNum = date.week;
}

void TimeController::WeekUpdate() {
    // CountTime checks the same, but this method is public and may be called from elsewhere.
    if (isStop || !GameController::gameStart) return;
    MonstereakController::arriveTime = 0;
    // Monsters that set out during the week are marked before DoDamge runs below.
    for (const Handle<Monstereak>& monster : MonstereakController::monsList) monster->isArrived = true;
    AdvanceCalendar();

    // The three outcomes exclude each other: in a week of bankruptcy or conquest no year-end wages
    // are asked, no damage is dealt and the totem countdown stands still. The mid-year wages come
    // from MonthUpdate and are asked before this choice.
    if (IsBankrupt()) {
        Ui().OpenWindow(WindowType::BankruptWindow);
    } else if (IsWorldConquered()) {
        OfferNewCycle();
    } else {
        if (Date().IsYearEndPayDay() && HasStaff()) AskForWages();
        MonstereakController::DoDamge();
        CountDownTotemResearch();
        GameController::ShowAdsDemon();
    }
    GameController::SaveProgress();
}

void TimeController::AdvanceCalendar() {
    const GameDate date = Date().NextWeek();
    SetDate(date);
    ConfigController::SetGameTime(yearNum, monthNum, weekNum);
    if (const auto bar = FindScreen<TopBarScreen>()) bar->DateTextUpdate(date);
    // The first new year clears isFirstYear, and from then on Monstereak::NoteRepeat compares
    // makings.
    if (date.OpensYear()) YearUpdate();
    if (date.OpensMonth()) MonthUpdate();
}

void TimeController::MonthUpdate() {
    const GameDate date = Date();
    // Called in every month, so the store is also hidden again when its time is over.
    Ui().ShowOrHideMysteryStore(date.HasMysteryStore());
    if (date.IsWageWarningDay() && HasStaff()) {
        Ui().ShowTips(Tr("魔神大人！下个月就要发工资了，请提前准备好！"));
        StoredSettings::SetInt(setting_keys::kSalary, 0);
    }
    if (date.IsMidYearPayDay() && HasStaff()) AskForWages();
    if (date.IsAwardDay()) Ui().OpenWindow(WindowType::YearRewordTip);
    // The upper bound is not drawn: the results are 0 to 4, and one in five is 0.
    if (Tutorial::IsAccomplished() && Random::Range(0, kMonthsPerEvent) == 0) {
        Ui().RandomEventAllTimeCall(EffectTaked::ApplyEvent);
    }
}

}  // namespace fc
