/// The card of a monster in the field. It is also where the incursion runs: each second, the bar of the present week
/// makes it kill some and lose some hit points.
#pragma once

#include "game/ports/scene_parts.h"
#include "screens/main/making/monster_panel.h"
#include "screens/main/windows/window_roles.h"

namespace fc {

class Slider;

class DamagePlane : public MonsterPanel, public DamageCard, public MonsterCard {
public:
    void InitMonstereak(Monstereak& monster) override;
    /// Fills the card.
    void Init();
    void UpdateMonsterText() override;
    void HpChangeTween(float curV, float endV, bool isReborn) override;
    void ShowImgDead() override;

    /// One tick; true while the incursion goes on. Its end destroys the card.
    bool ArributesUpdate(int kills, int weekLive);

private:
    void OnCreate() override;

    Object& Attributes() const { return Find("objAttributes"); }
    Slider& HpBar() const;
    float ShareOfFullHp(float hp) const;
    void ShowProgress() const;
    void WearDown(int weekLive) const;
    void StrikeOutRevive() const;
    void ShowResult() const;

    Tween hpChange;
};

}  // namespace fc
