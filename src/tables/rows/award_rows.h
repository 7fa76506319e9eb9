/// The rows of the yearly award ceremony.
#pragma once

#include "framework/tr.h"
#include "tables/enums.h"
#include "tables/library/config_base.h"

namespace fc {

struct YearRewordConfig : IModel {
    std::string rewordName = Tr("什么奖什么");
    /// The two halves of the speech before the winner is named.
    std::vector<std::string> wBfReword1;
    std::vector<std::string> wBfReword2;

    FC_ROW_FIELDS(rewordName, wBfReword1, wBfReword2)
};

/// Names of rivals' monsters, keyed by race.
struct YrMonNameConfig : IModel {
    std::vector<std::string> mNameFirst{Tr("怪物名称一段")};

    FC_ROW_FIELDS(mNameFirst)
};

/// The range of a rival's entry for the award of the same ID.
struct YrValueConfig : IModel {
    FloatPair yrValue;

    FC_ROW_FIELDS(yrValue)
};

struct YrStartWordConfig : IModel {
    std::vector<std::string> yrStartWords;
    std::vector<std::string> yrEndWords;

    FC_ROW_FIELDS(yrStartWords, yrEndWords)
};

/// A rival lord, keyed by name, with monster names and acceptance speeches for each award. In a speech "//d" stands
/// for the lord and "//m" for the monster.
struct OtherPlayerConfig : IModel {
    std::string firstName = Tr("我是");
    std::vector<std::string> sumTopMonsName;
    std::vector<std::string> wAfReword_sum;
    std::vector<std::string> chrTopMonsName;
    std::vector<std::string> wAfReword_chr;
    std::vector<std::string> killLowMonsName;
    std::vector<std::string> wAfReword_kl;
    std::vector<std::string> killTopMonsName;
    std::vector<std::string> wAfReword_kt;

    FC_ROW_FIELDS(firstName, sumTopMonsName, wAfReword_sum, chrTopMonsName, wAfReword_chr, killLowMonsName,
                  wAfReword_kl, killTopMonsName, wAfReword_kt)
};

}  // namespace fc
