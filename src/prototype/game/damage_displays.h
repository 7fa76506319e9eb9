/// The smaller displays of a battle.
#pragma once

#include "prototype/game/monster_manager.h"

namespace fc::prototype {

/// The older battle card: counts the newest monster's weeks and destruction while it wears that monster down.
class ObjDamage : public Component {
    void OnCreate() override;
    void OnEnable() override;

    Routine Fight(Handle<Monster> monster);
};

/// A card's bar of the newest monster's hit points, as a share of what it had when the card started.
class ObjDamageEx : public Component {
    void OnFirstFrame() override;
    void OnFrame() override { HpSliderUpdate(); }

    void SetCurMonsterMhp();
    void HpSliderUpdate() const;

    int curMonsterMhp = 0;
};

/// Flashes and smoke, in turn, over a zone of the world map.
class DamageEffect : public Component {
public:
    void PlayAnim();
    void StopAnim() { sequence.Stop(); }

    void DeclareFields(Fields& fields) override;

private:
    Routine Cycle();

    Handle<Object> shine;
    Handle<Object> shineSmall;
    Handle<Object> smoky;
    Handle<Object> smokySmall;
    RoutineHandle sequence;
};

}  // namespace fc::prototype
