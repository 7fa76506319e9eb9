/// What the workshop is fitted with: strengthening methods and totems. An `id` is a row ID.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/enums.h"

namespace fc {

class WorkshopTables {
public:
    static int GetStrengthenDataCount();
    /// The method's surcharge on a plan, in percent.
    static float GetStrengthenPricePrec(std::string_view method);
    static std::string GetStrengthenNameByIdx(int id);
    static const std::vector<EffectTar>& GetStrengthenEffectTarsByIdx(int id);
    static const std::vector<float>& GetStrengyhenEffectValuesByIdx(int id);

    static int GetTotemPriceByIdx(int id);
    static std::string GetTotemNameByIdx(int id);
    static int GetTotemSeatsCountByIdx(int id);
    static std::string GetTotemDescByIdx(int id);
};

}  // namespace fc
