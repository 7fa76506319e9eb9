/*
 * Keeps the numbers of the monster being made in totals, shows them and, when gains or events
 * change them during a making, copies them to Making::monstereakInfo. Progress comes in through
 * HatchSliderUpdate; once it reaches 1, SetMonsInfo fixes the attributes and hands the result to
 * EffectTaked. SetAttributesInfo fills the same panel from a given plan. The remaining methods
 * show leaders and skills and turn the pager between the making and the cards.
 */
#include "screens/main/hud/bottom_win.h"

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/slider.h"
#include "game/effects/effect_taked.h"
#include "game/field/monstereak.h"
#include "game/making/making.h"
#include "game/ports/tutorial.h"
#include "game/rules/amounts.h"
#include "screens/common/skill_texts.h"
#include "screens/common/stat_texts.h"
#include "screens/main/hud/function_buttons.h"
#include "screens/main/hud/pager.h"
#include "screens/main/motion/how_it_show_up.h"
#include "screens/main/windows/window_roles.h"
#include "tables/families/personality_table.h"
#include "tables/families/race_table.h"
#include "tables/families/size_table.h"

namespace fc {
namespace {

constexpr int kMakingPage = 0;
constexpr int kCardsPage = 1;
constexpr float kToCardsSeconds = 1;
constexpr float kToMakingSeconds = 0.3f;

constexpr float kJumpHeight = 10;
constexpr float kJumpSeconds = 0.2f;
constexpr int kJumpLoops = 3;

constexpr float kLeaderScale = 0.9f;

// Every value but 1 lands in the second slot, which is why ShowSkillInfo checks fs before it asks.
size_t SlotOf(int firstOrSecond) { return firstOrSecond == 1 ? 0 : 1; }

void LogPlan(const MonstereakInfo& making) {
    LogInfo("mkind : {}", making.kind);
    LogInfo("msize ： {}", NameOf(making.size));
    LogInfo("msp : {}", making.sp);
    LogInfo("mtar : {}", making.tar);
}

void LogEventEffect(Attribute attribute, int changed) {
    constexpr std::array kNames{"hp", "atk", "def", "intell", "spd", "chr"};
    if (attribute != Attribute::Spd) LogInfo("事件影响---{}:{}", kNames[IndexOf(attribute)], changed);
}

}  // namespace

void BottomWin::DeclareFields(Fields& fields) {
    fields("bottomFuncBtns", bottomFuncBtns);
    fields("textEvent", textEvent);
    fields("objCreateScroll", objCreateScroll);
    fields("objCreate", objCreate);
    fields("hatchSlider", hatchSlider);
    fields("textKind", textKind);
    fields("textSize", textSize);
    fields("textDispos", textDispos);
    fields("textTar", textTar);
    fields("objDamage", objDamage);
    fields("objDamageP", objDamageP);
    fields("spriteMainNone", spriteMainNone);
    fields.Operation("ShowSkillInfo", [this](int fs) { ShowSkillInfo(fs); });
    fields.Operation("HideSkillInfo", HideSkillInfo);
}

void BottomWin::OnCreate() {
    // On their own the buttons can come in front of windows, and stand still while the HUD shakes.
    bottomFuncBtns->Self().SetParent(*Self().Parent());
    bottomFuncBtns->Self().SetSiblingIndex(Self().SiblingIndex() + 1);

    // The cover also stays on while there is no tutorial state at all.
    Find("Mask").SetActive(!Tutorial::HasState() || !Tutorial::IsAccomplished());
}

void BottomWin::UpdateEventText(const std::string& text) {
    textEvent->Set(text);
    // An empty text hides the parent too, with everything in it.
    textEvent->Self().Parent()->SetActive(!text.empty());
}

void BottomWin::ShakeUp() {
    // A second shake would take a displaced position for its resting place, so calls are dropped
    // while one runs.
    if (!shake.IsRunning()) shake = HowItShowUp::ShakeUp(Self(), Self().anchoredPosition);
}

void BottomWin::HatchSliderUpdate(float perAdd) {
    // perAdd counts percentage points while the slider counts from 0 to 1: 5 added to 0.42 gives
    // 0.47.
    HatchSliderSet(hatchSlider->Value() + perAdd / 100);
    SetCurProcessValue(hatchSlider->Value());
}

void BottomWin::SetCurProcessValue(float progress) {
    Making::processValue = Making::monstereakInfo.processValue = progress;
    // HatchSliderSet does not come through here, so a reset or a direct set moves the bar without
    // fixing the attributes.
    if (progress >= 1) SetMonsInfo();
}

void BottomWin::HatchSliderSet(float progress) {
    hatchSlider->SetValue(progress);
    Making::processValue = hatchSlider->Value();

    // A running making at 0 still reads "0%"; only without one does the idle sign replace the
    // number. The percentage is rounded down, so 0.479 shows as 47%.
    const bool isIdle = progress <= 0 && !Making::isOnHatch;
    hatchSlider->Find("Idle").SetActive(isIdle);
    hatchSlider->Find<Text>("Text").Set(isIdle ? "" : std::to_string(FloorToInt(Making::processValue * 100)) + "%");
}

// The order matters: totals are raised to at least 1 and recorded before EffectForced receives the
// info, so during a making a total of 0 reaches it as 1. The flag set in between makes the flat
// gains of AttributesTextUpdate stop.
void BottomWin::SetMonsInfo() {
    for (Attribute attribute : kAttributes) SetTotal(attribute, std::max(1, totals[IndexOf(attribute)]));
    LogPlan(Making::monstereakInfo);
    RecordTotals();
    Making::isSetMonsAttirFixed = true;
    EffectTaked::EffectForced(Making::monstereakInfo);
}

// The one place that writes totals, which keeps the stored number and the one on the panel equal.
void BottomWin::SetTotal(Attribute attribute, int total) {
    totals[IndexOf(attribute)] = total;
    const AttributeTexts texts(*objCreate);
    texts[attribute].Set(total);
}

void BottomWin::RecordTotals() const {
    // Outside a making the totals are for display only, and monstereakInfo is left alone.
    if (!Making::isOnHatch) return;
    for (Attribute attribute : kAttributes) AttributeOf(Making::monstereakInfo, attribute) = totals[IndexOf(attribute)];
}

void BottomWin::AttributesTextReset() {
    for (Attribute attribute : kAttributes) SetTotal(attribute, 0);
    ShowMonster({});
}

void BottomWin::SetAttributesInfo(const MonstereakInfo& making, bool isFromSave) {
    if (isFromSave && !making.skillInfo_A) LogError("技能呢？？？");
    LogPlan(making);
    textKind->Set(RaceTable::GetMonsterRaceNameByMkind(making.kind));
    textKind->Find<Image>("..").sprite = RaceIcon(making.kind);
    textSize->Set(SizeTable::GetMsizeNameByMsize(making.size));
    textDispos->Set(PersonalityTable::GetMspNameByMsp(making.sp));
    textTar->Set(making.tar);
    ShowMonster({});
    ShowSkill(making.skillInfo_A, 1);
    ShowSkill(making.skillInfo_B, 2);
    for (Attribute attribute : kAttributes) SetTotal(attribute, AttributeOf(making, attribute));
    // The bonus belongs to the previous making, so a newly loaded plan starts without one.
    strengthenBonus = {};
}

// A monster that is restored or moves on must not take over the panel of a running making.
void BottomWin::SetAttributesInfo(const Monstereak& monster) {
    if (!Making::isOnHatch) textTar->Set(monster.tar);
}

void BottomWin::SetAttributesSprite(const Monstereak& monster) {
    if (!Making::isOnHatch) ShowMonster(monster.mhsprite);
}

void BottomWin::ShowMonster(Sprite picture) {
    auto& imgMons = objCreate->Find<Image>("Portrait/imgMons");
    imgMons.sprite = picture;
    // The portrait and its placeholder take turns: an empty sprite hides the one and shows the
    // other.
    imgMons.Self().SetActive(static_cast<bool>(picture));
    objCreate->Find("Portrait/imgMonsMk").SetActive(!picture);
}

void BottomWin::AttributesTextUpdate(const MonstereakInfo& gain) {
    // Gains that arrive after the attributes are fixed are dropped.
    if (Making::isSetMonsAttirFixed) return;
    for (Attribute attribute : kAttributes) {
        SetTotal(attribute, SaturatingAdd(totals[IndexOf(attribute)], AttributeOf(gain, attribute)));
    }
    RecordTotals();
}

void BottomWin::AttributesTextUpdate(const PerAttribute& percents) {
    for (Attribute attribute : kAttributes) {
        const size_t i = IndexOf(attribute);
        // Despite its name, changed is the new total and not the difference. A result of 0 or less
        // is logged, but the old total stands.
        const int changed = RaiseByPercent(totals[i], static_cast<float>(percents[i]));
        LogEventEffect(attribute, changed);
        if (changed > 0) SetTotal(attribute, changed);
    }
    RecordTotals();
}

void BottomWin::AttributesTextUpdateFixed(const MonstereakInfo& strengthened) {
    for (Attribute attribute : kAttributes) {
        const size_t i = IndexOf(attribute);
        // Takes the difference and leaves totals alone, so they must still hold the values from
        // before the strengthening: 40 there and 46 in strengthened give a bonus of 6.
        strengthenBonus[i] = SaturatingSubtract(AttributeOf(strengthened, attribute), totals[i]);
    }
}

void BottomWin::AttributesImageJump(Attribute attribute) {
    Tween& jump = jumps[IndexOf(attribute)];
    // Without this check a jump begun in mid-air would save a raised position as rest, and the
    // icon would stay there.
    if (jump.IsRunning()) return;

    Object& icon = AttributeTexts(*objCreate)[attribute].Find("../Image");
    const Vec2 rest = icon.anchoredPosition;
    // An odd number of yoyo loops ends at the raised point, so the callback has to put the icon
    // back at rest.
    jump = Animate()
               .AnchoredMove(icon, rest + Vec2(0, kJumpHeight), kJumpSeconds)
               .SetEase(Ease::OutElastic)
               .SetLoops(kJumpLoops, Loop::Yoyo)
               .OnComplete([&icon, rest] { icon.anchoredPosition = rest; });
}

Image& BottomWin::LeaderImage(int pick) const {
    return objCreate->Find<Image>(pick == 1 ? "Details/Leader1/imgMain" : "Details/Leader2/imgMain");
}

void BottomWin::ResetMainImg() {
    for (int pick : {1, 2}) {
        SetMainImg(spriteMainNone, pick);
        // Must follow SetMainImg, which leaves the scale at 0.9; the placeholder is shown at full
        // size.
        LeaderImage(pick).Self().scale = Vec2(1);
        ShowSkill({}, pick);
    }
}

void BottomWin::SetMainImg(Sprite head, int pick) {
    Image& image = LeaderImage(pick);
    image.sprite = head;
    image.SetNativeSize();
    image.Self().scale = Vec2(kLeaderScale);
}

void BottomWin::UpdateSkillText(const SkillInfo& skill, int fs) { ShowSkill(skill, fs); }

void BottomWin::ShowSkillInfo(int fs) const {
    LogInfo("-- ShowSkillInfo --");
    if (fs == 1 || fs == 2) ShowSkillPopup(skills[SlotOf(fs)], fs);
}

void BottomWin::HideSkillInfo() { HideSkillPopup(); }

void BottomWin::ShowSkill(const std::optional<SkillInfo>& skill, int fs) {
    // Kept for ShowSkillInfo, which opens the popup later from this slot. An empty skill is stored
    // as well; it blanks the plate's text and brings up its hint.
    skills[SlotOf(fs)] = skill;
    Object& plate = objCreate->Find(fs == 1 ? "Details/SkillA" : "Details/SkillB");
    if (skill) LogError("--- ---{}", NameOf(skill->skillLevel));
    ShowSkillName(plate.Find<Text>("Text"), skill);
    if (!skill) plate.Find<Text>("Text").Set("");
    plate.Find("Hint").SetActive(!skill);
}

void BottomWin::CreateObjDamage(Monstereak& monster) {
    // The copy becomes a child of objDamageP, and HasCards counts those children. Without a
    // template no card is made.
    if (objDamage) objDamage->Clone(*objDamageP).Get<MonsterCard>().InitMonstereak(monster);
}

bool BottomWin::HasCards() const { return objDamageP->ChildCount() > 0; }

void BottomWin::CreateObjDoScrollTo() {
    // Swiping is on during the turn, whatever it was before; the callback then settles it.
    objCreateScroll->SetSwipeable(true);
    objCreateScroll->TurnTo(kCardsPage, kToCardsSeconds).SetEase(Ease::Linear).OnComplete([this] {
        // Only a running making leaves anything to swipe back to.
        objCreateScroll->SetSwipeable(Making::isOnHatch);
    });
}

void BottomWin::CreateObjDoScrollBack() {
    objCreateScroll->SetSwipeable(HasCards());
    objCreateScroll->TurnTo(kMakingPage, kToMakingSeconds).SetEase(Ease::Linear);
}

void BottomWin::CreateObjSetBack() {
    // Without cards there is no second page worth swiping to. JumpTo ends a running turn and sets
    // the page, and the pager's next frame moves the content.
    objCreateScroll->SetSwipeable(HasCards());
    objCreateScroll->JumpTo(kMakingPage);
}

}  // namespace fc
