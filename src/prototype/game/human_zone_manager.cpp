/*
 * Creates the zones and keeps them in two collections: a list of all, which also serves to refuse
 * duplicates, and a map by name for target lookup. UnlockNext walks through the zone table one row
 * at a time and goes through CreateHumanZoneEx, the one path that enters a zone in the map. Both
 * ways of creating share Add, which checks the id before anything is spawned.
 */
#include "prototype/game/human_zone_manager.h"

#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"

namespace fc::prototype {

// The id is used as a position, so the order of the names must follow ZoneID. An id of 8 lies past
// the end and gives "8".
std::string ZoneText(ZoneID id) {
    static const std::vector<std::string> kNames = {"赛伦男爵领", "贝尔自由联邦", "圣歌森林", "亚洲",
                                                    "欧洲",       "美洲",         "澳洲",     "非洲"};
    const std::string* name = EntryAt(kNames, static_cast<int>(id));
    return name ? *name : std::to_string(static_cast<int>(id));
}

Handle<HumanZone> HumanZoneManager::CreateHumanZoneEx(const HumanZoneConf& conf) {
    const auto zone = Add(conf.zoneid, "已存在同名地区");
    if (!zone) return nullptr;
    zone->def = conf.def;
    zone->population = conf.population;
    DebugHelper::LogError("创建区域名字：{}", zone->name);
    return humanZoneMapStr[zone->name] = zone;
}

Handle<HumanZone> HumanZoneManager::CreateHumanZone(ZoneID id) {
    constexpr int kAttack = 300;
    constexpr int kDefence = 10;
    const auto zone = Add(id, "已存在同名角色");
    if (!zone) return nullptr;
    zone->atk = kAttack;
    zone->def = kDefence;
    return zone;
}

void HumanZoneManager::UnlockNext() {
    const HumanZoneConf* row = EntryAt(DataManager::Instance().humanZoneData, unlockedNum + 1);
    if (!row) return;
    // Starting from -1, the first call takes row 0. The count moves on before the zone is made, so
    // a row whose zone already exists is skipped over and does not block the rows after it.
    ++unlockedNum;
    if (const auto zone = CreateHumanZoneEx(*row)) DebugHelper::LogError("解锁地区：{}", zone->name);
}

Handle<HumanZone> HumanZoneManager::FindTarget(const std::string& name) const {
    const auto found = humanZoneMapStr.find(name);
    return found == humanZoneMapStr.end() ? nullptr : found->second;
}

Handle<HumanZone> HumanZoneManager::Add(ZoneID id, std::string_view refusal) {
    // Handles whose zone is gone are passed over, so their ids can be used again.
    if (std::ranges::any_of(humanZoneList, [id](const auto& zone) { return zone && zone->zoneID == id; })) {
        DebugHelper::LogError("{}", refusal);
        return nullptr;
    }
    HumanZone& zone = HumanZone::Create(id);
    zone.zoneID = id;
    return humanZoneList.emplace_back(zone);
}

}  // namespace fc::prototype
