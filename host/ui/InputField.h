#pragma once

#include "host/core/Event.h"
#include "host/ui/Selectable.h"

#include <string>

namespace host {

class Graphic;
class Text;

// A single-line text entry. Tapping it gives it the keyboard; typed characters are checked
// against its content type and the character limit; Return, or tapping elsewhere, ends the
// edit (onEndEdit); Escape ends it and restores the text it had before. While it has the
// keyboard a blinking caret stands after the text.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return m_text; }
    // Sets the text, cut to the limit and filtered by the content type.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType t);

    Text* textComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* g);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Whether `c` (a code point) may go at the end of `current` for this content type.
    static bool IsAllowed(ContentType type, const std::string& current, char32_t c);

    void OnSelect() override;
    void OnDeselect() override;
    void RemapReferences(const ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Assign(const std::string& value, bool notify);
    bool Append(char32_t c);
    void Backspace();
    void EndEdit();
    void UpdateLabel();
    void UpdateCaret();
    void TakeKeyboard();

    ObjectRef<Graphic> m_caret;

    std::string m_text;
    std::string m_textBeforeEdit;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    ObjectRef<Text> m_textComponent;
    ObjectRef<Graphic> m_placeholder;
    bool m_focused = false;
};

} // namespace host
