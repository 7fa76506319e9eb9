/*
 * Reads the game's JSON tables through the driver and turns them into the plain structs that the
 * strategy reckons with. `Glance::At` takes the few values of the player's row, and
 * `Situation::Of` starts from such a glance and adds the full tables, one reader function for each
 * kind of row. Readers of saved rows put a default in place of a missing member, while the reader
 * of applicants insists on its columns. Some values are worked out on the way, such as an
 * employee's promise, the price of a material and the next totem's price.
 */
#include "bot/situation.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "driver/driver.h"
#include "game/setting_keys.h"

namespace fc::bot {
namespace {

using nlohmann::json;

// In the order of `Abilities`, which the readers fill by position.
constexpr std::array kAbilityColumns{"abtMould", "abtSpiritAttach", "abtInitiation", "abtTraining"};
// The best grade first, as in `Race::combos`; `ComboRate` takes its rate by the same position.
constexpr std::array kComboColumns{"bestCombo", "betterCombo", "betterLessCombo", "baseCombo", "badCombo"};
constexpr int kPlanPricePerPersonalityGrade = 100;
// Only the first row of each group is read: row 0 for one star, row 4 for two stars and so on.
constexpr size_t kApplicantRowsPerStar = 4;
constexpr double kExpInTwoYears = 320;
constexpr double kGrowthPerLevel = 1.4;

/// A hand-written save may leave any member out.
template <class T>
std::vector<T> List(const json& row, const char* column) {
    return row.value(column, std::vector<T>());
}

// Joins two columns by position. The shorter one sets the length, so three firsts with two values
// give two pairs.
template <class First>
std::vector<std::pair<First, double>> Pairs(const json& row, const char* firstColumn, const char* valueColumn) {
    const auto firsts = List<First>(row, firstColumn);
    const auto values = List<double>(row, valueColumn);
    std::vector<std::pair<First, double>> pairs;
    for (size_t i = 0; i < std::min(firsts.size(), values.size()); ++i) pairs.emplace_back(firsts[i], values[i]);
    return pairs;
}

// A range from x 10 to y 20 gives 15; an end that is missing counts as 0.
double Middle(const json& range) { return std::midpoint(range.value("x", 0.0), range.value("y", 0.0)); }

template <class T>
std::vector<T> ReadRows(const json& rows, T (*read)(const json&)) {
    std::vector<T> all;
    for (const json& row : rows) all.push_back(read(row));
    return all;
}

// Spends the experience of two years, and what is already gathered, on the levels ahead. A level
// paid in full multiplies the power by 1.4, and a part of one by a matching root. With power 100
// at level 1, 320 experience and needs of 100 and 440, the first level gives 140, and the 220 left
// over pay half of the second, for about 166.
double PromiseOf(const Employee& employee, const json& row) {
    const auto expNeeded = List<int>(row, "exprange");
    const size_t levels = std::min(expNeeded.size(), List<int>(row, "levelCoin").size());
    double power = PowerOf(employee.abilities);
    double exp = kExpInTwoYears + row.value("expCur", 0);
    // Entry `level - 1` holds the need of the next level, so levels have to start at 1. Taking the
    // whole need off may leave `exp` below zero, which ends the loop.
    for (size_t next = employee.level - 1; next < levels && exp > 0; exp -= expNeeded[next++]) {
        // The lower bound of 1 keeps a need of 0 from dividing by zero.
        power *= std::pow(kGrowthPerLevel, std::min(exp / std::max(expNeeded[next], 1), 1.0));
    }
    return power;
}

Employee ReadEmployee(const json& row) {
    Employee employee{.name = row.value("firstName", ""),
                      .stars = row.value("vocationLevel", 1),
                      .level = std::max(row.value("summLevel", 1), 1),
                      .wage = row.value("wage", 0)};
    for (size_t i = 0; const char* column : kAbilityColumns) employee.abilities[i++] = row.value(column, 0);

    const auto prices = List<int>(row, "levelCoin");
    const auto expNeeded = List<int>(row, "exprange");
    // Past the end of either list there is no further level, so the price stays 0 and the
    // experience never counts as enough.
    if (const size_t next = employee.level - 1; next < std::min(prices.size(), expNeeded.size())) {
        employee.levelPrice = prices[next];
        employee.hasExpForLevel = row.value("expCur", 0) >= expNeeded[next];
    }
    employee.promise = PromiseOf(employee, row);
    return employee;
}

// Abilities and wage are ranges here, and their middle stands for a typical applicant. The level
// stays at its default of 1, from which `PromiseOf` counts. A missing column throws.
Employee ReadApplicant(const json& row) {
    Employee applicant{.stars = row.at("vocationLevel"), .wage = static_cast<Coin>(Middle(row.at("wage").at(0)))};
    for (size_t i = 0; const char* column : kAbilityColumns) applicant.abilities[i++] = Middle(row.at(column));
    applicant.promise = PromiseOf(applicant, row);
    return applicant;
}

// Races and personalities keep their research price under different columns, and their plan price
// is worked out by the caller.
Subject ReadSubject(const json& row, Coin planPrice, const char* researchPriceColumn) {
    const bool isKnown = row.value("isUnlocked", false);
    return {.id = row.value("ID", 0),
            .name = row.value("NickName", ""),
            .planPrice = planPrice,
            .researchPrice = row.value(researchPriceColumn, 0),
            .isKnown = isKnown,
            .isOpen = !isKnown && row.value("isAvResearch", false) && !row.value("isResearching", false)};
}

Subject ReadPersonality(const json& row) {
    // A personality of level 3 adds 300 to the price of a plan.
    return ReadSubject(row, Coin{row.value("level", 0)} * kPlanPricePerPersonalityGrade, "pricePrestige");
}

Race ReadRace(const json& row) {
    Race race{ReadSubject(row, row.value("price", 0), "presitage")};
    for (const auto& [attribute, points] : Pairs<size_t>(row, "mGifts", "mGiftPrecValues")) {
        // Attribute numbers beyond the six gifts are passed over, as they would write outside the
        // array.
        if (attribute < race.gifts.size()) race.gifts[attribute] = points;
    }
    for (size_t i = 0; const char* column : kComboColumns) race.combos[i++] = List<std::string>(row, column);
    return race;
}

Method ReadMethod(const json& row) {
    return {row.value("ID", 0), row.value("pricePrec", 0.0), Pairs<int>(row, "effectTars", "effectValues")};
}

Zone ReadZone(const json& row) {
    Zone zone{row.value("ID", 0), row.value("population", 0), row.value("defineValue", 0)};
    const auto defences = Pairs<std::string>(row, "defMraces", "defMraceValues");
    const auto areRevealed = List<bool>(row, "defMraceUnlocks");
    // The flags belong to the defences by position, and a defence without a flag stays unknown.
    for (size_t i = 0; i < std::min(defences.size(), areRevealed.size()); ++i) {
        if (areRevealed[i]) zone.knownDefences.push_back(defences[i]);
    }
    return zone;
}

Material ReadMaterial(const json& row) { return {row.value("materialName", ""), row.value("price", 0)}; }

}  // namespace

// The start value of 0.0 makes the sum a double, so fractions are kept.
double PowerOf(const Abilities& abilities) { return std::accumulate(abilities.begin(), abilities.end(), 0.0); }

Glance Glance::At(const Driver& driver) {
    // The player is the first row; an empty table throws.
    const json player = driver.Table("PlyaerInfoConfig.json").at(0);
    const json monsters = driver.Table("PlayerMonsterConfig.json");
    return {
        .date = GameDate{player.value("year", GameDate::kFirstYear), player.value("month", 1), player.value("week", 1)}
                    .Clamped(),
        .coin = player.value("curCoin", 0),
        .prestige = player.value("curPrestige", 0),
        .diamonds = player.value("curDiamond", 0),
        .totem = player.value("curTotemId", 1),
        .isMaking = std::ranges::any_of(monsters, [](const json& row) { return row.value("isOnHatch", false); }),
        .isRecruiting = player.value("curHirePlace", 0) != 0};
}

int64_t Glance::Week() const {
    // The first week of the first year gives 0. The year is widened before the arithmetic, so that
    // an extreme saved year does not overflow.
    const int64_t months = (int64_t{date.year} - GameDate::kFirstYear) * GameDate::kMonthsPerYear + date.month - 1;
    return months * GameDate::kWeeksPerMonth + date.week - 1;
}

Situation Situation::Of(const Driver& driver) {
    Situation now{Glance::At(driver)};
    now.staff = ReadRows(driver.Table("PlayerSummConfig.json"), ReadEmployee);
    now.races = ReadRows(driver.Table("MonsterLockerConfig.json"), ReadRace);
    now.personalities = ReadRows(driver.Table("MspLockerConfig.json"), ReadPersonality);
    now.methods = ReadRows(driver.Table("StrengthenConfig.json"), ReadMethod);
    now.zones = ReadRows(driver.Table("TarkingdomConfig.json"), ReadZone);
    now.materials = ReadRows(driver.Table("MaterialConfig.json"), ReadMaterial);
    // The table holds the price at totem 1: a price of 50 becomes 150 at totem 3.
    for (Material& material : now.materials) material.price *= now.totem;

    const json vocations = driver.Table("SummAttributesConfig.json");
    for (size_t row = 0; row < vocations.size(); row += kApplicantRowsPerStar) {
        now.applicants.push_back(ReadApplicant(vocations[row]));
    }
    const json totems = driver.Table("TotemConfig.json");
    // Totems count from 1 and rows from 0, so the row at index `totem` is the next one: at totem 2
    // that is the third row. The setting is null unless a totem is being researched.
    if (now.totem < std::ssize(totems) && driver.Setting(setting_keys::kTotemTime).is_null()) {
        now.nextTotemPrice = totems[now.totem].value("price", 0);
    }
    // The bag's first row holds no stack.
    now.hasMaterialsInBag = driver.Table("PlayerMaterialConfig.json").size() > 1;
    return now;
}

// Totem 1 seats two, and each further totem one more. The result is negative when the staff
// outnumber the seats, so callers compare it with 0.
int Situation::FreeSeats() const { return totem + 1 - static_cast<int>(staff.size()); }

Coin Situation::MonthlyWages() const {
    Coin wages = 0;
    for (const Employee& employee : staff) wages += employee.wage;
    return wages;
}

const Zone* Situation::Target() const {
    const auto zone = std::ranges::find_if(zones, [](const Zone& one) { return one.population > 0; });
    // Once the last zone has fallen the world counts as conquered, whatever the earlier ones hold.
    // The test for the end comes first, so `back` is not called on an empty list.
    return zone == zones.end() || zones.back().population <= 0 ? nullptr : &*zone;
}

int Situation::ZonesConquered() const {
    return static_cast<int>(std::ranges::count_if(zones, [](const Zone& zone) { return zone.population <= 0; }));
}

}  // namespace fc::bot
