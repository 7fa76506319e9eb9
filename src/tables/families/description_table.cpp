/*
 * Puts together what summoners say by drawing lines at random from the row that belongs to an art
 * number. GetOneDesc joins six drawn lines around the summoner's rank, vocation and name, while
 * the lettered getters draw from one pool each. The four remarks share DrawRemark, which also
 * fills in the monster that the host names as the current making. No drawn text is kept, so the
 * same ID can give other words at the next call.
 */
#include "tables/families/description_table.h"

#include <algorithm>
#include <array>

#include "engine/base/strings.h"
#include "tables/random_draws.h"
#include "tables/table_host.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = SummDescConfig;
using Pool = std::vector<std::string> Row::*;

auto& descriptions = TableStore::ConfigSummDescMgr;

// Above this number GetOneDesc gives an empty text and the remarks fall back to their fixed line,
// both without a look at the table.
constexpr int kLastArtNumber = 113;

std::string DrawFrom(int id, Pool pool) { return DrawLine(descriptions.ById(id).Get(pool)); }

std::string DrawRemark(int id, Pool pool, const std::string& withoutArt) {
    if (id > kLastArtNumber) return withoutArt;
    const MonstereakInfo& making = TableStore::Host().CurrentMaking();
    // The letters r and s are placeholders in the remark lines. The second replacement also runs
    // over what the first put in, so the kind must not contain an s.
    return ReplaceAll(ReplaceAll(DrawFrom(id, pool), "r", making.kind), "s", making.sp);
}

}  // namespace

std::string DescriptionTable::GetOneDesc(int id, const SummonerInfo& summoner) {
    if (id > kLastArtNumber) return {};
    if (!descriptions.IsLoaded()) return Tr("我是度姆");
    if (!descriptions.ById(id)) return {};

    // Two ideographic spaces indent the paragraph. Pools A and B lead up to the name, and C to F
    // follow it, so the order of the loops is the order of the sentences.
    std::string text = "\u3000\u3000";
    for (Pool pool : {&Row::desc_A, &Row::desc_B}) text += DrawFrom(id, pool);
    text += std::to_string(summoner.vocationLevel) + Tr("级") + summoner.vocationName + summoner.name;
    for (Pool pool : {&Row::desc_C, &Row::desc_D, &Row::desc_E, &Row::desc_F}) text += DrawFrom(id, pool);
    return text;
}

std::string DescriptionTable::GetOneDescA(int id) { return DrawFrom(id, &Row::desc_A); }
std::string DescriptionTable::GetOneDescB(int id) { return DrawFrom(id, &Row::desc_B); }
std::string DescriptionTable::GetOneDescC(int id) { return DrawFrom(id, &Row::desc_C); }
std::string DescriptionTable::GetOneDescD(int id) { return DrawFrom(id, &Row::desc_D); }
std::string DescriptionTable::GetOneDescE(int id) { return DrawFrom(id, &Row::desc_E); }
std::string DescriptionTable::GetOneDescF(int id) { return DrawFrom(id, &Row::desc_F); }

std::string DescriptionTable::GetMainPowerWordsA(int id) { return DrawRemark(id, &Row::mainDesc_1, Tr("哼！")); }
std::string DescriptionTable::GetMainPowerWordsB(int id) { return DrawRemark(id, &Row::mainDesc_2, Tr("哼！")); }
std::string DescriptionTable::GetMainPowerWordsC(int id) { return DrawRemark(id, &Row::mainDesc_3, Tr("呵呵...")); }
std::string DescriptionTable::GetMainPowerWordsD(int id) { return DrawRemark(id, &Row::mainDesc_4, Tr("就这样！")); }

std::string DescriptionTable::GetBestAbt(const SummonerInfo& summoner) {
    // Both arrays must list the abilities in the same order, since the position of the highest
    // value picks the name. On a tie the earlier one wins: values of 5, 9, 9 and 2 give position
    // 1, SpiritAttach.
    constexpr std::array kAbilities{EffectTar::Mould, EffectTar::SpiritAttach, EffectTar::Initiation,
                                    EffectTar::Training};
    const std::array values{summoner.abtMould, summoner.abtSpiritAttach, summoner.abtInitiation, summoner.abtTraining};
    return Tr("我最擅长") + TextOf(kAbilities[std::ranges::max_element(values) - values.begin()]);
}

}  // namespace fc
