/// The tip in which diamonds are changed into coin or prestige, five at a time.
#pragma once

#include "screens/management/paying.h"

namespace fc {

class ExchangeTip : public Component {
public:
    static void Open(Currency currency);
    /// Starts over at five diamonds.
    void Init(Currency currency);

    void DeclareFields(Fields& fields) override;

private:
    int Proceeds() const;
    void UpdateInfo() const;
    void Add();
    void Reduce();
    void Confirm() const;
    void Cancel() const { Self().Hide(); }

    Currency target = Currency::Coin;
    int dNum = 0;
};

}  // namespace fc
