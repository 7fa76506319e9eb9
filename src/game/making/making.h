/// The making of a monster, from the paid plan to its completion: the state that the rules and the screens share, and
/// the steps that must be saved as one. All of it starts afresh with the scene.
#pragma once

#include <optional>
#include <string>

#include "tables/records.h"

namespace fc {

class Summoner;

/// The leader of the first pick, at 20 %, and of the second, at 60 %.
enum class LeaderPick { Mould = 1, Initiation = 2 };

/// How well a personality suits a race.
enum class Combo { Best, Better, BetterLess, Base, Bad };

class Making {
public:
    /// The monster being made, with its totals so far.
    static inline MonstereakInfo monstereakInfo;
    /// From 0 to 1.
    static inline float processValue = 0;
    /// A making has started or was restored, and has not been completed.
    static inline bool isOnHatch = false;
    /// The making has reached 100 % and takes no more gains.
    static inline bool isSetMonsAttirFixed = false;

    /// The progress in percent at which the making's event may come, and whether it has.
    static inline float randomEventV1 = 0;
    static inline bool eventHatchCalled = false;

    /// The first and the second leader pick have opened in this making.
    static inline bool mouldMain = false;
    static inline bool intellMain = false;
    /// What the combination multiplies a leader's gains by.
    static inline float mainPowerRate = 1;

    /// The spirit-ball game is running; it has been held in this making; its balls can be caught now.
    static inline bool isCollection = false;
    static inline bool isCollectionFixed = false;
    static inline bool canBeCollected = false;

    /// Starts a plan that has passed its checks; of `plan` it reads kind, size, sp, tar and strengthenId. It pays,
    /// clears the last making's flags, applies gifts, ratio bars, method and combination, sets the staff to work, fills
    /// the HUD, writes the journal and the event line, counts the making, moves the tutorial to `Hatch` and saves.
    static void Start(const MonstereakInfo& plan, int price);

    /// None for a pair that no list of the race names. `Start` has applied its rates; the message is the screens'.
    static std::optional<Combo> ComboOf(const std::string& race, const std::string& personality);

    static void ResetMainFlag() { mouldMain = intellMain = false; }
    /// Saves the pick as made, with the totals. Call it when the leader's gains have been added, and no earlier.
    static void SaveLeader(LeaderPick pick, const Summoner& leader);

    /// Writes the making slot, if a making is running.
    static void Save();
    /// Brings a saved making back to the HUD. The clock sets the staff to work once the game has started.
    static void Restore(const MonstereakInfo& saved);
    static void Reset();

private:
    static void TakeUp(const MonstereakInfo& making, bool isFromSave);
};

}  // namespace fc
