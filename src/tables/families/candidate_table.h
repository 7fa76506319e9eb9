/// Draws candidates for hire from the summoner-attribute table. An `idx` is a row ID of that table.
#pragma once

#include <string>
#include <vector>

#include "tables/records.h"

namespace fc {

class CandidateTable {
public:
    static SummonerInfo GetOneRandomSummInfo(int vocationLevel);
    static void GetOneRandomSummAttribute(SummonerInfo& summonerInfo, int vocationLevel);

    static int GetSummAttributesCumCount();
    static SummonerType GetOneSummonerTypeByIdx(int idx);
    static std::string GetOneVocationNameByIdx(int idx);
    static int GetOneVocaionLevelByIdx(int idx);
    static int GetOneSkillCountByIdx(int idx);
    static const std::vector<int>& GetOneRandomExpByIdx(int idx);
    static const std::vector<int>& GetLevelUpPriceByIdx(int idx);
    /// The growth range of moulding (type 1), spirit attaching (2), initiation (3) or training (4).
    static FloatPair GetAttributesUpZoneByIdx(int idx, int type);

    static int GetOneRandomAbtMouldByIdx(int idx);
    static int GetOneRandomAbtSpiritAttachByIdx(int idx);
    static int GetOneRandomAbtInitiationByIdx(int idx);
    static int GetOneRandomAbtTraining(int idx);
    static int GetOneRandomAttributeUpByIdx(int idx);
    static int GetOneRandomWageByIdx(int idx);
    /// Draws the grade of the first skill for `fs` 1, otherwise of the second.
    static SkillLevel GetOneSkillLevelByIdx(int idx, int fs);
    static int GetOneSummLevelByIdx(int idx);

    /// Candidates have no skill types and no main power, so both give `Default`.
    static SkillType GetOneRandomSkillTypeByIdx(int idx, int firsOrSec);
    static MainPower GetOneRandomSkillTypeByIdx(int idx);
};

}  // namespace fc
