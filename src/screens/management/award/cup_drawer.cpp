/*
 * Shows one cup's record, or a vacancy marker while its award has not been won. The record comes
 * from TimesWon and WinningValue.
 */
#include "screens/management/award/cup_drawer.h"

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "screens/management/award/awards.h"

namespace fc {
namespace {

struct Cup {
    YrType award;
    const char* title;
};

// Ordered by cupIdx, which starts at 1, and not by YrType: index 1 is Cataclysm, the last row of
// the award rules.
constexpr Cup kCups[] = {{YrType::Cataclysm, TrSource("最多击杀:")},
                         {YrType::Behemoth, TrSource("最强属性:")},
                         {YrType::GreatCharm, TrSource("最佳魅力:")},
                         {YrType::Frail, TrSource("最少消灭:")}};

}  // namespace

void CupDrawer::DeclareFields(Fields& fields) {
    fields("cupIdx", cupIdx);
    fields("textRewardNum", textRewardNum);
    fields("textTopNum", textTopNum);
    fields("rewordName", rewordName);
    fields("rewordImage", rewordImage);
    fields("vacancy", vacancy);
}

void CupDrawer::InitOrUpdate() {
    int rewardNum = 0;
    // An index outside 1 to 4 leaves the count at 0, so the slot shows as vacant.
    if (cupIdx >= 1 && cupIdx <= std::ssize(kCups)) {
        const Cup& cup = kCups[cupIdx - 1];
        rewardNum = TimesWon(cup.award);
        textTopNum->Set(Tr(cup.title) + std::to_string(WinningValue(cup.award)));
    }
    textRewardNum->Set(Tr("获奖次数:") + std::to_string(rewardNum));
    for (Object* part : {&textTopNum->Self(), &textRewardNum->Self(), &*rewordName, &*rewordImage}) {
        part->SetActive(rewardNum > 0);
    }
    vacancy->SetActive(rewardNum <= 0);
}

}  // namespace fc
