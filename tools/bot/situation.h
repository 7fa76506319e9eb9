/// What the bot knows of a game: the tables of the writable folder, as the driver reads them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/calendar.h"

namespace fc {
class Driver;
}

namespace fc::bot {

/// Wider than the game's balance, so that sums of extreme saved values do not overflow.
using Coin = int64_t;

/// Mould, spirit attach, initiation and training.
using Abilities = std::array<double, 4>;
double PowerOf(const Abilities& abilities);

struct Employee {
    std::string name;
    int stars = 0;
    int level = 1;
    Abilities abilities{};
    /// For a month.
    Coin wage = 0;
    Coin levelPrice = 0;
    bool hasExpForLevel = false;
    /// The power that about two more years of work and levels would give.
    double promise = 0;
};

/// A race or a personality.
struct Subject {
    int id = 0;
    std::string name;
    Coin planPrice = 0;
    int researchPrice = 0;
    bool isKnown = false;
    /// On offer in the research window, and not under way.
    bool isOpen = false;
};

struct Race : Subject {
    /// Health, attack, defence, intelligence, speed and charm.
    std::array<double, 6> gifts{};
    /// The personalities of each grade of combination, the best first.
    std::array<std::vector<std::string>, 5> combos;
};

struct Method {
    int id = 0;
    double surchargePercent = 0;
    /// Effect numbers with their values.
    std::vector<std::pair<int, double>> effects;
};

struct Zone {
    int id = 0;
    int population = 0;
    int defence = 0;
    /// Races with the percentage of their kills that is lost, as far as spying has revealed them.
    std::vector<std::pair<std::string, double>> knownDefences;
};

struct Material {
    std::string name;
    /// At the present totem.
    Coin price = 0;
};

/// The little that is read every second.
struct Glance {
    static Glance At(const Driver& driver);

    /// Counted from the first week of a game.
    int64_t Week() const;

    GameDate date;
    Coin coin = 0;
    int prestige = 0;
    int diamonds = 0;
    int totem = 1;
    bool isMaking = false;
    bool isRecruiting = false;
};

struct Situation : Glance {
    static Situation Of(const Driver& driver);

    int FreeSeats() const;
    Coin MonthlyWages() const;
    /// The first zone that still stands; null in a conquered world.
    const Zone* Target() const;
    int ZonesConquered() const;

    /// In the order of the staff window.
    std::vector<Employee> staff;
    std::vector<Race> races;
    std::vector<Subject> personalities;
    std::vector<Method> methods;
    std::vector<Zone> zones;
    std::vector<Material> materials;
    /// A typical applicant with one star, two stars and so on.
    std::vector<Employee> applicants;
    /// 0 when there is no further totem, or while one is being researched.
    int nextTotemPrice = 0;
    bool hasMaterialsInBag = false;
};

}  // namespace fc::bot
