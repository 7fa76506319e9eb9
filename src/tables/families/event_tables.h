/// The random events of the three phases. An `idx` is a row ID in the table of the given phase.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tables/records.h"

namespace fc {

class EventTables {
public:
    /// The events that are not continual and happened when last drawn, by phase name and row ID. It lasts for the run.
    static inline std::map<std::string, int> eventsHappenedIDs;

    /// Draws an event and rolls its effects; none when the draw lands on one that may not repeat yet.
    static std::optional<RandomEventInfo> GetOneEventInfo(RandomEventType type);
    /// -1 for no event.
    static int GetOneEventsID(RandomEventType type);
    /// For an event that is not continual, answers false and true by turns.
    static bool HasItHappened(int idx, RandomEventType type);

    static int GetEventsCountByType(RandomEventType type);
    static int GetEventsHatchCount();
    static int GetEventsIncursionCount();
    static int GetEventsAllTimeCount();

    static std::vector<float> GetEventsRateList(RandomEventType type);
    static float GetEventsRateSumByType(RandomEventType type);
    static float GetEventsHatchRateSum();
    static float GetEventsIncursionRateSum();
    static float GetEventsAllTimenRateSum();

    static std::string GetEventsName(int idx, RandomEventType type);
    static std::string GetEventsDesc(int idx, RandomEventType type);
    static std::string GetEventsMkind(int idx, RandomEventType type);
    static std::string GetEventsTarkingdom(int idx, RandomEventType type);
    static int GetEventsDurTime(int idx, RandomEventType type);
    static UIEffectType GetEventsUIeffect(int idx, RandomEventType type);
    static const std::vector<EffectTar>& GetPeffectTarListById(int idx, RandomEventType type);
    static const std::vector<EffectTar>& GetNeffectTarListById(int idx, RandomEventType type);
    static const std::vector<FloatPair>& GetPeventEffectZoneById(int idx, RandomEventType type);
    static const std::vector<FloatPair>& GetPeventPrecEffectZoneById(int idx, RandomEventType type);
    static const std::vector<FloatPair>& GetNeventEffectZoneById(int idx, RandomEventType type);
};

}  // namespace fc
