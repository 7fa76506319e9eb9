/*
 * Supplies the factory that makes the component for an element's tag: the constructor enters the
 * engine's own types, and Find answers for one name.
 */
#include "engine/scene/component_registry.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/sound/audio_source.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace fc {

ComponentRegistry::ComponentRegistry() {
    Add<Camera, Canvas, CanvasGroup, Clip, AudioSource>();
    Add<Image, SpriteRenderer, Text, TextMesh, Light, Particles, Dissolve, Shine, Spotlight, Eyelids>();
    Add<SpriteAnimator, Animator, Sway>();
    Add<Button, Toggle, ToggleGroup, TouchArea, Slider, ScrollView, InputField>();
    Add<ListLayout, GridLayout, FitText>();
}

ComponentFactory ComponentRegistry::Find(std::string_view name) const {
    // The map orders its keys with std::less<>, so the view is compared without making a string;
    // the match is exact, down to upper and lower case.
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second;
}

}  // namespace fc
