/// What the two stores have in common: goods that change every month, counted from the first visit, and one rewarded
/// video for each such month.
#pragma once

#include "screens/management/paying.h"

namespace fc {

class StoreWin : public Component {
protected:
    /// The stored setting `adsWatchedKey` is present while the month's video has been used.
    explicit StoreWin(std::string_view adsWatchedKey) : adsWatchedKey(adsWatchedKey) {}

    /// Fills the shelves, now and every month from now on.
    void OpenForBusiness();
    void OfferVideo(Currency currency, int gift);
    void RenewVideo() const;

private:
    virtual void InitOrUpdateMaterialItems(bool isRefresh) = 0;

    std::string_view adsWatchedKey;
};

/// Shows or hides the "Stamp" of a store's entry. A new one comes down from above.
void ShowSoldStamp(const Component& entry, bool isSold);

}  // namespace fc
