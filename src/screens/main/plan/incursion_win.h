/// The production plan: five steps from the target zone to the ratio points, the price as it grows, and the stamp that
/// starts the making. A plan stays in place for the next making.
#pragma once

#include <array>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "game/ports/window_screens.h"
#include "tables/records.h"

namespace fc {

class MRace;
class MSp;
class MStrengthen;
class PlanGuide;
class Text;

enum class PlanStep { Zone = 1, Race, Traits, Strengthen, Ratio };
inline constexpr std::array kPlanSteps{PlanStep::Zone, PlanStep::Race, PlanStep::Traits, PlanStep::Strengthen,
                                       PlanStep::Ratio};

/// How far the player has come.
struct IncursionPlan {
    PlanStep curStep = PlanStep::Zone;
    /// The authorize page follows the last step.
    bool isAuthorizing = false;
    bool oneDone = false;
    bool twoDone = false;
    bool threeDone = false;
    bool fourDone = false;
    bool fiveDone = false;

    void Init() { *this = {}; }
    bool IsDone(PlanStep step) const;
};

class IncursionWin : public Component, public PlanScreen {
public:
    // ---- The choices. One made outside its step is ignored.
    void OperationOneDone(const std::string& tarkingdomName);
    void OperationTwoDone(const std::string& mkind, int monsTableIdx);
    void OperationThreeDone(const std::string& mspKey);
    void OperationFourDone(int strengthenId);

    /// Jumps to the step, whether or not the earlier ones are done.
    void SetStep(PlanStep step);
    void Close();

    // The "new" badges of the race, personality and ratio steps.
    void SetTipState2(bool isShown) { SetTipState(PlanStep::Race, isShown); }
    void SetTipState3(bool isShown) { SetTipState(PlanStep::Traits, isShown); }
    void SetTipState5(bool isShown) override { SetTipState(PlanStep::Ratio, isShown); }
    void SetRatioPointText(int freePoints) override;

    const MonstereakInfo& Planned() const { return monstereakInfo; }
    /// The tutorial is leading the player through the plan.
    bool IsGuiding() const;
    /// The spotlight already stops the touches outside it, so whichever reaches the map is inside.
    bool InSideGuidCircle() const { return true; }

    void DeclareFields(Fields& fields) override;

    Handle<MRace> mrace;
    Handle<MSp> msp;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Object& PanelOf(PlanStep step) const;
    void SetTipState(PlanStep step, bool isShown);
    void ShowChoice(PlanStep step, const std::string& name, Sprite emblem);
    void StepNext();
    void StepUp();
    void ShowPage();
    void SetArrPos();
    /// Flashes the step's line of the order sheet, if the step is not done.
    void Warning(PlanStep step);
    /// Flashes the zone's line, if the zone is conquered.
    void WarningP();
    void Flash(Object& warning);
    void SetRealtimePopulationText() const;
    void SetDefMracesAndWeaknessText() const;
    void ShowPrices();
    /// Adds the price to the total.
    void SetConsumeText(int price);
    void FollowWithGuide();
    /// What the tutorial's player is to touch on this page; empty once that is done.
    Handle<Object> ChoiceToMake() const;

    void Authorize();
    /// Why the plan cannot be carried out, money aside; empty when it can.
    std::string Objection() const;
    void HatchStart();

    /// In step order; the authorize page is the last of the pages.
    std::vector<Handle<Object>> panels;
    std::vector<Handle<Object>> pages;
    Handle<MStrengthen> mstrengthen;
    Handle<Object> firstZone;
    Handle<Object> Arr;
    Handle<Text> textRacePrice;
    Handle<Text> textTraitsPrice;
    Handle<Text> textStrengthenPrice;
    Handle<Text> textRatioNum;
    Handle<Object> btnHatch;
    Handle<Object> hatchTo;
    Handle<PlanGuide> guide;

    IncursionPlan incursionPlan;
    MonstereakInfo monstereakInfo;
    int totalPrice = 0;
    /// The chosen zone is conquered already.
    bool isBreakDonw = false;
    /// The tutorial's player has spent all the ratio points.
    bool guided = false;
};

/// The plan window of the loaded scene.
IncursionWin& PlanWindow();

}  // namespace fc
