/*
 * Grows one bar of the battle chart over a game week and books the week's destruction while it
 * does. HistogramUpdate plans the week first and then starts the routine, which depends on the
 * planned height and rate. Bars hand results on through the shared tally: each week's destruction
 * is derived from the one before, and heights are measured against the first week. A week with
 * almost no destruction ends in the monster's death or its single rebirth.
 */
#include "prototype/game/histogram.h"

#include "engine/widgets/text.h"
#include "prototype/core/debug_helper.h"
#include "prototype/game/time_ctrl.h"
#include "prototype/windows/tips.h"

namespace fc::prototype {
namespace {

constexpr float kNegligible = 0.01f;
constexpr float kHeightTolerance = 0.001f;
constexpr std::string_view kRebirthSkill = "重生";

}  // namespace

// The caller must have counted this bar in histogramCount beforehand, because a count of 1 marks
// the first week.
void Histogram::HistogramUpdate(Monster& fighter, BattleTally& battle) {
    monster = fighter;
    tally = &battle;
    Self().scale.y = 0;
    PlanWeek();
    StartRoutine(Grow());
}

void Histogram::PlanWeek() {
    const bool isFirst = tally->histogramCount == 1;
    const int weekDamge = isFirst ? monster->FirstWeekDamage() : monster->DamageAfter(tally->preDamgeNum);
    tally->preDamgeNum = weekDamge;
    if (isFirst) tally->firstDamge = weekDamge;
    DebugHelper::Log("{}{}", isFirst ? "第一周破坏：" : "破坏：", weekDamge);

    const auto damage = static_cast<float>(weekDamge);
    damagePerSecond = damage / TimeCtrl::kElapseSec;
    // If the first week destroyed 1000 and this one 600, the bar ends at 0.6; the first bar itself
    // ends at 1. A first week of 0 gives height 0 rather than a division by zero.
    hisTop = tally->firstDamge > 0 ? damage / static_cast<float>(tally->firstDamge) : 0;
    tally->rate = weekDamge >= 1 ? 1 / TimeCtrl::kElapseSec : 0;
    // A bar too low for one whole step takes the week to grow.
    if (tally->rate > hisTop) tally->rate = hisTop / TimeCtrl::kElapseSec;
    DebugHelper::Log("每周封顶增率：{} 每秒增率：{}", hisTop, tally->rate);
}

Routine Histogram::Grow() {
    const int curWeekNum = TimeCtrl::Instance().weekNum;
    do {
        // The week number was noted at the start, so a bar gives way as soon as the clock moves
        // on. It also stops when the battle is won or the monster is gone, and in none of these
        // cases does it reach the death check.
        if (!monster || tally->isSuccess || TimeCtrl::Instance().weekNum != curWeekNum) co_return;
        AddSecond();
        // The test comes after the step, so even a bar of height 0 runs for one second before the
        // monster's fate is decided.
        co_await WaitSeconds(1);
    } while (hisTop - Self().scale.y > kHeightTolerance);

    if (monster && (damagePerSecond <= kNegligible || tally->rate <= kNegligible)) DieOrRevive();
}

void Histogram::AddSecond() {
    const int damage = RoundToInt(damagePerSecond);
    tally->damgeNum = SaturatingAdd(tally->damgeNum, damage);
    DebugHelper::Log("破坏数量：{} 每秒破坏：{}", tally->damgeNum, damage);

    // The rate comes from the tally at each step and not from a copy made at the start.
    const float height = Self().scale.y += tally->rate;
    DebugHelper::Log("{} {}", TimeCtrl::Instance().weekNum, height);
    auto& total = Find<Text>("Text");
    total.Set(tally->damgeNum);
    // The number stands on its side, and keeps its length however flat the bar is.
    if (height > 0) total.Self().scale.x = 1 / height;
}

void Histogram::DieOrRevive() const {
    const bool hasSkill = monster->skillname1 == kRebirthSkill || monster->skillname2 == kRebirthSkill;
    if (!hasSkill || monster->rebornCount > 0) {
        monster->hp = 0;
        return;
    }
    CommTip::Show("重生啦!", DealType::SKill);
    DebugHelper::Log("重生啦啦啦啦");
    ++monster->rebornCount;
    // The next bar derives its week from this value, so the reborn monster goes on from its first
    // week's strength. As rebornCount is now 1, the next time it dies.
    tally->preDamgeNum = monster->FirstWeekDamage();
}

}  // namespace fc::prototype
