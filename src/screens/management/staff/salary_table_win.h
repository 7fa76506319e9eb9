/// The wage table of a pay day. The only way out of it is to pay.
#pragma once

#include "screens/management/staff/summoner_view.h"

namespace fc {

/// One row: a summoner's wage, and its rise since the last pay day.
class SalaryBar : public SummonerView {
public:
    void InitSumm(Summoner& shown);
    void InitOrUpdateText() const;
    /// Makes it the row of the total.
    void InitTotalSalaryBar() const;
};

class SalaryTableWin : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void InitSalaryBar() const;
    void Close() const;

    Handle<Object> rowTemplate;
    Handle<Object> SalaryBarContent;
    Handle<Text> textSum;
    Handle<Text> textUpRate;
};

}  // namespace fc
