/*
 * Drives a text field the way a user would, with taps, injected text and key presses, and checks
 * the text, the focus and the two events it raises. Input is injected first and a frame is run
 * after it, since the field handles input during a frame. The listeners log every call, so tests
 * can compare the whole sequence of events and not just the final text.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace tt {
namespace {

using testing::UiFixture;

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        RectTransform& box = AddRect("Field", {0.5f, 0.5f}, {0, 0}, {600, 120});
        box.gameObject().AddComponent<UIImage>();
        field = box.gameObject().AddComponent<InputField>();
        field->textComponent = AddWidget<Text>("Text", {0, 0}, {560, 100}, &box.transform());
        field->placeholder = AddWidget<Text>("Placeholder", {0, 0}, {560, 100}, &box.transform());
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        Frame();
    }
    // The field outlives this fixture's members (the engine in the base destroys it) and ends its
    // edit when it goes: its listeners must not write into `changes` and `ended` by then.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    void Type(const std::string& text) {
        Input::InjectText(text);
        Frame();
    }
    // Down and up fall in separate frames, so the field sees a full press and a later press of the
    // same key counts as new.
    void Press(Key key) {
        Input::InjectKey(key, true);
        Frame();
        Input::InjectKey(key, false);
        Frame();
    }
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TapFocusesTypingEditsEnterEnds) {
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "an unfocused field takes no text";

    Tap(Center());
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputRequested());
    EXPECT_FALSE(field->placeholder->enabled());

    Type("Caf\xC3\xA9");  // Café
    // The last character is two bytes long; removing just one would leave invalid UTF-8 behind.
    Press(Key::Backspace);
    EXPECT_EQ(field->text(), "Caf") << "backspace removes a whole UTF-8 character";
    Press(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputRequested());
    EXPECT_EQ(field->textComponent->text, "Caf");
    EXPECT_EQ(ended, std::vector<std::string>{"Caf"});
    // One change is reported per edit, not per character: four characters typed together give one
    // entry, and the backspace gives the second.
    EXPECT_EQ(changes, (std::vector<std::string>{"Caf\xC3\xA9", "Caf"}));
}

TEST_F(InputFieldTest, LimitAndContentTypeFilterInput) {
    field->characterLimit = 3;
    field->contentType = InputField::ContentType::IntegerNumber;
    Tap(Center());
    // The letter is dropped, the minus is refused after a digit, and 3 fills the limit of three,
    // so 4 no longer fits.
    Type("1a2-34");
    EXPECT_EQ(field->text(), "123");
    // A leading minus is valid and counts towards the limit: "-42" is exactly three characters.
    field->SetText("-42");
    EXPECT_EQ(field->text(), "-42");
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
    Tap(Center());
    Type("7");
    // The field is 120 high, so 600 above its centre is well outside it.
    Tap(Center() + glm::vec2(0, 600));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"7"});
    // Focus is gone, but the remaining "7" keeps the placeholder hidden.
    EXPECT_FALSE(field->placeholder->enabled());

    field->SetText("");
    EXPECT_TRUE(field->placeholder->enabled()) << "the placeholder shows for an empty text";
}

}  // namespace
}  // namespace tt
