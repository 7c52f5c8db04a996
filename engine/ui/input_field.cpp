/*
 * Text from code and from the keyboard passes through Sanitize into text_, and Refresh then
 * updates the label and placeholder. Focus and selection drive each other: activating selects the
 * object, and being selected activates the field, with focused_ stopping the loop.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_layout.h"

namespace tt {

std::string InputField::Sanitize(std::string_view text) const {
    std::string clean;
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[i]));
        const std::string_view character = text.substr(i, length);
        i += length;
        if (character == "\n" || character == "\r" || character == "\t") continue;
        if (contentType == ContentType::IntegerNumber) {
            const bool digit = character.size() == 1 && character[0] >= '0' && character[0] <= '9';
            // A minus counts only as the first character kept, so "-1-2" becomes "-12".
            const bool sign = character == "-" && clean.empty();
            if (!digit && !sign) continue;
        }
        // Dropped characters do not use up the limit, which counts whole UTF-8 characters rather
        // than bytes.
        if (characterLimit > 0 && count >= characterLimit) break;
        clean += character;
        ++count;
    }
    return clean;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    text_ = Sanitize(text);
    Refresh();
}

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    // Compares the sanitized text, so a letter typed into an integer field raises no event.
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Set before SetSelected, whose OnSelect comes back here and must find the field already
    // focused.
    focused_ = true;
    caretTime_ = 0.0f;
    Input::SetTextInputRequested(true);
    if (EventSystem* events = EventSystem::current()) events->SetSelected(&gameObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Input::SetTextInputRequested(false);
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    // Needed besides OnSelect: after Enter the field stays selected, so a new press sends no
    // select event and the click has to reopen the edit.
    ActivateInputField();
}
void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Back)) {
        DeactivateInputField();
        return;
    }
    std::string edited = text_;
    if (Input::GetKeyDown(Key::Backspace) && !edited.empty()) {
        // UTF-8 continuation bytes have the form 10xxxxxx; stepping back over them to the lead
        // byte removes a two-byte character whole.
        size_t last = edited.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(edited[last]) & 0xC0) == 0x80) --last;
        edited.erase(last);
    }
    edited += Input::inputString();
    if (edited != text_) SetText(edited);
    caretTime_ += Time::unscaledDeltaTime();
    Refresh();
}

void InputField::Refresh() {
    // At 0.85 blinks per second a cycle lasts about 1.18 s, with the caret shown for the first
    // half.
    const bool caretOn = focused_ && std::fmod(caretTime_ * caretBlinkRate, 1.0f) < 0.5f;
    if (Text* label = textComponent.Get()) {
        const std::string shown = caretOn ? text_ + "|" : text_;
        if (label->text != shown) label->text = shown;
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty() && !focused_);
}

}  // namespace tt
