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

bool Holds(FloatPair range, float value) { return range.x <= value && value < range.y; }

bool Earns(const MonsEffectLevelConfig& level, float avgScore, int imgBornCount) {
    // The top of the count range also says which of the two tests the row waives.
    constexpr float kAnyCountFrom = 500;
    constexpr float kAnyScoreBelow = 4;
    const float topCount = level.bornCountZone.y;
    return (topCount >= kAnyCountFrom || Holds(level.bornCountZone, static_cast<float>(imgBornCount))) &&
           (topCount < kAnyScoreBelow || Holds(level.avgScoreZone, avgScore));
}

}  // namespace

int JudgingTables::GetMarkCount() { return verdicts.Count(); }

int JudgingTables::GetMarkIdByScore(int score) {
    score = score <= 0 ? Random::Range(3, 7) : std::min(score, kTopScore);
    const auto fits = [&](const GiveMarkConfig& row) {
        return ToInt(row.markScoreZone.x) <= score && score <= ToInt(row.markScoreZone.y);
    };
    const auto isFresh = [&](const GiveMarkConfig& row) {
        return fits(row) && std::ranges::count(scoreIdx, row.ID) == 0;
    };

    std::vector<int> candidates = verdicts.PositionsWhere(isFresh);
    if (candidates.empty()) candidates = verdicts.PositionsWhere(fits);
    if (candidates.empty()) {
        LogError("No verdict fits the score {}.", score);
        return kNoRow;
    }
    const int index = DrawPosition(candidates.size()) - 1;
    LogError("score : {}   p : {}  idxList.Count : {}", score, index, candidates.size());
    return candidates[index];
}

std::string JudgingTables::GetMarkWordByScore(int score) {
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
    return level ? level->ID - 1 : 0;
}

std::string JudgingTables::GetRandomMonNameFirst(std::string_view mrace) {
    return DrawLine(names.ByKey(mrace).Get(&MonNameConfig::mNameFirst));
}

std::string JudgingTables::GetRandomMonNameLast(std::string_view mrace) {
    return DrawLine(names.ByKey(mrace).Get(&MonNameConfig::mNameLast));
}

std::string JudgingTables::GetRandomMonName(std::string_view mrace) {
    const std::string first = GetRandomMonNameFirst(mrace);
    return first + GetRandomMonNameLast(mrace);
}

}  // namespace fc
