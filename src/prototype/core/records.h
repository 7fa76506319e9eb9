/// The rows of the prototype's tables, and a monster frozen as data.
#pragma once

#include <string>

namespace fc::prototype {

enum class RaceID { Naga, Undead, BirdMan, Beast, SeaKing };
enum class ZoneID { SairenBarony, BellFederation, HymnForest, Asia, Europe, America, Australia, Africa };
enum class VocationID { SpellSword, BloodMagicScholar, AntiMagicScholar, SkillMagicScholar, GreatMagicMaster };
enum class ItemEffect { E_Shape, E_Train, E_Level, E_Exp, Default };
enum class CostType { Coin, Diamond, Prestige, RealMoney };

struct SorcererConf {
    int id = 0;
    /// The staff template, counted from 1.
    int imgId = 0;
    int age = 0;
    std::string homeplace;
    std::string name;
    int vocationId = 0;
    std::string vocation;
    int level = 0;
    std::string hobby;
    std::string averseness;
    std::string rarity;
    int wages = 0;
    int power1 = 0;
    int power2 = 0;
    int power3 = 0;
    int power4 = 0;
    float exp = 0;
    std::string skillname1;
    std::string skillname2;

    bool operator==(const SorcererConf&) const = default;
};

struct HumanZoneConf {
    int id = 0;
    std::string name;
    ZoneID zoneid{};
    int population = 0;
    std::string advance;
    std::string weakness;
    /// Not a column of the table.
    int def = 0;
};

struct MonsterCostConf {
    int idx = 0;
    int race = 0;
    int smallcost = 0;
    int middlecost = 0;
    int bigcost = 0;
};

/// One of the judges' verdicts.
struct MakeConf {
    int id = 0;
    std::string words;
};

struct MaterialConf {
    int idx = 0;
    std::string name;
    int cost = 0;
    CostType costType = CostType::Coin;
    std::string effectName;
    ItemEffect effectId = ItemEffect::E_Shape;
};

struct MonsterConf {
    int hp = 0;
    int atk = 0;
    int def = 0;
    int skl = 0;
    int iq = 0;
    int spd = 0;
    int charm = 0;
    std::string strrace;
    int size = 0;
    std::string strsize;
    std::string dispositoin;
    RaceID race{};
    ZoneID zoneToAtk{};
    std::string strtarget;
    int imgIdx = 0;
    /// What it destroyed in its battle.
    int damage = 0;
};

/// One line of the record file. The date is the top panel's three texts.
struct HireRec {
    std::string year;
    std::string month;
    std::string week;
    int level = 0;
    int vocationId = 0;
    std::string vocation;
    std::string name;
    int wage = 0;
};

}  // namespace fc::prototype
