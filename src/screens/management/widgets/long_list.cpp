/*
 * Builds rows as they scroll into reach and destroys them as they leave. Show only resets the
 * list; OnLateFrame then picks the rows for the current scroll position, and AddRow records where
 * each new row ends, which later frames search.
 */
#include "screens/management/widgets/long_list.h"

#include "engine/scene/fields.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/scroll_view.h"

namespace fc {
namespace {

/// Rows this near to the view exist too, so that none is missing in the frame of a fast scroll.
constexpr float kMargin = 200;

}  // namespace

void LongList::Show(int rowCount, FillRow fillRow) {
    count = rowCount;
    fill = std::move(fillRow);
    rows.clear();
    rowEnds.clear();
    Self().DestroyChildren();
    Self().sizeDelta.y = 0;
    Self().TryGetInParents<ScrollView>()->ScrollToTop();
    if (emptyNote) emptyNote->SetActive(count == 0);
}

void LongList::OnLateFrame() {
    const float top = Self().anchoredPosition.y - kMargin;
    const float bottom = top + Self().Parent()->Size().y + 2 * kMargin;
    // The first row that ends below `top`: with ends at 112, 224 and 336 and top at 200 it is row
    // 1.
    const int first = static_cast<int>(std::ranges::upper_bound(rowEnds, top) - rowEnds.begin());

    std::erase_if(rows, [&](const auto& entry) {
        const bool isOutOfSight = entry.first < first || TopOf(entry.first) >= bottom;
        if (isOutOfSight) entry.second->Destroy();
        return isOutOfSight;
    });
    // Rising order matters: TopOf needs the end of the row before, which AddRow has recorded by
    // then.
    for (int index = first; index < count && TopOf(index) < bottom; ++index) {
        if (!rows.contains(index)) AddRow(index);
    }
}

void LongList::AddRow(int index) {
    Object& row = rowTemplate->Clone(Self());
    const auto place = rows.emplace(index, row).first;
    row.SetSiblingIndex(static_cast<int>(std::distance(rows.begin(), place)));
    row.anchorMin = row.anchorMax = row.pivot = {0.5f, 1};
    row.anchoredPosition = {0, -TopOf(index)};
    fill(index, row);
    // The height is final only after filling and layout, so both come before Size is read.
    if (const auto layout = row.TryGet<Arranger>()) layout->Rebuild();
    // A row that was measured before keeps its recorded end.
    if (index < std::ssize(rowEnds)) return;

    rowEnds.push_back(TopOf(index) + row.Size().y + spacing);
    // The rows further down are taken to be as high as the average so far.
    Self().sizeDelta.y = rowEnds.back() / static_cast<float>(rowEnds.size()) * static_cast<float>(count) - spacing;
}

void LongList::DeclareFields(Fields& fields) {
    fields("rowTemplate", rowTemplate);
    fields("emptyNote", emptyNote);
    fields("spacing", spacing);
}

}  // namespace fc
