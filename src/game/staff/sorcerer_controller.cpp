/*
 * Keeps the summoners' seats and answers questions about the hired staff. `OnCreate` resets the
 * state and places the first two seats; `SetTotem` then restores the stored totem by adding seats
 * through `AddSeats`, which also saves the new totem's id. Hired summoners sit in `summHiredDic`
 * under seat keys that count from 1, and the wage and ranking queries work on the list that
 * `Staff` copies from it.
 */
#include "game/staff/sorcerer_controller.h"

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/resources.h"
#include "engine/scene/fields.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr int kFirstSeatCount = 2;
constexpr float kSeatDepth = -1;
/// Puts a seat in front of those further up the screen.
constexpr float kDepthPerHeight = 0.01f;

/// The world positions of the seats, by layout.
const std::vector<Vec2> kSeatLayouts[] = {
    {{2, 0.5f}, {-1.85f, 0.5f}},
    {{2, 0.5f}, {-1.85f, 0.5f}, {0, 2.6f}},
    {{2, 1.8f}, {-1.85f, 1.8f}, {0, 2.7f}, {0, 0}},
    {{2, 1.8f}, {-1.85f, 1.8f}, {0, 2.7f}, {2, 0}, {-1.85f, 0}},
    {{2, 1.8f}, {-1.85f, 1.8f}, {0, 2.7f}, {2, 0}, {-1.85f, 0}, {0, 0}},
    {{2, 2.8f}, {-1.85f, 2.8f}, {0, 2.7f}, {2, 0}, {-1.85f, 0}, {1.7f, 1.2f}, {-1.7f, 1.2f}},
};
constexpr int kLayoutCount = std::extent_v<decltype(kSeatLayouts)>;

// Takes a pointer to the field to add up, so both wage totals share one loop. The sum stops at the
// limit of an int, and is 0 without staff.
int SumOverStaff(int Summoner::*amount) {
    int sum = 0;
    for (const Handle<Summoner>& summoner : SorcererController::Staff()) sum = SaturatingAdd(sum, (*summoner).*amount);
    return sum;
}

}  // namespace

void SummonerModel::DeclareFields(Fields& fields) {
    fields("summonerType", summonerType);
    fields("sex", sex);
    fields("figureTemplate", figureTemplate);
}

void SorcererController::DeclareFields(Fields& fields) {
    fields("SumPool", SumPool);
    fields("ballEnd", ballEnd);
    fields("spBall", spBall);
    fields("attribuesBall", attribuesBall);
    fields("summInfoPanel", summInfoPanel);
    fields("smoke", smoke);
    fields("manFire", manFire);
    fields("summonerArray", summonerArray);
    fields("seatList", seatList);
}

void SorcererController::OnCreate() {
    instance = GameController::SorcererController = this;
    // The hired staff belongs to the class, not to one controller, so without clearing it a new
    // controller would start with the previous one's summoners.
    summDic.clear();
    hiredKey.clear();
    summHiredDic.clear();
    playerHasDiablo = willShow = isHatching = isDo = false;
    contributeTime = 1;
    ballNum = 0;
    caughtBalls = {};
    Summoner::ResetFireRates();

    for (int seat = 0; seat < kFirstSeatCount; ++seat) seats.push_back(seatList.at(seat));
    PlaceSeats(0);
}

// Adds up to `num` seats but never more than the layout has places for. A `num` of 0 or less
// changes nothing, not even the layout or the stored totem.
void SorcererController::AddSeats(int num, int postype) {
    if (num <= 0) return;
    postype = std::clamp(postype, 0, kLayoutCount - 1);
    // The next seat object is the one at the present seat count, so seats are taken from
    // `seatList` in order. The largest layout needs seven objects there.
    for (; num > 0 && seats.size() < kSeatLayouts[postype].size(); --num) seats.push_back(seatList.at(seats.size()));
    PlaceSeats(postype);

    if (const Handle<Image> totem = GameController::UIController->GetMagicTotemSprite()) {
        // Sprites are numbered from 0 and stored totem ids from 1: layout 2 shows "t_2" and is
        // saved as totem 3.
        totem->sprite = ChangeTotemSprite(postype);
    }
    ConfigController::SetCurTotemId(postype + 1);
}

// Seats beyond the layout's places, or places beyond the seats, are left out.
void SorcererController::PlaceSeats(int postype) {
    const std::vector<Vec2>& places = kSeatLayouts[postype];
    for (size_t i = 0; i < std::min(seats.size(), places.size()); ++i) {
        seats[i]->SetWorldPosition(places[i]);
        // A seat at height 0 gets depth -1, one at height 2.7 gets -0.973.
        seats[i]->depth = kSeatDepth + places[i].y * kDepthPerHeight;
        seats[i]->Show();
    }
}

// Must run after `OnCreate`, which supplies the first two seats. An id out of range is also
// corrected in the store, so the warning does not return on the next load.
void SorcererController::SetTotem() {
    const int stored = ConfigController::GetCurTotemId();
    const int totemId = std::clamp(stored, 1, kLayoutCount);
    if (totemId != stored) {
        LogWarning("There is no totem {}; using totem {}", stored, totemId);
        ConfigController::SetCurTotemId(totemId);
    }
    // Each totem has one place more than the one before, starting from two. Totem 4 thus adds 3
    // seats and uses layout 3, which has 5 places. Totem 1 adds none and keeps the seats as
    // `OnCreate` placed them.
    AddSeats(totemId - 1, totemId - 1);
}

Sprite SorcererController::ChangeTotemSprite(int postype) {
    return Resources::GetSprite(fmt::format("Icons/Totem/t_{}", postype));
}

void SorcererController::ShowSeats() {
    for (const Handle<Object>& seat : seats) seat->Show();
}

void SorcererController::HideSeats() {
    for (const Handle<Object>& seat : seats) seat->Hide();
}

// Finds the lowest gap, not the next number after the last: with four seats and keys 1, 2 and 4
// taken, it gives 3.
std::optional<int> SorcererController::FirstFreeSeatKey() const {
    for (int key = 1; key <= std::ssize(seats); ++key) {
        if (!summHiredDic.contains(key)) return key;
    }
    return std::nullopt;
}

// Compares addresses, so a copy of a seated summoner is not found. The result 0 means not seated,
// which no seat key can be.
int SorcererController::SeatKeyOf(const Summoner& summoner) {
    for (const auto& [key, seated] : summHiredDic) {
        if (&*seated == &summoner) return key;
    }
    return 0;
}

int SorcererController::GetAvaSummNum() { return static_cast<int>(instance->seats.size() - summHiredDic.size()); }

// More than a query: when all seats are taken it also shows the player a tip, so call it only when
// someone is about to be hired.
bool SorcererController::IsSeatsLess() const {
    if (FirstFreeSeatKey()) return false;
    LogInfo("人员已满 须先解雇");
    GameController::UIController->ShowTips(Tr("法阵阵眼不足！无法招募更多的员工，请解雇一名员工或升级法阵！"));
    return true;
}

std::vector<Handle<Summoner>> SorcererController::Staff() {
    std::vector<Handle<Summoner>> staff;
    for (const auto& [key, summoner] : summHiredDic) staff.push_back(summoner);
    return staff;
}

int SorcererController::GetSummWageSum() { return SumOverStaff(&Summoner::wage); }

int SorcererController::GetPreWageInTable() { return SumOverStaff(&Summoner::preWageInTable); }

// Freezes today's wages as the amount last paid. `GetPreWageInTable` keeps returning their sum
// after a later raise, while `GetSummWageSum` follows the raise.
void SorcererController::SetPreWageInTabel() {
    for (const Handle<Summoner>& summoner : Staff()) {
        summoner->preWageInTable = summoner->wage;
        LogInfo("{} was last paid {} a month", summoner->name, summoner->preWageInTable);
    }
}

// Sorts a copy, so the seating stays as it is. The stable sort leaves those that `WageComparer`
// ranks equal in the order of `Staff`.
std::vector<Handle<Summoner>> SorcererController::SortSummByWage() {
    std::vector<Handle<Summoner>> staff = Staff();
    std::ranges::stable_sort(staff, WageComparer());
    return staff;
}

SummonerRankInfo SorcererController::GetThePowerTopSummonerInfo() {
    const std::vector<Handle<Summoner>> staff = Staff();
    // `max` must not be given an empty range, so without staff a default record goes to `KeepBest`
    // instead.
    if (staff.empty()) return KeepBest(SummonerRankInfo());
    // Of several with the same power, the first in the list wins.
    const Summoner& best = *std::ranges::max(staff, {}, [](const Handle<Summoner>& one) { return one->SumPower(); });
    return KeepBest(
        SummonerRankInfo{best.abtMould, best.abtSpiritAttach, best.abtInitiation, best.abtTraining, best.SumPower()});
}

}  // namespace fc
