/// The rows of what the player owns and has done. A skill is stored as its grade and its `SkillInfo::skillTableId`.
#pragma once

#include "framework/tr.h"
#include "tables/enums.h"
#include "tables/library/config_base.h"

namespace fc {

/// The sliders over which a plan's ratio points are spread.
inline constexpr int kRatioBarCount = 6;

inline constexpr int kPlayerRowId = 1;

/// The player; the row's key is the player's nickname.
struct PlayerInfoConfig : IModel {
    int curCoin = 3000;
    int curPrestige = 100;
    int curDiamond = 5;
    int ratioPoint = 7;
    int ratioPointLimt = 7;
    std::vector<int> ratioPointBars;
    int year = 86;
    int month = 1;
    int week = 1;
    int curTotemId = 1;
    /// The staff rows of the running making's first and second leader; 0 for none.
    int msId = 0;
    int insId = 0;
    /// The place of the running recruitment; 0 for none.
    int curHirePlace = 0;
    /// The races, and the pictures (race ID x 10 + picture number), that the gallery shows.
    std::vector<int> monsPicId1;
    std::vector<int> monsPicId2;

    FC_ROW_FIELDS(curCoin, curPrestige, curDiamond, ratioPoint, ratioPointLimt, ratioPointBars, year, month, week,
                  curTotemId, msId, insId, curHirePlace, monsPicId1, monsPicId2)
};

/// A stack of one material in the bag.
struct PlayerMaterialConfig : IModel {
    int idxInMaterial = 0;
    std::string materialName;
    int goodsNum = 1;

    FC_ROW_FIELDS(idxInMaterial, materialName, goodsNum)
};

/// A stack of one skill book.
struct PlayerSkillConfig : IModel {
    int idxInSkill = 0;
    std::string skillBookName;
    std::vector<SkillLevel> skillLevels;
    int goodsNum = 1;

    FC_ROW_FIELDS(idxInSkill, skillBookName, skillLevels, goodsNum)
};

/// A hired summoner.
struct PlayerSummConfig : IModel {
    /// The whole name.
    std::string firstName;
    int sex = 1;
    std::string vocationName = Tr("魔神");
    int vocationLevel = 1;
    SummonerType summonerType = SummonerType::Pagan;
    int abtMould = 0;
    int abtSpiritAttach = 0;
    int abtInitiation = 0;
    int abtTraining = 0;
    int skillCount = 2;
    int wage = 0;
    std::vector<int> exprange;
    std::vector<int> levelCoin;
    int attributeup = 0;
    int expCur = 0;
    int summLevel = 0;
    SkillLevel skillLevel_A = SkillLevel::Default;
    int skillTableId_A = 0;
    SkillLevel skillLevel_B = SkillLevel::Default;
    int skillTableId_B = 0;
    int curTotemId = 1;

    FC_ROW_FIELDS(firstName, sex, vocationName, vocationLevel, summonerType, abtMould, abtSpiritAttach, abtInitiation,
                  abtTraining, skillCount, wage, exprange, levelCoin, attributeup, expCur, summLevel, skillLevel_A,
                  skillTableId_A, skillLevel_B, skillTableId_B, curTotemId)
};

/// A monster in the field, or the making slot: the one row that holds the monster being made.
struct PlayerMonsterConfig : IModel {
    bool isOnHatch = false;
    int imgIdx = 0;
    std::string race;
    std::string sp;
    std::string tar;
    int hp = 0;
    int atk = 0;
    int def = 0;
    int intell = 0;
    int spd = 0;
    int chr = 0;
    /// In the making slot, the making's progress.
    float curHp = 0;
    int aliveWeeks = 0;
    int curKillNum = 0;
    SkillLevel skillLevel_A = SkillLevel::Default;
    int skillTableId_A = 0;
    SkillLevel skillLevel_B = SkillLevel::Default;
    int skillTableId_B = 0;
    std::string birth;
    /// The rest may be absent from a file, so each default means that nothing is owed.
    int strengthenId = 0;
    float skillReword_C = 0;
    float skillReword_P = 0;
    bool hasSkillReborn = false;
    float skillRebornValue = 0;
    bool isConfirmed = true;
    int raisedHp = 0;

    FC_ROW_FIELDS(isOnHatch, imgIdx, race, sp, tar, hp, atk, def, intell, spd, chr, curHp, aliveWeeks, curKillNum,
                  skillLevel_A, skillTableId_A, skillLevel_B, skillTableId_B, birth, strengthenId, skillReword_C,
                  skillReword_P, hasSkillReborn, skillRebornValue, isConfirmed, raisedHp)
};

/// One week of the journal, keyed by the digits of its date.
struct RecordConfig : IModel {
    int year = 0;
    int month = 0;
    int week = 0;
    std::vector<std::string> records;

    FC_ROW_FIELDS(year, month, week, records)
};

/// A monster whose incursion has ended, keyed by its name.
struct MonsBattleRecConfig : IModel {
    int killNum = 0;
    std::string birthAndDeath;

    FC_ROW_FIELDS(killNum, birthAndDeath)
};

}  // namespace fc
