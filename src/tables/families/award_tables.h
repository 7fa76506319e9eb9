/// The yearly award ceremony: its speeches and the rival lords. An award's ID is 1 for the highest attribute sum, 2 for
/// the highest charm, 3 for the fewest kills and 4 for the most.
#pragma once

#include <string>
#include <string_view>

#include "tables/records.h"

namespace fc {

class AwardTables {
public:
    static std::string GetYrStartWord();
    static std::string GetYrEndWord();

    static int GetYearRewordCount();
    static std::string GetYearRewordNameByIdx(int id);
    /// Draws the speech before the winner is named.
    static std::string GetBfYearRewordByIdx(int id);
    /// Draws the speech of the winner `name`, filled with a lord's and a monster's name. The player is only
    /// congratulated.
    static std::string GetAfYearRewordByName(std::string_view name, int id, std::string_view dName,
                                             std::string_view mName);

    /// Each draws a rival and its entry for one award.
    static OtherPlayerInfo GetSumTopOtherPlayer();
    static OtherPlayerInfo GetChrTopOtherPlayer();
    static OtherPlayerInfo GetKillLowOtherPlayer();
    static OtherPlayerInfo GetKillTopOtherPlayer();
    static std::string GetOtherPlayerName();
    static int GetYrValueByID(int id);
    static std::string GetTprSumTopMonsName(std::string_view rival);
    static std::string GetTprChrTopMonsName(std::string_view rival);
    static std::string GetTprKillLowMonsName(std::string_view rival);
    static std::string GetTprKillTopMonsName(std::string_view rival);

    /// A name for a rival's monster by its race. Such names are of one part, so the last is always empty.
    static std::string YrRandomMonName(std::string_view race);
    static std::string YrRandomMonNameFirst(std::string_view race);
    static std::string YrRandomMonNameLast(std::string_view race);
};

}  // namespace fc
