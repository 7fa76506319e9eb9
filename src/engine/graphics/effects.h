/// Effects on images, and the two full-screen ones: the spotlight and the eyelids. All are made of tinted quads, so
/// they need no shaders.
#pragma once

#include "engine/graphics/image.h"

namespace fc {

/// Changes how the image on the same object is painted, while it is enabled.
class ImageEffect : public Component {
public:
    /// Paints one upright piece of an image that covers `whole`.
    virtual void Paint(const Painter& painter, const Quad& piece, const Rect& whole) const = 0;
    void DeclareFields(Fields& fields) override;

    float factor = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Burns the image away in patches: whole at factor 0, gone at 1.
class Dissolve : public ImageEffect {
public:
    void Paint(const Painter& painter, const Quad& piece, const Rect& whole) const override;
};

/// A slanted band of light that crosses the image as the factor runs from 0 to 1.
class Shine : public ImageEffect {
public:
    void Paint(const Painter& painter, const Quad& piece, const Rect& whole) const override;
};

/// Covers its rectangle with its colour, but for a soft-edged hole. It blocks touches; see `touchFilter`.
class Spotlight : public Graphic {
public:
    Spotlight();
    void Paint(const Painter& painter, const Rect& rect) const override;

    /// In the object's own units.
    Rect hole;
};

/// Two curved lids that close over its rectangle.
class Eyelids : public Graphic {
public:
    Eyelids() { color = colors::kBlack; }
    void Paint(const Painter& painter, const Rect& rect) const override;
    void DeclareFields(Fields& fields) override;

    /// 0 is shut; at 1 the lids are out of sight.
    float openness = 1;
};

}  // namespace fc
