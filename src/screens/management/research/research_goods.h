/// The entries of the research window's two grids. A research takes a game week, or no time at all in the tutorial.
#pragma once

#include "engine/scene/component.h"

namespace fc {

/// Takes that much prestige with the sounds of a research that starts, or refuses with a tip.
bool PayForResearch(int price);

/// What races and personalities have in common.
class ResearchGoods : public Component {
public:
    /// Shows a table row that is open for research or, given minus its number, one that is unlocked.
    void GetIdx(int signedRow);
    bool IsOnOffer() const;
    /// Starts the timer of this entry's row if the save has it running.
    void BeginResearchFromSave();

protected:
    struct Subject {
        std::string name;
        /// The letter of its grade.
        std::string level;
        std::string emblem;
        int price = 0;
        bool isResearching = false;
        int secondsLeft = 0;
    };

    void BeginResearch();
    /// Starts the timer of a row with the time that the save has left, if the row is under research and no entry of
    /// the window has a timer running for it yet.
    void ResumeResearch(int row);
    void FinishAfter(float seconds, int row);
    /// The button's part of the end of a research.
    void ShowDone(int row);

private:
    virtual Subject Describe(int row) const = 0;
    /// Asks the player, and calls `BeginResearch` on a yes.
    virtual void Confirm(int row) = 0;
    virtual void MarkResearching(int row) const = 0;
    /// The kind's own end of a research, which the timers and the tutorial call.
    virtual void Finish(int row) = 0;

    void OnCreate() override;
    Timer& FinishTimer(int row) const;

    /// As `GetIdx` gave it; 0 once its research has been begun from here.
    int idx = 0;
};

class MRaceGoods : public ResearchGoods {
private:
    Subject Describe(int row) const override;
    void Confirm(int row) override;
    void MarkResearching(int row) const override;
    void Finish(int row) override { ResearchDoneR(row); }
    /// Unlocks the race row, tells the production plan and queues the tip.
    void ResearchDoneR(int id);
};

class MspGoods : public ResearchGoods {
public:
    /// Starts the timer of personality row `id` with the time the save has left, as the restore does for every entry
    /// through `BeginResearchFromSave`.
    void BeginMspResearchFromSave(int id);

private:
    Subject Describe(int row) const override;
    void Confirm(int row) override;
    void MarkResearching(int row) const override;
    void Finish(int row) override { ResearchDone(row); }
    /// Unlocks the personality row, tells the production plan and queues the tip.
    void ResearchDone(int row);
};

}  // namespace fc
