/// A text in its object's rectangle, with <color=...>, <b> and <size=...> tags unless it is plain. On an object with no
/// size it spreads from the pivot.
#pragma once

#include <optional>

#include "engine/graphics/graphic.h"
#include "engine/widgets/layouts.h"

namespace fc {

struct TextLayout;

class Text : public Graphic {
public:
    enum class Font { Body, Heading };
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    /// What an input field marks in its text, counted in characters.
    struct Editing {
        size_t caret = 0;
        /// That many characters before the caret are underlined.
        size_t composing = 0;
        bool showsCaret = true;
    };

    Text();
    ~Text() override;

    /// With its tags. A text that the layout gave reads as translated once there is a translator.
    const std::string& Value() const;
    void Set(std::string value);
    void Set(int number) { Set(std::to_string(number)); }
    /// What the player reads: the value without its tags.
    std::string PlainValue() const;

    /// The size that the text takes at the object's width.
    Vec2 PreferredSize() const;
    /// The size that the text takes when no line wraps.
    Vec2 UnwrappedSize() const;
    /// The gap between characters of the first line that lies nearest to `x`, in the object's units.
    size_t GapNearest(float x) const;
    /// False when the text runs out of the object's rectangle.
    bool Fits() const;
    /// The font size of its smallest character as shown, after shrinking to fit and with its tags, in the object's
    /// units; 0 for a text with nothing to see.
    float SmallestSize() const;

    /// Translates the non-ASCII texts that layouts give. A scene load drops it.
    static void SetTranslator(std::function<std::string(const std::string&)> translate);

    void Paint(const Painter& painter, const Rect& rect) const override;
    Rect Bounds(const Rect& rect) const override;
    void DeclareFields(Fields& fields) override;

    Font font = Font::Body;
    float fontSize = 32;
    /// When above 0, a text that does not fit shrinks as far as this.
    float minFontSize = 0;
    bool bold = false;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Off draws tags as they stand, for names that come from outside.
    bool rich = true;
    /// The distance between lines as a multiple of the font size.
    float lineSpacing = 1.35f;
    /// The width of an outline, in the units of the font size.
    float outline = 0;
    Color outlineColor = Color::Bytes(0x14, 0x0d, 0x1c);
    std::optional<Editing> editing;

private:
    struct Cache;

    /// Shrinks the text as far as allowed to fit `box`.
    const TextLayout& LayOut(Vec2 box) const;
    /// Where a line of that width starts, and where the text's top is.
    Vec2 Corner(const TextLayout& layout, const Rect& rect, float lineWidth) const;
    float ScrollToCaret(const TextLayout& layout, const Rect& rect) const;
    void PaintEditing(const Painter& painter, const TextLayout& layout, const Rect& rect) const;

    std::string text;
    bool isFromLayout = true;
    std::unique_ptr<Cache> cache;
};

/// A text in the world: font size and outline are reference pixels, and it spreads from its object's pivot.
class TextMesh : public Text {
public:
    void Paint(const Painter& painter, const Rect& rect) const override;
    Rect Bounds(const Rect& rect) const override;
};

/// Makes its object as high, or as wide, as the text on it.
class FitText : public Arranger {
public:
    void DeclareFields(Fields& fields) override;

    bool horizontal = false;

private:
    void Arrange() override;
};

}  // namespace fc
