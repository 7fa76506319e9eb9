/// The two sides of an encounter, a duel of rock (ShiTou), scissors (JianDao) and paper (Buu): monsters by race and
/// heroes by their kind.
#pragma once

#include <string>
#include <string_view>

namespace fc {

class EncounterTables {
public:
    static std::string GetMEncounterName_ShiTou(std::string_view mrace);
    static std::string GetMEcounterName_JianDao(std::string_view mrace);
    static std::string GetMEcounterName_Buu(std::string_view mrace);
    /// The race's chance to escape, in percent.
    static float GetMEcounterName_EspRate(std::string_view mrace);

    /// Draws a kind of hero.
    static std::string GetWEncounter_WarriorNickName();
    static int GetWEncounter_WarriorID(std::string_view nickname);
    /// Draws a personal name for a hero of that kind.
    static std::string GetWEncounter_WarriorName(std::string_view nickname);
    static std::string GetWEncounterName_ShiTou(std::string_view nickname);
    static std::string GetWEcounterName_JianDao(std::string_view nickname);
    static std::string GetWEcounterName_Buu(std::string_view nickname);
    /// What the hero adds to the chance to escape.
    static float GetWEcounterName_Espex(std::string_view nickname);
};

}  // namespace fc
