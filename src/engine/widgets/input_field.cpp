/*
 * Edits one line of text at a caret and mirrors it in a label. Typed text and keys arrive while
 * the field has the focus; edits go through Change, which stores the value, redraws and then
 * reports. Text still being composed is kept apart from the value and only drawn at the caret. The
 * caret counts characters, while the limit counts UTF-16 units, so an emoji can be one step for
 * the caret and two units of the limit.
 */
#include "engine/widgets/input_field.h"

#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/fields.h"
#include "engine/text/typeface.h"
#include "engine/time/clock.h"
#include "engine/widgets/text.h"

namespace fc {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr size_t kEnd = std::u32string::npos;

/// Leaves out line ends, other control characters and whatever the font could only show as a box.
std::string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters,
                  [](char32_t code) { return code < U' ' || Fonts::Measure(Typeface::Regular, code).glyph == 0; });
    return EncodeUtf8(characters);
}

size_t CharacterCount(std::string_view text) { return DecodeUtf8(text).size(); }

std::string Inserted(std::string_view text, size_t index, std::string_view piece) {
    std::u32string characters = DecodeUtf8(text);
    // Inserting past the end of a string throws, hence the clamp.
    return EncodeUtf8(characters.insert(std::min(index, characters.size()), DecodeUtf8(piece)));
}

}  // namespace

void InputField::SetValue(std::string_view newValue) {
    std::string cut = characterLimit > 0 ? Utf16Prefix(newValue, characterLimit) : std::string(newValue);
    // Set before Change, which redraws with the caret. An unchanged value leaves the caret where
    // it was.
    if (cut != value) caret = CharacterCount(cut);
    Change(std::move(cut));
}

void InputField::Focus() {
    if (HasFocus() || !IsUsable()) return;
    Input::SetFocus(this);
    // Must follow SetFocus, since Show gives the label a caret only while the field has the focus.
    MoveCaret(kEnd);
}

void InputField::OnPress(const PointerEvent& event) {
    if (!HasFocus()) return Focus();
    // During composition the label also holds text that is not in the value, so its gaps would not
    // match caret positions.
    if (label && composition.empty()) MoveCaret(label->GapNearest(ToScreen(label->Self()).Inverse()(event.position).x));
}

void InputField::OnText(const TextInput& input) {
    composition = input.isComposing ? Printable(input.text) : "";
    // The composition is already empty here, so the redraw does not show the committed text twice.
    if (!input.isComposing) Insert(Printable(input.text));
    MoveCaret(caret);
}

void InputField::OnKey(Key key) {
    // While the input method composes, the editing keys are its own.
    if (!composition.empty()) return;
    switch (key) {
        // At caret 0 the subtraction wraps to the largest size_t, which Erase ignores as out of
        // range.
        case Key::Backspace: return Erase(caret - 1);
        case Key::Delete: return Erase(caret);
        case Key::Left: return MoveCaret(std::max<size_t>(caret, 1) - 1);
        case Key::Right: return MoveCaret(caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(kEnd);
        case Key::Enter: Input::SetFocus(nullptr); return onSubmit();
        case Key::Escape: return Input::SetFocus(nullptr);
        default: return;
    }
}

void InputField::OnFocusLost() {
    composition.clear();
    Show();
    if (label) label->editing.reset();
    // Handlers get a copy, so one that sets a new value does not alter the text being reported.
    onEndEdit(std::string(value));
}

Rect InputField::CandidateArea() const { return ScreenRect(label ? label->Self() : Self()); }

void InputField::DeclareFields(Fields& fields) {
    Control::DeclareFields(fields);
    fields("value", value);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("characterLimit", characterLimit);
}

void InputField::OnDisable() {
    if (HasFocus()) Input::SetFocus(nullptr);
}

void InputField::OnFrame() {
    if (!HasFocus()) return;
    if (!IsUsable()) return Input::SetFocus(nullptr);
    if (!label || !label->editing) return;
    // The caret shows for the first half of each period since it last moved: at 0.3 s it is
    // visible, at 0.7 s hidden, at 1.2 s visible again.
    label->editing->showsCaret = std::fmod(Time::UnscaledNow() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::Insert(std::string_view text) {
    // With a limit of 10 and 8 units used, "abc" is cut to "ab". A value already over the limit
    // leaves no room rather than a negative one.
    const int room = std::max(characterLimit - Utf16Length(value), 0);
    const std::string piece = characterLimit > 0 ? Utf16Prefix(text, room) : std::string(text);
    std::string longer = Inserted(value, caret, piece);
    caret += CharacterCount(piece);
    Change(std::move(longer));
}

void InputField::Erase(size_t index) {
    std::u32string characters = DecodeUtf8(value);
    if (index >= characters.size()) return;
    // Backspace moves the caret back by this, while for Delete the index is the caret itself.
    MoveCaret(index);
    Change(EncodeUtf8(characters.erase(index, 1)));
}

void InputField::Change(std::string newValue) {
    const bool differs = newValue != value;
    value = newValue;
    Show();
    // The parameter is passed rather than the member, which a handler may overwrite by calling
    // SetValue.
    if (differs) onValueChanged(newValue);
}

void InputField::MoveCaret(size_t index) {
    caret = std::min(index, CharacterCount(value));
    caretMovedAt = Time::UnscaledNow();
    Show();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(value.empty() && composition.empty());
    if (!label) return;
    label->rich = false;
    label->wrap = false;
    label->Set(Inserted(value, caret, composition));
    label->editing.reset();
    // The caret is drawn after the composed text: caret 3 with 2 composed characters gives {5, 2}.
    if (HasFocus()) label->editing = Text::Editing{caret + CharacterCount(composition), CharacterCount(composition)};
}

}  // namespace fc
