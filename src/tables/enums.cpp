/*
 * Turns enumeration values into text of two kinds. `NameOf` picks a member's identifier from a
 * list passed to `MemberName`, and its texts are not translated. `TextOf` gives a phrase that goes
 * through `Tr`. No state is shared, and a change to an enumeration in the header has to be matched
 * here by hand.
 */
#include "tables/enums.h"

#include "common/enum_names.h"
#include "framework/tr.h"

namespace fc {

// These lists are matched by position, so a new member's name goes at the same place as in the
// enumeration. Here `S` has the value 5 and takes the sixth entry.
std::string NameOf(SkillLevel value) { return MemberName(value, {"Default", "A", "B", "C", "D", "S"}); }
std::string NameOf(MainPower value) { return MemberName(value, {"Default", "ATK", "DEF", "HP", "INT", "SPD", "CHR"}); }
std::string NameOf(Msize value) { return MemberName(value, {"Default", "Big", "Mid", "Small"}); }
// Runs from the lowest grade up and has no entry for "none", so 0 is already the grade "D", while
// 0 in `MspLevel` below is "None".
std::string NameOf(MraceLevel value) { return MemberName(value, {"D", "C", "B", "A", "S"}); }
std::string NameOf(MspLevel value) { return MemberName(value, {"None", "D", "C", "B", "A", "S"}); }

std::string NameOf(RandomEventType value) {
    return MemberName(value, {"MakingPhase", "IncursionPhase", "GlobalPhase"});
}

std::string NameOf(UIEffectType value) {
    return MemberName(value, {"None", "ScreenFlash", "ScreenQuake", "ScreenJitter", "DeviceVibrate"});
}

std::string NameOf(SummonerType value) {
    // The spelling and capitals repeat the enumerators exactly, "DEFUALT" and "WITCH" included.
    return MemberName(value, {"DEFUALT",
                              "Pagan",
                              "BoneMaster",
                              "BlackBushi",
                              "BlackSage",
                              "Alchemy",
                              "Necromancer",
                              "DarkKnight",
                              "BlackMage",
                              "DemonWarlock",
                              "WITCH",
                              "Lich",
                              "DarkSuperintendent",
                              "DarkProphet",
                              "ChaosMagus",
                              "LichLord",
                              "DarkChampion",
                              "DarkMaster",
                              "SORCERER",
                              "SCHOLAR",
                              "Diablo",
                              "Levitan",
                              "Lucifer",
                              "Samaei"});
}

// Unlike `NameOf`, this does not depend on the order of the members, because each case names its
// own.
std::string TextOf(EffectTar target) {
    switch (target) {
        // `Default` has no phrase and leaves the switch for the empty text at the end.
        case EffectTar::Default: break;
        case EffectTar::Exp: return Tr("经验");
        case EffectTar::Mould: return Tr("塑形");
        case EffectTar::SpiritAttach: return Tr("附灵");
        case EffectTar::Initiation: return Tr("启蒙");
        case EffectTar::Training: return Tr("训练");
        case EffectTar::MonsterHp: return Tr("怪兽血量");
        case EffectTar::MonsterAtk: return Tr("怪兽攻击");
        case EffectTar::MonsterDef: return Tr("怪兽防御");
        case EffectTar::MonsterInt: return Tr("怪兽智力");
        case EffectTar::MonsterSpd: return Tr("怪兽敏捷");
        case EffectTar::MonsterCharm: return Tr("怪兽魅力");
        case EffectTar::RewardCoin: return Tr("奖励金币");
        case EffectTar::RewardPrestige: return Tr("奖励威望");
        case EffectTar::MonsterAll: return Tr("怪兽全属性");
        case EffectTar::MakingSpeed: return Tr("制造速度");
        case EffectTar::ZoneDefence: return Tr("地区防御");
        case EffectTar::RandomBag: return Tr("随机礼包");
        case EffectTar::PlayerCoin: return Tr("玩家金币");
        case EffectTar::PlayerPrestige: return Tr("玩家威望");
        case EffectTar::MonsterCurHp: return Tr("怪兽当前血量");
        case EffectTar::RampageRate: return Tr("暴走率");
        case EffectTar::Revive: return Tr("复活");
    }
    // Also reached by an integer from a table that matches no member, so the caller gets an empty
    // text and no number.
    return {};
}

}  // namespace fc
