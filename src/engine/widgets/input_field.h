/// One line of text that the player types, with an input method too.
#pragma once

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/widgets/control.h"

namespace fc {

class Text;

class InputField : public Control, public KeyboardFocus {
public:
    const std::string& Value() const { return value; }
    /// Cuts to the limit, and fires on a real change.
    void SetValue(std::string_view newValue);
    void Focus();
    bool HasFocus() const { return Input::Focus() == this; }

    Kind GetKind() const override { return Kind::Input; }
    void OnPress(const PointerEvent& event) override;
    void DeclareFields(Fields& fields) override;

    void OnText(const TextInput& input) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;
    Rect CandidateArea() const override;

    Event<const std::string&> onValueChanged;
    /// Raised when the field loses the keyboard, by Enter or by a press elsewhere.
    Event<const std::string&> onEndEdit;
    /// Raised by Enter alone, after that.
    Event<> onSubmit;
    Handle<Text> label;
    /// Active while the field is empty.
    Handle<Object> placeholder;
    /// In UTF-16 units; 0 is no limit.
    int characterLimit = 0;

private:
    void OnLoaded() override { Show(); }
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnFrame() override;

    /// Puts as much of `text` at the caret as the limit allows.
    void Insert(std::string_view text);
    void Erase(size_t index);
    void Change(std::string newValue);
    void MoveCaret(size_t index);
    void Show();

    std::string value;
    std::string composition;
    /// In characters of `value`.
    size_t caret = 0;
    double caretMovedAt = 0;
};

}  // namespace fc
