/*
 * Splits a text that is too wide for its rectangle and hands the rest to overflowBox. Update acts
 * when the character count or the rectangle has changed: it rejoins an earlier split, measures the
 * whole text and cuts it again. Positions are counted in characters and turned into byte offsets
 * by ByteAt.
 */
#include "ui/framework/TextOverflow.h"

#include "host/core/Utf8.h"
#include "host/ui/RectTransform.h"

namespace {

int32_t Length(const std::string& s) { return static_cast<int32_t>(host::Utf8::CharacterCount(s)); }

// Byte offset of character `index`.
size_t ByteAt(const std::string& s, int32_t index)
{
    // An accented letter of two bytes puts character 1 at byte 2. The minimum step of 1 keeps the
    // loop moving.
    size_t at = 0;
    for (int32_t i = 0; i < index && at < s.size(); ++i)
        at += std::max<size_t>(1, host::Utf8::SequenceLength(static_cast<unsigned char>(s[at])));
    return std::min(at, s.size());
}

} // namespace

void TextOverflow::OnEnable()
{
    Text::OnEnable();
    host::RectSizeNotice::Watch(this, rectTransform());
}

void TextOverflow::OnDisable()
{
    host::RectSizeNotice::Unwatch(this);
    Text::OnDisable();
}

void TextOverflow::SetOverflow(const std::string& text)
{
    if (overflowBox) overflowBox->SetText(text);
}

std::string TextOverflow::WholeText() const
{
    // The halves are joined only while both boxes still hold them exactly; otherwise the current
    // text counts as new.
    const bool stillSplit = !m_moved.empty() && text() == m_kept && overflowBox && overflowBox->text() == m_moved;
    return stillSplit ? m_kept + m_moved : text();
}

void TextOverflow::Update()
{
    if (Length(text()) == lastLength && !sizeChanged) return;
    sizeChanged = false;
    // A larger rectangle may take back what an earlier split moved away.
    const std::string whole = WholeText();
    m_kept.clear();
    m_moved.clear();
    if (whole != text()) SetText(whole);
    lastLength = Length(whole);
    const host::RectTransform* rt = rectTransform();
    if (!rt) return;
    if (rt->rect().width >= preferredWidth()) {
        stringSplit = 0;
        SetOverflow("");
        return;
    }
    const int32_t n = VisibleCharacterCount();
    stringSplit = n;
    if (n <= 0) {
        SetOverflow("");
        return;
    }
    const int32_t length = Length(whole);
    if (n >= length) return;
    // In "Hello big world" with n = 11 the search stops at 9, giving "Hello big" and " world".
    // Without a space the cut stays at n.
    for (int32_t i = n; i >= 0; --i) {
        if (whole[ByteAt(whole, i)] == ' ') {
            stringSplit = i;
            break;
        }
    }
    if (stringSplit == 0) return;
    const size_t cut = ByteAt(whole, stringSplit);
    m_moved = whole.substr(cut);
    m_kept = whole.substr(0, cut);
    SetOverflow(m_moved);
    SetText(m_kept);
    // Stored so the next Update does not take this shortening for a new text.
    lastLength = Length(m_kept);
}
