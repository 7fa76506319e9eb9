/// The three online leaderboards, a tab each, with the player's own place below the list. A board is fetched anew
/// whenever its tab is switched on.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "tables/enums.h"

namespace fc {

class LongList;
class Toggle;
struct Info;

/// One player's row.
class RankBar : public Component {
public:
    /// The first three places get a medal in place of their number.
    void Show(RankType board, const Info& entry, int place) const;
};

class RankWin : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Object& PanelOf(RankType board) const;
    LongList& ListOf(RankType board) const;
    void InitOrUpdateRank(RankType board);
    void InitOrUpdateRankPanel(RankType board) const;
    void ShowOwnRow(RankType board) const;
    /// Takes the place of the own row.
    void ShowNote(const std::string& note) const;

    /// By `RankType`.
    std::vector<Handle<Toggle>> toggles;
    /// Each board's scroll list; one shows at a time.
    Handle<Object> ContentPanel_Hatch;
    Handle<Object> ContentPanel_MonsterAbt;
    Handle<Object> ContentPanel_SummonerAbt;
    Handle<RankBar> rankBarSelf;
    /// None while the window is closed.
    std::optional<RankType> shownBoard;
};

}  // namespace fc
