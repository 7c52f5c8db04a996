#pragma once
// A one-line text entry. Tapping it focuses it (and asks the platform for the
// on-screen keyboard); typed text arrives through the input model. Enter,
// Back or a tap elsewhere ends the edit. The text shows in `textComponent`,
// the placeholder only while the text is empty.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace tt {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    // Maximum number of characters (code points); 0 = no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    float caretBlinkRate = 0.85f;  // blinks per second

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Applies the content type and the limit; onValueChanged runs when the text changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Update() override;
    void OnDisable() override;

    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    std::string Sanitize(std::string_view text) const;
    void Refresh();

    std::string text_;
    bool focused_ = false;
    float caretTime_ = 0.0f;
};

}  // namespace tt
