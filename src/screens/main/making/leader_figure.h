/// The leader on the stage of the leader pick, with its words balloon and the attribute balls that it throws.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/rules/attributes.h"
#include "tables/records.h"

namespace fc {

class SkillTimeWin;
class Summoner;

class LeaderFigure : public Component {
public:
    /// Draws what one throw gives, for a leader of that ability.
    static int GetAttrValue(int ability);

    /// Takes the leader's looks and remarks, and starts casting.
    void init(const Summoner& leader, SkillTimeWin& window);
    /// The throws, each after its remark. A tired leader's first is weaker.
    Routine BallAnim(bool isTired);
    void SayLastWords() const { SetWordsBalloon(desc.back()); }
    /// An empty text hides the balloon.
    void SetWordsBalloon(const std::string& words) const;

    void DeclareFields(Fields& fields) override;

    /// What the throws of the present pick have gained.
    MonstereakInfo monstereakInfo;

private:
    Routine Say(std::string remark);
    Routine Throw(Attribute attribute);
    Routine TextAnim(int ability, Attribute attribute);
    void SetAttrToMonster(int gain, Attribute attribute);

    Handle<Object> figureAttrBall;
    Handle<Object> wordsBalloon;

    Handle<SkillTimeWin> skillTimeWin;
    /// The leader's ability that counts in this pick.
    int mainAbility = 0;
    /// One remark for each throw, and one for the end.
    std::array<std::string, 4> desc;
};

}  // namespace fc
