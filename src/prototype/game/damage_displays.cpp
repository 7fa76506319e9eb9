/*
 * Shows a battle's progress in three displays that work independently of each other. The first
 * runs a routine that both reports and causes the monster's decline, one week per second. The
 * second reads the newest monster's hit points on each frame and compares them with a value taken
 * once on the first frame. The third cycles four objects until it is told to stop.
 */
#include "prototype/game/damage_displays.h"

#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/human_zone_manager.h"

namespace fc::prototype {

void ObjDamage::OnCreate() {
    Find("textDead").Hide();
    OnClick(Self(), "is a test ...");
}

// Without a monster or an unlocked zone the card stays as it is. The fight starts on enabling, and
// a monster that is already dead gets its name shown but no fight.
void ObjDamage::OnEnable() {
    const auto monster = MonsterManager::Instance().Newest();
    if (!monster || HumanZoneManager::Instance().humanZoneList.empty()) return;
    Find<Text>("textName").Set(monster->name);
    Find("textName").Show();
    if (monster->hp > 0) StartRoutine(Fight(monster));
}

Routine ObjDamage::Fight(Handle<Monster> monster) {
    constexpr int kLeastPerAttack = 10;
    constexpr int kLimitPerAttack = 100;

    int damage = 0;
    // The handle is tested again after each wait, since the monster may be gone by then.
    for (int week = 1; monster && monster->hp > 0; ++week) {
        const int atk = std::max(0, monster->atk);
        // With an attack of 30 a week adds between 300 and 3000. A negative attack counts as 0,
        // and the saturating arithmetic holds the total at the limit of int instead of wrapping.
        damage = SaturatingAdd(
            damage, Random::Range(SaturatingMultiply(atk, kLeastPerAttack), SaturatingMultiply(atk, kLimitPerAttack)));
        Find<Text>("textDamageNum").Set(damage);
        Find<Text>("textLiveTime").Set(fmt::format("{}周", week));
        monster->WearDown();
        co_await WaitSeconds(1);
    }
    // Reached both when the hit points run out and when the monster itself has disappeared.
    Find<Text>("textDead").Set("已经挂了");
    Find("textDead").Show();
}

void ObjDamageEx::OnFirstFrame() {
    Find<Slider>("objAttributes/Slider").SetValue(1);
    SetCurMonsterMhp();
}

void ObjDamageEx::SetCurMonsterMhp() {
    if (const auto monster = MonsterManager::Instance().Newest()) curMonsterMhp = monster->hp;
}

void ObjDamageEx::HpSliderUpdate() const {
    const auto monster = MonsterManager::Instance().Newest();
    if (!monster) return;
    // With 160 at the start and 40 now the bar stands at 0.25. A starting value of 0, as when no
    // monster existed then, gives an empty bar instead of a division by zero.
    const float share = curMonsterMhp > 0 ? static_cast<float>(monster->hp) / static_cast<float>(curMonsterMhp) : 0;
    Find<Slider>("objAttributes/Slider").SetValue(share);
}

void DamageEffect::PlayAnim() {
    // A second call during a cycle changes nothing, so callers may repeat it without restarting
    // the flashes.
    if (!sequence.IsRunning()) sequence = StartRoutine(Cycle());
}

void DamageEffect::DeclareFields(Fields& fields) {
    fields("shine", shine);
    fields("shine_s", shineSmall);
    fields("smoky", smoky);
    fields("smoky_s", smokySmall);
}

Routine DamageEffect::Cycle() {
    constexpr float kShineSeconds = 1;
    constexpr float kSmokeSeconds = 1.4f;

    const std::vector<Handle<Object>> steps{shine, smokySmall, shineSmall, smoky};
    // Even positions in the list are flashes and odd ones smoke, which the choice of delay relies
    // on. One round takes 1 + 1.4 + 1 + 1.4 = 4.8 seconds, and the loop has no end of its own.
    for (size_t current = 0;; current = (current + 1) % steps.size()) {
        for (const auto& step : steps) step->SetActive(step == steps[current]);
        co_await WaitSeconds(current % 2 == 0 ? kShineSeconds : kSmokeSeconds);
    }
}

}  // namespace fc::prototype
