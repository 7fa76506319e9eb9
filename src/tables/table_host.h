/// All that the tables need of the game above them. The game implements it and hands it to `TableStore::SetHost`.
#pragma once

#include <string>

namespace fc {

struct MonstereakInfo;

class TableHost {
public:
    virtual ~TableHost() = default;

    /// Every table is in: time to fill the top bar and the wallet from the player's row.
    virtual void OnTablesLoaded() = 0;
    /// Tells the player, in a localized text, of files that were set aside or why the game cannot start.
    virtual void ShowTableNotice(const std::string& notice) = 0;

    /// The length of a game week in seconds, which is how long a research takes.
    virtual float WeekTime() const = 0;
    /// The monster being made, whose race and personality a leader's remarks name.
    virtual const MonstereakInfo& CurrentMaking() const = 0;

    virtual void OnTotemChanged(int totemId) = 0;
    virtual void OnDiabloHireChanged(bool playerHasDiablo) = 0;
    /// Lets the gallery show the summoner of this art number.
    virtual void UnlockSummonerPicture(int artNumber) = 0;
};

}  // namespace fc
