/// The 41 tables of the game. Every table is copied from the shipped data into the writable folder
/// and lives there; each change rewrites its file at once.
#pragma once

#include <span>
#include <string>

#include "tables/rows/award_rows.h"
#include "tables/rows/field_rows.h"
#include "tables/rows/monster_rows.h"
#include "tables/rows/player_rows.h"
#include "tables/rows/staff_rows.h"
#include "tables/rows/store_rows.h"
#include "tables/stored_table.h"

// The tables in loading order: field, table class, row class, kind, file, and the user file where its name differs.
// The file names are file format, misspellings included.
// clang-format off
#define FC_GAME_TABLES(TABLE) \
    TABLE(ConfigSummNameMgr, ConfigSummonerName, SummNameConfig, Refreshed, "SummNameConfig.json") \
    TABLE(ConfigSummAttributesMgr, ConfigSummAttributes, SummAttributesModel, Refreshed, "SummAttributesConfig.json") \
    TABLE(ConfigMonsterLockerMgr, ConfigMonsterLocker, MonsterLockerConfig, Progress, "MonsterLockerConfig.json") \
    TABLE(ConfigMsizeLockerMgr, ConfigMsizeLocker, MsizeLockerConfig, Refreshed, "MsizeLockerConfig.json") \
    TABLE(ConfigMspLockerMgr, ConfigMspLocker, MspLockerConfig, Progress, "MspLockerConfig.json") \
    TABLE(ConfigTarkingdomMgr, ConfigTarkingdom, TatkingdomConfig, Progress, "TarkingdomConfig.json") \
    TABLE(ConfigMaterialMgr, ConfigMaterial, MaterialConfig, Refreshed, "MaterialConfig.json") \
    TABLE(ConfigSkillMgr, ConfigSkill, SkillConfig, Refreshed, "SkillConfig.json") \
    TABLE(ConfigEventsHatchMgr, ConfigEventsHatch, EventsHatchConfig, Refreshed, "EventsHatchConfig.json") \
    TABLE(ConfigEventsIncursionMgr, ConfigEventsIncursion, EventsIncursionConfig, Refreshed, \
          "EventsIncursionConfig.json") \
    TABLE(ConfigEventsAllTimeMgr, ConfigEventsAllTime, EventsAllTimeConfig, Refreshed, "EventsAllTimeConfig.json") \
    TABLE(ConfigMonsterPriceMgr, ConfigMonsterPrice, MonsterPriceConfig, Refreshed, "MonsterPriceConfig.json") \
    TABLE(ConfigPlayerInfoMgr, ConfigPlayerInfo, PlayerInfoConfig, Progress, "PlyaerInfoConfig.json") \
    TABLE(ConfigTotemMgr, ConfigTotem, TotemConfig, Refreshed, "TotemConfig.json") \
    TABLE(ConfigStrengthenMgr, ConfigStrengthen, StrengthenConfig, Refreshed, "StrengthenConfig.json") \
    TABLE(ConfigGiveMarkMgr, ConfigGiveMark, GiveMarkConfig, Refreshed, "GiveMarkConfig.json") \
    TABLE(ConfigPlayerMaterialMgr, ConfigPlayerMaterial, PlayerMaterialConfig, Progress, "PlayerMaterialConfig.json") \
    TABLE(ConfigPlayerSkillMgr, ConfigPlayerSkill, PlayerSkillConfig, Progress, "PlayerSkillConfig.json") \
    TABLE(ConfigSkillCMgr, ConfigSkillC, SkillConfigC, Refreshed, "CSkillConfig.json") \
    TABLE(ConfigSkillDMgr, ConfigSkillD, SkillConfigD, Refreshed, "DSkillConfig.json") \
    TABLE(ConfigSkillAMgr, ConfigSkillA, SkillConfigA, Refreshed, "ASkillConfig.json") \
    TABLE(ConfigSkillBMgr, ConfigSkillB, SkillConfigB, Refreshed, "BSkillConfig.json") \
    TABLE(ConfigSkillSMgr, ConfigSkillS, SkillConfigS, Refreshed, "SSkillConfig.json") \
    TABLE(ConfigMonNameMgr, ConfigMonName, MonNameConfig, Refreshed, "MonNameConfig.json") \
    TABLE(ConfigRecordMgr, ConfigRecord, RecordConfig, Progress, "RecordConfig.json") \
    TABLE(ConfigYearRewordMgr, ConfigYearReword, YearRewordConfig, Refreshed, "YearRewordConfig.json") \
    TABLE(ConfigYrMonNameMgr, ConfigYrMonName, YrMonNameConfig, Refreshed, "YrMonNameConfig.json") \
    TABLE(ConfigYrValueMgr, ConfigYrValue, YrValueConfig, Refreshed, "YrValueConfig.json") \
    TABLE(ConfigYrStartWordMgr, ConfigYrStartWord, YrStartWordConfig, Refreshed, "YrStartWordConfig.json") \
    TABLE(ConfigOtherPlayerMgr, ConfigOtherPlayer, OtherPlayerConfig, Refreshed, "OtherPlayerConfig.json") \
    TABLE(ConfigPlayerSummMgr, ConfigPlayerSumm, PlayerSummConfig, Progress, "PlayerSummConfig.json") \
    TABLE(ConfigPlayerMonsterMgr, ConfigPlayerMonster, PlayerMonsterConfig, Progress, "PlayerMonsterConfig.json") \
    TABLE(ConfigMEncounterMgr, ConfigMEncounter, MEncounterConfig, Refreshed, "MEncounterConfig.json") \
    TABLE(ConfigWEncounterMgr, ConfigWEncounter, WEncounterConfig, Refreshed, "WEncounterConfig.json") \
    TABLE(ConfigDiabloMgr, ConfigDiablo, DiabloConfig, Refreshed, "DiabloConfig.json") \
    TABLE(ConfigSkillDiabloMgr, ConfigSkillDiablo, SkillDiabloConfig, Refreshed, "SkillDiabloConfig.json") \
    TABLE(ConfigSummDescMgr, ConfigSummDesc, SummDescConfig, Refreshed, "SummDescConfig.json") \
    TABLE(ConfigSummonerNameFemaleMgr, ConfigSummonerNameFemale, SummNameFemaleConfig, Refreshed, \
          "SummNameFemaleConfig.json") \
    TABLE(ConfigMonsBattleRecMgr, ConfigMonsBattleRec, MonsBattleRecConfig, Progress, "MonsBattleRecConfig.json", \
          "ConfigControllerMonsBattleRec.json") \
    TABLE(ConfigMonsDeathAndWinMgr, ConfigMonsDeathAndWin, MonsDeathAndWinConfig, Progress, \
          "MonsDeathAndWinConfig.json") \
    TABLE(ConfigMonsEffectLevelMgr, ConfigMonsEffectLevel, MonsEffectLevelConfig, Refreshed, \
          "MonsEffectLevelConfig.json")
// clang-format on

namespace fc {

class TableHost;

#define FC_NAME_TABLE(field, Table, Row, ...) using Table = ConfigBase<Row>;
FC_GAME_TABLES(FC_NAME_TABLE)
#undef FC_NAME_TABLE

class TableStore {
public:
#define FC_DECLARE_TABLE(field, Table, Row, ...) static StoredTable<Row> field;
    FC_GAME_TABLES(FC_DECLARE_TABLE)
#undef FC_DECLARE_TABLE

    /// Which table set is used. The program sets it, with the dictionaries' language, before the first scene.
    static inline LanguageType languageType = LanguageType::Cn;

    /// The host must outlive its use; null takes it away.
    static void SetHost(TableHost* host);
    static TableHost& Host();

    static std::span<TableFile* const> AllTables();

    /// The folder of a language's table set.
    static std::string ShippedFolder(LanguageType language);
    /// Points every table at the shipped set of `languageType` and at the writable folder.
    static void SetRootPath();
};

}  // namespace fc
