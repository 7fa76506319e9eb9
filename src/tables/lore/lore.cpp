/*
 * Fills Lore's four shared configs and translates between zone keys and names.
 * `TableStore::languageType` must be set before `LoadLore`, as it picks the folder; the stories
 * then stay in that language until the next load, while zone lookups follow the current setting.
 */
#include "tables/lore/lore.h"

#include "engine/base/faults.h"
#include "tables/table_store.h"

namespace fc {
namespace {

template <class Config>
void Load(Config& config, std::string_view fileName) {
    const std::string file = fmt::format("{}/lore/{}", TableStore::ShippedFolder(TableStore::languageType), fileName);
    std::optional<Config> loaded = TryLoadConfig<Config>(file);
    if (!loaded) Faults::Report("Cannot load " + file);
    // Overwrites the config even on failure, so nothing of an earlier table set remains.
    config = std::move(loaded).value_or(Config());
}

}  // namespace

void Lore::LoadLore() {
    Load(languageConfig, "LanguageConfig.json");
    Load(summStoryConfig, "SummStoryConfig.json");
    Load(monsterRaceConfig, "MonsterRaceConfig.json");
    Load(monsterStoryConfig, "MonsterStoryConfig.json");
}

std::string Lore::GetMonsTarByTarName(std::string_view tarName) {
    // An unknown name passes -1 on and ends as a logged empty text.
    return languageConfig.GetMonsTarById(languageConfig.GetMonsTarIdByTarName(tarName, TableStore::languageType));
}

std::string Lore::GetTarNameByTar(std::string_view tar) {
    return languageConfig.GetMonsTarNameById(languageConfig.GetMonsTarIdByTar(tar), TableStore::languageType);
}

}  // namespace fc
