/// The names of male and female summoners: the first name of one row followed by the last name of another.
#pragma once

#include <string>

namespace fc {

class SummonerNameTables {
public:
    static int GetNameCumCount();
    static std::string GetFirstNameByIndex(int idx);
    static std::string GetLastNameByIndex(int idx);
    static std::string GetOneRandomFirstName();
    static std::string GetOneRandomLastName();
    static std::string GetOneRandomSummonerName();

    static int GetNameFemaleCumCount();
    static std::string GetFirstNameFemaleByIndex(int idx);
    static std::string GetLastNameFemaleByIndex(int idx);
    static std::string GetOneRandomFirstNameFemale();
    static std::string GetOneRandomLastNameFemale();
    static std::string GetOneRandomSummonerNameFemale();
};

}  // namespace fc
