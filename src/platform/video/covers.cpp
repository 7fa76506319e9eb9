#include "platform/video/covers.h"

namespace fc::platform {
namespace {

/// Fewer pixels than this are drawn sooner than cut round.
constexpr float kLeastAreaToCut = 48 * 48;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

/// Cuts between pixels leave no seam.
Rect WholePixelsIn(const Rect& rect) {
    return {{std::ceil(rect.min.x), std::ceil(rect.min.y)}, {std::floor(rect.max.x), std::floor(rect.max.y)}};
}

}  // namespace

void Covers::Add(const Rect& rect) {
    if (AreaOf(rect) >= kLeastAreaToCut) covers.push_back(WholePixelsIn(rect));
}

const std::vector<Rect>& Covers::Uncovered(const Rect& area, const Rect& alsoHidden) {
    pieces.assign(1, area);
    // The hindmost come first: a window's panel spares the cuts round all that lies on it.
    for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) CutOut(*cover);
    CutOut(WholePixelsIn(alsoHidden));
    std::erase_if(pieces, [](const Rect& piece) { return piece.IsEmpty(); });
    return pieces;
}

void Covers::CutOut(const Rect& cover) {
    for (size_t i = 0, count = pieces.size(); i < count; ++i) {
        const Rect piece = pieces[i];
        const Rect hidden = piece.Intersection(cover);
        if (hidden == piece) {
            pieces[i] = {};
        } else if (AreaOf(hidden) >= kLeastAreaToCut) {
            pieces[i] = {piece.min, {piece.max.x, hidden.min.y}};
            pieces.push_back({{piece.min.x, hidden.max.y}, piece.max});
            pieces.push_back({{piece.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}});
            pieces.push_back({{hidden.max.x, hidden.min.y}, {piece.max.x, hidden.max.y}});
        }
    }
}

}  // namespace fc::platform
