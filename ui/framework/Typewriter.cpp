#include "ui/framework/Typewriter.h"

#include "model/Utils.h"

#include <algorithm>
#include <cmath>

namespace {

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CountLetters(const std::string& text)
{
    size_t letters = 0;
    for (const char c : text)
        if (!ContinuationByte(c)) ++letters;
    return letters;
}

// The byte where letter `letter` starts; the text's end for the letter after the last.
size_t ByteOfLetter(const std::string& text, size_t letter)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (ContinuationByte(text[i])) continue;
        if (seen == letter) return i;
        ++seen;
    }
    return text.size();
}

} // namespace

void Typewriter::Start(std::string text)
{
    m_text = std::move(text);
    m_letters = CountLetters(m_text);
    m_timeOnScreen = 0.0;
}

void Typewriter::Complete() { m_timeOnScreen = static_cast<double>(m_letters + 1) * m_secondsPerLetter; }

size_t Typewriter::Reached() const
{
    if (m_secondsPerLetter <= 0.0f) return m_letters + 1;
    // The small allowance keeps a time set to an exact letter from falling just short of it.
    return static_cast<size_t>(std::floor(m_timeOnScreen / m_secondsPerLetter + 1e-6));
}

size_t Typewriter::Typed() const { return std::min(Reached(), m_letters); }

bool Typewriter::Speaking() const { return Reached() <= m_letters; }

std::string Typewriter::Markup(const host::Color& colour) const
{
    const size_t split = ByteOfLetter(m_text, Typed());
    std::string markup = "<color=#" + Utils::ColorToHex(colour) + ">";
    markup.append(m_text, 0, split);
    markup += "</color><color=#00000000>";
    markup.append(m_text, split);
    markup += "</color>";
    return markup;
}
