/*
 * Sizes and places children, working from the innermost arrangers outward. Enabled arrangers
 * register in a shared list; RebuildAll starts at the outermost ones, and Rebuild descends before
 * it calls Arrange, because a parent needs the final sizes of its children. Layouts then fit their
 * object if asked, read the inner rectangle again and place the children from its top left.
 */
#include "engine/widgets/layouts.h"

#include "engine/base/faults.h"
#include "engine/scene/fields.h"

namespace fc {
namespace {

// Holds plain pointers, so an arranger must leave through OnDisable before it dies. No Arrange may
// enable or disable an arranger, as RebuildAll is looping over this list.
std::vector<Arranger*> showingArrangers;

}  // namespace

void Arranger::Rebuild() {
    for (int i = 0; i < Self().ChildCount(); ++i) {
        const Object& child = Self().Child(i);
        if (!child.IsActive()) continue;
        if (const auto inner = child.TryGet<Arranger>(); inner && inner->IsEnabled()) inner->Rebuild();
    }
    Arrange();
}

void Arranger::RebuildAll() {
    for (Arranger* arranger : showingArrangers) {
        const auto parent = arranger->Self().Parent();
        const auto outer = parent ? parent->TryGet<Arranger>() : nullptr;
        // One directly below a running arranger is rebuilt by that one. A plain object in between
        // breaks the chain, and the inner arranger then starts its own rebuild.
        if (!outer || !outer->IsRunning()) Faults::Contain([&] { arranger->Rebuild(); });
    }
}

void Arranger::OnEnable() { showingArrangers.push_back(this); }

void Arranger::OnDisable() { std::erase(showingArrangers, this); }

void Layout::DeclareFields(Fields& fields) {
    fields("padding", padding);
    fields("fit", fit);
}

std::vector<Object*> Layout::ActiveChildren() const {
    std::vector<Object*> children;
    for (int i = 0; i < Self().ChildCount(); ++i) {
        if (Object& child = Self().Child(i); child.IsActive()) children.push_back(&child);
    }
    return children;
}

Rect Layout::InnerRect() const {
    const Rect rect = Self().LocalRect();
    return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

void Layout::FitTo(int axis, float length) const {
    // Adding the difference works whatever the anchors contribute to the size, and keeps the
    // padding. An inner height of 80 that must hold 120 adds 40; a repeat adds 0.
    if (fit) Self().sizeDelta[axis] += length - InnerRect().Size()[axis];
}

// Relies on Start, Center and End being 0, 1 and 2: a room of 60 gives 0, 30 or 60. Negative room
// makes centred children overflow equally on both sides.
float Layout::Slack(Alignment alignment, float room) { return room * static_cast<float>(alignment) / 2; }

void Layout::Place(Object& child, Vec2 topLeft) {
    // Y runs upward and a position refers to the pivot: a 100 by 40 child with a centred pivot
    // lands 50 right of and 20 below the corner.
    child.SetLocalPosition(topLeft + child.Size() * Vec2(child.pivot.x, child.pivot.y - 1));
}

void ListLayout::DeclareFields(Fields& fields) {
    Layout::DeclareFields(fields);
    fields("horizontal", horizontal);
    fields("spacing", spacing);
    fields("along", along, {"start", "center", "end"});
    fields("across", across, {"start", "center", "end"});
    fields("stretch", stretch);
}

void ListLayout::Arrange() {
    const int main = horizontal ? 0 : 1;
    const int cross = 1 - main;
    const auto children = ActiveChildren();
    // Starting at minus one spacing cancels the one after the last child: three of 100 with
    // spacing 10 make 320.
    float length = children.empty() ? 0 : -spacing;
    for (const Object* child : children) length += child->Size()[main] + spacing;
    FitTo(main, length);

    const Rect inner = InnerRect();
    // Measured rightward and downward from the top left.
    Vec2 offset{0};
    offset[main] = Slack(along, inner.Size()[main] - length);
    for (Object* child : children) {
        // Comes before the slack and Place, which both read the new size.
        if (stretch) child->sizeDelta[cross] += inner.Size()[cross] - child->Size()[cross];
        offset[cross] = Slack(across, inner.Size()[cross] - child->Size()[cross]);
        Place(*child, {inner.min.x + offset.x, inner.max.y - offset.y});
        offset[main] += child->Size()[main] + spacing;
    }
}

void GridLayout::DeclareFields(Fields& fields) {
    Layout::DeclareFields(fields);
    fields("cell", cell);
    fields("spacing", spacing);
    fields("columns", columns);
}

void GridLayout::Arrange() {
    const auto children = ActiveChildren();
    const Vec2 pitch = cell + spacing;
    // The last cell needs no spacing after it, so one is added to the width: 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3.
    const int perRow = columns > 0 ? columns : std::max(1, FloorToInt((InnerRect().Size().x + spacing.x) / pitch.x));
    const int rows = CeilToInt(static_cast<double>(children.size()) / perRow);
    const Vec2 extent = Vec2(perRow, rows) * pitch - spacing;
    // With no children the extent is minus one spacing, hence the floor of 0.
    FitTo(1, std::max(extent.y, 0.0f));

    const Rect inner = InnerRect();
    // Centres a full row, so a shorter last row still begins in the first column.
    const Vec2 first{inner.min.x + Slack(Alignment::Center, inner.Size().x - extent.x), inner.max.y};
    for (int i = 0; Object * child : children) {
        child->SetSize(cell);
        // With three per row, child 4 goes to column 1 of the second row, one pitch right and one
        // down.
        Place(*child, first + Vec2(i % perRow, -(i / perRow)) * pitch);
        ++i;
    }
}

}  // namespace fc
