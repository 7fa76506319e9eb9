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

enum class PlanStep { Zone, Race, Traits, Strengthen, Ratio };
inline constexpr std::array kPlanSteps{PlanStep::Zone, PlanStep::Race, PlanStep::Traits, PlanStep::Strengthen,
                                       PlanStep::Ratio};

/// How far the player has come.
struct IncursionPlan {
    PlanStep curStep = PlanStep::Zone;
    /// The authorize page follows the last step.
    bool isAuthorizing = false;
    std::array<bool, kPlanSteps.size()> done{};

    bool IsDone(PlanStep step) const { return done.at(static_cast<std::size_t>(step)); }
    void SetDone(PlanStep step, bool isDone = true) { done.at(static_cast<std::size_t>(step)) = isDone; }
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

    void SetTipState(PlanStep step, bool isShown);
    void SetTipState5(bool isShown) override { SetTipState(PlanStep::Ratio, isShown); }
    void SetRatioPointText(int freePoints) override;

    const MonstereakInfo& Planned() const { return monstereakInfo; }
    /// The tutorial is leading the player through the plan.
    bool IsGuiding() const;

    void DeclareFields(Fields& fields) override;

    Handle<MRace> mrace;
    Handle<MSp> msp;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Object& PanelOf(PlanStep step) const;
    void ShowChoice(PlanStep step, const std::string& name, Sprite emblem);
    void StepNext();
    void StepUp();
    void ShowPage();
    void ShowZone();
    int PriceOf(PlanStep step) const;
    int BasePrice() const;
    int TotalPrice() const;
    float Surcharge() const;
    void ShowPrices();
    void Flash(Object& warning);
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
    Handle<Object> arrow;
    Handle<Object> btnHatch;
    Handle<Object> hatchTo;
    Handle<PlanGuide> guide;

    IncursionPlan incursionPlan;
    MonstereakInfo monstereakInfo;
    /// The chosen zone is conquered already.
    bool isBreakDonw = false;
    /// The tutorial's player has spent all the ratio points.
    bool guided = false;
};

/// The plan window of the loaded scene.
IncursionWin& PlanWindow();

}  // namespace fc
