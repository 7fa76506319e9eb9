/*
 * Builds a net of coloured lines and paints it after the camera's world. Lines gathers the small
 * net, the large net and those of single objects, each made of floors and posts that are spaced by
 * Steps. OnFrame shifts offsetY, and the next painting follows at once, because the lines are
 * built anew each time.
 */
#include "prototype/windows/demos/grid_overview.h"

#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace fc::prototype {
namespace {

using Lines = std::vector<GridOverview::Line>;

/// From `from` on, as far as `length` further.
std::vector<float> Steps(float from, float length, float step) {
    std::vector<float> places;
    // A step of 0 would never get past the length, hence the test. From 1 with length 5 and step 2
    // the places are 1, 3 and 5; with length 3.9 they are 1 and 3. Multiplying instead of summing
    // keeps rounding errors from piling up.
    for (int k = 0; step > 0 && static_cast<float>(k) * step <= length; ++k) {
        places.push_back(from + static_cast<float>(k) * step);
    }
    return places;
}

/// A level net from its corner.
void AddFloor(Lines& lines, Vec3 corner, Vec3 size, float step, Color color) {
    const auto [x0, y, z0] = std::tuple(corner.x, corner.y, corner.z);
    // A size of 4 by 2 with step 1 gives three lines along x and five along z.
    for (const float z : Steps(z0, size.z, step)) lines.push_back({{x0, y, z}, {x0 + size.x, y, z}, color});
    for (const float x : Steps(x0, size.x, step)) lines.push_back({{x, y, z0}, {x, y, z0 + size.z}, color});
}

/// An upright on each crossing of that net.
void AddPosts(Lines& lines, Vec3 corner, Vec3 size, float top, float step, Color color) {
    for (const float x : Steps(corner.x, size.x, step)) {
        for (const float z : Steps(corner.z, size.z, step)) lines.push_back({{x, corner.y, z}, {x, top, z}, color});
    }
}

}  // namespace

std::vector<GridOverview::Line> GridOverview::Lines() const {
    std::vector<Line> lines;
    if (showSub) AddGrid(lines, smallStep, subColor);
    // Comes after the small net, so that the main lines are painted over it where the two
    // coincide.
    if (showMain) AddGrid(lines, largeStep, mainColor);
    for (const auto& object : obj) {
        if (showObj && object) AddObjectGrid(lines, *object);
    }
    return lines;
}

void GridOverview::AddGrid(std::vector<Line>& lines, float step, Color color) const {
    // In x and z gridSize is the far corner: from 2 to 10 the net spans 8. In y it is a height
    // above offsetY: with offsetY 1, height 4 and step 2 the floors lie at 1, 3 and 5.
    const Vec3 size = gridSize - start;
    for (const float y : Steps(offsetY, gridSize.y, step)) AddFloor(lines, {start.x, y, start.z}, size, step, color);
    AddPosts(lines, start + Vec3(0, offsetY, 0), size, offsetY + gridSize.y, step, color);
}

void GridOverview::AddObjectGrid(std::vector<Line>& lines, const Object& object) const {
    constexpr float kReach = 2.5f;
    const Vec3 place(object.LocalPosition(), object.depth);
    // With startObj at 0 and a size of 5, an object at x 10 gets a floor from 7.5 to 12.5, and so
    // stands in its middle.
    AddFloor(lines, place - Vec3(kReach + startObj.x, 0, kReach + startObj.z), gridObjSize, smallStep, objColor);
    AddPosts(lines, startObj + Vec3(0, offsetY, 0), gridObjSize, offsetY + gridSize.y, smallStep, objColor);
}

void GridOverview::OnFirstFrame() {
    // Without a main camera on this first frame the grid is not hooked up later either.
    if (!Camera::Main()) return;
    Camera::Main()->afterWorld.Add(*this, [this](const Painter& painter) {
        if (!IsRunning()) return;
        // Dropping z leaves a line that runs along it as a mere point.
        for (const Line& line : Lines()) painter.Line(Vec2(line.from), Vec2(line.to), line.color);
    });
}

void GridOverview::OnFrame() {
    const bool rises = Input::IsKeyHeld(Key::KeypadPlus);
    const bool falls = Input::IsKeyHeld(Key::KeypadMinus);
    // Allows one step per scrollRate seconds while a key is held. Both keys together cancel out,
    // but still start the wait again.
    if (!(rises || falls) || Time::Now() <= lastScroll + scrollRate) return;
    lastScroll = Time::Now();
    const float way = smallStep * static_cast<float>(rises - falls);
    offsetY += way;
    if (plane) plane->anchoredPosition.y += way;
}

void GridOverview::DeclareFields(Fields& fields) {
    fields("plane", plane);
    fields("obj", obj);
    fields("showMain", showMain);
    fields("showSub", showSub);
    fields("showObj", showObj);
    fields("gridSize", gridSize);
    fields("start", start);
    fields("gridObjSize", gridObjSize);
    fields("startObj", startObj);
    fields("smallStep", smallStep);
    fields("largeStep", largeStep);
    fields("offsetY", offsetY);
    fields("scrollRate", scrollRate);
    fields("mainColor", mainColor);
    fields("subColor", subColor);
    fields("objColor", objColor);
}

}  // namespace fc::prototype
