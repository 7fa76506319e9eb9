/*
 * Sells research for prestige, with names and prices read from the labels of the layout. The panel
 * hooks up the button of each entry, and a click parses the price, charges the wallet and, for
 * races, records the ownership. The window shows the balance, written on creation and again
 * whenever PanelWeiWangUpdate is called.
 */
#include "prototype/windows/menu/research_window.h"

#include "engine/base/strings.h"
#include "engine/widgets/text.h"
#include "prototype/core/debug_helper.h"
#include "prototype/core/event_trigger_listener.h"
#include "prototype/game/player_item_manager.h"
#include "prototype/windows/tips.h"

namespace fc::prototype {
namespace {

/// The number in a text such as "花费120威望".
std::optional<int> GetItemCost(const std::string& text) {
    constexpr int kLeadingCharacters = 2;
    // In "花费120威望" the first two characters take 6 bytes and "威" starts at byte 9, so the 3 bytes
    // between them give 120.
    const size_t start = Utf16Prefix(text, kLeadingCharacters).size();
    return ParseInt(std::string_view(text).substr(start, text.find("威") - start));
}

}  // namespace

void ResearchWindow::OnCreate() {
    BecomeInstance();
    PanelWeiWangUpdate();
    CloseOnClick("btnClose", "关闭");
}

void ResearchWindow::PanelWeiWangUpdate() const {
    Find<Text>("imgWeiWang/Text").Set(fmt::format("威望:{}", PlayerItemManager::Instance().weiWang));
}

void ResearchPanel::InitResearchBtns() {
    for (const auto& entry : Self().Children()) {
        OnClick(entry->Find("btnResearch"), [this, entry] { Research(*entry); });
    }
}

void ResearchPanel::Research(const Object& entry) const {
    const std::string& name = entry.Find<Text>("itemName").Value();
    const auto cost = GetItemCost(entry.Find<Text>("textCost").Value());
    if (name.empty() || !cost) return;
    DebugHelper::Log("研究:{} 花费:{}", name, *cost);

    PlayerItemManager& wallet = PlayerItemManager::Instance();
    // The payment comes before the race is recorded, so a refusal leaves the owned races as they
    // were.
    if (!wallet.WeiWangReduce(*cost)) return CommTip::Refuse("威望不足！");
    DebugHelper::Log("研究 成功");
    if (Self().name == "MonsterPanel") wallet.hasMonsterRace.insert(name);
}

}  // namespace fc::prototype
