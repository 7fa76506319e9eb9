/*
 * Keeps a demon king on offer and decides whether a recruitment brings him. A timer draws the king
 * and his place while no recruitment runs, and the result is written on the window. When the
 * recruiter returns, AnnounceApplicants draws the pool early, because its line must already say
 * whether one king or three others came. GatherApplicants then keeps that pool, or draws one of
 * the same kind if it is gone.
 */
#include "screens/management/staff/dia_pre_hire_win.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr float kOfferSeconds = 3 * TimeController::weekTime + 0.5f;

std::string OfferText(const std::string& place, const std::string& king) {
    return fmt::format("{}<color=#7520CF>{}</color>{} <color=#7520CF>{}</color>", Tr("当前在"), place,
                       Tr("有几率招募到 魔王"), king);
}

}  // namespace

void DiaPreHireWin::Init() {
    // Init runs before a stored recruitment is taken up. In the other order IsRecruiting would
    // stop this first draw and leave no king on offer.
    UpdateHasDiablo();
    Every(kOfferSeconds, [this] { UpdateHasDiablo(); });
}

void DiaPreHireWin::UpdateHasDiablo() {
    // A recruitment is drawn against the offer that the player saw when starting it.
    if (IsRecruiting()) return;
    Text& offer = Find<Text>("btnEnd/Text/Text");
    diabloId = ConfigController::GetOneRandomDiabloId();
    if (diabloId <= 0) return offer.Set(OfferText(Tr("哪里"), {}));
    hasDiablo = ConfigController::GetWhereDiabloShowUp();
    offer.Set(OfferText(hasDiablo == 1 ? Tr("深渊炼狱") : Tr("无尽虚空"), ConfigController::GetDiabloName(diabloId)));
}

std::string DiaPreHireWin::AnnounceApplicants(const RecruitPlace& place) {
    // The addresses can be compared because both sides refer to the same static table. hasDiablo
    // counts from 1, so 2 means the second entry.
    const bool isKingHere = &place == &DiamondPlaces()[hasDiablo - 1] && !ConfigController::IfTheDiabloHired(diabloId);
    getDiablo = false;
    PreGoHire(place, isKingHere ? diabloId : 0);
    return fmt::format("{}{}{}", Tr("共有"), getDiablo ? 1 : kCandidates, Tr("位应聘者响应招募"));
}

/// A pool that is drawn again keeps to what was announced: the demon king, or three others.
void DiaPreHireWin::GatherApplicants(const RecruitPlace& place) {
    if (!firstApplicant) PreGoHire(place, getDiablo ? diabloId : 0);
}

void DiaPreHireWin::PreGoHire(const RecruitPlace& place, int diablo) {
    SorcererController::instance->PreHireSummoner(kCandidates, [&] {
        CandidateDraw draw = place.RandomHireData(Random::Range(0, RecruitPlace::kRolls), diablo);
        // Once a draw brings the king, getDiablo turns the later draws of the pool into him too.
        // Being still set when GatherApplicants draws again, it makes him certain there.
        getDiablo = draw.isDiablo = draw.isDiablo || getDiablo;
        return draw;
    });
    const auto& pool = SorcererController::summDic;
    firstApplicant = pool.empty() ? nullptr : pool.begin()->second;
}

}  // namespace fc
