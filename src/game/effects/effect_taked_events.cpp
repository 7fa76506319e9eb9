/*
 * Applies a random event effect by effect to the staff, the given monster, the coin, the zones or
 * the rampage rate. An attribute's percentage changes the monster at once and then travels in an
 * otherwise zero MonstereakInfo, which the event's phase sends to the bottom HUD or to the static
 * numbers of Monstereak. Effects that wear off here are ended by timers on the clock, and the
 * progress is saved after all effects are in.
 */
#include "engine/base/log.h"
#include "game/clock/time_controller.h"
#include "game/effects/effect_taked.h"
#include "game/effects/effect_targets.h"
#include "game/field/monstereak.h"
#include "game/field/tarkingdom_controller.h"
#include "game/game_controller.h"
#include "game/ports/window_screens.h"
#include "game/rules/amounts.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {
namespace {

// This rate and the weeks below are fixed; the effect's own value and the event's durTime do not
// alter them.
constexpr int kRampageFireRate = 90;
constexpr int kRampageWeeks = 3;

// Three weeks become 3 * 20 = 60 seconds on a timer of the clock. ApplyPauseRule pauses the timers
// along with the week, so the two keep step.
void AfterWeeks(int weeks, Action action) {
    TimeController::instance->After(static_cast<float>(weeks) * TimeController::weekTime, std::move(action));
}

// Changes only the current hit points; hp and mhp stay as they are. The HUD and the monster's card
// may both be absent, and the change still takes place.
void ChangeHitPoints(Monstereak& monster, float percent) {
    LogInfo("入侵失血事件");
    if (const auto hud = FindScreen<BottomHudScreen>()) hud->ShakeUp();
    const float changed = RaiseFactor(percent) * monster.fhp;
    // The card needs the old value as its starting point, so this comes before fhp is overwritten.
    if (const auto card = monster.Card()) card->HpChangeTween(monster.fhp, changed, false);
    // At once rather than when the bar has moved, so that the save right after the event holds it.
    monster.fhp = changed;
}

void ChangeAttribute(Monstereak& monster, Attribute attribute, float percent) {
    // For hit points an event changes the current fhp, not the attribute hp that a skill raises.
    if (attribute == Attribute::Hp) {
        ChangeHitPoints(monster, percent);
    } else {
        AttributeOf(monster, attribute) = RaiseByPercent(AttributeOf(monster, attribute), percent);
    }
}

// Writes all six numbers, zeros included, so they are those of the latest call alone and an empty
// record clears them.
void SetAmendNums(const MonstereakInfo& percents) {
    Monstereak::hNum = percents.hp;
    Monstereak::aNum = percents.atk;
    Monstereak::dNum = percents.def;
    Monstereak::iNum = percents.intell;
    Monstereak::sNum = percents.spd;
    Monstereak::cNum = percents.chr;
}

/// Whoever has one of today's seats by then loses every event bonus, those of later events too.
void EndStaffBonusesAfter(int weeks) {
    for (const auto& entry : SorcererController::summHiredDic) {
        // The timer holds the key of the seat, not the summoner, and looks it up when it fires,
        // because the seat may be empty or taken by someone else by then.
        AfterWeeks(weeks, [seatKey = entry.first] {
            LogInfo("---------------------------------  i=={}", seatKey);
            const auto& staff = SorcererController::summHiredDic;
            if (staff.contains(seatKey)) staff.at(seatKey)->ResetEventAddValue();
        });
    }
}

}  // namespace

void EffectTaked::EffectForced(const RandomEventInfo& event, Handle<Monstereak> monster) {
    for (const pnEventEffect& effect : event.pEffect) Influenced(effect, event, monster);
    // An event without a duration starts no timer, so its staff bonuses are not ended from here.
    if (event.durTime > 0 && !event.pEffect.empty()) EndStaffBonusesAfter(event.durTime);
    // The coin that an event pays is stored at once, and so must be what it did to the monsters and the making.
    GameController::SaveProgress();
}

void EffectTaked::ApplyEvent(const RandomEventInfo& event, Handle<Monstereak> monster) { EffectForced(event, monster); }

void EffectTaked::Influenced(const pnEventEffect& effect, const RandomEventInfo& event,
                             const Handle<Monstereak>& monster) {
    const EffectTar target = effect.effectTar;
    const float percent = effect.effectPrecValue;
    if (const auto ability = TargetAbility(target)) {
        for (const Handle<Summoner>& summoner : SorcererController::Staff()) {
            summoner->SetEventAddValue(percent, *ability);
        }
    } else if (const auto attribute = TargetAttribute(target)) {
        // Without a monster only this step is skipped; the percentage is still passed on to the
        // making or the global numbers.
        if (monster) ChangeAttribute(*monster, *attribute, percent);
        MonstereakInfo percents;
        // The record carries percentages here, not amounts: an attack effect of 20 gives atk = 20
        // and leaves the other five at 0.
        AttributeOf(percents, *attribute) = ToInt(percent);
        Influenced(event.eventType, percents, event);
    } else if (target == EffectTar::MonsterCurHp && monster) {
        // Current hit points belong to one monster, so nothing is passed on by phase as it is for
        // the attributes.
        ChangeHitPoints(*monster, percent);
    } else if (target == EffectTar::RewardCoin) {
        // Coin is a plain amount and comes from effectValue, not from the percentage.
        GameController::AddCoin(effect.effectValue);
    } else if (target == EffectTar::ZoneDefence) {
        TarZoneDefInfluenced(effect, event);
    } else if (target == EffectTar::RampageRate) {
        Summoner::getFireRateAdd = kRampageFireRate;
        AfterWeeks(kRampageWeeks, [] { Summoner::getFireRateAdd = 0; });
    }
}

void EffectTaked::TarZoneDefInfluenced(const pnEventEffect& effect, const RandomEventInfo& event) {
    TarkingdomController::TarZoneDefInfluenced(effect, event);
}

// Phases other than these two end here without further effect.
void EffectTaked::Influenced(RandomEventType phase, const MonstereakInfo& percents, const RandomEventInfo& event) {
    if (phase == RandomEventType::MakingPhase) {
        Influenced(PerAttribute{percents.hp, percents.atk, percents.def, percents.intell, percents.spd, percents.chr});
    } else if (phase == RandomEventType::GlobalPhase) {
        SetAmendNums(percents);
        // With a durTime of 0 the numbers stay until another global effect or Reset overwrites
        // them.
        if (event.durTime > 0) AfterWeeks(event.durTime, ResetAmendNum);
    }
}

void EffectTaked::Influenced(const PerAttribute& attr) {
    if (const auto hud = FindScreen<BottomHudScreen>()) hud->AttributesTextUpdate(attr);
}

void EffectTaked::ResetAmendNum() { SetAmendNums({}); }

}  // namespace fc
