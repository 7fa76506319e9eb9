/// The base of the panels that offer the rows of a table as buttons. A row that is still locked shows as a vacant slot.
#pragma once

#include "engine/scene/component.h"

namespace fc {

class OptionPanel : public Component {
public:
    /// The button of the first row on offer; empty until the panel has shown.
    Handle<Object> FirstOption() const { return firstOption; }

    void DeclareFields(Fields& fields) override;

protected:
    /// Makes the buttons afresh, if the panel shows.
    void Refresh();

private:
    // Rows count from 1.
    virtual int RowCount() const = 0;
    virtual bool IsOffered(int row) const = 0;
    virtual void Describe(int row, Object& button) const = 0;
    virtual void Choose(int row) = 0;

    void OnEnable() override { Refresh(); }
    void AddButton(int row);
    void MarkChosen(int row);
    std::string ButtonName(int row) const;

    /// The templates of a button, which has a child "Chosen", and of a vacant slot; and the parent of their copies.
    Handle<Object> btnTemplate;
    Handle<Object> vacancy;
    Handle<Object> btnContent;

    Handle<Object> firstOption;
    Handle<Object> chosenMark;
    int chosenRow = 0;
};

}  // namespace fc
