/// The base of the making's result and the damage card, which both tell of a monster's traits and skills.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class Monstereak;
class Text;

class MonsterPanel : public Component {
public:
    /// Describes the first skill for 1 and the second for 2. The layouts bind both to holding a skill's plate.
    void ShowSkillInfo(int id) const;
    static void HideSkillInfo();

    void DeclareFields(Fields& fields) override;

protected:
    /// Fills the race, size, personality and target of the style MonsterTraits.
    void ShowTraits(const Object& traits) const;
    void ShowSkills() const;

    Handle<Monstereak> monstereak;
    Handle<Text> textSkill_A;
    Handle<Text> textSkill_B;
};

}  // namespace fc
