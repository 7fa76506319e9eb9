/*
 * Reads single columns from two separate tables, one of strengthening methods and one of totems.
 * Each call searches for its row anew and nothing is written, so a result reflects the table at
 * the time of the call.
 */
#include "tables/families/workshop_tables.h"

#include "tables/table_store.h"

namespace fc {
namespace {

auto& methods = TableStore::ConfigStrengthenMgr;
auto& totems = TableStore::ConfigTotemMgr;

}  // namespace

int WorkshopTables::GetStrengthenDataCount() { return methods.Count(); }

// The surcharge is looked up by the method's key; the other columns of this table are looked up by
// row ID.
float WorkshopTables::GetStrengthenPricePrec(std::string_view method) {
    return methods.ByKey(method).Get(&StrengthenConfig::pricePrec);
}

std::string WorkshopTables::GetStrengthenNameByIdx(int id) { return methods.ById(id).Get(&StrengthenConfig::NickName); }

// Gives a reference and not a copy, so a caller that needs the list beyond a change to the table
// should copy it.
const std::vector<EffectTar>& WorkshopTables::GetStrengthenEffectTarsByIdx(int id) {
    return methods.ById(id).Get(&StrengthenConfig::effectTars);
}

const std::vector<float>& WorkshopTables::GetStrengyhenEffectValuesByIdx(int id) {
    return methods.ById(id).Get(&StrengthenConfig::effectValues);
}

int WorkshopTables::GetTotemPriceByIdx(int id) { return totems.ById(id).Get(&TotemConfig::price); }
std::string WorkshopTables::GetTotemNameByIdx(int id) { return totems.ById(id).Get(&TotemConfig::totemName); }
int WorkshopTables::GetTotemSeatsCountByIdx(int id) { return totems.ById(id).Get(&TotemConfig::seatsCount); }
std::string WorkshopTables::GetTotemDescByIdx(int id) { return totems.ById(id).Get(&TotemConfig::totemDesc); }

}  // namespace fc
