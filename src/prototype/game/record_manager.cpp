/*
 * Reads the hires into a list held here, from which CreateText then makes the lines; without a
 * reading first there are none.
 */
#include "prototype/game/record_manager.h"

#include "engine/widgets/text.h"
#include "prototype/core/hire_record_file.h"
#include "prototype/core/resources_manager.h"

namespace fc::prototype {

const std::vector<HireRec>& RecordManager::ReadHireRec() { return hireRecList = prototype::ReadHireRec(); }

// Lines made by an earlier call stay, so repeating it doubles them.
void RecordManager::CreateText(Object& parent) const {
    for (const HireRec& hire : hireRecList) {
        Object& line = ResourcesManager::Instantiate("UI/Prefebs/Others/rectext", parent);
        line.Get<Text>().Set(fmt::format("{}{}{}雇佣{}{}", hire.year, hire.month, hire.week, hire.vocation, hire.name));
    }
}

}  // namespace fc::prototype
