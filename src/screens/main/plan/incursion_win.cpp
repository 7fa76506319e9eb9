/*
 * Runs the production plan from the choice of a zone to the start of the making. The option panels
 * hand their choices to the Operation...Done methods, which write them into `monstereakInfo`, mark
 * the step done and redraw its line and the prices. Moving between steps changes only `curStep`
 * and `isAuthorizing`, from which ShowPage works out the page, the buttons and the arrow.
 * Authorize checks the plan and plays the stamp; when that ends the window closes and HatchStart
 * checks again, with the money, before it calls Making::Start.
 */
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

// Relative to the panel of the current step, since SetArrPos hangs the arrow under it.
constexpr Vec2 kArrowPlace{-486, 0};

constexpr float kFlashAlpha = 0.45f;
constexpr float kFlashSeconds = 0.1f;
constexpr int kFlashes = 8;

// The stamp shrinks from the raised to the pressed scale in this time; the shaking and the making
// wait for it.
constexpr float kStampRaisedScale = 0.8f;
constexpr float kStampPressedScale = 0.62f;
constexpr float kStampSeconds = 0.5f;

// Steps count from 1, but `panels`, `pages` and `kPlanSteps` from 0: Zone gives 0 and Ratio gives
// 4.
int IndexOf(PlanStep step) { return static_cast<int>(step) - 1; }

bool IsTutorialsPlan() { return Tutorial::IsUpTo(GuidState::AfterNamed); }

/// The guide speaks first; the tip that praises a combination waits until he has been heard.
void AnnounceFirstMaking() {
    // Stays empty when no tip is open, so that nothing is opened after the guide's line.
    Action showTip;
    if (Ui().IsOpen(WindowType::TipsWindow)) {
        Ui().GetWindow(WindowType::TipsWindow)->Hide();
        showTip = [] { Ui().OpenWindow(WindowType::TipsWindow); };
    }
    Tutorial::ShowLine(guide_line::kMakingStarted, showTip);
}

/// The authorize page follows those of the steps.
int PageOf(const IncursionPlan& plan) { return IndexOf(plan.curStep) + (plan.isAuthorizing ? 1 : 0); }

/// The progress in percent at which the making's event may come. It never comes before the spirit-ball game.
float DrawEventPoint() {
    // A draw below `kEarliest` is replaced by the fallback, not raised to the limit: 40 becomes
    // 53, while 60 stays 60.
    constexpr Vec2 kRange{30, 85};
    constexpr float kEarliest = 45.001f;
    constexpr float kFallback = 53;
    const float point = Random::Range(kRange.x, kRange.y);
    return point < kEarliest ? kFallback : point;
}

// Counts the secrets of defence and weakness together. The division drops the fraction: one of
// three revealed gives 100 / 3, shown as 33%. A zone without secrets returns early, which also
// keeps the divisor above zero.
std::string DescribeIntelligence(const TarkingdomInfo& zone) {
    const auto secrets = std::ssize(zone.defVis) + std::ssize(zone.weakVis);
    if (secrets == 0) return Tr("未发现情报");
    const auto revealed = std::ranges::count(zone.defVis, true) + std::ranges::count(zone.weakVis, true);
    return fmt::format("{}{}%", Tr("情报解锁"), revealed * 100 / secrets);
}

// Only these two races have a cry here; any other kind returns in silence. The match is against
// the text that Tr gives, so `mkind` must hold that same text.
void PlayRaceCry(const std::string& mkind, int monsTableIdx) {
    if (mkind != Tr("野兽种") && mkind != Tr("不死族")) return;
    AudioController::PlayUISoundEffect(SoundNamed(fmt::format("UI_Monster_{}_S", monsTableIdx)));
}

}  // namespace

// The flags are listed in the order of PlanStep, and a new step needs its flag at the same place.
// A value outside the steps makes `at` throw.
bool IncursionPlan::IsDone(PlanStep step) const {
    return std::array{oneDone, twoDone, threeDone, fourDone, fiveDone}.at(IndexOf(step));
}

IncursionWin& PlanWindow() { return WindowOf<IncursionWin>(WindowType::IncursionWindow); }

void IncursionWin::DeclareFields(Fields& fields) {
    fields("panels", panels);
    fields("pages", pages);
    fields("mrace", mrace);
    fields("msp", msp);
    fields("mstrengthen", mstrengthen);
    fields("firstZone", firstZone);
    fields("Arr", Arr);
    fields("textRacePrice", textRacePrice);
    fields("textTraitsPrice", textTraitsPrice);
    fields("textStrengthenPrice", textStrengthenPrice);
    fields("textRatioNum", textRatioNum);
    fields("btnHatch", btnHatch);
    fields("hatchTo", hatchTo);
    fields("guide", guide);
}

void IncursionWin::OnCreate() {
    // A panel's button jumps straight to its step, while btnNextStep asks first whether the
    // current one is done. `step` is captured by value because the loop variable is gone by the
    // time of the click.
    for (PlanStep step : kPlanSteps) WhenClicked(PanelOf(step).Get<Button>(), [this, step] { SetStep(step); });
    WhenClicked("btnCancel", [this] { Close(); });
    WhenClicked("btnClose", [this] { Close(); });
    WhenClicked("btnUpStep", [this] { StepUp(); });
    WhenClicked("btnNextStep", [this] { StepNext(); });
    WhenClicked(btnHatch->Get<Button>(), [this] { Authorize(); });
}

void IncursionWin::OnEnable() {
    Find<Text>("hatchNumb").Set(fmt::format("NO.{:04}", platform::StoredSettings::GetInt(setting_keys::kHatchNumb)));
    // Authorize leaves the stamp and the shield showing when the window closes, so both are put
    // away at each opening.
    hatchTo->Hide();
    Find("Shield").Hide();
    // Whether the guide is active is the whole state of the guiding: IsGuiding reads it back.
    guide->Self().SetActive(IsTutorialsPlan());
    SetRatioPointText(GameController::curRatioPoint);
    // The plan outlives the window, so a zone chosen earlier has its figures read anew. With no
    // zone yet there is no name to look up.
    if (!monstereakInfo.tar.empty()) {
        SetRealtimePopulationText();
        SetDefMracesAndWeaknessText();
    }
    ShowPage();
}

void IncursionWin::OnFrame() {
    const int limit = GameController::curRatioPointLimt;
    // `curRatioPoint` counts the points still free, so the text shows those spent: a limit of 10
    // with 3 free reads 7/10.
    textRatioNum->Set(fmt::format("{}/{}", limit - GameController::curRatioPoint, limit));
    if (IsGuiding()) FollowWithGuide();
}

void IncursionWin::Close() { Ui().CloseBehindShadow(WindowType::IncursionWindow); }

void IncursionWin::SetTipState(PlanStep step, bool isShown) { PanelOf(step).Find("tip").SetActive(isShown); }

void IncursionWin::SetRatioPointText(int freePoints) { Find<Text>("Ratio/ratioPoint").Set(freePoints); }

Object& IncursionWin::PanelOf(PlanStep step) const { return *panels.at(IndexOf(step)); }

// ---- Moving between the steps

void IncursionWin::SetStep(PlanStep step) {
    LogInfo("--- step : {}", static_cast<int>(step));
    incursionPlan.curStep = step;
    // PageOf adds one page while this is set, so a jump from the authorize page would otherwise
    // land one page too far.
    incursionPlan.isAuthorizing = false;
    SetTipState(step, false);
    ShowPage();
}

void IncursionWin::StepNext() {
    AudioController::PlayUISoundEffect(AudioSound::UI_Step);
    const PlanStep step = incursionPlan.curStep;
    if (!incursionPlan.IsDone(step)) {
        LogInfo("当前阶段尚未完成");
        // Every unfinished step up to this one flashes, not just the current one: on Traits with
        // only the zone done, the lines of Race and Traits flash.
        for (PlanStep earlier : kPlanSteps) {
            if (earlier <= step) Warning(earlier);
        }
    } else if (step == kPlanSteps.back()) {
        // `curStep` stays at Ratio; the flag alone tells the authorize page from the ratio page.
        incursionPlan.isAuthorizing = true;
        ShowPage();
    } else {
        // The last step was dealt with above, so there is a next one.
        SetStep(kPlanSteps.at(IndexOf(step) + 1));
    }
    WarningP();
}

void IncursionWin::StepUp() {
    AudioController::PlayUISoundEffect(AudioSound::UI_Step);
    // Goes by the page, not the step: from the authorize page (5) it returns to index 4, the Ratio
    // step, and from Traits (2) to Race (1). On the first page it stays at 0.
    SetStep(kPlanSteps.at(std::max(PageOf(incursionPlan) - 1, 0)));
}

void IncursionWin::ShowPage() {
    // Exactly the page whose index matches is active, and all others are switched off. Cancel and
    // the step back share the same role and are never shown together.
    for (int i = 0; const auto& page : pages) page->SetActive(i++ == PageOf(incursionPlan));
    const bool isFirstStep = incursionPlan.curStep == kPlanSteps.front();
    Find("btnCancel").SetActive(isFirstStep);
    Find("btnUpStep").SetActive(!isFirstStep);
    Find("btnNextStep").SetActive(!incursionPlan.isAuthorizing);
    SetArrPos();
}

void IncursionWin::SetArrPos() {
    Arr->SetParent(PanelOf(incursionPlan.curStep));
    // Set after the change of parent, because the place is measured within the new panel.
    Arr->anchoredPosition = kArrowPlace;
}

void IncursionWin::Warning(PlanStep step) {
    if (!incursionPlan.IsDone(step)) Flash(PanelOf(step).Find("warning"));
}

void IncursionWin::WarningP() {
    if (isBreakDonw) Flash(PanelOf(PlanStep::Zone).Find("warningp"));
}

void IncursionWin::Flash(Object& warning) {
    // A visible warning is still flashing, and a second fade would work on the same image. Hiding
    // it at the end is what allows the next flash.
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
    // No step asks for a size, so it is settled together with the zone.
    monstereakInfo.size = Msize::Mid;
    ShowChoice(PlanStep::Zone, tarkingdomName, ZonePicture(tarkingdomName));
    SetRealtimePopulationText();
    SetDefMracesAndWeaknessText();
    // A conquered zone is written into the plan and shown, yet its step counts as not done.
    // Choosing one after a good zone therefore takes the step back to unfinished.
    isBreakDonw = ConfigController::GetTarZoneUnlockedProcessByTarkingdomName(tarkingdomName) >= kFullyDestroyed;
    incursionPlan.oneDone = !isBreakDonw;
    WarningP();
    if (IsGuiding()) LogInfo("SetCurTarget 2");
    AudioController::PlayUISoundEffect(AudioSound::UIWrite);
}

void IncursionWin::OperationTwoDone(const std::string& mkind, int monsTableIdx) {
    if (incursionPlan.curStep != PlanStep::Race) return;
    monstereakInfo.kind = mkind;
    monstereakInfo.tableIdx = monsTableIdx;
    // Must come before ShowPrices, which counts a race only once its step is done.
    incursionPlan.twoDone = true;
    ShowChoice(PlanStep::Race, ConfigController::GetMonsterRaceNameByMkind(mkind), RaceIcon(mkind));
    ShowPrices();
    PlayRaceCry(mkind, monsTableIdx);
    AudioController::PlayUISoundEffect(AudioSound::UIWrite2);
}

void IncursionWin::OperationThreeDone(const std::string& mspKey) {
    if (incursionPlan.curStep != PlanStep::Traits) return;
    monstereakInfo.sp = mspKey;
    incursionPlan.threeDone = true;
    const Sprite mask = Resources::TrySprite("Icons/Msp/" + ConfigController::GetMspLevelByName(mspKey));
    ShowChoice(PlanStep::Traits, ConfigController::GetMspNameByMsp(mspKey), mask);
    ShowPrices();
    AudioController::PlayUISoundEffect(AudioSound::UIWrite);
}

void IncursionWin::OperationFourDone(int strengthenId) {
    if (incursionPlan.curStep != PlanStep::Strengthen) return;
    // Counts from 1, as the rows of the table do.
    monstereakInfo.strengthenId = strengthenId;
    ShowChoice(PlanStep::Strengthen, ConfigController::GetStrengthenNameByIdx(strengthenId), MethodIcon(strengthenId));
    // The ratio points may be left as they stand.
    incursionPlan.fourDone = incursionPlan.fiveDone = true;
    ShowPrices();
    AudioController::PlayUISoundEffect(AudioSound::UIWrite2);
}

void IncursionWin::ShowChoice(PlanStep step, const std::string& name, Sprite emblem) {
    Text& text = PanelOf(step).Find<Text>("Text");
    text.Set(name);
    // Until now it was a faint prompt.
    text.color.a = 1;
    // Without a picture the line keeps the one it had.
    if (emblem) PanelOf(step).Find<Image>("Icon").sprite = emblem;
}

void IncursionWin::SetRealtimePopulationText() const {
    const TarkingdomInfo zone = ConfigController::GetTarZoneInfoByTarkingdomName(monstereakInfo.tar);
    const Object& panel = PanelOf(PlanStep::Zone);
    panel.Find<Text>("textPopulation").Set(zone.population);
    panel.Find<Text>("textUnlockProcess").Set(fmt::format("{}%", zone.unlockedProcess));
}

void IncursionWin::SetDefMracesAndWeaknessText() const {
    const TarkingdomInfo zone = ConfigController::GetTarZoneInfoByTarkingdomName(monstereakInfo.tar);
    const auto [defences, weaknesses] = zone.UpdateDefineText();
    const Object& panel = PanelOf(PlanStep::Zone);
    panel.Find<Text>("textDefMraces").Set(defences);
    panel.Find<Text>("textWeakness").Set(weaknesses);
    panel.Find<Text>("textZoneInfoPro").Set(DescribeIntelligence(zone));
}

// ---- The price

void IncursionWin::ShowPrices() {
    // A step not yet done counts as nothing. The method's surcharge is a percentage of race and
    // traits together: 200 and 100 with 20% show 60 for the method and 360 in all.
    const int race = incursionPlan.twoDone ? ConfigController::GetMRacePrice(monstereakInfo.kind) : 0;
    const int traits = incursionPlan.threeDone ? ConfigController::GetMspPrice(monstereakInfo.sp) : 0;
    const int base = SaturatingAdd(race, traits);
    const float surcharge = incursionPlan.fourDone ? MethodSurcharge(monstereakInfo.strengthenId) : 0;
    textRacePrice->Set(race);
    textTraitsPrice->Set(traits);
    textStrengthenPrice->Set(PercentOf(base, surcharge));
    // SetConsumeText adds to the total, so without this reset each new choice would pile its price
    // on the previous one.
    totalPrice = 0;
    SetConsumeText(RaiseByPercent(base, surcharge));
}

void IncursionWin::SetConsumeText(int price) {
    // This total is both what the player reads and what HatchStart holds against the coins.
    totalPrice = SaturatingAdd(totalPrice, price);
    Find("textConsume").Show();
    Find<Text>("textConsume/Number").Set(totalPrice);
}

// ---- The tutorial

bool IncursionWin::IsGuiding() const { return guide->Self().IsActive(); }

void IncursionWin::FollowWithGuide() {
    // Once set it stays set in this window, so taking points back does not return the guide to the
    // ratio page's advice.
    if (incursionPlan.curStep == PlanStep::Ratio && GameController::curRatioPoint <= 0) guided = true;
    if (const auto choice = ChoiceToMake()) {
        guide->Explain(PageOf(incursionPlan), *choice);
    } else {
        guide->PointAt(Find("btnNextStep"));
    }
}

Handle<Object> IncursionWin::ChoiceToMake() const {
    const PlanStep step = incursionPlan.curStep;
    // Asked before the steps, since `curStep` is still Ratio on the authorize page.
    if (incursionPlan.isAuthorizing) return btnHatch;
    // Ratio goes by `guided` because choosing a method already marks the fifth step done. An empty
    // result sends the guide to btnNextStep.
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
    // Looked up anew, because a plan kept from an earlier making may name a zone that has lost its
    // people since. The zone's own messages come before the general one about unfinished steps.
    if (ConfigController::GetTarZonePopulationByTarkingdomName(tar) <= 0) {
        return Tr("魔神大人！") + tar + Tr("已被您攻破，请重新选择入侵地点！");
    }
    const auto isDone = [this](PlanStep step) { return incursionPlan.IsDone(step); };
    return std::ranges::all_of(kPlanSteps, isDone) ? "" : Tr("必要属性不能为空！");
}

void IncursionWin::Authorize() {
    AudioController::PlayUISoundEffect(AudioSound::UI_Stamp);
    if (const std::string objection = Objection(); !objection.empty()) return Ui().ShowTips(objection);

    // The plan must stay as it is until the making starts.
    Find("Shield").Show();
    // This also ends FollowWithGuide, which runs only while the guide is active.
    guide->Self().Hide();
    // Scaled before it is shown, since the last stamping left it at the pressed scale.
    hatchTo->scale = Vec2(kStampRaisedScale);
    hatchTo->Show();
    // The window and the stamp shake together once the stamp is down. Only the end of the stamp's
    // shake closes the window and starts the making.
    Animate().Scale(*hatchTo, kStampPressedScale, kStampSeconds).OnComplete([this] {
        HowItShowUp::ShakeUp(Self(), Self().anchoredPosition);
        HowItShowUp::ShakeUp(*hatchTo, hatchTo->anchoredPosition, [this] {
            Close();
            HatchStart();
        });
    });
}

void IncursionWin::HatchStart() {
    LogInfo("hatch start 0");
    if (GameController::curCoin < totalPrice) {
        return Ui().ShowTips(Tr("魔神大人！您的金币余额不足以完成此次制造！请重新调整方案！"));
    }
    // Authorize asked the same before the stamp; the zone is looked up again here, just before the
    // plan is used.
    if (const std::string objection = Objection(); !objection.empty()) return Ui().ShowTips(objection);

    // Asked before Making::Start, so that the answer holds for the plan as authorized, whatever
    // the start changes.
    const bool isTutorialsFirst = IsTutorialsPlan();
    LogInfo("=== 记录 开始制造 ===");
    Making::Start(monstereakInfo, totalPrice);
    LogInfo("这里？？");
    // Drawn after the start, so that nothing done there can replace it.
    Making::randomEventV1 = DrawEventPoint();
    if (isTutorialsFirst) AnnounceFirstMaking();
}

}  // namespace fc
