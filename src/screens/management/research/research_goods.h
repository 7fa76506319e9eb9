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

private:
    virtual Subject Describe(int row) const = 0;
    /// Asks the player, and calls `BeginResearch` on a yes.
    virtual void Confirm(int row) = 0;
    virtual void MarkResearching(int row) const = 0;
    /// Also tells the production plan and queues the tip.
    virtual void Unlock(int row) const = 0;

    void OnCreate() override;
    void FinishAfter(float seconds, int row);
    void ResearchDone(int row);

    /// As `GetIdx` gave it; 0 once its research has been begun from here.
    int idx = 0;
};

class MRaceGoods : public ResearchGoods {
private:
    Subject Describe(int row) const override;
    void Confirm(int row) override;
    void MarkResearching(int row) const override;
    void Unlock(int row) const override;
};

class MspGoods : public ResearchGoods {
private:
    Subject Describe(int row) const override;
    void Confirm(int row) override;
    void MarkResearching(int row) const override;
    void Unlock(int row) const override;
};

}  // namespace fc
