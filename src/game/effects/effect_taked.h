/// Applies the effects of random events, monster skills, training materials and strengthening methods. Those that last
/// a while are undone by timers of the clock, and are not saved.
#pragma once

#include "engine/base/handle.h"
#include "game/rules/attributes.h"
#include "tables/records.h"

namespace fc {

class Monstereak;
class Summoner;

class EffectTaked {
public:
    /// With an empty monster, one that has ended included, the event's effects on it are skipped.
    static void EffectForced(const RandomEventInfo& event, Handle<Monstereak> monster);
    static void EffectForced(const SkillInfo& skill, Monstereak& monster);
    /// Saves the summoner.
    static void EffectForced(const MaterialInfo& material, Summoner& summoner);

    /// Keeps the method for the making and sets the making's speed from it. `Making` calls it; a plan only carries
    /// the method's `strengthenId`.
    static void EffectForced(const StrengthenInfo& method);
    /// Applies the kept method to the making that has reached 100 %.
    static void EffectForced(MonstereakInfo& finished);

    /// Gives the monster the record's six attributes.
    static void Influenced(const MonstereakInfo& record, Monstereak& monster);

    /// The event form of `EffectForced`, to hand to an event's popup.
    static void ApplyEvent(const RandomEventInfo& event, Handle<Monstereak> monster);

    static void Reset();

private:
    // One effect of an event, a skill, a material and a method.
    static void Influenced(const pnEventEffect& effect, const RandomEventInfo& event,
                           const Handle<Monstereak>& monster);
    static void Influenced(EffectTar target, float percent, const SkillInfo& skill, Monstereak& monster);
    static void Influenced(EffectTar target, int amount, const MaterialInfo& material, Summoner& summoner);
    static void Influenced(EffectTar target, float percent, MonstereakInfo& finished);

    static void TarZoneDefInfluenced(const pnEventEffect& effect, const RandomEventInfo& event);
    /// Hands on an event's percentages, which are the attributes of `percents`, as the event's phase asks.
    static void Influenced(RandomEventType phase, const MonstereakInfo& percents, const RandomEventInfo& event);
    /// Raises each attribute of the making by its percentage.
    static void Influenced(const PerAttribute& attr);
    static void ResetAmendNum();

    static inline StrengthenInfo strengthenInfo;
};

}  // namespace fc
