/// The rows that summoners are made from: names, vocations, demon lords, skills, descriptions and totems.
#pragma once

#include "framework/tr.h"
#include "tables/enums.h"
#include "tables/library/config_base.h"

namespace fc {

struct SummNameConfig : IModel {
    std::string firstName = Tr("无名");
    std::string lastName = Tr("·式");

    FC_ROW_FIELDS(firstName, lastName)
};
using SummNameFemaleConfig = SummNameConfig;

/// The columns that ordinary vocations and demon lords have in common.
struct VocationConfig : IModel {
    std::string vocationName;
    SummonerType summonerType = SummonerType::WITCH;
    int vocationLevel = 1;
    /// The weights of the summoner levels.
    std::vector<float> levelRate;
    /// The range of each ability, then of its growth.
    FloatPair abtMould;
    FloatPair abtMouldUp{1, 1};
    FloatPair abtSpiritAttach;
    FloatPair abtSpiritAttachUp{1, 1};
    FloatPair abtInitiation;
    FloatPair abtInitiationUp{1, 1};
    FloatPair abtTraining;
    FloatPair abtTrainingUp{1, 1};
    /// The grades that each skill can have, then their weights.
    std::vector<SkillLevel> skillLevel_1;
    std::vector<float> rate_1;
    std::vector<SkillLevel> skillLevel_2;
    std::vector<float> rate_2;
    /// Monthly wage, experience needed and price of a level-up, each by summoner level.
    std::vector<FloatPair> wage;
    std::vector<int> exprange;
    std::vector<int> levelCoin;
    std::vector<MainPower> mainPower;
};

struct SummAttributesModel : VocationConfig {
    int skillCount = 0;
    std::vector<SkillType> skill_1;
    std::vector<SkillType> skill_2;
    FloatPair attributeup{1, 1};

    FC_ROW_FIELDS(vocationName, summonerType, vocationLevel, levelRate, abtMould, abtMouldUp, abtSpiritAttach,
                  abtSpiritAttachUp, abtInitiation, abtInitiationUp, abtTraining, abtTrainingUp, skillLevel_1, rate_1,
                  skillLevel_2, rate_2, wage, exprange, levelCoin, skillCount, skill_1, skill_2, mainPower, attributeup)
};

/// A demon lord, keyed by name.
struct DiabloConfig : VocationConfig {
    DiabloConfig() {
        vocationName = Tr("魔神");
        summonerType = SummonerType::Diablo;
    }

    bool isHired = false;
    /// The weight of showing up for hire.
    float showRate = 10;
    /// The lord's own skill: a row of the demon-lord skill table.
    int surperSkillId = 0;

    FC_ROW_FIELDS(isHired, showRate, vocationName, summonerType, vocationLevel, levelRate, abtMould, abtMouldUp,
                  abtSpiritAttach, abtSpiritAttachUp, abtInitiation, abtInitiationUp, abtTraining, abtTrainingUp,
                  surperSkillId, skillLevel_1, rate_1, skillLevel_2, rate_2, wage, exprange, levelCoin, mainPower)
};

/// A skill in one of the five grade tables.
struct GradedSkillConfig : IModel {
    std::string skillName;
    /// The weight in a draw.
    float rate = 1;
    /// The chance in percent that giving the skill to a monster succeeds.
    float rate_s = 10;
    /// 1 or 2 reserves the skill for that position; anything else allows both.
    int posLimt = 0;
    int durTime = 0;
    std::vector<EffectTar> effectTars;
    std::vector<FloatPair> effectPrecZone;
    std::vector<FloatPair> effectValueZone;

    FC_ROW_FIELDS(skillName, rate, rate_s, posLimt, durTime, effectTars, effectPrecZone, effectValueZone)
};
using SkillConfigA = GradedSkillConfig;
using SkillConfigB = GradedSkillConfig;
using SkillConfigC = GradedSkillConfig;
using SkillConfigD = GradedSkillConfig;
using SkillConfigS = GradedSkillConfig;

struct SkillDiabloConfig : IModel {
    std::string skillName;
    int durTime = 0;
    float rate_s = 100;
    std::vector<EffectTar> effectTars;
    std::vector<FloatPair> effectPrecZone;
    std::vector<FloatPair> effectValueZone;

    FC_ROW_FIELDS(skillName, durTime, rate_s, effectTars, effectPrecZone, effectValueZone)
};

/// What a summoner says; the row ID is the summoner's art number.
struct SummDescConfig : IModel {
    /// The pools of the self-description, in the order in which they are joined.
    std::vector<std::string> desc_A;
    std::vector<std::string> desc_B;
    std::vector<std::string> desc_C;
    std::vector<std::string> desc_D;
    std::vector<std::string> desc_E;
    std::vector<std::string> desc_F;
    /// The pools of a leader's remarks, where "r" stands for the race and "s" for the personality being made.
    std::vector<std::string> mainDesc_1;
    std::vector<std::string> mainDesc_2;
    std::vector<std::string> mainDesc_3;
    std::vector<std::string> mainDesc_4;
    std::vector<std::string> funnyDesc;

    FC_ROW_FIELDS(desc_A, desc_B, desc_C, desc_D, desc_E, desc_F, mainDesc_1, mainDesc_2, mainDesc_3, mainDesc_4,
                  funnyDesc)
};

struct TotemConfig : IModel {
    std::string totemName = Tr("倒施逆行");
    int price = 100;
    int seatsCount = 4;
    std::string totemDesc;

    FC_ROW_FIELDS(totemName, price, seatsCount, totemDesc)
};

}  // namespace fc
