/*
 * Runs the making: a routine ticks while isDoContribute holds, and a tick posts progress, may draw
 * points for one attribute and may light or age the super state. Progress goes out first, so a
 * listener may end the making in the middle of a tick. The phase routine and the older model share
 * that flag, but draw from the powers and not from the abilities.
 */
#include "engine/base/random.h"
#include "prototype/core/debug_helper.h"
#include "prototype/game/sorcerer.h"
#include "prototype/game/sorcerer_manager.h"
#include "prototype/windows/making/bottom_window.h"
#include "prototype/windows/making/hatch_window.h"
#include "prototype/windows/older/phase_start_window.h"
#include "prototype/windows/top_window.h"

namespace fc::prototype {
namespace {

/// A tick contributes when a roll below this limit falls short of the sum of the abilities.
constexpr int kRollLimit = 801;
// 100 of the 801 rolls, 0 to 99, light the fire: about one ordinary tick in eight.
constexpr int kSuperStateRolls = kRollLimit / 8;
constexpr int kSuperStateTicks = 10;
constexpr float kTickSeconds = 1;
constexpr float kSuperTickSeconds = 0.6666667f;
constexpr double kAbilityPerPoint = 100;

constexpr int kPhaseTicks = 4;
constexpr float kPhaseTickSeconds = 3;

// At least 1, since the count divides the progress, and a member struck off the staff can still be
// working.
float StaffCount() { return static_cast<float>(std::max(1, SorcererManager::Instance().Count())); }

}  // namespace

int Sorcerer::Sumpower() const { return ToInt(static_cast<double>(moulding) + spiritattach + initiation + training); }

// The pairs stand in the order of Attribute. Abilities of 130 and 110 give 240 / 100, rounded to
// 2; weak ones still give 1.
int Sorcerer::ContributionTo(Attribute attribute) const {
    const std::pair<double, double> abilities[kAttributeCount] = {{spiritattach, training}, {moulding, training},
                                                                  {moulding, initiation},   {spiritattach, initiation},
                                                                  {moulding, spiritattach}, {initiation, training}};
    const auto [first, second] = abilities[attribute];
    return std::max(1, RoundToInt((first + second) / kAbilityPerPoint));
}

void Sorcerer::MakeContributions() {
    isDoContribute = true;
    if (contribution.IsRunning()) return DebugHelper::Log("当前生产中");
    contribution = StartRoutine(MakeContributionStartEx());
}

void Sorcerer::StopMakeContributions() {
    isDoContribute = false;
    if (!contribution.IsRunning()) return DebugHelper::Log("当前木有生产或暂停生产");
    // Cuts the wait short. The super state is left alone: superTicks stays until LeaveSuperState,
    // and a member set to work again carries on with it.
    contribution.Stop();
    StopHatchAnim();
}

Routine Sorcerer::MakeContributionStartEx() {
    DebugHelper::Log("....MakeContributionStartEx ...");
    if (TopWindow::IsMaking()) co_await WaitSeconds(kTickSeconds);
    StartHatchAnim();
    // A member's share of one tick: with nobody ablaze, the staff together fill 100 in about
    // kContriTimer seconds. It is fixed at the start, so a later hire does not lower it for those
    // at work.
    const float percent = 100.0f / HatchWindow::kContriTimer / StaffCount();
    do {
        Tick(percent);
        // Asked after the tick, so the one that lights the fire already shortens this wait.
        co_await WaitSeconds(DoContributeRate());
    } while (isDoContribute);
}

float Sorcerer::DoContributeRate() const { return IsInSuperState() ? kSuperTickSeconds : kTickSeconds; }

void Sorcerer::Tick(float percent) {
    PostPercent(percent);

    NotifyDictionary points;
    // With abilities summing to 200, 200 of the 801 rolls contribute, about a quarter. Ablaze, the
    // roll is drawn below the sum itself, so a tick with a positive sum is sure to contribute.
    const int roll = Random::Range(0, IsInSuperState() ? Sumpower() : kRollLimit);
    if (roll < Sumpower()) {
        const auto attribute = static_cast<Attribute>(Random::Range(0, int{kAttributeCount}));
        points[kAttributeKeys[attribute]] = ContributionTo(attribute);
        GetContributeEffect(attribute, ContributionTo(attribute));
        if (const auto hud = BottomWindow::Instance()) hud->AttributesImgShake(attribute);
    }
    // This very tick may have ended the making, and nothing would put out a fire lit after that.
    if (isDoContribute) StepSuperState(roll);
    PostPoints(std::move(points));
}

void Sorcerer::StepSuperState(int roll) {
    if (IsInSuperState()) {
        // The count starts at 0 on the lighting tick, so the eleventh tick after it makes 11 > 10
        // and ends the state.
        if (++*superTicks > kSuperStateTicks) LeaveSuperState();
    } else if (roll < kSuperStateRolls) {
        superTicks = 0;
        SorcererManager::GetSurperState(*this);
    }
}

void Sorcerer::LeaveSuperState() {
    superTicks.reset();
    SorcererManager::GiveSurperState(*this);
}

void Sorcerer::PostPercent(float percent) {
    NotifacitionCenter::GetInstance().PostNotification(
        {.type = NotifyType::PERCENT_UI, .arg = percent, .sender = this});
}

void Sorcerer::PostPoints(NotifyDictionary points) {
    NotifacitionCenter::GetInstance().PostNotification(
        {.type = NotifyType::CATTRIBUTES_UI,
         .arguments = std::make_shared<NotifyDictionary>(std::move(points)),
         .sender = this});
}

void Sorcerer::MakePhaseContributions() {
    isDoContribute = true;
    if (!phaseContribution.IsRunning()) phaseContribution = StartRoutine(MakePhaseContributionStart());
}

Routine Sorcerer::MakePhaseContributionStart() {
    // Ticks fall at 0, 3, 6 and 9 seconds, and the last calls the window a second time with true.
    // The window is looked up afresh on each tick, as it may close in between.
    for (int tick = 1; isDoContribute; ++tick) {
        const auto window = Scene::FindComponent<PhaseStartWindow>();
        const auto points = DrawPhaseContribution();
        if (window) window->ContributionUpdate(points, false);
        if (tick == kPhaseTicks) {
            isDoContribute = false;
            if (window) window->ContributionUpdate(points, true);
            co_return;
        }
        co_await WaitSeconds(kPhaseTickSeconds);
    }
}

std::optional<int> Sorcerer::DrawPhaseContribution() const {
    // A power of 9 gives 4 to 8.
    const auto draw = [](int power) { return Random::Range(power / 2, power); };
    switch (vocation) {
        case VocationID::SpellSword: return draw(attackPower);
        case VocationID::BloodMagicScholar: return draw(bloodPower);
        case VocationID::AntiMagicScholar: return draw(defensePower);
        case VocationID::SkillMagicScholar: return draw(skillPower);
        default: return std::nullopt;
    }
}

Routine Sorcerer::MakeContributionStart() {
    constexpr float kPercentPerColleague = 0.2f;
    DebugHelper::Log("...MakeContributionStart...");
    const float percent = 1 + kPercentPerColleague * (StaffCount() - 1);
    while (isDoContribute) {
        PostPercent(percent);
        PostPoints(DrawOlderContribution());
        co_await WaitSeconds(kTickSeconds);
    }
}

NotifyDictionary Sorcerer::DrawOlderContribution() const {
    constexpr int kContributeTime = 100;
    constexpr int kContributeBase = 60;
    const auto roll = [] { return Random::Range(0, kContributeTime + 1); };
    const auto draw = [this](Attribute attribute, int power) {
        const int points = Random::Range(power / 4, power);
        GetContributeEffect(attribute, points);
        return points;
    };

    const int sum = std::max(0, bloodPower + attackPower + defensePower);
    // A sum of 40 gives 6000 / 100 = 60, so rolls from 0 to 60 bring nothing. A sum of 0 gives 100
    // and returns here whatever the roll.
    if (roll() <= kContributeTime * kContributeBase / (sum + kContributeBase)) return {};

    const auto share = [sum](int power) { return sum == 0 ? 0 : power * kContributeTime / sum; };
    const int choice = roll();
    // Powers of 10 blood, 10 attack and 20 defense have shares of 25, 25 and 50: choices above 50
    // go to defense, 26 to 50 to attack, the rest to blood.
    if (choice > share(bloodPower) + share(attackPower)) return {{"def", draw(kDef, defensePower)}};
    if (choice > share(bloodPower)) return {{"atk", draw(kAtk, attackPower)}};

    const int hp = draw(kHp, bloodPower);
    const int iq = Random::Range(1, hp);
    const int spd = Random::Range(1, hp);
    return {{"hp", hp}, {"iq", iq}, {"spd", spd}, {"charm", iq / 2 + spd / 3}};
}

}  // namespace fc::prototype
