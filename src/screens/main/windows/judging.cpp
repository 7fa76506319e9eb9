/*
 * Turns a monster's attributes into the judges' marks, and the marks into the effect level its
 * picture is shown with. The marks are drawn at random; dressing by them also updates the stored
 * birth count and level of the picture.
 */
#include "screens/main/windows/judging.h"

#include <numeric>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/field/monstereak.h"
#include "tables/families/judging_tables.h"
#include "tables/families/race_table.h"

namespace fc {

float JudgedWorth(int attribute) {
    constexpr int kFullAttribute = 100;
    constexpr float kFullWorth = 3.3f;
    constexpr float kPointsPerWorth = 30;
    constexpr int kPointsPerBonus = 15;
    constexpr float kBonus = 0.10151515f;

    // The two branches meet without a jump, as 99 / 30 is already 3.3. An attribute of 20 is
    // lifted to 1, and 60 gives 2.
    if (attribute < kFullAttribute) return std::max(1.0f, static_cast<float>(attribute) / kPointsPerWorth);
    // The integer division grants whole steps only: 129 earns one bonus, 130 two.
    return kFullWorth + static_cast<float>((attribute - kFullAttribute) / kPointsPerBonus) * kBonus;
}

JudgesMarks DrawMarks(const MonstereakInfo& monster) {
    constexpr float kMarksPerWorth = 1.5f;
    constexpr int kMoods = 10;
    constexpr int kTopMark = 100;

    float worth = 0;
    for (Attribute attribute : kAttributes) worth += JudgedWorth(AttributeOf(monster, attribute));

    JudgesMarks marks;
    for (int& mark : marks) {
        const auto goodwill = static_cast<float>(Random::Range(0, kMoods));
        // Six attributes of 60 are worth 12, which makes 18; goodwill 6 less a draw of 2.5 gives
        // 21.5, floored to 21.
        mark = std::min(kTopMark, FloorToInt(worth * kMarksPerWorth + goodwill - Random::Range(0.0f, goodwill)));
    }
    return marks;
}

void DressByMarks(Monstereak& monster, const JudgesMarks& marks) {
    const int average = std::accumulate(marks.begin(), marks.end(), 0) / static_cast<int>(marks.size());
    // Read before the count is raised below, so this birth does not count towards its own level.
    const int births = RaceTable::GetMonsterImgBornCounts(monster.kind, monster.imgIdx);
    const int earned = JudgingTables::GetMonsEffectLevelByAvgScore(static_cast<float>(average), births);
    LogError("怪兽特效等级 ： {}", earned);
    RaceTable::AddMonsterImgBornCounts(monster.kind, monster.imgIdx, 1);

    const int stored = RaceTable::GetMonsterImgCurLevel(monster.kind, monster.imgIdx);
    if (stored < earned) {
        LogError("-- MonsterImgCurLevelUp  --");
        // The stored level climbs one step per birth at most, while the sprite below shows the
        // earned level at once.
        RaceTable::MonsterImgCurLevelUp(monster.kind, monster.imgIdx, 1);
    }
    monster.InitSprite(monster.kind, monster.imgIdx, std::max(stored, earned));
}

}  // namespace fc
