/*
 * Holds the tables of places, turns a roll into a candidate, and tracks paid recruitments across a
 * save. A recruitment is stored by Add, moves to the choosing key with BeginChoice and is dropped
 * by EndChoice. Ids must be unique over both tables and never 0, since the stored values are
 * compared with them and 0 stands for no place.
 */
#include "screens/management/staff/recruit_places.h"

#include "framework/tr.h"
#include "platform/storage/stored_settings.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using platform::StoredSettings;

constexpr std::string_view kDisplacedPlaceKey = "DisplacedHirePlace";
constexpr std::string_view kChoosingPlaceKey = "ChoosingHirePlace";
constexpr int kNoPlace = 0;

// clang-format off
constexpr RecruitPlace kPrestigePlaces[] = {
    {1, "btnWildLand", 100, 2, TrSource("本次招募大概需要两周"), TrSource("两"),
     {{{60, 1, 1}, {25, 1, 2}, {10, 1, 3}, {5, 2, 1}}}},
    {2, "btnStoneCity", 500, 3, TrSource("本次招募大概需要三周"), TrSource("三"),
     {{{35, 1, 2}, {45, 2, 2}, {15, 2, 3}, {5, 3, 1}}}},
    {3, "btnChaosLand", 1000, 5, TrSource("本次招募大概需要五周"), TrSource("五"),
     {{{45, 2, 3}, {35, 3, 1}, {15, 3, 2}, {5, 4, 1}}}},
};

// The order matters: DiaPreHireWin finds the king's place by index. The widths of each place must
// add up to kRolls.
constexpr RecruitPlace kDiamondPlaces[] = {
    {5, "btnAbyssPurgatory", 50, 3, TrSource("本次招募大概需要三周"), TrSource("三"),
     {{{45, 3, 3}, {30, 4, 1}, {15, 4, 2}, {10, 3, 3, true}}}},
    {6, "btnEndlessVoid", 150, 5, TrSource("本次招募大概需要五周"), TrSource("五"),
     {{{50, 4, 2}, {40, 4, 3}, {10, 4, 2, true}}}},
};
// clang-format on

}  // namespace

CandidateDraw RecruitPlace::RandomHireData(int roll, int diabloId) const {
    for (const Band& band : bands) {
        // A roll of 70 for the first prestige place passes the band of 60, leaving 10, which falls
        // in the band of 25. Band lists the vocation level first and the draw takes the summoner
        // level first, so the two are swapped here. Without a king, his band gives an ordinary
        // candidate.
        if (roll < band.width) return {band.summLevel, band.vocationLevel, band.isDiablo && diabloId > 0, diabloId};
        roll -= band.width;
    }
    return {};
}

std::span<const RecruitPlace> PrestigePlaces() { return kPrestigePlaces; }

std::span<const RecruitPlace> DiamondPlaces() { return kDiamondPlaces; }

void StoredRecruitments::Add(const RecruitPlace& place) {
    const int earlier = ConfigController::GetPlayerHirePlace();
    // With place 2 in the table, adding place 5 moves 2 to the setting; otherwise it would be
    // overwritten and lost.
    if (earlier != kNoPlace) StoredSettings::SetInt(kDisplacedPlaceKey, earlier);
    ConfigController::SetPlayerHirePlace(place.id);
}

const RecruitPlace* StoredRecruitments::TakeUp(std::span<const RecruitPlace> places) {
    for (const RecruitPlace& place : places) {
        if (ConfigController::GetPlayerHirePlace() == place.id) return &place;
        if (StoredSettings::GetInt(kDisplacedPlaceKey) == place.id) return &place;
        if (StoredSettings::GetInt(kChoosingPlaceKey) == place.id) {
            // The applicants went with the old session, so the place becomes a running recruitment
            // again and is no longer being chosen from.
            Add(place);
            EndChoice();
            return &place;
        }
    }
    return nullptr;
}

void StoredRecruitments::BeginChoice(const RecruitPlace& place) {
    if (ConfigController::GetPlayerHirePlace() == place.id) {
        // The displaced place moves back into the table, or kNoPlace if there was none. When the
        // table holds the other recruitment, this one was the displaced one, and deleting the key
        // is enough.
        ConfigController::SetPlayerHirePlace(StoredSettings::GetInt(kDisplacedPlaceKey, kNoPlace));
    }
    StoredSettings::DeleteKey(kDisplacedPlaceKey);
    StoredSettings::SetInt(kChoosingPlaceKey, place.id);
}

void StoredRecruitments::EndChoice() { StoredSettings::DeleteKey(kChoosingPlaceKey); }

}  // namespace fc
