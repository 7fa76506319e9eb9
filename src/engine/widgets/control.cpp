/*
 * Finds the control that a touch belongs to and works out its state, mostly by walking up through
 * the parents.
 */
#include "engine/widgets/control.h"

#include "engine/graphics/canvas.h"
#include "engine/input/pointer.h"
#include "engine/scene/fields.h"

namespace fc {

Control* Control::Around(const Object* object) {
    for (; object; object = object->Parent().Get()) {
        if (const auto control = object->TryGet<Control>(); control && control->IsRunning()) return control.Get();
    }
    return nullptr;
}

bool Control::IsUsable() const {
    if (!interactable || !IsRunning()) return false;
    // The walk starts at the control's own object. One running group that is not interactable is
    // enough to refuse, while a stopped group has no say.
    for (const Object* object = &Self(); object; object = object->Parent().Get()) {
        const auto group = object->TryGet<CanvasGroup>();
        if (group && group->IsRunning() && !group->interactable) return false;
    }
    return true;
}

void Control::DeclareFields(Fields& fields) { fields("interactable", interactable); }

bool Control::IsHovered() const { return Pointer::Get().IsOver(*this); }

// Sliding off while still holding ends the pressed state, and sliding back restores it.
bool Control::IsPressed() const { return IsHovered() && Pointer::Get().IsPressing(*this); }

Control::Look Control::ButtonLook() const {
    constexpr Look kDisabled{{0.68f, 0.66f, 0.72f}};
    constexpr Look kPressed{{0.88f, 0.88f, 0.88f}, 0.97f};
    constexpr Look kHovered{colors::kWhite, 1.02f};
    // The order matters: pressed implies hovered, so testing hover first would hide the pressed
    // look.
    if (!interactable) return kDisabled;
    if (IsPressed()) return kPressed;
    return IsHovered() ? kHovered : Look();
}

Vec2 Control::ToLocal(Vec2 screenPoint) const { return ToScreen(Self()).Inverse()(screenPoint); }

}  // namespace fc
