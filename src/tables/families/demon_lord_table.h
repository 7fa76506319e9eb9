/// The demon lords and who of them is hired. The marks last until the next start, when seating the staff sets them
/// again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/records.h"

namespace fc {

class DemonLordTable {
public:
    static SummonerInfo GetOneDiabloSummInfo(int id);
    static void GetOneRandomDiabloAttribute(SummonerInfo& summonerInfo, int idx);
    /// Draws the grade of the first skill for `fs` 1, otherwise of the second.
    static SkillLevel GetDiabloSkillLevelByIdx(int idx, int fs);
    static std::string GetDiabloName(int idx);

    /// The lords who can still show up: their IDs, their weights, and the sum of the weights' whole parts.
    static std::vector<int> GetUnHiredId();
    static std::vector<float> GetShowRateList();
    static int GetShowRateSum();
    /// Draws the lord who shows up; -1 for none.
    static int GetOneRandomDiabloId();
    /// Draws the hiring place, 1 or 2.
    static int GetWhereDiabloShowUp();

    /// Also true for an ID that is no lord's, since nobody can be hired by it.
    static bool IfTheDiabloHired(int id);
    static bool IfPlayerHasDiablo();
    /// Both take any summoner's name, and pass over one that is no lord's.
    static void TheDiabloBeHired(std::string_view dName);
    static void TheDiabloBeFired(std::string_view dName);
};

}  // namespace fc
