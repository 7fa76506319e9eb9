/*
 * Supplies the option panels for races, personalities and methods with their rows, texts and
 * clicks. The base panel makes each button and calls InitBtnText, which stores the choice on the
 * button as a component. OnClick reads that component back and reports to the plan window, which
 * ignores a choice made outside its step.
 */
#include "screens/main/plan/plan_options.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/resources.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "screens/common/btn_idx.h"
#include "screens/main/plan/incursion_win.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

// Targets and values are paired by position, and whatever one list has beyond the other is left
// out. The sign is always written: 10 reads +10%, and for Exp just +10. A method without effects
// gets a sentence of its own.
std::string DescribeEffects(const StrengthenInfo& method) {
    const auto& [targets, values] = method;
    std::vector<std::string> effects;
    for (size_t i = 0; i < std::min(targets.size(), values.size()); ++i) {
        const char* unit = targets[i] == EffectTar::Exp ? "" : "%";
        effects.push_back(fmt::format("{}{:+}{}", TextOf(targets[i]), values[i], unit));
    }
    return effects.empty() ? Tr("照着菜谱来，不加料也不加价") : fmt::to_string(fmt::join(effects, "，"));
}

}  // namespace

// ---- Races

void MRace::DeclareFields(Fields& fields) {
    OptionPanel::DeclareFields(fields);
    fields("btnRace", btnTemplate);
}

void MRace::AddRaceBtn(int idx) {
    LogInfo("--- AddRaceBtn ---");
    // The badge goes up even if the panel has not been shown yet; SetStep takes it down when the
    // player comes to the step.
    PlanWindow().SetTipState2(true);
    AddButton(idx);
}

int MRace::RowCount() const { return ConfigController::GetMonsterRaceCount(); }

std::vector<int> MRace::UnlockedRows() const { return ConfigController::GetMRaceUnlockedIdList(); }

void MRace::InitBtnText(Object& button, int row) const {
    const std::string mkind = ConfigController::GetMRaceUnlockedByIdx(row);
    auto& attributes = button.Add<BtnAttributes>();
    // The row travels with the kind, as OperationTwoDone needs both. InitImg reads the kind, so
    // this must come first.
    attributes.btnAttri = {.mkind = mkind, .btnIdx = row};
    attributes.InitImg();
    button.Find<Text>("Text").Set(ConfigController::GetMonsterRaceNameByMkind(mkind));
    button.Find<Text>("textPrice").Set(ConfigController::GetMRacePrice(mkind));
}

void MRace::OnClick(const Object& button) {
    const BtnAttri& choice = button.Get<BtnAttributes>().btnAttri;
    PlanWindow().OperationTwoDone(choice.mkind, choice.btnIdx);
}

// ---- Personalities

void MSp::DeclareFields(Fields& fields) {
    OptionPanel::DeclareFields(fields);
    fields("btnSp", btnTemplate);
}

void MSp::AddMspBtn(int idx) {
    PlanWindow().SetTipState3(true);
    AddButton(idx);
}

int MSp::RowCount() const { return ConfigController::GetMspCount(); }

std::vector<int> MSp::UnlockedRows() const { return ConfigController::GetMspUnlockedIdList(); }

void MSp::InitBtnText(Object& button, int row) const {
    auto& attributes = button.Add<BtnAttributes>();
    // InitLevel takes the grade and the colour from this key, so it is set before the call.
    attributes.btnAttri.msp = ConfigController::GetMspUnlockedByIdx(row);
    attributes.InitLevel();
    button.Find<Text>("Text").Set(ConfigController::GetMspNameByMsp(attributes.btnAttri.msp));
}

void MSp::OnClick(const Object& button) { PlanWindow().OperationThreeDone(button.Get<BtnAttributes>().btnAttri.msp); }

// ---- Methods

void MStrengthen::DeclareFields(Fields& fields) {
    OptionPanel::DeclareFields(fields);
    fields("btnStrengthen", btnTemplate);
}

// `idx` counts from 0 and the table from 1, so 0 reads the first row.
StrengthenInfo MStrengthen::GetBtnEffects(int idx) {
    LogInfo("== idx =={}", idx);
    StrengthenInfo strengthenInfo{ConfigController::GetStrengthenEffectTarsByIdx(idx + 1),
                                  ConfigController::GetStrengyhenEffectValuesByIdx(idx + 1)};
    LogInfo("--- ---{}", strengthenInfo.effectTars.size());
    return strengthenInfo;
}

int MStrengthen::RowCount() const { return ConfigController::GetStrengthenDataCount(); }

void MStrengthen::InitBtnText(Object& button, int row) const {
    // Kept from 0, and OnClick adds the one again: row 3 is stored as 2 and reported as 3.
    button.Add<BtnIdx>().btnIdx = row - 1;
    button.Find<Text>("Text").Set(ConfigController::GetStrengthenNameByIdx(row));
    button.Find<Text>("textEffects").Set(DescribeEffects(GetBtnEffects(row - 1)));
    button.Find<Text>("textPrice").Set(fmt::format("{:+}%", MethodSurcharge(row)));
    // A method without a picture keeps the template's icon.
    if (const Sprite icon = MethodIcon(row)) button.Find<Image>("Icon").sprite = icon;
}

void MStrengthen::OnClick(const Object& button) { PlanWindow().OperationFourDone(button.Get<BtnIdx>().btnIdx + 1); }

// The percentage is filed under the method's name, so the id is turned into a name first. Two
// methods of one name would share a surcharge.
float MethodSurcharge(int strengthenId) {
    return ConfigController::GetStrengthenPricePrec(ConfigController::GetStrengthenNameByIdx(strengthenId));
}

// The picture is named after the id, counted from 1. The result may be empty, and both users test
// it before they replace an icon.
Sprite MethodIcon(int strengthenId) { return Resources::TrySprite(fmt::format("Icons/MStrengthen/{}", strengthenId)); }

}  // namespace fc
