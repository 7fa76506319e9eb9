/// A list of any length on the content of a vertical scroll view. Only the rows in and near the view exist, so a
/// thousand open and scroll as fast as ten. Rows may differ in height.
#pragma once

#include <map>

#include "engine/scene/component.h"

namespace fc {

class LongList : public Component {
public:
    /// Fills a fresh copy of the row template; the top row is 0.
    using FillRow = std::function<void(int index, Object& row)>;

    /// Replaces the rows and returns to the top.
    void Show(int rowCount, FillRow fillRow);
    void Clear() { Show(0, {}); }

    void DeclareFields(Fields& fields) override;

private:
    void OnLateFrame() override;
    float TopOf(int index) const { return index > 0 ? rowEnds.at(index - 1) : 0; }
    void AddRow(int index);

    Handle<Object> rowTemplate;
    /// Optional; shows while there are no rows.
    Handle<Object> emptyNote;
    float spacing = 12;

    int count = 0;
    FillRow fill;
    std::map<int, Handle<Object>> rows;
    /// How far down each row that has been seen so far ends, with the gap below it.
    std::vector<float> rowEnds;
};

}  // namespace fc
