/// The places where recruiters are sent: what each costs, how long it takes and whom it brings. It also stores which
/// recruitments have been paid for and not yet collected.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/staff/sorcerer_controller.h"

namespace fc {

struct RecruitPlace {
    /// A share of the rolls, and the candidate that they give.
    struct Band {
        int width;
        int vocationLevel;
        int summLevel;
        /// These rolls bring the demon king instead, when he is at this place.
        bool isDiablo = false;
    };

    static constexpr int kRolls = 100;

    /// What the player's table stores.
    int id;
    /// Its scroll in the window.
    std::string_view button;
    int cost;
    int weeks;
    /// Source texts.
    const char* confirmText;
    const char* weekWord;
    std::array<Band, 4> bands;

    /// The candidate for a roll below `kRolls`. `diabloId` is the demon king who can be met here; 0 for none.
    CandidateDraw RandomHireData(int roll, int diabloId = 0) const;
};

std::span<const RecruitPlace> PrestigePlaces();
std::span<const RecruitPlace> DiamondPlaces();

/// The player's table has room for one place. When both kinds run, the earlier waits in a stored setting.
class StoredRecruitments {
public:
    static void Add(const RecruitPlace& place);
    /// The one of these places that a loaded game takes up again, or null.
    static const RecruitPlace* TakeUp(std::span<const RecruitPlace> places);

    /// The recruitment is over, but its applicants exist only in memory: until somebody is hired or all are sent
    /// away, a loaded game starts it over.
    static void BeginChoice(const RecruitPlace& place);
    static void EndChoice();
};

}  // namespace fc
