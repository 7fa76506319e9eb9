/// What the player has, read from the running game's own objects and never from its files, so that what a killed game
/// held can be compared with what its successor holds.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace fc::stress {

struct Holdings {
    /// Nothing until the game has taken up its save.
    static std::optional<Holdings> Now();

    /// One line for each topic that differs.
    std::string DifferencesFrom(const Holdings& restarted) const;

    bool operator==(const Holdings&) const = default;

    /// What is bought, hired, made or won, by topic.
    std::map<std::string_view, std::string> goods;
    /// What moves on by itself: the date, the kills and the countdowns.
    std::map<std::string_view, std::string> course;
};

}  // namespace fc::stress
