/// The skill books of the store. An `idx` is a row ID, and lists of rows hold positions from 1.
#pragma once

#include <optional>
#include <vector>

#include "tables/records.h"

namespace fc {

class SkillBookTable {
public:
    static int GetSkillBookDataCount();
    /// The books of several grades, those of one, and those of grade A alone.
    static std::vector<int> GetRandomSkillBookIdx();
    static std::vector<int> GetConfirmSkillBookIdx();
    static std::vector<int> GetGetConfirmSkillBookIdx_A();

    static std::optional<SkillBookInfo> GetRandomSkillInfoByIdx(int idx);
    static int GetRandomSkillInfoPos(int idx);
    /// Draws what the book teaches for a skill position; each of its grades is as likely.
    static std::optional<SkillInfo> GetOneSkillInfoFromBook(int idx, int pos);
    /// A book has no one grade, so this gives `Default`.
    static SkillLevel GetSkillLevelByIdx(int idx);
};

}  // namespace fc
