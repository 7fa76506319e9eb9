/// A debugging grid, drawn over the world of the main camera as seen along the z axis. The keypad's plus and minus
/// raise and lower it.
#pragma once

#include "engine/scene/component.h"

namespace fc::prototype {

class GridOverview : public Component {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    /// A grid whose step is not above 0 has none.
    std::vector<Line> Lines() const;

    void DeclareFields(Fields& fields) override;

    Handle<Object> plane;
    /// Each gets a small grid of its own.
    std::vector<Handle<Object>> obj;
    bool showMain = true;
    bool showSub = false;
    bool showObj = false;
    Vec3 gridSize{0};
    Vec3 start{0};
    Vec3 gridObjSize{0};
    Vec3 startObj{0};
    float smallStep = 0;
    float largeStep = 0;
    float offsetY = 0;
    float scrollRate = 0.1f;
    Color mainColor = colors::kGreen;
    Color subColor{0, 0.5f, 0};
    Color objColor = colors::kRed;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void AddGrid(std::vector<Line>& lines, float step, Color color) const;
    void AddObjectGrid(std::vector<Line>& lines, const Object& object) const;

    double lastScroll = 0;
};

}  // namespace fc::prototype
