/// The player's own row: balances, ratio points, date and choices. Setters store what they are given; caps are the
/// wallet's business.
#pragma once

#include <string>
#include <vector>

namespace fc {

class PlayerTable {
public:
    static std::string GetPlayerNickName();
    static void SetPlayerNickName(const std::string& name);

    static int GetCurCoin();
    static void SetCurCoin(int coin);
    static int GetCurPrestige();
    static void SetCurPrestige(int prestige);
    static int GetCurDiamond();
    static void SetCurDiamond(int diamonds);

    static int GetCurRatioPoint();
    static void SetCurRatioPoint(int points);
    static int GetCurRatioPointLimt();
    static void SetCurRatioPointLimt(int limit);
    static const std::vector<int>& GetBarPoints();
    /// Bars count from 0.
    static void SetOneOfTheBarPoints(int idx, int points);

    static int GetTimeYY();
    static int GetTimeMM();
    static int GetTimeWW();
    static void SetGameTime(int year, int month, int week);

    static int GetCurTotemId();
    /// Also tells the host.
    static void SetCurTotemId(int id);

    /// The place of the running recruitment; 0 for none.
    static int GetPlayerHirePlace();
    static void SetPlayerHirePlace(int place);

    /// The staff rows of the running making's first and second leader; 0 for none.
    static int GetPlayerMsId();
    static void SetPlayerMsId(int id);
    static int GetPlayerInsId();
    static void SetPlayerInsId(int id);

    /// The races, and the pictures (race ID x 10 + picture number), that the player has seen.
    static const std::vector<int>& GetMonsPicId1();
    static const std::vector<int>& GetMonsPicId2();
    static void SetMonsPicId(int raceId, int pictureId);
};

}  // namespace fc
