/*
 * Fills a shelf with table rows and sells each through a SkillGoods entry. MysteryStoreWin gathers
 * the rows, the random books first and the fixed ones after them, and hands them to the entries in
 * turn; an entry then sees to price, purchase and display by itself. StoredSettings holds what
 * must last, under keys made from the place on the shelf for a draw and from the table row for a
 * purchase.
 */
#include "screens/management/stores/mystery_store_win.h"

#include <fmt/core.h>

#include "engine/graphics/image.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/sound/audio_controller.h"
#include "platform/storage/stored_settings.h"
#include "screens/management/goods.h"
#include "screens/management/widgets/offer_button.h"
#include "tables/config_controller.h"
#include "tables/random_draws.h"

namespace fc {
namespace {

using platform::StoredSettings;

constexpr int kVideoDiamonds = 50;
/// Of the fixed-grade books, at most this many are on offer, and at least this many are not.
constexpr int kFixedBooksDrawn = 2;
constexpr int kFixedBooksWithheld = 2;

struct Price {
    Currency currency;
    int amount;
};

/// Prestige comes first; a book with neither price costs no prestige.
Price PriceOf(const SkillBookInfo& book) {
    // Prestige 20 and diamond 30 gives 20 prestige; 0 and 30 gives 30 diamonds; -1 and 0 gives 0
    // prestige.
    if (book.pricePrestige <= 0 && book.priceDiamond > 0) return {Currency::Diamond, book.priceDiamond};
    return {Currency::Prestige, std::max(book.pricePrestige, 0)};
}

/// Adds the fixed-grade books to `shelf`. The first fill of a scene keeps the draw that is stored, as far as it is
/// sound.
void AddFixedBooks(std::vector<int>& shelf, bool isRefresh) {
    const std::vector<int> books = ConfigController::GetConfirmSkillBookIdx();
    // Two distinct books leave a spare: if the first place keeps a stored book that was also
    // drawn, the second can still take the other.
    std::vector<int> drawn = DrawDistinct(books, kFixedBooksDrawn);
    std::ranges::sort(drawn);
    const auto isFree = [&](int row) { return std::ranges::count(books, row) && !std::ranges::count(shelf, row); };

    // Five books give min(3, 2) = 2, three give 1. The cast keeps a single book from wrapping
    // round: 1 - 2 is -1, and the loop does not run.
    const int count = std::min(static_cast<int>(books.size()) - kFixedBooksWithheld, kFixedBooksDrawn);
    for (int i = 0; i < count; ++i) {
        // The size is read before the book is added, so with 4 books on the shelf the keys are
        // confirmbook4 and confirmbook5.
        const std::string key = fmt::format("confirmbook{}", shelf.size());
        const int stored = isRefresh ? 0 : StoredSettings::GetInt(key);
        shelf.push_back(isFree(stored) ? stored : *std::ranges::find_if(drawn, isFree));
        if (isRefresh) {
            StoredSettings::DeleteKey(key);
        } else {
            StoredSettings::SetInt(key, shelf.back());
        }
    }
}

}  // namespace

void SkillGoods::OnCreate() {
    WhenClicked("btnBuy", [this] { Purchase(); });
}

void SkillGoods::UpdateImg(int idx) const { Find<Image>("img").sprite = SkillBookIcon(idx); }

std::string SkillGoods::BoughtKey() const { return fmt::format("mysKey{}", tableIdx); }

void SkillGoods::InitOrUpdateInfo(int idx, bool isRefresh) {
    tableIdx = idx;
    const SkillBookInfo book = ConfigController::GetRandomSkillInfoByIdx(tableIdx).value();
    const Price price = PriceOf(book);
    UpdateImg(tableIdx);
    Find<Text>("itemName").Set(book.bookName);
    Find<Text>("itemCost").Set(PriceText(price.currency, price.amount));
    Find<Image>("itemCost/Image").sprite = IconOf(price.currency);
    // Must come before ShowStock, which reads this key.
    if (isRefresh) StoredSettings::DeleteKey(BoughtKey());
    ShowStock();
}

void SkillGoods::ShowStock() const {
    const bool isBought = StoredSettings::HasKey(BoughtKey());
    ShowOffer(Find("btnBuy"), isBought ? Offer::Gone : Offer::Open, isBought ? Tr("已购") : Tr("购买"));
    Find<Text>("itemEffect/Text").Set(isBought ? "0/1" : "1/1");
    ShowSoldStamp(*this, isBought);
}

void SkillGoods::Purchase() {
    const SkillBookInfo book = ConfigController::GetRandomSkillInfoByIdx(tableIdx).value();
    const Price price = PriceOf(book);
    // Nothing is handed over or stored unless the payment goes through.
    if (!Spend(price.currency, price.amount, Tr("魔神大人！您的余额不足以完成此次消费！"))) return;
    ConfigController::PlayerSkillBookInsert(tableIdx, book);
    StoredSettings::SetInt(BoughtKey(), 1);
    AudioController::PlayUISoundEffect(AudioSound::UI_Purchase);
    ShowStock();
}

void MysteryStoreWin::OnCreate() {
    WhenClicked("btnClose", [this] { Self().Hide(); });
    WhenClicked("TopBkg/btnAds", [this] { OfferVideo(Currency::Diamond, kVideoDiamonds); });
    OpenForBusiness();
}

void MysteryStoreWin::InitOrUpdateMaterialItems(bool isRefresh) {
    // Only a refresh renews it, so a restart does not bring a used video back.
    if (isRefresh) RenewVideo();
    std::vector<int> shelf = ConfigController::GetRandomSkillBookIdx();
    AddFixedBooks(shelf, isRefresh);
    for (size_t i = 0; const auto& entry : Self().AllInChildren<SkillGoods>(true)) {
        // Entries past the end of the shelf are hidden, and i stands still for them.
        entry->Self().SetActive(i < shelf.size());
        if (i < shelf.size()) entry->InitOrUpdateInfo(shelf[i++], isRefresh);
    }
}

}  // namespace fc
