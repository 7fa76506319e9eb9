/*
 * Runs one leader pick from the choice to the result. Enabling the window settles which pick it is
 * and puts a summoner on show; the confirm button then appoints that summoner and starts a
 * coroutine in which the figure throws its balls and the skill is tried. The button is hidden at
 * that point, and once it is back it closes the window. `pick` steers the attributes, the titles,
 * the skill on offer and the cauldron's animation.
 */
#include "screens/main/making/skill_time_win.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/scene/fields.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/sound/audio_controller.h"
#include "screens/common/skill_texts.h"
#include "screens/common/stat_texts.h"
#include "screens/main/making/leader_figure.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr int kLeaderExp = 5;
/// A summoner is tired once it has repeated its turn more often than this.
constexpr int kTirelessRepeats = 2;

constexpr float kSkillBarSeconds = 1.2f;
constexpr float kNoSkillBarSeconds = 0.5f;
/// In percent; a failure stops the bar at a point from the first up to but not including the second.
constexpr int kFullBar = 100;
constexpr std::pair kFailedBar{40, 80};

}  // namespace

void SkillTimeWin::DeclareFields(Fields& fields) {
    fields("summPanel", summPanel);
    fields("tutomGo", tutomGo);
    fields("figure", figure);
    fields("skillGiven", skillGiven);
    fields("skillGivenSlider", skillGivenSlider);
    fields.Operation("ShowSkillInfo", [this] { ShowSkillInfo(); });
    fields.Operation("HideSkillInfo", Action(HideSkillPopup));
}

void SkillTimeWin::OnCreate() {
    for (const auto& [path, direction] : {std::pair{"summPanel/btnLeft", -1}, {"summPanel/btnRight", 1}}) {
        WhenClicked(path, [this, direction = direction] {
            AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
            Browse(direction);
        });
    }
    // One button serves both ends: Appoint hides `summPanel`, so the next press finishes. If
    // nobody has been hired so far, `summoner` is null and the first press finishes at once.
    WhenClicked("btnConfirm", [this] { summPanel->IsActive() && summoner ? Appoint() : Finish(); });
}

void SkillTimeWin::OnEnable() {
    // Set before the rest, because IsFirstPick, Throws and Browse's texts depend on it.
    pick = Making::intellMain ? LeaderPick::Initiation : LeaderPick::Mould;
    figure->monstereakInfo = {};
    UpdateTitleText(IsFirstPick() ? Tr("塑形强化主祭") : Tr("启蒙强化主祭"));
    Find("mouldAttr").SetActive(IsFirstPick());
    Find("imgTitle1").SetActive(IsFirstPick());
    Find("intellAttr").SetActive(!IsFirstPick());
    Find("imgTitle2").SetActive(!IsFirstPick());
    for (Attribute attribute : Throws()) GainText(attribute).Set(0);
    summPanel->Show();
    tutomGo->Hide();
    Find("btnConfirm").Show();
    Browse(1);
}

std::array<Attribute, SorcererController::commboMainPowerNum> SkillTimeWin::Throws() const {
    if (IsFirstPick()) return {Attribute::Atk, Attribute::Hp, Attribute::Spd};
    return {Attribute::Def, Attribute::Intell, Attribute::Chr};
}

Text& SkillTimeWin::GainText(Attribute attribute) const {
    // Indexed by IndexOf, so the order of the paths must follow the attributes' numbering; `at`
    // throws for an index beyond the six.
    constexpr std::array kPaths{"mouldAttr/hp/Text",      "mouldAttr/atk/Text", "intellAttr/def/Text",
                                "intellAttr/intell/Text", "mouldAttr/spd/Text", "intellAttr/chr/Text"};
    return Find<Text>(kPaths.at(IndexOf(attribute)));
}

void SkillTimeWin::UpdateTitleText(const std::string& title) const { Find<Text>("Frame/Ribbon/Text").Set(title); }

void SkillTimeWin::ShowSkillInfo() const {
    LogInfo("-- ShowSkillInfo --");
    ShowSkillPopup(SkillOnOffer(), static_cast<int>(pick));
}

// ---- Choosing

void SkillTimeWin::Browse(int direction) {
    const auto& staff = SorcererController::summHiredDic;
    if (staff.empty()) return;
    // The current seat may have left the map, so the search goes by order and wraps round. With
    // seats 1, 4 and 6, going on from 6 finds the end and returns to 1; going back from 1 finds
    // the first entry, so std::prev steps from the end to 6.
    auto seat = direction > 0 ? staff.upper_bound(summIdx) : staff.lower_bound(summIdx);
    if (direction < 0) seat = std::prev(seat == staff.begin() ? staff.end() : seat);
    if (seat == staff.end()) seat = staff.begin();
    std::tie(summIdx, summoner) = *seat;
    InitOrUpdateText();
}

void SkillTimeWin::InitOrUpdateText() {
    LogInfo("-- InitOrUpdateText --");
    summPanel->Find<Text>("textName").Set(summoner->name);
    summPanel->Find<Text>("textVocation").Set(summoner->vocationName);
    summPanel->Find<Image>("imgSumm").sprite = summoner->drawImg;
    AbilityTexts(*summPanel).Show(*summoner);

    const auto skill = SkillOnOffer();
    ShowSkillName(summPanel->Find<Text>("Skill/Text"), skill);
    summPanel->Find("imgNoSkill").SetActive(!skill);
    summPanel->Find("Rate").SetActive(skill.has_value());
    if (skill) summPanel->Find<Text>("Rate/textRate").Set(fmt::format("{}%", skill->rate_s));

    const std::string complaint = IsTired() ? Tr("又是我，我好累啊...") : "";
    if (!complaint.empty()) LogInfo("{}", complaint);
    figure->SetWordsBalloon(complaint);
}

std::optional<SkillInfo> SkillTimeWin::SkillOnOffer() const {
    if (!summoner) return {};
    return IsFirstPick() ? summoner->skill_A : summoner->skill_B;
}

bool SkillTimeWin::IsTired() const {
    return !TimeController::isFirstYear && summoner->mainPowerUseCount > kTirelessRepeats;
}

// ---- Leading

void SkillTimeWin::Appoint() {
    const bool isTired = TakeTurn();
    summoner->GainExp(kLeaderExp);
    Ui().SetMainImg(summoner->imgHead, static_cast<int>(pick));
    summPanel->Hide();
    tutomGo->Show();
    tutomGo->Find<SpriteAnimator>("Stage/Cauldron").Play(IsFirstPick() ? "mouldNow" : "initiationNow");
    Find("btnConfirm").Hide();
    StartRoutine(Perform(isTired));
}

bool SkillTimeWin::TakeTurn() {
    // In the first year no turn is counted, and `summMould` stays as it was.
    if (TimeController::isFirstYear) return false;
    const bool isRepeat = summMould == summoner;
    // Judged before the count goes up. A leader who starts a run gets 0, the next three turns make
    // it 1, 2 and 3, and so the fifth turn in a row is the first to find more than 2.
    const bool isTired = isRepeat && IsTired();
    summoner->mainPowerUseCount = isRepeat ? summoner->mainPowerUseCount + 1 : 0;
    summMould = summoner;
    return isTired;
}

Routine SkillTimeWin::Perform(bool isTired) {
    figure->init(*summoner, *this);
    co_await figure->BallAnim(isTired);
    // A summoner with neither skill has nothing to give in the next step, so the player may go on
    // as that step begins.
    if (!summoner->skill_A && !summoner->skill_B) Find("btnConfirm").Show();
    co_await SetSkillToSumm();
    figure->SayLastWords();
    Find("btnConfirm").Show();
}

Routine SkillTimeWin::SetSkillToSumm() {
    const auto skill = SkillOnOffer();
    SetTextTotemgo(IsFirstPick() ? Tr("尝试赋予主位技能") : Tr("尝试赋予逆位技能"));
    SetTextSkillGiven(skill);
    skillGiven->Find<Image>("Skill/Image").color = IsFirstPick() ? colors::kWhite : colors::kRed;
    Image& fill = skillGivenSlider->fill->Get<Image>();
    fill.color = colors::kWhite;

    // The draw runs from 1 to 100, and the skill fails if the draw exceeds its rate: at a rate of
    // 70, draws 1 to 70 succeed and 71 to 100 fail. Without a skill nothing is drawn and 0 is
    // passed on.
    const int draw = skill ? Random::Range(1, kFullBar + 1) : 0;
    const bool willFail = skill && skill->rate_s < static_cast<float>(draw);
    // Where a failed bar stops is a draw of its own and tells nothing of how near the skill came.
    // A success fills the bar, and so does having no skill.
    const int reach = willFail ? Random::Range(kFailedBar.first, kFailedBar.second) : kFullBar;
    const float seconds = skill ? kSkillBarSeconds : kNoSkillBarSeconds;
    const auto showBar = [this](float percent) { skillGivenSlider->SetValue(std::floor(percent) / kFullBar); };
    Animate().Number(0, static_cast<float>(reach), seconds, showBar).SetEase(Ease::Linear);
    co_await WaitUnscaledSeconds(seconds);

    if (willFail) fill.color = colors::kGrey;
    summoner->GiveOneSkill(skill, static_cast<int>(pick), draw);
}

void SkillTimeWin::SetTextTotemgo(const std::string& text) {
    tutomGo->Find<Text>("textTotemgo").Set(text);
    // The step is told by its wording: a text that contains the translated phrase for giving
    // attributes hides the skill part and empties the bar. A caller must build its text from the
    // same translation.
    const bool isGivingSkill = !Contains(text, Tr("属性赋予"));
    skillGiven->SetActive(isGivingSkill);
    if (!isGivingSkill) skillGivenSlider->SetValue(0);
}

void SkillTimeWin::SetTextSkillGiven(const std::optional<SkillInfo>& skill) const {
    Text& name = skillGiven->Find<Text>("Skill/Text");
    ShowSkillName(name, skill);
    if (!skill) name.Set(Tr("无技能"));
}

void SkillTimeWin::Finish() {
    Ui().AttributesInfoUpdate(figure->monstereakInfo);
    // `summoner` is null when the window closes with nobody hired; no leader is saved then.
    if (summoner) Making::SaveLeader(pick, *summoner);
    TimeController::isStop = false;
    Ui().CloseWindow(WindowType::SkillTimeWindow);
}

}  // namespace fc
