/// A sprite, or with none a plain colour, fitted to its object's rectangle. A sprite with a border is sliced. An image
/// blocks touches unless told otherwise.
#pragma once

#include "engine/graphics/graphic.h"

namespace fc {

class ImageEffect;

class Image : public SpriteGraphic {
public:
    /// The side from which a partly filled image shows.
    enum class FillFrom { Left, Right, Bottom, Top };

    Image() { blocksTouches = true; }

    /// Gives the object the sprite's own size.
    void SetNativeSize();

    void Paint(const Painter& painter, const Rect& rect) const override;
    void DeclareFields(Fields& fields) override;

    /// Shrinks the picture to keep its proportions.
    bool keepAspect = false;
    /// Scales a sliced sprite's border, to use one frame on small things too.
    float borderScale = 1;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Shown in place of `sprite` while set; buttons use it for their states.
    Sprite overrideSprite;
    Handle<ImageEffect> effect;

private:
    /// A layout that gives no size gets the sprite's.
    void OnLoaded() override;

    Rect FilledPart(const Rect& whole) const;
};

}  // namespace fc
