/// The recruitment that is paid in diamonds. A demon king roams its two places, and may come instead of the applicants.
#pragma once

#include "screens/management/staff/recruit_win.h"

namespace fc {

class DiaPreHireWin : public RecruitWin {
public:
    DiaPreHireWin() : RecruitWin(WindowType::DiaPreHireWindow, Currency::Diamond, DiamondPlaces()) {}

private:
    std::string AnnounceApplicants(const RecruitPlace& place) override;
    void GatherApplicants(const RecruitPlace& place) override;
    void Init() override;

    void UpdateHasDiablo();
    /// Fills the pool. `diablo` is the demon king who may come; 0 for none.
    void PreGoHire(const RecruitPlace& place, int diablo);

    /// The demon king on offer, or -1, and the place, 1 or 2, where he shows up.
    int diabloId = -1;
    int hasDiablo = 1;
    bool getDiablo = false;
    /// Empty once the other recruitment has replaced the pool.
    Handle<Summoner> firstApplicant;
};

}  // namespace fc
