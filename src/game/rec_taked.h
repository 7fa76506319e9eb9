/// Writes finished texts into the records journal under today's date. The names only tell the kind of entry.
#pragma once

#include <string>

namespace fc {

class Summoner;
struct MonstereakInfo;

class RecTaked {
public:
    static void RecHatchStart(const std::string& text) { Write(text); }
    static void RecHatchComplete(const std::string& text) { Write(text); }
    static void RecIncursionStart(const std::string& text) { Write(text); }
    static void RecIncursionComplete(const std::string& text) { Write(text); }
    static void RecSummonerHire(const std::string& text) { Write(text); }
    static void RecSummonerFire(const std::string& text) { Write(text); }
    static void ReSalary(const std::string& text) { Write(text); }
    static void ReYearReword(const std::string& text) { Write(text); }
    static void RecEvents(const std::string& text) { Write(text); }

    /// The journal takes only finished texts, so these write nothing.
    static void RecHatchStart(const MonstereakInfo&) {}
    static void RecHatchComplete(const MonstereakInfo&) {}
    static void RecIncursionStart(const MonstereakInfo&) {}
    static void RecIncursionComplete(const MonstereakInfo&) {}
    static void RecSummonerHire(const Summoner&) {}
    static void RecSummonerFire(const Summoner&) {}

private:
    static void Write(const std::string& text);
};

}  // namespace fc
