/// Draws frames just as the window does, but into memory and with no desktop.
#pragma once

#include <memory>

#include "engine/graphics/draw_list.h"
#include "platform/video/bitmap.h"

namespace fc::platform {

struct Display;

class Offscreen : public Renderer {
public:
    explicit Offscreen(PixelSize size);
    ~Offscreen() override;

    void Render(const DrawList& frame) override;
    /// The frame rendered last; it waits for the drawing to finish.
    Bitmap ReadPixels() const;
    /// How many calls to the device the last frame took.
    int BatchesDrawn() const;

private:
    std::unique_ptr<Display> display;
};

}  // namespace fc::platform
