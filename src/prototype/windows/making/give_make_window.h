/// The judges' window, and the score that rolls up on it.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/game/monster_attributes.h"
#include "prototype/windows/window.h"

namespace fc::prototype {

class GiveMakeWindow : public Window {
public:
    /// For the older making flow: each judge marks half of one total.
    void GetMonsterAttibutesAndGiveMake(const PhaseTotals& totals) const;

private:
    void OnCreate() override;
};

/// At every showing, counts up to a freshly drawn score, slower and slower, and then gives a verdict.
class TextNumScroll : public Component, public SceneInstance<TextNumScroll> {
public:
    /// False ends the count where it is.
    void SetScroll(bool scrolls) { isScroll = scrolls; }
    /// Draws the score anew, with charm counted too.
    void SetFinalScore() { DrawScore(kAttributeCount); }

    AttributeValues attributes{};

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(ScrollText()); }

    Routine ScrollText();
    /// From the attributes that come before `end`.
    void DrawScore(Attribute end);
    /// Gives the verdict for the number that the count stopped at.
    void SetTotalMake() const;

    int lastNumber = 0;
    bool isScroll = true;
    float finalScore = 0;
    Vec2 oPos{0};
};

}  // namespace fc::prototype
