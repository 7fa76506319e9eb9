/*
 * Spends bag goods on a summoner. A tap on a row opens the detail window, which stores the picked
 * amount in `userNum`; TrainWin::LevelUp then calls BeUsed on the rows. Rows with nothing picked
 * refuse at once, and a true result tells the caller that goods were spent.
 */
#include "screens/management/staff/summ_items.h"

#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/effects/effect_taked.h"
#include "game/effects/effect_targets.h"
#include "game/sound/audio_controller.h"
#include "game/staff/summoner.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/goods.h"
#include "screens/management/staff/use_goods_details_win.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

// The drawn position that writes `skill_B`; other positions write `skill_A`.
constexpr int kReverseSkillPos = 2;

}  // namespace

void SummItem::OnCreate() {
    WhenClicked("btnItem", [this] { UseGoodsDetailsWin::Open().InitMsummItem(*this); });
}

void SummItem::InitIdx(int stackId) {
    idx = stackId;
    ShowGoods();
    Find<Text>("btnItem/Count/textItemNum").Set(ItemNum());
}

bool MsummItem::BeUsed(Summoner& summoner) {
    if (userNum <= 0) return false;
    // Tested before the deletion, so a refusal costs no material.
    if (IsGotLimt(summoner)) {
        Ui().ShowTips(Tr("该属性已达培训上限！"));
        return false;
    }
    AudioController::PlayUISoundEffect(AudioSound::UI_Use_Mati);
    ConfigController::PlayerMaterialDeleteEx(idx, userNum);
    for (int used = 0; used < userNum; ++used) MaterialEffectCall(summoner, EffectTaked::EffectForced);
    return true;
}

bool MsummItem::IsGotLimt(const Summoner& summoner) const {
    // A material whose main target is no ability gives an empty optional and is never held back by
    // the limit.
    const std::optional<Ability> ability = TargetAbility(MainTarget(materialInfo));
    return ability && AbilityOf(summoner, *ability) >= summoner.levelUpLimt;
}

std::string MsummItem::EffectText() const { return BenefitText(materialInfo); }

bool SsummItem::BeUsed(Summoner& summoner) {
    if (userNum <= 0) return false;
    // Drawn once for the whole batch, so several reads go to one skill slot and the last skill
    // found stays there.
    const int pos = ConfigController::GetRandomSkillInfoPos(TableRow());
    int spent = 0;
    for (int read = 0; read < userNum; ++read) {
        // A book that teaches nothing is not spent, and leaves the old skill alone.
        const std::optional<SkillInfo> skill = ConfigController::GetOneSkillInfoFromBook(TableRow(), pos);
        if (!skill) continue;
        (pos == kReverseSkillPos ? summoner.skill_B : summoner.skill_A) = skill;
        // Three reads of which one finds no skill leave `spent` at 2, and two books are deleted.
        ++spent;
    }
    if (spent == 0) {
        Ui().ShowTips(Tr("这本书里没有可以学会的技能"));
        return false;
    }
    AudioController::PlayUISoundEffect(AudioSound::UI_Use_Mati);
    summoner.Save();
    ConfigController::PlayerSkillBookDeleteEx(idx, spent);
    return true;
}

std::string SsummItem::EffectText() const { return Tr("使用") + ItemName() + Tr("，可获得或替换某项技能"); }

}  // namespace fc
