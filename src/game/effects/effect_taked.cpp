/*
 * Applies skills, materials and methods by walking a record's targets and letting the matching
 * Influenced change one value for each. Attributes rise by percentages, abilities and experience
 * by amounts with a cap. A method works in two steps: it is kept in strengthenInfo and sets
 * contributeTime at once, and its other effects wait for the finished making, which uses the
 * method up.
 */
#include "game/effects/effect_taked.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "framework/tr.h"
#include "game/effects/effect_targets.h"
#include "game/field/monstereak.h"
#include "game/game_controller.h"
#include "game/rules/amounts.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {
namespace {

// What each member of the staff gains from a method with the target Exp; the percentage given with
// that target is not used.
constexpr int kExpFromMethod = 10;

// Pairs targets and percentages by position and stops at the shorter list: three targets with two
// percentages give two effects.
void ForEachEffect(const std::vector<EffectTar>& targets, const std::vector<float>& percents, auto apply) {
    for (size_t i = 0; i < std::min(targets.size(), percents.size()); ++i) apply(targets[i], percents[i]);
}

void Raise(auto& monster, Attribute attribute, float percent) {
    AttributeOf(monster, attribute) = RaiseByPercent(AttributeOf(monster, attribute), percent);
}

/// A revive's hit points are not a raise, and a skill that lasts only a while raises no other attribute.
bool RaisesForGood(const SkillInfo& skill, Attribute attribute) {
    return attribute == Attribute::Hp ? !Contains(skill.skillName, Tr("复活")) : skill.durTime <= 0;
}

/// A capped raise never lowers a value that has passed the cap by other means.
void AddUpTo(int& value, int amount, int cap) { value = std::max(value, std::min(SaturatingAdd(value, amount), cap)); }

/// What the log calls each attribute that a skill or a method raises; an empty one goes unlogged.
using AttributeLabels = std::array<std::string_view, kAttributes.size()>;
// The labels stand in the order of Attribute, since IndexOf picks them. A new attribute needs its
// label at the same position here and in kMethodLabels.
constexpr AttributeLabels kSkillLabels{
    "", "技能加 atk =", "技能加 def =", "技能加 intell =", "技能加 spd =", "技能加 chr ="};
constexpr AttributeLabels kMethodLabels{"怪兽血量", "怪兽攻击", "怪兽防御", "", "怪兽速度", ""};

void RaiseAndLog(auto& monster, Attribute attribute, float percent, const AttributeLabels& labels) {
    Raise(monster, attribute, percent);
    const std::string_view label = labels[IndexOf(attribute)];
    if (!label.empty()) LogInfo("{}{}", label, AttributeOf(monster, attribute));
}

}  // namespace

// Changes the monster in memory only and leaves saving to the caller.
void EffectTaked::EffectForced(const SkillInfo& skill, Monstereak& monster) {
    ForEachEffect(skill.effectTars, skill.effectPrecValue,
                  [&](EffectTar target, float percent) { Influenced(target, percent, skill, monster); });
}

void EffectTaked::Influenced(EffectTar target, float percent, const SkillInfo& skill, Monstereak& monster) {
    if (const auto attribute = TargetAttribute(target)) {
        if (RaisesForGood(skill, *attribute)) RaiseAndLog(monster, *attribute, percent, kSkillLabels);
    } else if (target == EffectTar::RewardCoin) {
        LogInfo("技能加钱");
        // Assigned rather than added, so when two skills set the coin reward, the one applied
        // later counts. The same holds for prestige and for the revive value.
        monster.skillReword_C = percent;
    } else if (target == EffectTar::RewardPrestige) {
        LogInfo("技能加威望");
        monster.skillReword_P = percent;
    } else if (target == EffectTar::Revive) {
        LogInfo("复活术发动");
        monster.hasSkillReborn = true;
        monster.skillRebornValue = percent;
    }
}

void EffectTaked::EffectForced(const MaterialInfo& material, Summoner& summoner) {
    for (const auto& [target, amount] : material.pEffects) Influenced(target, amount, material, summoner);
    // The material leaves the bag later in this frame.
    summoner.Save();
}

void EffectTaked::Influenced(EffectTar target, int amount, const MaterialInfo& material, Summoner& summoner) {
    if (const auto ability = TargetAbility(target)) {
        // Leaves out this one effect; the material's other effects are still applied.
        if (material.isBag && *ability == Ability::Mould) return;
        // With a cap of 100, a value of 95 and an amount of 10 give 100, while a value already at
        // 120 stays 120.
        AddUpTo(AbilityOf(summoner, *ability), amount, summoner.levelUpLimt);
    } else if (target == EffectTar::Exp) {
        // No experience is added when ExpNeeded has no value or is already reached. The gain is
        // capped by levelUpLimt and not by the needed amount, so it may go past the latter.
        const std::optional<int> needed = summoner.ExpNeeded();
        if (needed && summoner.curExp < *needed) AddUpTo(summoner.curExp, amount, summoner.levelUpLimt);
    }
}

void EffectTaked::EffectForced(const StrengthenInfo& method) {
    LogInfo("-- 强化项 --{}", method.effectTars.size());
    strengthenInfo = method;
    // Back to 1 before the factors are multiplied in, so the speed of an earlier method does not
    // linger.
    SorcererController::contributeTime = 1;
    ForEachEffect(method.effectTars, method.effectValues, [](EffectTar target, float percent) {
        if (target != EffectTar::MakingSpeed) return;
        LogInfo("何夜无月 何处无竹柏");
        // The sign is turned because contributeTime is a time: more speed has to make it shorter.
        // Several speed effects multiply.
        SorcererController::contributeTime *= RaiseFactor(-percent);
    });
}

void EffectTaked::EffectForced(MonstereakInfo& finished) {
    // Taken out before use, so the same method cannot be applied to a second making. With no
    // method kept, the loop has nothing to do and only the shown attributes are updated.
    const StrengthenInfo method = std::exchange(strengthenInfo, {});
    ForEachEffect(method.effectTars, method.effectValues,
                  [&](EffectTar target, float percent) { Influenced(target, percent, finished); });
    GameController::UIController->AttributesTextUpdateFixed(finished);
}

void EffectTaked::Influenced(EffectTar target, float percent, MonstereakInfo& finished) {
    if (const auto attribute = TargetAttribute(target)) {
        RaiseAndLog(finished, *attribute, percent, kMethodLabels);
    } else if (target == EffectTar::MonsterAll) {
        // Covers all six attributes, those without a method label included, and logs none of them.
        for (Attribute each : kAttributes) Raise(finished, each, percent);
    } else if (target == EffectTar::Exp) {
        for (const Handle<Summoner>& summoner : SorcererController::Staff()) summoner->GainExp(kExpFromMethod);
    }
}

void EffectTaked::Influenced(const MonstereakInfo& record, Monstereak& monster) { CopyAttributes(record, monster); }

// Both the kept method and the event numbers are static, so they would otherwise outlast the game
// they belong to.
void EffectTaked::Reset() {
    strengthenInfo.Clear();
    ResetAmendNum();
}

}  // namespace fc
