/*
 * Keeps the entered text as UTF-8 and passes every character, typed or set by code, through the
 * same filter in Append. Assign rebuilds the whole text that way, while TakeKeyboard adds to its
 * end and runs only while the field is focused. Focus and the event system's selection follow each
 * other, and m_focused is changed before the selection so that a callback finds the work already
 * done. Label, placeholder and caret are derived from m_text and have to be refreshed after it
 * changes.
 */
#include "host/ui/InputField.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Time.h"
#include "host/core/Utf8.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <cmath>


namespace host {

namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Latin letters and the letters of other scripts; punctuation and symbol blocks are not.
bool IsLetter(char32_t c)
{
    if (IsAsciiLetter(c)) return true;
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented Latin
    // letters.
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x2000 && c <= 0x2BFF) return false;
    if (c >= 0x3000 && c <= 0x303F) return false;
    return true;
}

int CodePointCount(const std::string& s) { return static_cast<int>(Utf8::Decode(s).size()); }

} // namespace

// Judges a character only against the text before it, so text has to be built from its start, one
// character at a time. The types without a case of their own take anything but control characters.
bool InputField::IsAllowed(ContentType type, const std::string& current, char32_t c)
{
    if (c < 0x20 || c == 0x7F) return false;  // control characters never go in
    switch (type) {
    case ContentType::IntegerNumber:
        return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
        return IsDigit(c) || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Pin:
        return IsDigit(c);
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
        if (IsLetter(c)) return true;
        // One space between words and none in front; an apostrophe or hyphen must directly follow
        // a character that is not a space.
        if (c == ' ') return !current.empty() && current.back() != ' ';
        return (c == '\'' || c == '-') && !current.empty() && current.back() != ' ';
    case ContentType::EmailAddress:
        if (IsDigit(c) || IsAsciiLetter(c)) return true;
        if (c == '@') return current.find('@') == std::string::npos;
        return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
    default:
        return true;
    }
}

void InputField::SetText(const std::string& value) { Assign(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Assign(value, false); }

void InputField::Assign(const std::string& value, bool notify)
{
    const std::string before = m_text;
    const std::u32string wanted = Utf8::Decode(value);  // value may be m_text itself
    m_text.clear();
    // A refused character is skipped and the rest still get their turn: for a Pin with a limit of
    // 3, "1a234" becomes "123".
    for (char32_t c : wanted) Append(c);
    UpdateLabel();
    // Compares the filtered result, so setting a value that ends up as the same text raises no
    // event. The label is already up to date when listeners run.
    if (notify && m_text != before) onValueChanged.Invoke(m_text);
}

bool InputField::Append(char32_t c)
{
    // The limit counts code points, not bytes, and 0 means no limit.
    if (m_characterLimit > 0 && CodePointCount(m_text) >= m_characterLimit) return false;
    if (!IsAllowed(m_contentType, m_text, c)) return false;
    // Runs after the check, on a letter already accepted; only a to z are raised, so "mary ann" is
    // stored as "Mary Ann".
    if (m_contentType == ContentType::Name) {
        // Names start each word with a capital.
        if ((m_text.empty() || m_text.back() == ' ') && c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    }
    Utf8::Append(m_text, c);
    return true;
}

void InputField::Backspace()
{
    if (m_text.empty()) return;
    // Cuts from the first byte of the last character, so one that takes several bytes is not left
    // half erased.
    m_text.erase(Utf8::CharacterStart(m_text, m_text.size() - 1));
}

void InputField::SetCharacterLimit(int limit)
{
    m_characterLimit = limit < 0 ? 0 : limit;
    // Text already entered is put through the new limit, which may shorten it and raise
    // onValueChanged.
    Assign(m_text, true);
}

void InputField::SetContentType(ContentType t)
{
    m_contentType = t;
    // The old text has to pass the new type's filter: changing to Pin leaves only its digits.
    Assign(m_text, true);
}

void InputField::SetTextComponent(Text* t)
{
    m_textComponent = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g)
{
    m_placeholder = g;
    UpdateLabel();
}

void InputField::UpdateLabel()
{
    if (Text* label = m_textComponent.Get()) {
        if (m_contentType == ContentType::Password || m_contentType == ContentType::Pin) {
            // One star for each code point; counting bytes would show two for an accented letter.
            label->SetText(std::string(CodePointCount(m_text), '*'));
        } else {
            label->SetText(m_text);
        }
        label->SetSupportRichText(false);  // typed '<' must show as typed
    }
    if (Graphic* placeholder = m_placeholder.Get()) placeholder->SetEnabled(m_text.empty());
}

void InputField::ActivateInputField()
{
    if (m_focused || !IsInteractable()) return;
    // Set before the selection changes, so that an OnSelect arriving from it returns at once and
    // does not start a second edit.
    m_focused = true;
    m_textBeforeEdit = m_text;
    if (EventSystem::currentSelectedGameObject() != gameObject()) EventSystem::SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField()
{
    if (!m_focused) return;
    EndEdit();
}

void InputField::EndEdit()
{
    // Cleared first: a deselect caused by the lines below then finds no edit to end, and onEndEdit
    // is raised once. The event comes last, so a listener sees a field that is no longer focused
    // and may activate it again.
    m_focused = false;
    UpdateCaret();
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(m_text);
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::UpdateCaret()
{
    Text* label = m_textComponent.Get();
    Graphic* caret = m_caret.Get();
    if (!m_focused || !label) {
        if (caret) caret->SetEnabled(false);
        return;
    }
    RectTransform* labelRect = label->rectTransform();
    // The caret is made the first time it is needed, as a child of the label, and afterwards only
    // moved and switched on or off.
    if (!caret && labelRect) {
        RectTransform* rt = RectTransform::CreateObject("Caret", label->gameObject());
        Image* image = rt->gameObject()->AddComponent<Image>();
        image->SetRaycastTarget(false);
        caret = image;
        m_caret = caret;
    }
    RectTransform* rt = caret ? caret->rectTransform() : nullptr;
    if (!rt || !labelRect) return;
    // After the last line, as the label aligns it; on for half of every second.
    const Rect r = labelRect->rect();
    const TextLayoutResult& layout = label->CurrentLayout();
    const float lineWidth = layout.lines.empty() || m_text.empty() ? 0.0f : layout.lines.back().width;
    const float height = static_cast<float>(label->DrawnFontSize()) * 1.2f;
    // The room left over is split by the alignment, then the line's width is added: in a label 200
    // wide starting at 0, a line of 60 with a factor of 0.5 starts at 70 and puts the caret at
    // 130.
    const float x = r.x + (r.width - lineWidth) * AnchorX(label->alignment()) + lineWidth;
    const float top = r.yMax() - (r.height - layout.height) * AnchorY(label->alignment());
    const float y = layout.lines.empty() ? r.Center().y : top - layout.lines.back().top - layout.lines.back().height / 2;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({3, height});
    // The anchors are at the label's centre, so the position is given as an offset from there.
    rt->SetAnchoredPosition({x - r.Center().x, y - r.Center().y});
    caret->SetColor(label->color());
    caret->SetEnabled(std::fmod(Time::unscaledTime, 1.0f) < 0.5f);
}

void InputField::Update()
{
    Selectable::Update();
    if (m_focused) TakeKeyboard();
    // Comes after the keyboard, so the caret stands behind the characters typed in this frame.
    UpdateCaret();
}

void InputField::TakeKeyboard()
{
    const std::string before = m_text;
    // Broken bytes in the typed text are dropped.
    for (char32_t c : Utf8::Decode(Input::InputString())) Append(c);
    // Append refuses control characters, so erasing goes by the key itself, after this frame's
    // typing has been added.
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (m_text != before) {
        UpdateLabel();
        onValueChanged.Invoke(m_text);
    }
    // Checked after the typed text is in, so characters arriving in the same frame as Return
    // belong to the finished edit.
    if (Input::GetKeyDown(KeyCode::Return)) {
        EndEdit();
    } else if (Input::ConsumeBackKey()) {
        // Escape cancels the edit; the key is used up so the screen behind stays.
        Assign(m_textBeforeEdit, true);
        // The earlier text is back by now, so onEndEdit carries that and not the abandoned one.
        EndEdit();
    }
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    // A field that is switched off must not keep the keyboard or the selection; the text typed so
    // far stays.
    if (m_focused) EndEdit();
}

void InputField::RemapReferences(const ReferenceMap& map)
{
    Selectable::RemapReferences(map);
    m_textComponent = map.Map(m_textComponent.Get());
    m_placeholder = map.Map(m_placeholder.Get());
    m_caret = map.Map(m_caret.Get());
}

std::unique_ptr<Component> InputField::Clone() const
{
    auto copy = std::make_unique<InputField>(*this);
    // The copy constructor brings the listeners and the focus along. Without these resets, edits
    // in the copy would call the source's listeners, and a copy of a focused field would take
    // typed text as well.
    copy->onValueChanged.Clear();
    copy->onEndEdit.Clear();
    copy->m_focused = false;
    return copy;
}

} // namespace host
