/*
 * Carries out a summoner's share of a making, tick by tick, and also hands out skills and throws
 * balls. MakeContribution starts the Contribute routine, which loops while
 * SorcererController::isHatching holds: each round it settles the fire state, waits, reports
 * progress and then tries for a gain. Fire alters both the length of the wait and the points won.
 * Gains are worked out from abilities plus two bonus arrays, which PowerUpByRatioPoints and
 * SetEventAddValue fill, so a bonus counts from the first tick after it is set.
 */
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/window_screens.h"
#include "game/rules/amounts.h"
#include "game/rules/staff_formulas.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

/// What one tick of the whole staff adds to the making, in percent.
constexpr float kProgressPerRound = 2;
constexpr int kExpPerMaking = 10;
/// A summoner whose abilities add up to this much gains on every tick.
constexpr int kSurePower = 300;

// With the first rate of 20 and nothing added, a tick lights the fire with a chance of 20 in 2000,
// or 1 percent.
constexpr int kFireDraws = 2000;
constexpr int kFirstFireRate = 20;
constexpr int kFireTicks = 3;
constexpr float kFireTickSeconds = 2.5f;
constexpr int kLeastFireMultiplier = 2;
constexpr int kMostFireMultiplier = 5;

constexpr int kFewestBalls = 3;
constexpr int kMostBalls = 5;
constexpr int kBluePercent = 45;
constexpr int kRedPercent = 35;
constexpr float kBallDepth = -2;

int RollPercent() { return Random::Range(1, 101); }

Attribute DrawAttribute() { return kAttributes[Random::Range(0, static_cast<int>(kAttributes.size()))]; }

// One roll decides among all three colours: 1 to 45 is blue, 46 to 80 is red, and the remaining 81
// to 100 is yellow. Raising either percentage takes from yellow.
BallColor DrawBallColor() {
    const int roll = RollPercent();
    if (roll <= kBluePercent) return BallColor::Blue;
    return roll <= kBluePercent + kRedPercent ? BallColor::Red : BallColor::Yellow;
}

// The shares of a whole staff add up to 1. With powers of 100 and 300 the first summoner gets
// 0.25, which makes 0.5 percent of progress per tick.
float ShareOfStaffPower(const Summoner& summoner) {
    const std::vector<Handle<Summoner>> staff = SorcererController::Staff();
    float total = 0;
    for (const Handle<Summoner>& colleague : staff) total += static_cast<float>(colleague->SumPower());
    // A staff with no ability at all still gets the making done.
    return total > 0 ? static_cast<float>(summoner.SumPower()) / total : 1 / static_cast<float>(staff.size());
}

}  // namespace

void Summoner::ResetFireRates() {
    getFireRate = kFirstFireRate;
    getFireRateAdd = 0;
}

void Summoner::MakeContribution() {
    LogError("-- MakeContribution --");
    PlayClip(hatchAnim);
    // The earlier routine has to end first, or two of them would add progress side by side.
    ContributeCorStart.Stop();
    LogInfo("--- sumpower ---{}", SumPower());
    // The share is worked out once per start, so a later change in the staff's power does not
    // reach a routine that is already running.
    const float perAddRate = ShareOfStaffPower(*this);
    ContributeCorStart = StartRoutine(Contribute(perAddRate * kProgressPerRound));
}

void Summoner::StopMakeContribution() {
    LogInfo("-- StopMakeContribution --");
    PlayClip(idleAnim);
    ContributeCorStart.Stop();
}

// Contributing stops first, so that no further round can light the fire again after it is put out
// here.
void Summoner::FinishMaking() {
    StopMakeContribution();
    ResetPowerUpValue();
    SetOnFire(false);
    GainExp(kExpPerMaking);
}

Routine Summoner::Contribute(float perAdd) {
    while (SorcererController::isHatching) {
        UpdateFire();
        const float contiTime = isPlayFire ? kFireTickSeconds : SorcererController::contributeTime;
        co_await WaitSeconds(contiTime);
        GameController::UIController->HatchSliderUpdate(perAdd);
        // The hatching may have ended during the wait or the slider update, and then this tick
        // brings no attribute points.
        if (SorcererController::isHatching) Gain();
    }
}

void Summoner::UpdateFire() {
    // The count goes up before the wait of a round. Counting from 0, a fire lit in one round burns
    // through that wait and the next two, and goes out at the start of the third round after it.
    if (isPlayFire) {
        if (++fireCount >= kFireTicks) SetOnFire(false);
    } else if (Random::Range(0, kFireDraws) < getFireRate + getFireRateAdd) {
        AudioController::PlayUISoundEffect(AudioSound::UIFireburn2);
        SetOnFire(true);
    }
}

void Summoner::Gain() {
    // The draw runs from 0 to 299, so a power of 150 gains on 151 of 300 draws. It is made on fire
    // as well, where its result does not matter; testing the fire first would shift every later
    // draw of the random sequence.
    if (Random::Range(0, kSurePower) > SumPower() && !isPlayFire) return;

    const Attribute attribute = DrawAttribute();
    const auto [first, second] = AbilitiesBehind(attribute);
    const int pairSum = SaturatingAdd(WorkingAbility(first), WorkingAbility(second));
    const int points = isPlayFire
                           ? TickGainOnFire(pairSum, Random::Range(kLeastFireMultiplier, kMostFireMultiplier + 1))
                           : TickGain(pairSum);

    MonstereakInfo gain;
    AttributeOf(gain, attribute) = points;
    GameController::UIController->AttributesInfoUpdate(gain);
    GameController::UIController->AttributesImageAnim(attribute);
    ShowGain(attribute, points);
}

// Bonuses stay apart from the ability itself: an ability of 100 with bonuses of 20 and 10 works as
// 130, and the stored 100 is unchanged.
int Summoner::WorkingAbility(Ability ability) const {
    const int bonus = SaturatingAdd(ratioBonus[IndexOf(ability)], eventBonus[IndexOf(ability)]);
    return SaturatingAdd(AbilityOf(*this, ability), bonus);
}

void Summoner::PowerUpByRatioPoints() {
    for (Ability ability : kAbilities) {
        // Each bonus is taken from the plain ability and overwrites the last one, so repeated
        // calls do not compound.
        ratioBonus[IndexOf(ability)] = RatioBonus(ability, AbilityOf(*this, ability), ConfigController::GetBarPoints());
    }
    LogInfo("Mould {} works as {}", abtMould, WorkingAbility(Ability::Mould));
}

void Summoner::SetEventAddValue(float percent, Ability ability) {
    eventBonus[IndexOf(ability)] = PercentOf(AbilityOf(*this, ability), percent);
}

void Summoner::GiveOneSkill(const std::optional<SkillInfo>& skill, int fs, int tm) {
    LogInfo("赋技能");
    if (!skill) return;
    // A tm other than 0 stands in for the roll. With a rate of 30, a tm of 0 succeeds on rolls 1
    // to 30, while a tm of 31 fails for certain. On failure the skill already in the slot stays.
    const bool isGiven = skill->rate_s >= static_cast<float>(tm == 0 ? RollPercent() : tm);
    if (isGiven) {
        (fs == 1 ? Making::monstereakInfo.skillInfo_A : Making::monstereakInfo.skillInfo_B) = skill;
        if (const auto hud = FindScreen<BottomHudScreen>()) hud->UpdateSkillText(*skill, fs);
    }
    if (const auto pick = FindScreen<LeaderPickScreen>()) {
        pick->SetTextTotemgo(isGiven ? Tr("技能赋予成功") : Tr("技能赋予失败"));
    }
}

void Summoner::SpBallStart() {
    // A new start cuts off a series that is still being thrown.
    dspb.Stop();
    dspb = StartRoutine(ThrowBalls());
}

Routine Summoner::ThrowBalls() {
    const int count = Random::Range(kFewestBalls, kMostBalls + 1);
    // The total is published before the first ball appears, not counted up as they are thrown.
    SorcererController::ballNum = count;
    for (int thrown = 0; thrown < count; ++thrown) {
        ThrowBall();
        co_await WaitSeconds(1);
    }
}

void Summoner::ThrowBall() {
    const SorcererController& controller = *SorcererController::instance;
    if (!controller.spBall) return;
    const BallColor color = DrawBallColor();
    const Attribute attribute = DrawAttribute();

    Object& ball = controller.spBall->Clone(*controller.SumPool);
    // The clone goes to the pool rather than to the summoner's parent, so its place is set in
    // world coordinates.
    ball.SetWorldPosition(Self().Parent()->WorldPosition());
    ball.depth = kBallDepth;
    ball.Show();
    ball.Find<SpiritBall>("SpBall").SetFace(color, attribute);
}

}  // namespace fc
