/// The target zones and what the player has done to them. A name is a zone's key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/records.h"

namespace fc {

class ZoneTable {
public:
    static constexpr int kZoneCount = 13;

    static int GetTarZoneCount();
    static int GetTarZoneID(std::string_view name);
    static int GetTarZoneTableId(std::string_view name);
    static std::string GetTarByTarkingdomId(int id);
    static std::string GetTarZoneNameByTarkingdomName(std::string_view name);
    static bool IsTheFinalTar(std::string_view name);
    /// For a name that no zone has, a blank snapshot whose population is -1.
    static TarkingdomInfo GetTarZoneInfoByTarkingdomName(std::string_view name);

    static int GetTarZonePopulationByTarkingdomId(int id);
    static int GetTarZonePopulationByTarkingdomName(std::string_view name);
    static int GetTarZonePopStartByTarkingdomName(std::string_view name);
    static void SetTarZonePopulationByTarkingdomName(std::string_view name, int population);
    static void SetTarZonePopulationById(int id, int population);

    /// The destruction progress, 0 to 100.
    static int GetTarZoneUnlockedProcessByTarkingdomName(std::string_view name);
    static void SetTarZoneUnlockedProcessByTarkingdomName(std::string_view name, int progress);
    static void SetTarZoneUnlockedProcessById(int id, int progress);
    /// Sets both in one write, so that a save never holds one without the other.
    static void SetTarZonePopulationAndProcess(std::string_view name, int population, int progress);

    /// True for an unlocked zone.
    static bool GetTarZoneLockFlag(std::string_view name);
    /// Gives false for a name that no zone has, such as the last zone's next one.
    static bool SetTarZoneLockFlag(std::string_view name, bool isUnlocked);
    static int GetTarZoneWillUnlocked(std::string_view name);
    static std::string GetTarZoneNextTar(std::string_view name);

    /// The base defence. A change that wears off is applied on top of it and never stored.
    static int GetTarZoneDefineValue(std::string_view name);
    static void SetTarZoneDefineValue(std::string_view name, int defence);

    static std::string GetTarZoneDefMracesName(std::string_view name);
    static const std::vector<std::string>& GetTarZoneDefMraces(std::string_view name);
    static const std::vector<float>& GetTarZoneDefValues(std::string_view name);
    static const std::vector<std::string>& GetTarZoneDefMracesVis(std::string_view name);
    static const std::vector<bool>& GetTarZoneDefVisUnlocks(std::string_view name);
    static void SetTarZoneDefVisUnlocks(std::string_view name, const std::vector<bool>& unlocks);
    /// Reveals the next defence; false when none is left.
    static bool SetTarZoneDefVisUnlocks(std::string_view name);

    static std::string GetTarZoneWeaknessName(std::string_view name);
    static const std::vector<std::string>& GetTarZoneWeakness(std::string_view name);
    static const std::vector<float>& GetTarZoneWeakValues(std::string_view name);
    static const std::vector<std::string>& GetTarZoneWeakVis(std::string_view name);
    static const std::vector<bool>& GetTarZoneWeakVisUnlocks(std::string_view name);
    static void SetTarZoneWeakVisUnlocks(std::string_view name, const std::vector<bool>& unlocks);
    /// Reveals the next weakness; false when none is left.
    static bool SetTarZoneWeakVisUnlocks(std::string_view name);

    /// The destruction progress that brings the player fame, and whether it has.
    static int GetTarZoneBragTime(int id);
    static int GetTarZoneBragTime(std::string_view name);
    static bool GetTarZoneBragFlag(std::string_view name);
    static void SetTarZoneBragFlag(std::string_view name);

    /// For authoring: adds a row of defaults and writes the table over its shipped file.
    static void TarZoneInsertNewData();
};

}  // namespace fc
