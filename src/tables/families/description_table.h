/// What summoners say about themselves and about the monster that they lead. An `id` is a summoner's art number.
#pragma once

#include <string>

#include "tables/records.h"

namespace fc {

class DescriptionTable {
public:
    /// Draws a self-description: an indented paragraph that names the summoner's rank, vocation and name.
    static std::string GetOneDesc(int id, const SummonerInfo& summoner);
    static std::string GetOneDescA(int id);
    static std::string GetOneDescB(int id);
    static std::string GetOneDescC(int id);
    static std::string GetOneDescD(int id);
    static std::string GetOneDescE(int id);
    static std::string GetOneDescF(int id);

    /// Draws a leader's four remarks, with the race and the personality being made filled in.
    static std::string GetMainPowerWordsA(int id);
    static std::string GetMainPowerWordsB(int id);
    static std::string GetMainPowerWordsC(int id);
    static std::string GetMainPowerWordsD(int id);

    /// A sentence that names the summoner's strongest ability.
    static std::string GetBestAbt(const SummonerInfo& summoner);
};

}  // namespace fc
