/// Components that place the active children of their object, at the end of every frame in which they show.
#pragma once

#include "engine/scene/component.h"

namespace fc {

/// The base of whatever sizes its object or places its children.
class Arranger : public Component {
public:
    /// Arranges now, the children's own arrangers first.
    void Rebuild();

    /// For the engine: rebuilds every showing arranger.
    static void RebuildAll();

protected:
    virtual void Arrange() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class Layout : public Arranger {
public:
    enum class Alignment { Start, Center, End };

    void DeclareFields(Fields& fields) override;

    Edges padding;
    /// Grows or shrinks the object to hold its children, along the direction in which they run.
    bool fit = false;

protected:
    std::vector<Object*> ActiveChildren() const;
    /// The object's rectangle less the padding.
    Rect InnerRect() const;
    void FitTo(int axis, float length) const;
    static float Slack(Alignment alignment, float room);
    static void Place(Object& child, Vec2 topLeft);
};

/// One column from the top, or one row from the left. Children keep their sizes.
class ListLayout : public Layout {
public:
    void DeclareFields(Fields& fields) override;

    bool horizontal = false;
    float spacing = 0;
    Alignment along = Alignment::Start;
    Alignment across = Alignment::Center;
    /// Makes the children as wide as a column, or as high as a row.
    bool stretch = false;

private:
    void Arrange() override;
};

/// Rows of equal cells from the top, centred between the sides.
class GridLayout : public Layout {
public:
    void DeclareFields(Fields& fields) override;

    Vec2 cell{100};
    Vec2 spacing{0};
    /// 0 takes as many as there is room for.
    int columns = 0;

private:
    void Arrange() override;
};

}  // namespace fc
