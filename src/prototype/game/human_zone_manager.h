/// The regions that monsters invade, made from the zone table as they are unlocked.
#pragma once

#include "prototype/core/records.h"
#include "prototype/game/vzr_character.h"

namespace fc::prototype {

/// A zone's name; the number, for an id that names none.
std::string ZoneText(ZoneID id);

class HumanZone : public VZRCharacter {
public:
    static HumanZone& Create(ZoneID id) { return Spawn<HumanZone>(ZoneText(id), "Zone"); }

    int atk = 0;
    int def = 0;
    int population = 0;
    ZoneID zoneID{};
};

class HumanZoneManager : public OneSceneSingleton<HumanZoneManager> {
public:
    // Both give none when the zone exists.
    Handle<HumanZone> CreateHumanZoneEx(const HumanZoneConf& conf);
    /// The older way, with no table row. Such a zone cannot be a target.
    Handle<HumanZone> CreateHumanZone(ZoneID id);

    /// Makes a zone of the table's next row, if it has one.
    void UnlockNext();
    Handle<HumanZone> FindTarget(const std::string& name) const;

    /// In unlocking order.
    std::vector<Handle<HumanZone>> humanZoneList;
    /// The position in the zone table of the row unlocked last.
    int unlockedNum = -1;

private:
    Handle<HumanZone> Add(ZoneID id, std::string_view refusal);

    std::map<std::string, Handle<HumanZone>> humanZoneMapStr;
};

}  // namespace fc::prototype
