/// The rows that a monster is planned, named and judged from.
#pragma once

#include "framework/tr.h"
#include "tables/enums.h"
#include "tables/library/config_base.h"

namespace fc {

/// The most pictures that a race has.
inline constexpr int kPicturesPerRace = 6;

/// A race, keyed by its name, with the player's research and picture counters.
struct MonsterLockerConfig : IModel {
    /// The price of its research, in prestige.
    int presitage = 100;
    int price = 100;
    MraceLevel mraceLevel = MraceLevel::D;
    std::vector<Mgift> mGifts;
    std::vector<float> mGiftPrecValues;
    bool isUnlocked = true;
    bool isAvResearch = false;
    bool isResearching = false;
    /// The seconds of research left.
    int reSec = 0;
    /// Personality keys, by how well they go with the race.
    std::vector<std::string> bestCombo;
    std::vector<std::string> betterCombo;
    std::vector<std::string> betterLessCombo;
    std::vector<std::string> baseCombo;
    std::vector<std::string> badCombo;
    /// For each picture, the monsters made with it and its effect level.
    std::vector<int> imgIdBornCounts = std::vector<int>(kPicturesPerRace);
    std::vector<int> imgIdCurLevel = std::vector<int>(kPicturesPerRace);
    std::string raceName_cns;
    std::string raceName_en;

    FC_ROW_FIELDS(presitage, price, mraceLevel, mGifts, mGiftPrecValues, isUnlocked, isAvResearch, isResearching, reSec,
                  bestCombo, betterCombo, betterLessCombo, baseCombo, badCombo, imgIdBornCounts, imgIdCurLevel,
                  raceName_cns, raceName_en)
};

/// A size, keyed by the name of its `Msize` member.
struct MsizeLockerConfig : IModel {
    Msize mSize = Msize::Default;
    bool isUnlocked = true;
    std::string sizeName_cns;
    std::string sizeName_en;

    FC_ROW_FIELDS(mSize, isUnlocked, sizeName_cns, sizeName_en)
};

/// A personality, keyed by its name, with the player's research.
struct MspLockerConfig : IModel {
    Msp mSp = Msp::Default;
    int pricePrestige = 100;
    int price = 50;
    bool isUnlocked = false;
    bool isAvResearch = false;
    bool isResearching = false;
    int reSec = 0;
    std::vector<EffectTar> effectTars;
    std::vector<FloatPair> effectValueZone;
    MspLevel level = MspLevel::None;
    /// The personality's display names, despite what the columns are called.
    std::string sizeName_cns;
    std::string sizeName_en;

    FC_ROW_FIELDS(mSp, pricePrestige, price, isUnlocked, isAvResearch, isResearching, reSec, effectTars,
                  effectValueZone, level, sizeName_cns, sizeName_en)
};

/// The prices of a small, a middling and a big monster, keyed by race.
struct MonsterPriceConfig : IModel {
    Mkind mRace = Mkind::Default;
    int sPrice = 1;
    int mPrice = 2;
    int bPrice = 3;

    FC_ROW_FIELDS(mRace, sPrice, mPrice, bPrice)
};

/// A strengthening method, keyed by its name.
struct StrengthenConfig : IModel {
    /// The surcharge on the plan, in percent.
    float pricePrec = 1;
    std::vector<EffectTar> effectTars;
    std::vector<float> effectValues;

    FC_ROW_FIELDS(pricePrec, effectTars, effectValues)
};

/// A judge's verdict and the marks that it fits.
struct GiveMarkConfig : IModel {
    std::string markWord = Tr("测试语句");
    FloatPair markScoreZone{6, 8};

    FC_ROW_FIELDS(markWord, markScoreZone)
};

/// The halves of monster names, keyed by race.
struct MonNameConfig : IModel {
    std::vector<std::string> mNameFirst{Tr("怪物名称一段")};
    std::vector<std::string> mNameLast{Tr("怪物名称二段")};

    FC_ROW_FIELDS(mNameFirst, mNameLast)
};

/// What a picture needs for the effect level that is this row's ID less one.
struct MonsEffectLevelConfig : IModel {
    FloatPair avgScoreZone;
    FloatPair bornCountZone;

    FC_ROW_FIELDS(avgScoreZone, bornCountZone)
};

}  // namespace fc
