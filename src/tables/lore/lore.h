/// The name lists and stories that ship beside the tables. They hold no progress, so they are read where they lie.
#pragma once

#include "tables/lore/language_config.h"
#include "tables/lore/story_configs.h"

namespace fc {

class Lore {
public:
    static inline LanguageConfig languageConfig;
    static inline SummStoryConfig summStoryConfig;
    static inline MonsterRaceConfig monsterRaceConfig;
    static inline MonsterStoryConfig monsterStoryConfig;

    /// Reads all four from the table set in use. One that does not load is reported as a fault and left empty.
    static void LoadLore();

    /// A zone's key from its name in the tables' language, and the reverse.
    static std::string GetMonsTarByTarName(std::string_view tarName);
    static std::string GetTarNameByTar(std::string_view tar);
};

}  // namespace fc
