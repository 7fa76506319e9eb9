#include "screens/main/plan/incursion_win.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "engine/resources.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/tutorial.h"
#include "game/rules/amounts.h"
#include "game/rules/incursion_formulas.h"
#include "game/setting_keys.h"
#include "game/sound/audio_controller.h"
#include "platform/storage/stored_settings.h"
#include "screens/common/stat_texts.h"
#include "screens/main/motion/how_it_show_up.h"
#include "screens/main/plan/plan_guide.h"
#include "screens/main/plan/plan_options.h"
#include "screens/main/plan/tar_map.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr Vec2 kArrowPlace{-486, 0};

constexpr float kFlashAlpha = 0.45f;
constexpr float kFlashSeconds = 0.1f;
constexpr int kFlashes = 8;

constexpr float kStampRaisedScale = 0.8f;
constexpr float kStampPressedScale = 0.62f;
constexpr float kStampSeconds = 0.5f;

int IndexOf(PlanStep step) { return static_cast<int>(step); }

bool IsTutorialsPlan() { return Tutorial::IsUpTo(GuidState::AfterNamed); }

/// The authorize page follows those of the steps.
int PageOf(const IncursionPlan& plan) { return IndexOf(plan.curStep) + (plan.isAuthorizing ? 1 : 0); }

/// The progress in percent at which the making's event may come. It never comes before the spirit-ball game.
float DrawEventPoint() {
    constexpr Vec2 kRange{30, 85};
    constexpr float kEarliest = 45.001f;
    constexpr float kFallback = 53;
    const float point = Random::Range(kRange.x, kRange.y);
    return point < kEarliest ? kFallback : point;
}

std::string DescribeIntelligence(const TarkingdomInfo& zone) {
    const auto secrets = std::ssize(zone.defVis) + std::ssize(zone.weakVis);
    if (secrets == 0) return Tr("未发现情报");
    const auto revealed = std::ranges::count(zone.defVis, true) + std::ranges::count(zone.weakVis, true);
    return fmt::format("{}{}%", Tr("情报解锁"), revealed * 100 / secrets);
}

void PlayRaceCry(const std::string& mkind, int monsTableIdx) {
    if (mkind != Tr("野兽种") && mkind != Tr("不死族")) return;
    AudioController::PlayUISoundEffect(SoundNamed(fmt::format("UI_Monster_{}_S", monsTableIdx)));
}

}  // namespace

IncursionWin& PlanWindow() { return WindowOf<IncursionWin>(WindowType::IncursionWindow); }

void IncursionWin::DeclareFields(Fields& fields) {
    fields("panels", panels);
    fields("pages", pages);
    fields("mrace", mrace);
    fields("msp", msp);
    fields("mstrengthen", mstrengthen);
    fields("firstZone", firstZone);
    fields("arrow", arrow);
    fields("btnHatch", btnHatch);
    fields("hatchTo", hatchTo);
    fields("guide", guide);
}

void IncursionWin::OnCreate() {
    for (PlanStep step : kPlanSteps) WhenClicked(PanelOf(step).Get<Button>(), [this, step] { SetStep(step); });
    WhenClicked("btnCancel", [this] { Close(); });
    WhenClicked("btnClose", [this] { Close(); });
    WhenClicked("btnUpStep", [this] { StepUp(); });
    WhenClicked("btnNextStep", [this] { StepNext(); });
    WhenClicked(btnHatch->Get<Button>(), [this] { Authorize(); });
}

void IncursionWin::OnEnable() {
    Find<Text>("hatchNumb").Set(fmt::format("NO.{:04}", platform::StoredSettings::GetInt(setting_keys::kHatchNumb)));
    hatchTo->Hide();
    Find("Shield").Hide();
    guide->Self().SetActive(IsTutorialsPlan());
    SetRatioPointText(GameController::curRatioPoint);
    if (!monstereakInfo.tar.empty()) ShowZone();
    ShowPage();
}

void IncursionWin::OnFrame() {
    const int limit = GameController::curRatioPointLimt;
    PanelOf(PlanStep::Ratio).Find<Text>("Text").Set(fmt::format("{}/{}", limit - GameController::curRatioPoint, limit));
    if (IsGuiding()) FollowWithGuide();
}

void IncursionWin::Close() { Ui().CloseBehindShadow(WindowType::IncursionWindow); }

void IncursionWin::SetTipState(PlanStep step, bool isShown) { PanelOf(step).Find("tip").SetActive(isShown); }

void IncursionWin::SetRatioPointText(int freePoints) { Find<Text>("Ratio/ratioPoint").Set(freePoints); }

Object& IncursionWin::PanelOf(PlanStep step) const { return *panels.at(IndexOf(step)); }

// ---- Moving between the steps

void IncursionWin::SetStep(PlanStep step) {
    incursionPlan.curStep = step;
    incursionPlan.isAuthorizing = false;
    SetTipState(step, false);
    ShowPage();
}

void IncursionWin::StepNext() {
    AudioController::PlayUISoundEffect(AudioSound::UI_Step);
    const PlanStep step = incursionPlan.curStep;
    if (!incursionPlan.IsDone(step)) {
        LogInfo("当前阶段尚未完成");
        for (PlanStep earlier : kPlanSteps) {
            if (earlier <= step && !incursionPlan.IsDone(earlier)) Flash(PanelOf(earlier).Find("warning"));
        }
    } else if (step == kPlanSteps.back()) {
        incursionPlan.isAuthorizing = true;
        ShowPage();
    } else {
        SetStep(kPlanSteps.at(IndexOf(step) + 1));
    }
    if (isBreakDonw) Flash(PanelOf(PlanStep::Zone).Find("warningp"));
}

void IncursionWin::StepUp() {
    AudioController::PlayUISoundEffect(AudioSound::UI_Step);
    SetStep(kPlanSteps.at(std::max(PageOf(incursionPlan) - 1, 0)));
}

void IncursionWin::ShowPage() {
    for (int i = 0; const auto& page : pages) page->SetActive(i++ == PageOf(incursionPlan));
    const bool isFirstStep = incursionPlan.curStep == kPlanSteps.front();
    Find("btnCancel").SetActive(isFirstStep);
    Find("btnUpStep").SetActive(!isFirstStep);
    Find("btnNextStep").SetActive(!incursionPlan.isAuthorizing);
    arrow->SetParent(PanelOf(incursionPlan.curStep));
    arrow->anchoredPosition = kArrowPlace;
}

void IncursionWin::Flash(Object& warning) {
    if (warning.IsActive()) return;
    warning.Show();
    Animate()
        .Fade(warning.Get<Image>(), kFlashAlpha, kFlashSeconds)
        .SetLoops(kFlashes, Loop::Yoyo)
        .OnComplete([flashed = Handle(warning)] { flashed->Hide(); });
}

// ---- The choices

void IncursionWin::OperationOneDone(const std::string& tarkingdomName) {
    if (incursionPlan.curStep != PlanStep::Zone) return;
    monstereakInfo.tar = tarkingdomName;
    monstereakInfo.size = Msize::Mid;
    ShowChoice(PlanStep::Zone, tarkingdomName, ZonePicture(tarkingdomName));
    ShowZone();
    isBreakDonw = ConfigController::GetTarZoneUnlockedProcessByTarkingdomName(tarkingdomName) >= kFullyDestroyed;
    incursionPlan.SetDone(PlanStep::Zone, !isBreakDonw);
    if (isBreakDonw) Flash(PanelOf(PlanStep::Zone).Find("warningp"));
    AudioController::PlayUISoundEffect(AudioSound::UIWrite);
}

void IncursionWin::OperationTwoDone(const std::string& mkind, int monsTableIdx) {
    if (incursionPlan.curStep != PlanStep::Race) return;
    monstereakInfo.kind = mkind;
    monstereakInfo.tableIdx = monsTableIdx;
    ShowChoice(PlanStep::Race, ConfigController::GetMonsterRaceNameByMkind(mkind), RaceIcon(mkind));
    ShowPrices();
    PlayRaceCry(mkind, monsTableIdx);
    AudioController::PlayUISoundEffect(AudioSound::UIWrite2);
}

void IncursionWin::OperationThreeDone(const std::string& mspKey) {
    if (incursionPlan.curStep != PlanStep::Traits) return;
    monstereakInfo.sp = mspKey;
    const Sprite mask = Resources::TrySprite("Icons/Msp/" + ConfigController::GetMspLevelByName(mspKey));
    ShowChoice(PlanStep::Traits, ConfigController::GetMspNameByMsp(mspKey), mask);
    ShowPrices();
    AudioController::PlayUISoundEffect(AudioSound::UIWrite);
}

void IncursionWin::OperationFourDone(int strengthenId) {
    if (incursionPlan.curStep != PlanStep::Strengthen) return;
    monstereakInfo.strengthenId = strengthenId;
    ShowChoice(PlanStep::Strengthen, ConfigController::GetStrengthenNameByIdx(strengthenId), MethodIcon(strengthenId));
    // The ratio points may be left as they stand.
    incursionPlan.SetDone(PlanStep::Ratio);
    ShowPrices();
    AudioController::PlayUISoundEffect(AudioSound::UIWrite2);
}

void IncursionWin::ShowChoice(PlanStep step, const std::string& name, Sprite emblem) {
    incursionPlan.SetDone(step);
    Text& text = PanelOf(step).Find<Text>("Text");
    text.Set(name);
    // Until now it was a faint prompt.
    text.color.a = 1;
    if (emblem) PanelOf(step).Find<Image>("Icon").sprite = emblem;
}

void IncursionWin::ShowZone() {
    const TarkingdomInfo zone = ConfigController::GetTarZoneInfoByTarkingdomName(monstereakInfo.tar);
    const auto [defences, weaknesses] = zone.UpdateDefineText();
    const Object& panel = PanelOf(PlanStep::Zone);
    panel.Find<Text>("textPopulation").Set(zone.population);
    panel.Find<Text>("textUnlockProcess").Set(fmt::format("{}%", zone.unlockedProcess));
    panel.Find<Text>("textDefMraces").Set(defences);
    panel.Find<Text>("textWeakness").Set(weaknesses);
    panel.Find<Text>("textZoneInfoPro").Set(DescribeIntelligence(zone));
}

// ---- The price

int IncursionWin::PriceOf(PlanStep step) const {
    if (!incursionPlan.IsDone(step)) return 0;
    switch (step) {
        case PlanStep::Race: return ConfigController::GetMRacePrice(monstereakInfo.kind);
        case PlanStep::Traits: return ConfigController::GetMspPrice(monstereakInfo.sp);
        case PlanStep::Strengthen: return PercentOf(BasePrice(), Surcharge());
        default: return 0;
    }
}

int IncursionWin::BasePrice() const { return SaturatingAdd(PriceOf(PlanStep::Race), PriceOf(PlanStep::Traits)); }

int IncursionWin::TotalPrice() const { return RaiseByPercent(BasePrice(), Surcharge()); }

float IncursionWin::Surcharge() const {
    if (!incursionPlan.IsDone(PlanStep::Strengthen)) return 0;
    return ConfigController::GetStrengthenPricePrec(
        ConfigController::GetStrengthenNameByIdx(monstereakInfo.strengthenId));
}

void IncursionWin::ShowPrices() {
    for (PlanStep step : {PlanStep::Race, PlanStep::Traits, PlanStep::Strengthen}) {
        PanelOf(step).Find<Text>("textPrice").Set(PriceOf(step));
    }
    Find("textConsume").Show();
    Find<Text>("textConsume/Number").Set(TotalPrice());
}

// ---- The tutorial

bool IncursionWin::IsGuiding() const { return guide->Self().IsActive(); }

void IncursionWin::FollowWithGuide() {
    if (incursionPlan.curStep == PlanStep::Ratio && GameController::curRatioPoint <= 0) guided = true;
    if (const auto choice = ChoiceToMake()) {
        guide->Explain(PageOf(incursionPlan), *choice);
    } else {
        guide->PointAt(Find("btnNextStep"));
    }
}

Handle<Object> IncursionWin::ChoiceToMake() const {
    const PlanStep step = incursionPlan.curStep;
    if (incursionPlan.isAuthorizing) return btnHatch;
    if (step == PlanStep::Ratio ? guided : incursionPlan.IsDone(step)) return nullptr;
    switch (step) {
        case PlanStep::Zone: return firstZone;
        case PlanStep::Race: return mrace->FirstOption();
        case PlanStep::Traits: return msp->FirstOption();
        case PlanStep::Strengthen: return mstrengthen->FirstOption();
        case PlanStep::Ratio: return Find("Ratio");
    }
    return nullptr;
}

// ---- Authorizing

std::string IncursionWin::Objection() const {
    const std::string& tar = monstereakInfo.tar;
    if (tar.empty()) return Tr("魔神大人！请选择怪兽入侵的地点！");
    if (ConfigController::GetTarZonePopulationByTarkingdomName(tar) <= 0) {
        return Tr("魔神大人！") + tar + Tr("已被您攻破，请重新选择入侵地点！");
    }
    return std::ranges::count(incursionPlan.done, false) > 0 ? Tr("必要属性不能为空！") : "";
}

void IncursionWin::Authorize() {
    AudioController::PlayUISoundEffect(AudioSound::UI_Stamp);
    if (const std::string objection = Objection(); !objection.empty()) return Ui().ShowTips(objection);

    // The plan must stay as it is until the making starts.
    Find("Shield").Show();
    guide->Self().Hide();
    hatchTo->scale = Vec2(kStampRaisedScale);
    hatchTo->Show();
    Animate().Scale(*hatchTo, kStampPressedScale, kStampSeconds).OnComplete([this] {
        HowItShowUp::ShakeUp(Self(), Self().anchoredPosition);
        HowItShowUp::ShakeUp(*hatchTo, hatchTo->anchoredPosition, [this] {
            Close();
            HatchStart();
        });
    });
}

void IncursionWin::HatchStart() {
    const int price = TotalPrice();
    if (GameController::curCoin < price) {
        return Ui().ShowTips(Tr("魔神大人！您的金币余额不足以完成此次制造！请重新调整方案！"));
    }
    if (const std::string objection = Objection(); !objection.empty()) return Ui().ShowTips(objection);

    const bool isTutorialsFirst = IsTutorialsPlan();
    Making::Start(monstereakInfo, price);
    Making::randomEventV1 = DrawEventPoint();
    if (isTutorialsFirst) Tutorial::ShowLine(guide_line::kMakingStarted);
}

}  // namespace fc
