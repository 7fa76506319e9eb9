/// The tip in which diamonds are changed into coin or prestige, five at a time.
#pragma once

#include "engine/scene/component.h"

namespace fc {

enum class ExchangeFor { Coin, Prestige };

class ExchangeTip : public Component {
public:
    static void Open(ExchangeFor currency);

    void DeclareFields(Fields& fields) override;

private:
    int Proceeds() const;
    void SetDiamonds(int diamonds);
    void Add();
    void Reduce();
    void Confirm() const;

    ExchangeFor target = ExchangeFor::Coin;
    int dNum = 0;
};

}  // namespace fc
