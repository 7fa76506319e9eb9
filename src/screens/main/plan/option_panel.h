/// The base of the panels that offer the rows of a table as buttons. A row that is still locked shows as a vacant slot.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "tables/enums.h"

namespace fc {

/// What an option button stands for.
struct BtnAttri {
    std::string mkind;
    Msize msize = Msize::Default;
    std::string msp;
    std::string mtar;
    /// The position of the race's row.
    int btnIdx = 0;
};

/// Carries a button's choice, and dresses the button for it.
class BtnAttributes : public Component {
public:
    /// Shows the race's emblem.
    void InitImg() const;
    /// Shows the personality's grade, as an emblem and as the colour of its name.
    void InitLevel() const;

    BtnAttri btnAttri;
};

class OptionPanel : public Component {
public:
    /// The button of the first row on offer; empty until the panel has shown.
    Handle<Object> FirstOption() const { return btnArray.empty() ? nullptr : btnArray.front(); }

    void DeclareFields(Fields& fields) override;

protected:
    /// Offers one more row. Until the panel has shown there is nothing to do: it then finds the row in its table.
    void AddButton(int row);

    /// The template of a button, which has a child "Chosen".
    Handle<Object> btnTemplate;

private:
    // Rows count from 1.
    virtual int RowCount() const = 0;
    virtual std::vector<int> UnlockedRows() const = 0;
    virtual void InitBtnText(Object& button, int row) const = 0;
    virtual void OnClick(const Object& button) = 0;

    void OnCreate() override;
    void MarkChosen(const Object& chosen) const;

    /// The template of a vacant slot, if the panel shows any; and the parent of buttons and slots.
    Handle<Object> vacancy;
    Handle<Object> btnContent;

    bool inited = false;
    /// The rows on offer and their buttons, in step.
    std::vector<int> tmList;
    std::vector<Handle<Object>> btnArray;
};

/// The rows from 1 to `count`.
std::vector<int> FirstRows(int count);

}  // namespace fc
