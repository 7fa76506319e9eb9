#include "screens/main/plan/plan_options.h"

#include <fmt/format.h>

#include "engine/graphics/image.h"
#include "engine/resources.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/field/monstereak_controller.h"
#include "screens/common/stat_texts.h"
#include "screens/main/plan/incursion_win.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

std::string DescribeMethod(int row) {
    const auto& targets = ConfigController::GetStrengthenEffectTarsByIdx(row);
    const auto& values = ConfigController::GetStrengyhenEffectValuesByIdx(row);
    std::vector<std::string> effects;
    for (size_t i = 0; i < std::min(targets.size(), values.size()); ++i) {
        const char* unit = targets[i] == EffectTar::Exp ? "" : "%";
        effects.push_back(fmt::format("{}{:+}{}", TextOf(targets[i]), values[i], unit));
    }
    return effects.empty() ? Tr("照着菜谱来，不加料也不加价") : fmt::to_string(fmt::join(effects, " "));
}

}  // namespace

void MRace::AddRaceBtn() {
    PlanWindow().SetTipState(PlanStep::Race, true);
    Refresh();
}

int MRace::RowCount() const { return ConfigController::GetMonsterRaceCount(); }

bool MRace::IsOffered(int row) const { return !ConfigController::GetMRaceUnlockedByIdx(row).empty(); }

void MRace::Describe(int row, Object& button) const {
    const std::string mkind = ConfigController::GetMRaceUnlockedByIdx(row);
    button.Find<Image>("Icon").sprite = RaceIcon(mkind);
    button.Find<Text>("Text").Set(ConfigController::GetMonsterRaceNameByMkind(mkind));
    button.Find<Text>("textPrice").Set(ConfigController::GetMRacePrice(mkind));
}

void MRace::Choose(int row) { PlanWindow().OperationTwoDone(ConfigController::GetMRaceUnlockedByIdx(row), row); }

void MSp::AddMspBtn() {
    PlanWindow().SetTipState(PlanStep::Traits, true);
    Refresh();
}

int MSp::RowCount() const { return ConfigController::GetMspCount(); }

bool MSp::IsOffered(int row) const { return !ConfigController::GetMspUnlockedByIdx(row).empty(); }

void MSp::Describe(int row, Object& button) const {
    const std::string msp = ConfigController::GetMspUnlockedByIdx(row);
    Text& name = button.Find<Text>("Text");
    name.Set(ConfigController::GetMspNameByMsp(msp));
    MonstereakController::SetMspTextColor(name, msp);
    button.Find<Image>("imgLevel").SetSprite("Icons/Msp/Level/" + ConfigController::GetMspLevelByName(msp));
}

void MSp::Choose(int row) { PlanWindow().OperationThreeDone(ConfigController::GetMspUnlockedByIdx(row)); }

int MStrengthen::RowCount() const { return ConfigController::GetStrengthenDataCount(); }

void MStrengthen::Describe(int row, Object& button) const {
    const std::string name = ConfigController::GetStrengthenNameByIdx(row);
    button.Find<Text>("Text").Set(name);
    button.Find<Text>("textEffects").Set(DescribeMethod(row));
    button.Find<Text>("textPrice").Set(fmt::format("{:+}%", ConfigController::GetStrengthenPricePrec(name)));
    if (const Sprite icon = MethodIcon(row)) button.Find<Image>("Icon").sprite = icon;
}

void MStrengthen::Choose(int row) { PlanWindow().OperationFourDone(row); }

Sprite MethodIcon(int strengthenId) { return Resources::TrySprite(fmt::format("Icons/MStrengthen/{}", strengthenId)); }

}  // namespace fc
