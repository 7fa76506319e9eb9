/// Where on the screen a quad lies.
#pragma once

#include "engine/graphics/draw_list.h"

namespace fc::platform {

/// The smallest upright rectangle round what the quad's clip leaves of it.
Rect BoundsOf(const Quad& quad);
/// Where an upright quad shows that part of its picture; empty for a turned or mirrored one.
Rect PlaceOf(const Quad& quad, const Rect& part = kWholePicture);

inline bool Holds(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }
/// Whether the quad's colours let at most `1 - opacity` of what is behind it through, where its picture is opaque.
bool IsAsOpaqueAs(const Quad& quad, float opacity);

}  // namespace fc::platform
