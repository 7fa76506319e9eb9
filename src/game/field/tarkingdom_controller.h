/// Raises or lowers a zone's defence for a while. The zone table keeps the base value and running changes apply on
/// top of it, so they may overlap, and a quit ends them.
#pragma once

#include <string>

#include "tables/records.h"

namespace fc {

class TarkingdomController {
public:
    /// By `dp` percent, for `dt` seconds of unpaused play.
    static void ReduceDefValue(const std::string& tarName, float dp, float dt);
    static void AddDefValue(const std::string& tarName, float dp, float dt);
    static void TarZoneDefInfluenced(const pnEventEffect& effect, const RandomEventInfo& event);

    /// The zone's record, with the running changes in its defence.
    static TarkingdomInfo ZoneInfo(const std::string& tarName);

    /// Does nothing: the zones are rows of their table, not objects of the scene.
    static void CreateTarkingdom() {}

    static void Reset();
};

}  // namespace fc
