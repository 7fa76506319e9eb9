/*
 * Blanks and copies the records and writes a zone's defence and weakness lines. `UpdateDefineText`
 * fetches the zone afresh and hands its captions, texts and flags to `RevealText`.
 */
#include "tables/records.h"

#include "engine/base/log.h"
#include "framework/tr.h"
#include "tables/families/zone_table.h"

namespace fc {

SkillInfo::SkillInfo() : skillName(Tr("无")) {}

void MonstereakInfo::Reset() {
    size = Msize::Default;
    kind = sp = tar = "";
    hp = atk = def = intell = spd = chr = 0;
    aliveWeeks = curKillNum = strengthenId = 0;
    processValue = 0;
    skillInfo_A = skillInfo_B = std::nullopt;
}

void TarkingdomInfo::Init(const TarkingdomInfo& other) {
    tarkingdomName = other.tarkingdomName;
    population = other.population;
    unlockedProcess = other.unlockedProcess;
    willUnlockList = other.willUnlockList;
}

// Uses only the name from this snapshot, so the lines are current even when its other members are
// old.
std::array<std::string, 2> TarkingdomInfo::UpdateDefineText() const {
    const TarkingdomInfo now = ZoneTable::GetTarZoneInfoByTarkingdomName(tarkingdomName);
    return {RevealText(now.defMracesName, now.defMracesVis, now.defVis),
            RevealText(now.weaknessName, now.weaknessVis, now.weakVis)};
}

std::string RevealText(const std::string& caption, const std::vector<std::string>& texts,
                       const std::vector<bool>& revealed) {
    constexpr const char* kUnknown = "？？？";
    // Guards the flag lookup in the loop below. Having no flags at all counts as nothing revealed
    // and is not logged; surplus flags are ignored.
    if (revealed.size() < texts.size()) {
        if (!revealed.empty()) LogError("The line \"{}\" has more texts than reveal flags.", caption);
        return kUnknown;
    }
    // Also the result when there are no texts.
    std::string line = kUnknown;
    for (size_t index = 0; index < texts.size(); ++index) {
        if (!revealed[index]) {
            // A hidden entry discards what the line held so far: with two texts and flags true,
            // false, the caption and first text give way to the unknown mark.
            line = kUnknown;
            continue;
        }
        if (index == 0) line = caption + "：";
        line += texts[index];
        if (index + 1 < texts.size()) line += "、";
    }
    return line;
}

}  // namespace fc
