/// The guide's lines that have a role, for `Tutorial::ShowLine`. Their texts are in the tutorial's layout.
#pragma once

namespace fc::guide_line {

inline constexpr int kAwakening = 0;
inline constexpr int kAskName = 1;
/// Holds "XXXX" for the player's name.
inline constexpr int kNamed = 2;
inline constexpr int kIntroduction = 3;
inline constexpr int kAfterNamed = 4;
inline constexpr int kCoinGrant = 5;
inline constexpr int kCreateButton = 6;
inline constexpr int kMakingStarted = 7;
inline constexpr int kFirstLeader = 8;
inline constexpr int kSpiritBalls = 9;
inline constexpr int kSecondLeader = 10;
inline constexpr int kMonsterSentOut = 11;
inline constexpr int kEncounter = 12;
inline constexpr int kIncursionOver = 13;
inline constexpr int kStaffButton = 14;
inline constexpr int kCandidates = 15;
inline constexpr int kPickCandidate = 16;
inline constexpr int kMenuButton = 17;
inline constexpr int kResearchDone = 18;

/// A waiting line leads to no other: a click on it hides the bubble.
constexpr bool Waits(int line) { return (line >= kMakingStarted && line <= kEncounter) || line == kPickCandidate; }

}  // namespace fc::guide_line
