/*
 * Draws random events for a phase and turns the chosen row into an event with rolled effects.
 * GetOneEventInfo asks GetOneEventsID for a weighted draw, which HasItHappened may refuse, and
 * then reads the row and rolls both lists of effects. WithTable is the one place that maps a phase
 * to its table, and the other lookups go through it. The shared state is eventsHappenedIDs, and
 * each question put to HasItHappened about an event that is not continual changes it.
 */
#include "tables/families/event_tables.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = EventConfig;

/// What `use` makes of the phase's table, or `otherwise` for a value that is no phase.
template <class Result>
Result WithTable(RandomEventType type, Result otherwise, auto use) {
    // There is no default label, so a compiler can warn when a new phase is missing here. A value
    // outside the enumerators falls through to the last return.
    switch (type) {
        case RandomEventType::MakingPhase: return use(TableStore::ConfigEventsHatchMgr);
        case RandomEventType::IncursionPhase: return use(TableStore::ConfigEventsIncursionMgr);
        case RandomEventType::GlobalPhase: return use(TableStore::ConfigEventsAllTimeMgr);
    }
    return otherwise;
}

FoundRow<Row> EventRow(int idx, RandomEventType type) {
    return WithTable(type, FoundRow<Row>(0), [&](auto& table) { return table.ById(idx); });
}

/// An effect may leave out either of its ranges.
float DrawIfGiven(const std::vector<FloatPair>& ranges, size_t index) {
    return index < ranges.size() ? DrawFloat(ranges[index]) : 0;
}

// Matches the lists by position, and the targets alone set the number of effects. Two targets with
// one range of values give a drawn value for the first and 0 for the second, and an empty list of
// percentages makes every percentage 0. The value becomes a whole number, but the percentage keeps
// its fraction.
std::vector<pnEventEffect> RollEffects(const std::vector<EffectTar>& targets, const std::vector<FloatPair>& values,
                                       const std::vector<FloatPair>& percentages) {
    std::vector<pnEventEffect> effects;
    for (size_t index = 0; index < targets.size(); ++index) {
        effects.push_back({targets[index], ToInt(DrawIfGiven(values, index)), DrawIfGiven(percentages, index)});
    }
    return effects;
}

}  // namespace

// The draw comes first and marks the event as happened, even if the caller then drops the result.
// No event comes back when nothing was drawn, when the draw was refused, or when the row is
// missing.
std::optional<RandomEventInfo> EventTables::GetOneEventInfo(RandomEventType type) {
    const int idx = GetOneEventsID(type);
    if (idx < 0) return std::nullopt;
    const auto row = EventRow(idx, type);
    if (!row) return std::nullopt;

    LogInfo("事件ID : {} {} {} {}", idx, row->eventName, row->eventDesc, NameOf(row->uiEffectType));
    // A missing range is only logged. The event still goes out, and the effects without a range
    // get the value 0.
    if (row->nEffectZone.size() < row->nEfTarList.size()) {
        LogError("The event \"{}\" lacks a range for a negative effect.", row->eventName);
    }
    // Negative effects have no percentages in the table, so they are rolled with an empty list and
    // carry 0 there.
    return RandomEventInfo{.eventName = row->eventName,
                           .eventDesc = row->eventDesc,
                           .durTime = row->durTime,
                           .eventType = type,
                           .uiEffectType = row->uiEffectType,
                           .mkind = row->mkind,
                           .tarkingdom = row->tarkingdom,
                           .pEffect = RollEffects(row->pEfTarList, row->pEffectZone, row->effectPecValue),
                           .nEffect = RollEffects(row->nEfTarList, row->nEffectZone, {})};
}

int EventTables::GetOneEventsID(RandomEventType type) {
    const std::optional<size_t> index = DrawWeighted(GetEventsRateList(type));
    if (!index) return kNoRow;
    // The draw gives a position from 0, while row IDs start at 1: with rates of 10, 30 and 60,
    // position 2 becomes ID 3. This holds only while the rows stand in ID order without gaps.
    const int idx = static_cast<int>(*index) + 1;
    // The question itself flips the mark, so it must be asked just once for each draw.
    return HasItHappened(idx, type) ? kNoRow : idx;
}

// The first call for an event notes it and answers false, the second takes the note away and
// answers true, and the third starts over. A drawn event is thus refused once before it may happen
// again. Missing rows and continual events answer false and leave the map alone.
bool EventTables::HasItHappened(int idx, RandomEventType type) {
    const auto row = EventRow(idx, type);
    if (!row || row->isContinual) return false;
    // The phase name in the key keeps equal IDs of different phases apart. A single emplace both
    // looks for the note and adds it.
    const auto [entry, isNew] = eventsHappenedIDs.emplace(NameOf(type) + std::to_string(idx), idx);
    if (!isNew) eventsHappenedIDs.erase(entry);
    return !isNew;
}

int EventTables::GetEventsCountByType(RandomEventType type) {
    return WithTable(type, 0, [](const auto& table) { return table.Count(); });
}

int EventTables::GetEventsHatchCount() { return GetEventsCountByType(RandomEventType::MakingPhase); }
int EventTables::GetEventsIncursionCount() { return GetEventsCountByType(RandomEventType::IncursionPhase); }
int EventTables::GetEventsAllTimeCount() { return GetEventsCountByType(RandomEventType::GlobalPhase); }

std::vector<float> EventTables::GetEventsRateList(RandomEventType type) {
    return WithTable(type, std::vector<float>(), [](const auto& table) {
        std::vector<float> rates;
        // Each row adds its rate, even one of 0, because GetOneEventsID reads a position in this
        // list as a position in the table.
        for (const Row& row : table.ConfigList) rates.push_back(row.rate);
        return rates;
    });
}

float EventTables::GetEventsRateSumByType(RandomEventType type) { return SumOf(GetEventsRateList(type)); }
float EventTables::GetEventsHatchRateSum() { return GetEventsRateSumByType(RandomEventType::MakingPhase); }
float EventTables::GetEventsIncursionRateSum() { return GetEventsRateSumByType(RandomEventType::IncursionPhase); }
float EventTables::GetEventsAllTimenRateSum() { return GetEventsRateSumByType(RandomEventType::GlobalPhase); }

std::string EventTables::GetEventsName(int idx, RandomEventType type) {
    return EventRow(idx, type).Get(&Row::eventName);
}

std::string EventTables::GetEventsDesc(int idx, RandomEventType type) {
    return EventRow(idx, type).Get(&Row::eventDesc);
}

std::string EventTables::GetEventsMkind(int idx, RandomEventType type) { return EventRow(idx, type).Get(&Row::mkind); }

std::string EventTables::GetEventsTarkingdom(int idx, RandomEventType type) {
    return EventRow(idx, type).Get(&Row::tarkingdom);
}

int EventTables::GetEventsDurTime(int idx, RandomEventType type) { return EventRow(idx, type).Get(&Row::durTime); }

UIEffectType EventTables::GetEventsUIeffect(int idx, RandomEventType type) {
    return EventRow(idx, type).Get(&Row::uiEffectType);
}

// Entry by entry, this list belongs with pEffectZone and effectPecValue: the range at position 1
// is for the target at position 1.
const std::vector<EffectTar>& EventTables::GetPeffectTarListById(int idx, RandomEventType type) {
    return EventRow(idx, type).Get(&Row::pEfTarList);
}

const std::vector<EffectTar>& EventTables::GetNeffectTarListById(int idx, RandomEventType type) {
    return EventRow(idx, type).Get(&Row::nEfTarList);
}

const std::vector<FloatPair>& EventTables::GetPeventEffectZoneById(int idx, RandomEventType type) {
    return EventRow(idx, type).Get(&Row::pEffectZone);
}

const std::vector<FloatPair>& EventTables::GetPeventPrecEffectZoneById(int idx, RandomEventType type) {
    return EventRow(idx, type).Get(&Row::effectPecValue);
}

// Goes with nEfTarList by position, and may be shorter than it.
const std::vector<FloatPair>& EventTables::GetNeventEffectZoneById(int idx, RandomEventType type) {
    return EventRow(idx, type).Get(&Row::nEffectZone);
}

}  // namespace fc
