/*
 * Picks the judges' words for a score, the effect level for an average mark, and a random name for
 * a monster. GetMarkWordByScore runs the whole path for a verdict: it draws one that fits, notes
 * it in scoreIdx and fetches its words. That shared list is what keeps verdicts from repeating, so
 * it must be emptied before the next monster is judged. Levels and names do not depend on it.
 */
#include "tables/families/judging_tables.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

auto& verdicts = TableStore::ConfigGiveMarkMgr;
auto& names = TableStore::ConfigMonNameMgr;

constexpr int kTopScore = 100;
/// A score of 0 or less is judged as one of these.
constexpr int kLeastPityScore = 3;
constexpr int kMostPityScore = 6;

// The upper end is left out, so ranges that meet do not overlap: 2 to 3 holds 2 but not 3.
bool Holds(FloatPair range, float value) { return range.x <= value && value < range.y; }

// A top count of 500 or more leaves the decision to the score, and one below 4 leaves it to the
// count. In between, both have to fit.
bool Earns(const MonsEffectLevelConfig& level, float avgScore, int imgBornCount) {
    // The top of the count range also says which of the two tests the row waives.
    constexpr float kAnyCountFrom = 500;
    constexpr float kAnyScoreBelow = 4;
    const float topCount = level.bornCountZone.y;
    return (topCount >= kAnyCountFrom || Holds(level.bornCountZone, static_cast<float>(imgBornCount))) &&
           (topCount < kAnyScoreBelow || Holds(level.avgScoreZone, avgScore));
}

bool WasGiven(int verdict) { return std::ranges::count(JudgingTables::scoreIdx, verdict) > 0; }

/// The index of a verdict that has not been given, or of any once all have. The first draw never counts.
size_t DrawVerdictAmong(const std::vector<int>& candidates) {
    // Found out before the loop, which could never end if all the candidates had been given. The
    // list must not be empty.
    const bool mustRepeat = std::ranges::all_of(candidates, WasGiven);
    size_t index = DrawIndex(candidates.size());
    do {
        index = DrawIndex(candidates.size());
    } while (!mustRepeat && WasGiven(candidates[index]));
    return index;
}

}  // namespace

int JudgingTables::GetMarkCount() { return verdicts.Count(); }

int JudgingTables::GetMarkIdByScore(int score) {
    // A score of 130 is judged as 100, while 0 or less becomes a random low score from 3 to 6.
    score = score <= 0 ? Random::Range(kLeastPityScore, kMostPityScore + 1) : std::min(score, kTopScore);
    const std::vector<int> candidates = verdicts.PositionsWhere([&](const GiveMarkConfig& row) {
        // Both ends count here, unlike in Holds, so a score on a border that two rows share fits
        // both.
        return ToInt(row.markScoreZone.x) <= score && score <= ToInt(row.markScoreZone.y);
    });
    if (candidates.empty()) {
        LogError("No verdict fits the score {}.", score);
        return kNoRow;
    }
    // The index counts within the candidates, so it has to be turned back into the verdict that
    // stands there.
    const size_t index = DrawVerdictAmong(candidates);
    LogError("score : {}   p : {}  idxList.Count : {}", score, index, candidates.size());
    return candidates[index];
}

std::string JudgingTables::GetMarkWordByScore(int score) {
    // The verdict is noted before its words are read, so the next draw for this monster passes
    // over it. A kNoRow is noted as well and goes on to the guarded lookup.
    return GetMarkWordByIdx(scoreIdx.emplace_back(GetMarkIdByScore(score)));
}

std::string JudgingTables::GetMarkWordByIdx(int idx) {
    return verdicts.Guarded(idx, {"GetMarkWordByIdx idx必须大于0", "GetMarkWordByIdx idx溢出"})
        .Get(&GiveMarkConfig::markWord);
}

int JudgingTables::GetMonsEffectLevelByAvgScore(float avgScore, int imgBornCount) {
    LogError(" -- imgBornCount --{}", imgBornCount);
    const auto* level = TableStore::ConfigMonsEffectLevelMgr.Search(
        [&](const MonsEffectLevelConfig& row) { return Earns(row, avgScore, imgBornCount); });
    // Row IDs start at 1 and levels at 0, so row 3 gives level 2. Without a fitting row the result
    // is 0, the same as for the first row.
    return level ? level->ID - 1 : 0;
}

std::string JudgingTables::GetRandomMonNameFirst(std::string_view mrace) {
    return DrawLine(names.ByKey(mrace).Get(&MonNameConfig::mNameFirst));
}

std::string JudgingTables::GetRandomMonNameLast(std::string_view mrace) {
    return DrawLine(names.ByKey(mrace).Get(&MonNameConfig::mNameLast));
}

std::string JudgingTables::GetRandomMonName(std::string_view mrace) {
    // The first part is drawn in a statement of its own because C++ does not fix the order in
    // which the operands of + are evaluated. In one expression, the order of the two draws could
    // differ between compilers.
    const std::string first = GetRandomMonNameFirst(mrace);
    return first + GetRandomMonNameLast(mrace);
}

}  // namespace fc
