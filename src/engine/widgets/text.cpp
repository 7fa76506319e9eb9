/*
 * Lays out, measures and paints a text. Value gives the raw or translated string, a cache slot
 * turns it into a TextLayout, and the painting, bounds and caret code place that layout with
 * Corner. A slot makes its layout anew only when the text or a condition differs, so anything new
 * that affects a layout must join Conditions. The translator is shared by all texts.
 */
#include "engine/widgets/text.h"

#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/text/line_painter.h"

namespace fc {
namespace {

/// A line's box has some air above and below; this much of it, in font sizes, may stick out.
constexpr float kHeightSlack = 0.12f;
constexpr float kWidthSlack = 0.5f;
constexpr float kShrinkStep = 2;
constexpr int kMostShrinkSteps = 100;
/// The caret and the underline, in font sizes.
constexpr float kMarkThickness = 0.07f;
constexpr float kDescent = 0.16f;

std::function<std::string(const std::string&)> translator;
int translatorVersion = 0;

bool IsPoint(Vec2 box) { return box == Vec2(0); }

// A point box means no limit. With a first line of size 32, the slack in height is 0.12 * 32 =
// 3.84, so a layout 35 high still fits a box of 32.
bool FitsIn(const TextLayout& layout, Vec2 box) {
    if (IsPoint(box) || layout.characters.empty()) return true;
    return layout.size.x <= box.x + kWidthSlack && layout.size.y <= box.y + kHeightSlack * layout.lines.front().size;
}

/// 0, a half or 1, for both kinds of alignment.
template <class Alignment>
float Fraction(Alignment alignment) {
    // This relies on the order of the enumerators: Center and Middle are 1, which gives 0.5.
    return static_cast<float>(alignment) / 2;
}

// Gap n lies at the right edge of character n - 1: with advances of 10 from x = 0, gap 2 is at 20.
// A gap past the first line is held to its end. The layout must have a line.
float GapPosition(const TextLayout& layout, size_t gap) {
    gap = std::min(gap, layout.lines.front().end);
    return gap == 0 ? 0 : layout.characters[gap - 1].x + layout.characters[gap - 1].advance;
}

}  // namespace

struct Text::Cache {
    /// Everything but the text that a layout depends on.
    struct Conditions {
        TextLayout::Style style;
        Script script;
        bool rich;
        float minFontSize;
        Vec2 box;

        bool operator==(const Conditions&) const = default;
    };

    /// The layout made last, and what it was made from.
    struct Slot {
        // The reference leads into the slot, so the next Get with other input changes what it
        // shows. The optional starts empty and equals no conditions, so the first call lays out
        // even an empty text.
        const TextLayout& Get(const std::string& newValue, const Conditions& newConditions) {
            if (conditions == newConditions && value == newValue) return layout;
            layout = Shrunk(newConditions.rich ? ParseRichText(newValue) : ParsePlainText(newValue), newConditions);
            value = newValue;
            conditions = newConditions;
            return layout;
        }

        std::string value;
        std::optional<Conditions> conditions;
        TextLayout layout;
    };

    static Conditions ConditionsOf(const Text& text, float width) {
        const Typeface body = text.bold ? Typeface::Bold : Typeface::Regular;
        const TextLayout::Style style{
            .typeface = text.font == Font::Heading ? Typeface::Heading : body,
            .size = text.fontSize,
            .lineSpacing = text.lineSpacing,
            .width = text.wrap && width > 0 ? width : TextLayout::kNoWrap,
            .evensLines = text.align == Align::Center,
        };
        // The zeros switch shrinking off, and keep a change of height alone from making a new
        // layout. LayOut fills them in when minFontSize is set.
        return {style, Fonts::CurrentScript(), text.rich, 0, Vec2(0)};
    }

    // Tries smaller sizes until the text fits: from 32 with a minimum of 27 it goes 30, 28, 27.
    // The shrink is a ratio to the unchanged style.size, here 27 / 32 = 0.84, so steps do not
    // compound.
    static TextLayout Shrunk(const std::vector<StyledCharacter>& characters, const Conditions& conditions) {
        TextLayout::Style style = conditions.style;
        TextLayout layout = TextLayout::Of(characters, style);
        float size = style.size;
        for (int step = 0; step < kMostShrinkSteps; ++step) {
            if (size <= conditions.minFontSize || FitsIn(layout, conditions.box)) break;
            size = std::max(size - kShrinkStep, conditions.minFontSize);
            style.shrink = size / style.size;
            layout = TextLayout::Of(characters, style);
        }
        return layout;
    }

    // Two slots, so that measuring at another width does not push out the layout being painted.
    Slot shown;
    Slot measured;
    RasterScale rasterScale;

    std::string translation;
    std::string translatedFrom;
    int translatedBy = 0;
};

Text::Text() : cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

const std::string& Text::Value() const {
    if (!isFromLayout || !translator || IsAscii(text)) return text;
    // Functions cannot be compared, so a version number tells that the translator has changed.
    if (cache->translatedBy != translatorVersion || cache->translatedFrom != text) {
        cache->translation = translator(text);
        cache->translatedFrom = text;
        cache->translatedBy = translatorVersion;
    }
    return cache->translation;
}

void Text::Set(std::string value) {
    text = std::move(value);
    isFromLayout = false;
}

std::string Text::PlainValue() const { return rich ? RemoveTags(Value()) : Value(); }

void Text::SetTranslator(std::function<std::string(const std::string&)> translate) {
    translator = std::move(translate);
    ++translatorVersion;
}

Vec2 Text::PreferredSize() const {
    return cache->measured.Get(Value(), Cache::ConditionsOf(*this, Self().Size().x)).size;
}

Vec2 Text::UnwrappedSize() const { return cache->measured.Get(Value(), Cache::ConditionsOf(*this, 0)).size; }

bool Text::Fits() const {
    const Vec2 box = Self().Size();
    return FitsIn(LayOut(box), box);
}

float Text::SmallestSize() const {
    float smallest = 0;
    for (const TextLayout::Character& character : LayOut(Self().Size()).characters) {
        if (!character.isBlank && (smallest == 0 || character.size < smallest)) smallest = character.size;
    }
    return smallest;
}

size_t Text::GapNearest(float x) const {
    const Rect rect = Self().LocalRect();
    const TextLayout& layout = LayOut(rect.Size());
    const TextLayout::Line& line = layout.lines.front();
    // Takes x from the object's units to the line's, undoing the alignment and the scroll that
    // Paint applies.
    x -= Corner(layout, rect, line.width).x + ScrollToCaret(layout, rect);
    // Passes each character whose middle is left of x: with advances of 10, x = 14 passes the
    // middle at 5 but not the one at 15, giving gap 1.
    size_t gap = 0;
    while (gap < line.end && layout.characters[gap].x + layout.characters[gap].advance / 2 < x) ++gap;
    return gap;
}

const TextLayout& Text::LayOut(Vec2 box) const {
    Cache::Conditions conditions = Cache::ConditionsOf(*this, box.x);
    if (minFontSize > 0) {
        conditions.minFontSize = minFontSize;
        conditions.box = box;
    }
    return cache->shown.Get(Value(), conditions);
}

Vec2 Text::Corner(const TextLayout& layout, const Rect& rect, float lineWidth) const {
    return {rect.min.x + (rect.Size().x - lineWidth) * Fraction(align),
            rect.max.y - (rect.Size().y - layout.size.y) * Fraction(verticalAlign)};
}

float Text::ScrollToCaret(const TextLayout& layout, const Rect& rect) const {
    if (!editing) return 0;
    const float caret = Corner(layout, rect, layout.lines.front().width).x + GapPosition(layout, editing->caret);
    // The shift that brings the caret inside: at 130 in a field from 0 to 100 it is -30, and it is
    // 0 while the caret is inside.
    return std::max(std::min(caret, rect.max.x), rect.min.x) - caret;
}

Rect Text::Bounds(const Rect& rect) const {
    if (!IsPoint(rect.Size())) return rect;
    const TextLayout& layout = LayOut(rect.Size());
    const Vec2 corner = Corner(layout, rect, layout.size.x);
    return {corner - Vec2(0, layout.size.y), corner + Vec2(layout.size.x, 0)};
}

void Text::Paint(const Painter& outer, const Rect& rect) const {
    const Vec2 scale = outer.toScreen.Scale();
    // Written as a negated test so that a NaN also ends here.
    if (!(color.a * outer.tint.a > 0 && scale.x > 0 && scale.y > 0 && fontSize > 0)) return;

    const TextLayout& layout = LayOut(rect.Size());
    Painter painter = outer;
    if (editing) {
        // The clip is taken before toScreen is shifted, or it would scroll along with the text.
        // The margin leaves room for a caret standing on the right edge.
        const Rect field = rect.Grown({kMarkThickness * fontSize, fontSize});
        painter.clip = painter.clip.Intersection(painter.toScreen.Bounds(field));
        painter.toScreen = painter.toScreen * Affine::From({ScrollToCaret(layout, rect), 0}, Vec2(1));
    }

    const LinePainter lines{painter, cache->rasterScale.Follow(std::max(scale.x, scale.y))};
    const auto paintLines = [&](Color ink, float grownBy) {
        for (const TextLayout::Line& line : layout.lines) {
            lines.Paint(layout, line, Corner(layout, rect, line.width) - Vec2(0, line.baseline), ink, grownBy);
        }
    };
    if (outline > 0) paintLines(outlineColor.WithAlpha(outlineColor.a * color.a), outline);
    paintLines(color, 0);
    if (editing) PaintEditing(painter, layout, rect);
}

void Text::PaintEditing(const Painter& painter, const TextLayout& layout, const Rect& rect) const {
    const TextLayout::Line& line = layout.lines.front();
    const Vec2 pen = Corner(layout, rect, line.width) - Vec2(0, line.baseline + kDescent * line.size);
    const Vec2 caret = pen + Vec2(GapPosition(layout, editing->caret), 0);
    const float thickness = kMarkThickness * line.size;
    if (editing->composing > 0) {
        // The composing count must not exceed the caret, as the difference is unsigned. With caret
        // 5 and composing 2 the underline runs from gap 3 to gap 5.
        const Vec2 start = pen + Vec2(GapPosition(layout, editing->caret - editing->composing), -thickness);
        painter.Add(Quad::Of({start, caret}, color));
    }
    if (editing->showsCaret) {
        const float height = 2 * (TextLayout::kMiddleHeight + kDescent) * line.size;
        painter.Add(Quad::Of({caret, caret + Vec2(thickness, height)}, color));
    }
}

void Text::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    fields("text", text);
    fields("translate", isFromLayout);
    fields("font", font, {"body", "heading"});
    fields("fontSize", fontSize);
    fields("minFontSize", minFontSize);
    fields("bold", bold);
    fields("align", align, {"left", "center", "right"});
    fields("verticalAlign", verticalAlign, {"top", "middle", "bottom"});
    fields("wrap", wrap);
    fields("rich", rich);
    fields("lineSpacing", lineSpacing);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
}

void TextMesh::Paint(const Painter& painter, const Rect&) const {
    // The empty rectangle passed on below lays out without wrapping and spreads from the origin.
    // Bounds divides by the same factor, so the two must change together.
    Painter inReferencePixels = painter;
    inReferencePixels.toScreen = painter.toScreen * Affine::From(Vec2(0), Vec2(1 / kPixelsPerUnit));
    Text::Paint(inReferencePixels, Rect());
}

Rect TextMesh::Bounds(const Rect&) const {
    const Rect bounds = Text::Bounds(Rect());
    return {bounds.min / kPixelsPerUnit, bounds.max / kPixelsPerUnit};
}

void FitText::DeclareFields(Fields& fields) { fields("horizontal", horizontal); }

void FitText::Arrange() {
    const Text& text = Get<Text>();
    const Vec2 size = Self().Size();
    // The height is measured at the object's present width, so that must be settled first.
    // Rounding the width up keeps it from ending a fraction too narrow for the line.
    Self().SetSize(horizontal ? Vec2(std::ceil(text.UnwrappedSize().x), size.y) : Vec2(size.x, text.PreferredSize().y));
}

}  // namespace fc
