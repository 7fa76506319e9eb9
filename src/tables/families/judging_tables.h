/// What a finished monster is given: the judges' verdicts, an effect level and a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fc {

class JudgingTables {
public:
    /// The verdicts given to the monster being judged. The marks window empties it for each monster.
    static inline std::vector<int> scoreIdx;

    static int GetMarkCount();
    /// Draws a verdict that fits the score, one not yet given if there is any; -1 if none fits.
    static int GetMarkIdByScore(int score);
    /// Draws a verdict and notes it as given.
    static std::string GetMarkWordByScore(int score);
    static std::string GetMarkWordByIdx(int idx);

    /// The effect level, from 0, that a picture made so many times earns with that average mark.
    static int GetMonsEffectLevelByAvgScore(float avgScore, int imgBornCount);

    static std::string GetRandomMonNameFirst(std::string_view mrace);
    static std::string GetRandomMonNameLast(std::string_view mrace);
    static std::string GetRandomMonName(std::string_view mrace);
};

}  // namespace fc
