/// The recruitment that is paid in prestige. In the tutorial it is free and takes no time.
#pragma once

#include "screens/management/staff/recruit_win.h"

namespace fc {

class PreHireWin : public RecruitWin {
public:
    PreHireWin() : RecruitWin(WindowType::PreHireWindow, Currency::Prestige, PrestigePlaces()) {}

private:
    std::string AnnounceApplicants(const RecruitPlace& place) override;
    void GatherApplicants(const RecruitPlace& place) override;
    void HireStart(const RecruitPlace& place) override;
    void ScrollShow() override;
};

}  // namespace fc
