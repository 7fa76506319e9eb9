/// Turns the stored hires into the lines of the records page.
#pragma once

#include "prototype/core/records.h"
#include "prototype/core/singleton.h"

namespace fc::prototype {

class RecordManager : public AllScenesSingleton<RecordManager> {
public:
    const std::vector<HireRec>& ReadHireRec();
    /// Adds a line below `parent` for each record of the last reading.
    void CreateText(Object& parent) const;

private:
    std::vector<HireRec> hireRecList;
};

}  // namespace fc::prototype
