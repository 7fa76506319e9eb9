/// The duel of an encounter: rock, scissors and paper, and how each pairing is told.
#pragma once

#include <array>
#include <string>

namespace fc {

/// Each beats the next, and the last beats the first.
enum class Move { Rock, Scissors, Paper };
inline constexpr std::array kMoves{Move::Rock, Move::Scissors, Move::Paper};

constexpr Move BeatenBy(Move move) { return kMoves[(static_cast<std::size_t>(move) + 1) % kMoves.size()]; }

struct Duellist {
    std::string name;
    /// What it calls its rock, scissors and paper.
    std::array<std::string, kMoves.size()> moveNames;
    Move move = Move::Rock;

    const std::string& NameOf(Move which) const { return moveNames.at(static_cast<std::size_t>(which)); }
};

std::string NarrateDuel(const Duellist& monster, const Duellist& hero);
std::string NarrateEscape(const Duellist& monster, const Duellist& hero);
std::string NarrateFailedEscape(const Duellist& monster, const Duellist& hero, const std::string& race);

}  // namespace fc
