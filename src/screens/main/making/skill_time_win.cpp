#include "screens/main/making/skill_time_win.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/common/skill_texts.h"
#include "screens/common/stat_texts.h"
#include "screens/main/making/leader_figure.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr int kLeaderExp = 5;
/// A summoner is tired once it has repeated its turn more often than this, and its first throw is that much weaker.
constexpr int kTirelessRepeats = 2;
constexpr int kTirednessPenalty = 2;

constexpr float kSkillBarSeconds = 1.2f;
constexpr float kNoSkillBarSeconds = 0.5f;
/// In percent; a failure stops the bar at a point from the first up to but not including the second.
constexpr int kFullBar = 100;
constexpr std::pair kFailedBar{40, 80};

using Throws = std::array<Attribute, SorcererController::commboMainPowerNum>;

Throws ThrowsOf(LeaderPick pick) {
    if (pick == LeaderPick::Mould) return {Attribute::Atk, Attribute::Hp, Attribute::Spd};
    return {Attribute::Def, Attribute::Intell, Attribute::Chr};
}

/// A leader's remarks: one for each throw, and one for the end.
std::array<std::string, 4> DrawRemarks(int artNumber) {
    return {ConfigController::GetMainPowerWordsA(artNumber), ConfigController::GetMainPowerWordsB(artNumber),
            ConfigController::GetMainPowerWordsC(artNumber), ConfigController::GetMainPowerWordsD(artNumber)};
}

}  // namespace

void SkillTimeWin::DeclareFields(Fields& fields) {
    fields("summPanel", summPanel);
    fields("tutomGo", tutomGo);
    fields("figure", figure);
    fields("skillGiven", skillGiven);
    fields("skillGivenSlider", skillGivenSlider);
}

void SkillTimeWin::OnCreate() {
    for (const auto& [path, direction] : {std::pair{"summPanel/btnLeft", -1}, {"summPanel/btnRight", 1}}) {
        WhenClicked(path, [this, direction = direction] {
            AudioController::PlayUISoundEffect(AudioSound::UI_Switch);
            Browse(direction);
        });
    }
    WhenClicked("btnConfirm", [this] { summPanel->IsActive() && summoner ? Appoint() : Finish(); });
}

void SkillTimeWin::OnEnable() {
    pick = Making::intellMain ? LeaderPick::Initiation : LeaderPick::Mould;
    gains = {};
    Find<Text>("Frame/Ribbon/Text").Set(IsFirstPick() ? Tr("塑形强化主祭") : Tr("启蒙强化主祭"));
    Find("mouldAttr").SetActive(IsFirstPick());
    Find("intellAttr").SetActive(!IsFirstPick());
    for (Attribute attribute : ThrowsOf(pick)) AttributeTexts(GainPanel())[attribute].Set(0);
    DescribeWhileHeld(*this, summPanel->Find("Skill"), static_cast<int>(pick), [this] { return SkillOnOffer(); });
    summPanel->Show();
    tutomGo->Hide();
    Find("btnConfirm").Show();
    Browse(1);
}

Object& SkillTimeWin::GainPanel() const { return Find(IsFirstPick() ? "mouldAttr" : "intellAttr"); }

// ---- Choosing

void SkillTimeWin::Browse(int direction) {
    const auto& staff = SorcererController::summHiredDic;
    if (staff.empty()) return;
    auto seat = direction > 0 ? staff.upper_bound(summIdx) : staff.lower_bound(summIdx);
    if (direction < 0) seat = std::prev(seat == staff.begin() ? staff.end() : seat);
    if (seat == staff.end()) seat = staff.begin();
    std::tie(summIdx, summoner) = *seat;
    InitOrUpdateText();
}

void SkillTimeWin::InitOrUpdateText() {
    summPanel->Find<Text>("textName").Set(summoner->name);
    summPanel->Find<Text>("textVocation").Set(summoner->vocationName);
    summPanel->Find<Image>("imgSumm").sprite = summoner->drawImg;
    AbilityTexts(*summPanel).Show(*summoner);

    const auto skill = SkillOnOffer();
    ShowSkillName(summPanel->Find<Text>("Skill/Text"), skill);
    summPanel->Find("imgNoSkill").SetActive(!skill);
    summPanel->Find("Rate").SetActive(skill.has_value());
    if (skill) summPanel->Find<Text>("Rate/textRate").Set(fmt::format("{}%", skill->rate_s));

    figure->SetWordsBalloon(IsTired() ? Tr("又是我，我好累啊...") : "");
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
    Find("btnConfirm").Hide();
    StartRoutine(Perform(isTired));
}

bool SkillTimeWin::TakeTurn() {
    if (TimeController::isFirstYear) return false;
    const bool isRepeat = summMould == summoner;
    const bool isTired = isRepeat && IsTired();
    summoner->mainPowerUseCount = isRepeat ? summoner->mainPowerUseCount + 1 : 0;
    summMould = summoner;
    return isTired;
}

Routine SkillTimeWin::Perform(bool isTired) {
    const auto remarks = DrawRemarks(summoner->ArtNumber());
    const int ability = IsFirstPick() ? summoner->abtMould : summoner->abtInitiation;
    skillGiven->Hide();
    SetTextTotemgo(Tr("属性赋予"));
    figure->StartCasting(summoner->ArtNumber());

    const Throws throws = ThrowsOf(pick);
    for (size_t i = 0; i < throws.size(); ++i) {
        const int gain = LeaderFigure::GetAttrValue(isTired && i == 0 ? ability - kTirednessPenalty : ability);
        co_await figure->BallAnim(remarks[i], throws[i], gain);
        AttributeOf(gains, throws[i]) = gain;
        AttributeTexts(GainPanel())[throws[i]].Set(gain);
        if (i + 1 == throws.size()) figure->StopCasting();
        co_await figure->LetBallFade();
    }

    if (!summoner->skill_A && !summoner->skill_B) Find("btnConfirm").Show();
    co_await SetSkillToSumm();
    figure->SetWordsBalloon(remarks.back());
    Find("btnConfirm").Show();
}

Routine SkillTimeWin::SetSkillToSumm() {
    const auto skill = SkillOnOffer();
    SetTextTotemgo(IsFirstPick() ? Tr("尝试赋予主位技能") : Tr("尝试赋予逆位技能"));
    Text& name = skillGiven->Find<Text>("Skill/Text");
    ShowSkillName(name, skill);
    if (!skill) name.Set(Tr("无技能"));
    skillGiven->Find<Image>("Skill/Image").color = IsFirstPick() ? colors::kWhite : colors::kRed;
    Image& fill = skillGivenSlider->fill->Get<Image>();
    fill.color = colors::kWhite;
    skillGivenSlider->SetValue(0);
    skillGiven->Show();

    const int draw = skill ? Random::Range(1, kFullBar + 1) : 0;
    const bool willFail = skill && skill->rate_s < static_cast<float>(draw);
    const int reach = willFail ? Random::Range(kFailedBar.first, kFailedBar.second) : kFullBar;
    const float seconds = skill ? kSkillBarSeconds : kNoSkillBarSeconds;
    const auto showBar = [this](float percent) { skillGivenSlider->SetValue(std::floor(percent) / kFullBar); };
    Animate().Number(0, static_cast<float>(reach), seconds, showBar).SetEase(Ease::Linear);
    co_await WaitUnscaledSeconds(seconds);

    if (willFail) fill.color = colors::kGrey;
    summoner->GiveOneSkill(skill, static_cast<int>(pick), draw);
}

void SkillTimeWin::SetTextTotemgo(const std::string& text) { tutomGo->Find<Text>("textTotemgo").Set(text); }

void SkillTimeWin::Finish() {
    Ui().AttributesInfoUpdate(gains);
    if (summoner) Making::SaveLeader(pick, *summoner);
    TimeController::isStop = false;
    Ui().CloseWindow(WindowType::SkillTimeWindow);
}

}  // namespace fc
