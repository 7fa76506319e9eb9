/// The leader on the stage of the leader pick, with its words balloon and the attribute ball that it throws.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/rules/attributes.h"

namespace fc {

class LeaderFigure : public Component {
public:
    /// Draws what one throw gives, for a leader of that ability.
    static int GetAttrValue(int ability);

    void StartCasting(int artNumber);
    void StopCasting() const;
    /// An empty text hides the balloon.
    void SetWordsBalloon(const std::string& words) const;

    /// Says the remark, throws the ball and counts it up to `gain`.
    Routine BallAnim(std::string remark, Attribute attribute, int gain);
    Routine LetBallFade();

    void DeclareFields(Fields& fields) override;

private:
    Handle<Object> figureAttrBall;
    Handle<Object> wordsBalloon;
};

}  // namespace fc
