/// The window in which prestige buys research: the next totem, a grid of races and a grid of personalities. The
/// restore of a game shows it once, at which it takes up the running research and closes itself.
#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/component.h"

namespace fc {

class RectMaskControl;
class ResearchGoods;

/// Rows of two entries. The first row carries the heading, and is the template of the others.
struct ResearchGrid {
    int RowsWanted(int openCount) const;
    /// Adds copies of the first row until `openCount` entries fit. Rows are never taken away.
    void AddRows(int openCount) const;
    /// Deals the open table rows to the entries in random order, and fills up with some that are unlocked.
    void Fill(const std::vector<int>& open, const std::vector<int>& unlocked) const;
    std::vector<Handle<ResearchGoods>> Entries() const;

    Handle<Object> content;
    int leastRows = 1;
};

class ResearchWin : public Component {
public:
    void DeclareFields(Fields& fields) override;
    /// The one timer of a row's research in this window, whichever entry began it or took it up. Race and personality
    /// rows are numbered apart, so the entry's kind is part of the key.
    Timer& FinishTimer(const ResearchGoods& entry, int row);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { guideDelay.Kill(); }
    void InitDispositionPanel() const;
    void InitRacePanel() const;
    void SetMspIdx() const;
    void SetMraceIdxEx() const;
    void TakeUpSavedResearch() const;
    void GuidShow() const;

    ResearchGrid races{.leastRows = 1};
    ResearchGrid personalities{.leastRows = 2};
    Handle<RectMaskControl> maskControl;
    Tween guideDelay;
    bool inited = false;
    /// Kept here and not by the entries, since every showing deals the rows to the entries anew and any of them may be
    /// asked to take one up. It ends with the window, and so with its scene.
    std::map<std::pair<std::type_index, int>, Timer> finishTimers;
};

}  // namespace fc
