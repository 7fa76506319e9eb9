/// Raises or lowers a zone's defence for a while. The zone table keeps the base value and running changes apply on
/// top of it, so they may overlap, and a quit ends them.
#pragma once

#include <string>

#include "tables/records.h"

namespace fc {

class TarkingdomController {
public:
    /// `seconds` are of unpaused play.
    static void ReduceDefValue(const std::string& tarName, float percent, float seconds);
    static void AddDefValue(const std::string& tarName, float percent, float seconds);
    static void TarZoneDefInfluenced(const pnEventEffect& effect, const RandomEventInfo& event);

    /// The zone's record, with the running changes in its defence.
    static TarkingdomInfo ZoneInfo(const std::string& tarName);

    static void Reset();
};

}  // namespace fc
