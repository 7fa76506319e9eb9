/*
 * Shows a monster's traits, hit points and kills, and applies the ticks of the incursion to it. A
 * tick moves the monster, lets it kill, wears it down and then redraws the card. Larger changes of
 * hit points come through HpChangeTween, which stops the clock while the bar moves; ShowProgress
 * leaves the bar alone meanwhile. The monster is held by a handle that may be empty, which the
 * tick and the tween check first.
 */
#include "screens/main/incursion/damage_plane.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/field/monstereak.h"
#include "game/rules/attributes.h"
#include "game/rules/incursion_formulas.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

/// Shares of the full hit points.
constexpr float kWearPerTick = 0.02f;
constexpr float kNaturalSelectionFloor = 0.3f;
constexpr int kNaturalSelectionWeeks = 3;
constexpr int kMajestyDodgePercent = 10;

constexpr float kMarkerFadeInSeconds = 0.5f;
constexpr float kHpChangeSeconds = 0.8f;
constexpr float kMarkerFadeOutSeconds = 0.3f;

// Only the first target counts, and the check for an empty list has to come before front().
bool IsRevive(const std::optional<SkillInfo>& skill) {
    return skill && !skill->effectTars.empty() && skill->effectTars.front() == EffectTar::MonsterCurHp;
}

}  // namespace

void DamagePlane::OnCreate() {
    WhenClicked("objAttributes/imgDead", [this] { ShowResult(); });
}

// Ties the two together in both directions. The handle has to be set before Init, which reads the
// monster throughout.
void DamagePlane::InitMonstereak(Monstereak& monster) {
    monstereak = monster;
    monster.objD = Self();
    Init();
}

void DamagePlane::Init() {
    // Gives the monster the scroll content of this card as its histoP.
    monstereak->histoP = Find("Scroll View/Viewport/Content");
    Attributes().Find<Image>("imgMonster").sprite = monstereak->mhsprite;
    ShowSkills();
    UpdateMonsterText();
    ShowProgress();
}

void DamagePlane::UpdateMonsterText() {
    // Has to stand in the order of IndexOf, which picks the text for an attribute.
    constexpr std::array kTexts{"textHP", "textATK", "textDEF", "textIQ", "textSPD", "textCharm"};
    ShowTraits(Attributes());
    for (Attribute attribute : kAttributes) {
        Attributes().Find<Text>(kTexts.at(IndexOf(attribute))).Set(AttributeOf(*monstereak, attribute));
    }
}

void DamagePlane::ShowProgress() const {
    Attributes().Find<Text>("textLiveTime").Set(Tr("存活时间：") + std::to_string(monstereak->weekAlive) + Tr("周"));
    Attributes().Find<Text>("textDamgeNum").Set(monstereak->curTotalBlood);
    // A moving bar shows the present hit points when it arrives.
    if (!hpChange.IsRunning()) HpBar().SetValue(ShareOfFullHp(monstereak->fhp));
}

Slider& DamagePlane::HpBar() const { return Attributes().Find<Slider>("Slider"); }

// 30 of 120 gives 0.25. Hit points below zero give 0, and so does a full value of zero, which
// would otherwise be a divisor.
float DamagePlane::ShareOfFullHp(float hp) const { return monstereak->fmhp > 0 ? Clamp01(hp / monstereak->fmhp) : 0; }

bool DamagePlane::ArributesUpdate(int kills, int weekLive) {
    if (!monstereak) return false;

    // Taken before the tick, because the kills and the wear below can change the answer. A monster
    // that was spent already does nothing more, and the result is then false.
    const bool wasSpent = monstereak->IsSpent();
    if (!wasSpent) {
        monstereak->GoToAnotherZone();
        monstereak->KillInRealTime(kills);
        WearDown(weekLive);
        if (monstereak->fhp >= monstereak->fmhp) LogInfo("how come dose it here ...");
    }
    ShowProgress();
    // DoDamageEnd stands first so that it runs for a spent monster too; the other way round, &&
    // would skip it. The card is redrawn before this, as the end of the incursion destroys it.
    return !monstereak->DoDamageEnd(kills) && !wasSpent;
}

void DamagePlane::WearDown(int weekLive) const {
    Monstereak& monster = *monstereak;
    if (IsLordSkill(monster.skill_A, LordSkill::Majesty)) {
        // Majesty spares the monster all wear in its first week. After that a roll of 0 to 9 out
        // of 0 to 99 spares it for this tick.
        if (weekLive <= 1 || Random::Range(0, 100) < kMajestyDodgePercent) return;
    }
    const float floor = kNaturalSelectionFloor * monster.fmhp;
    const bool isSheltered =
        IsLordSkill(monster.skill_A, LordSkill::NaturalSelection) && weekLive <= kNaturalSelectionWeeks;
    // With 200 full hit points the floor is 60 and a tick costs 4. A sheltered monster at 62 goes
    // to 58, and the next tick sets it to 60, where it stays until its third week is over.
    monster.fhp = isSheltered && monster.fhp <= floor ? floor : monster.fhp - kWearPerTick * monster.fmhp;
}

// Takes hit points, not shares, and only moves the bar: setting the monster's own value is left to
// the caller.
void DamagePlane::HpChangeTween(float curV, float endV, bool isReborn) {
    if (!monstereak) return;
    if (isReborn) StrikeOutRevive();
    TimeController::isStop = true;

    const float from = ShareOfFullHp(curV);
    const float to = ShareOfFullHp(endV);
    Image& marker = HpBar().Find<Image>("Mk");
    // Marks where the bar will come to rest: on a bar 200 wide, a share of 0.25 puts the marker at
    // 50.
    marker.Self().anchoredPosition = {HpBar().Self().Size().x * to, 0};
    const auto showHp = [this](float share) { HpBar().SetValue(share); };
    // Two tweens at once would pull the bar to different values.
    hpChange.Kill();
    hpChange = Animate()
                   .Sequence()
                   .Append(Animate().Fade(marker, 1, kMarkerFadeInSeconds))
                   .Append(Animate().Number(from, to, kHpChangeSeconds, showHp))
                   .OnComplete([this, from, to, &marker] {
                       LogInfo("-- --c: {}", from);
                       LogInfo("-- --e: {}", to);
                       // HistogramRect skips its ticks while this flag is set, so the incursion
                       // stands still until the sequence is done, 1.3 seconds in all.
                       TimeController::isStop = false;
                       monstereak->isReborning = false;
                       // The caller has set the hit points already, and the ticks since have worn them further.
                       ShowProgress();
                       Animate().Fade(marker, 0, kMarkerFadeOutSeconds);
                   });
}

void DamagePlane::StrikeOutRevive() const {
    // Strikes out one skill at most: if both revive, it is the first.
    if (IsRevive(monstereak->skill_A)) {
        textSkill_A->Find("../Line").Show();
    } else if (IsRevive(monstereak->skill_B)) {
        textSkill_B->Find("../Line").Show();
    }
}

void DamagePlane::ShowImgDead() {
    Attributes().Find("imgDead").Show();
    // The card is about to go, and a skill's plate that is held now would never be released.
    HideSkillInfo();
}

void DamagePlane::ShowResult() const {
    // Opened first, because the next line looks up the screen and fills it.
    Ui().OpenWindow(WindowType::IncursionDoneWindow);
    FindScreen<IncursionResultScreen>()->InitInfo(*monstereak);
}

}  // namespace fc
