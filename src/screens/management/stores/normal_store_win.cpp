/*
 * Draws the rows on offer, gives one to each MaterialGoods entry and leaves the buying of
 * materials to GoodsDetailsWin. NormalStoreWin wires its buttons and then fills the shelves
 * through OpenForBusiness, whose timer later asks for each refresh. An entry holds only its row
 * and base price; stock and totem are read when shown, and GoodsDetailsWin calls the entry back
 * after a purchase to show the new stock.
 */
#include "screens/management/stores/normal_store_win.h"

#include "engine/graphics/image.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/sound/audio_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/goods.h"
#include "screens/management/stores/exchange_tip.h"
#include "screens/management/stores/goods_details_win.h"
#include "screens/management/widgets/offer_button.h"
#include "tables/config_controller.h"
#include "tables/random_draws.h"

namespace fc {
namespace {

constexpr int kVideoCoin = 1000;

// The material table starts with the grades of each kind in turn; the kinds' bags follow later, in the same order.
constexpr int kKinds = 4;
constexpr int kGrades = 3;
// Kinds 0 to 3 take rows 1 to 12 for their grades and 14 to 17 for their bags.
constexpr int kFirstBagRow = 14;
constexpr int kKindsOnOffer = 2;

int GetSameAttrBag(int kind) { return kFirstBagRow + kind; }

/// The rows on offer: the grades of the kinds that are drawn, and then their bags.
std::vector<int> GetIdxArry() {
    // Kinds 1 and 3 give 4, 5, 6, 10, 11, 12 and then the bags 15 and 17, eight rows in all.
    const std::vector<int> kinds = GetRandomNums::GetRandomNumArray(0, kKinds, kKindsOnOffer);
    std::vector<int> rows;
    for (const int kind : kinds) {
        for (int grade = 1; grade <= kGrades; ++grade) rows.push_back(kind * kGrades + grade);
    }
    for (const int kind : kinds) rows.push_back(GetSameAttrBag(kind));
    return rows;
}

}  // namespace

// A base price of 200 becomes 600 at totem id 3.
int PriceAtCurrentTotem(int basePrice) { return SaturatingMultiply(basePrice, ConfigController::GetCurTotemId()); }

void MaterialGoods::OnCreate() {
    for (const char* button : {"btnBuy", "img"}) WhenClicked(button, [this] { ShowDetail(); });
}

void MaterialGoods::InitOrUpdateInfo(const MaterialInfo& materialInfo, int idx) {
    tableIdx = idx;
    // Kept without the totem's factor, so that OnEnable can work out the price afresh when the
    // entry appears.
    mPrice = materialInfo.price;
    ShowMaterialIcon(Find<Image>("img"), tableIdx);
    Find<Text>("itemName").Set(materialInfo.materialName);
    Find<Text>("itemEffect/Text").Set(TextOf(MainTarget(materialInfo)));
    ShowPrice();
    UpdateRemainingInfo();
}

void MaterialGoods::ShowPrice() const {
    Find<Text>("itemCost").Set(PriceText(Currency::Coin, PriceAtCurrentTotem(mPrice)));
}

void MaterialGoods::UpdateRemainingInfo() const {
    const bool isSoldOut = ConfigController::GetMaterialRemainingNumByIdx(tableIdx) <= 0;
    ShowOffer(Find("btnBuy"), isSoldOut ? Offer::Gone : Offer::Open, isSoldOut ? Tr("售罄") : Tr("购买"));
    ShowSoldStamp(*this, isSoldOut);
}

MaterialInfo MaterialGoods::GetMaterialInfo() const { return ConfigController::GetMaterialInfoByIdx(tableIdx).value(); }

void MaterialGoods::ShowDetail() {
    AudioController::PlayUISoundEffect(AudioSound::UI_Mati);
    Ui().OpenWindow(WindowType::GoodsDetailsWindow)
        ->Get<GoodsDetailsWin>()
        .InitMaterialInfo(GetMaterialInfo(), tableIdx, *this);
}

void NormalStoreWin::OnCreate() {
    const auto offerService = [this](std::string_view button, Action service) {
        // The service is copied into the handler, since the parameter is gone by the time of a
        // click.
        WhenClicked(button, [service] {
            AudioController::PlayUISoundEffect(AudioSound::UI_Exchange);
            service();
        });
    };
    offerService("CurrencyStore/btnB", [] { ExchangeTip::Open(Currency::Coin); });
    offerService("CurrencyStore/btnG", [] { ExchangeTip::Open(Currency::Prestige); });
    offerService("CurrencyStore/btnF", [this] { OfferVideo(Currency::Coin, kVideoCoin); });
    WhenClicked("CurrencyStore/btnClose", [] { Ui().CloseBehindShadow(WindowType::NormalStoreWindow); });
    OpenForBusiness();
}

void NormalStoreWin::InitOrUpdateMaterialItems(bool isRefresh) {
    // A refresh that falls while the store is open is dropped, not put off: shelves, stock and
    // video stay as they are until a later one.
    if (isRefresh && Self().IsActive()) return;
    RenewVideo();
    const std::vector<int> rows = GetIdxArry();
    for (size_t i = 0; const auto& entry : Self().AllInChildren<MaterialGoods>(true)) {
        // Eight rows serve at most eight entries; at() throws for a ninth.
        const int row = rows.at(i++);
        const std::optional<MaterialInfo> material = ConfigController::GetMaterialInfoByIdx(row);
        entry->Self().SetActive(material.has_value());
        if (!material) continue;
        // Comes before InitOrUpdateInfo, which reads the stock to choose between buy and sold out.
        // The first fill leaves the stock alone.
        if (isRefresh) ConfigController::SetMaterialRemainingNumByName(material->materialName);
        entry->InitOrUpdateInfo(*material, row);
    }
}

}  // namespace fc
