/*
 * Types into a focused input field and watches its label, its placeholder and its two events. The
 * fixture posts keys and text to the engine's input and then steps one frame, so a whole batch is
 * handled in order within that frame. Changes and ended edits are gathered in lists, which show
 * what was reported as well as the final text.
 */
#include "engine/widgets/input_field.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/widgets/text.h"

namespace fc {
namespace {

using testing::ElementsAre;

class InputFieldTest : public testing::Test {
protected:
    InputFieldTest() {
        field.label = Object::Create("Text", &field.Self()).Add<Text>();
        field.placeholder = Object::Create("Placeholder", &field.Self());
        field.onValueChanged.Add(field, [this](const std::string& value) { changes.push_back(value); });
        field.onEndEdit.Add(field, [this](const std::string& value) { ends.push_back(value); });
        field.Focus();
    }

    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Post(event);
        engine.Step(0.01f);
    }
    static KeyInput Press(Key key) { return {key, true}; }

    std::vector<std::string> changes;
    std::vector<std::string> ends;
    Engine engine;
    // Built after the engine, since creating an object needs one.
    InputField& field = Object::Create("Field").Add<InputField>();
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaret) {
    // The text goes 大王, 大魔王 and then, with Delete at the start, 魔王. Left and Backspace at the
    // start, and Right and Delete at the end, change nothing and report nothing. Backspace leaves
    // 魔, Enter ends the edit, and the 迟 typed after it is dropped.
    Send({TextInput{"大王"}, Press(Key::Left), TextInput{"魔"}, Press(Key::Home), Press(Key::Left),
          Press(Key::Backspace), Press(Key::Delete), Press(Key::End), Press(Key::Right), Press(Key::Delete),
          Press(Key::Backspace), Press(Key::Enter), TextInput{"迟"}});
    EXPECT_THAT(changes, ElementsAre("大王", "大魔王", "魔王", "魔"));
    EXPECT_THAT(ends, ElementsAre("魔"));
}

TEST_F(InputFieldTest, ACompositionShowsButCountsOnlyOnceCommitted) {
    Send({TextInput{"mo", true}});
    EXPECT_EQ(field.label->Value(), "mo");
    EXPECT_FALSE(field.placeholder->IsActive());
    // While "wang" is still being composed, Backspace and Enter belong to the composition, so the
    // field neither deletes 魔 nor ends the edit.
    Send({TextInput{"魔"}, TextInput{"wang", true}, Press(Key::Backspace), Press(Key::Enter)});
    EXPECT_EQ(field.label->Value(), "魔wang");

    // Hiding takes the focus away and drops the uncommitted "wang".
    field.Self().Hide();
    EXPECT_EQ(Input::Focus(), nullptr);
    EXPECT_EQ(field.label->Value(), "魔");
    EXPECT_THAT(changes, ElementsAre("魔"));
}

TEST_F(InputFieldTest, TheLimitCountsUtf16UnitsAndCutsWhatIsTyped) {
    field.characterLimit = 4;
    // 甲乙 takes 2 units and 丙 a third. 𠮷 needs 2 where 1 is left, so it is dropped whole, not
    // split. Then 丁 fills the fourth unit, 戊 is cut, and 己 changes nothing, so no event follows.
    Send({TextInput{"甲乙"}, Press(Key::Home), TextInput{"丙𠮷"}, TextInput{"丁戊"}, TextInput{"己"}});
    EXPECT_THAT(changes, ElementsAre("甲乙", "丙甲乙", "丙丁甲乙"));
}

TEST_F(InputFieldTest, TakesTagsLiterallyAndDropsWhatCannotBeShown) {
    Send({TextInput{"<b>甲</b>\n\U0001F9DF"}});
    EXPECT_EQ(field.label->PlainValue(), "<b>甲</b>");
}

}  // namespace
}  // namespace fc
