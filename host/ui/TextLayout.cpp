/*
 * Turns styled runs into positioned lines in a single pass from the first run to the last. Runs
 * are cut at new-line characters and into stretches of spaces and of other characters, which are
 * appended to the open line; closing that line fixes its width, top and end and adds its height to
 * the result. Widths are measured late, so the last piece's width can be out of date until LineX
 * is called. The two counting methods then walk the finished lines from the top.
 */
#include "host/ui/TextLayout.h"

#include "host/core/Utf8.h"

#include <algorithm>

namespace host {

namespace {

// Bytes of the character that starts with `lead`; a byte that starts none is a piece of its own.
size_t CharacterLength(unsigned char lead) { return std::max<size_t>(1, Utf8::SequenceLength(lead)); }

// Serves one Build call: it refers to the caller's runs and font, which must outlive it, and gives
// its result away by move.
class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, Font& font, float maxWidth, float lineSpacing, int baseSize)
        : m_runs(runs), m_font(font), m_maxWidth(maxWidth), m_lineSpacing(lineSpacing), m_baseSize(baseSize)
    {
    }

    TextLayoutResult Build()
    {
        for (size_t r = 0; r < m_runs.size(); ++r) AddRun(static_cast<int>(r));
        // Closes the open line even when it is empty, so an empty text still gives one line and a
        // text ending in a line break ends with an empty one.
        FinishLine();
        return std::move(m_result);
    }

private:
    void AddRun(int run)
    {
        const std::string& text = m_runs[run].text;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                // Counted before the line is closed, so the break belongs to the end of the line
                // it finishes, but not to that line's characters.
                ++m_consumed;
                FinishLine();
                ++i;
                continue;
            }
            const bool space = text[i] == ' ';
            size_t j = i;
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
            if (space) AddSpaces(run, text.substr(i, j - i));
            else AddWord(run, text.substr(i, j - i));
            i = j;
        }
    }

    float Measure(int run, const std::string& s)
    {
        const TextRun& r = m_runs[run];
        return m_font.Width(s, r.size, r.bold, r.italic);
    }

    void AddSpaces(int run, const std::string& spaces)
    {
        // Dropped spaces still count as consumed, which keeps line ends matching positions in the
        // input. Spaces after a real line break are kept, because only Wrap sets m_wrapped.
        if (m_wrapped && m_line.segments.empty()) {  // no leading spaces on a wrapped line
            m_consumed += static_cast<int>(spaces.size());
            return;
        }
        Append(run, spaces, false);
    }

    void AddWord(int run, const std::string& word)
    {
        // Without wrapping a word needs no width of its own: the piece it joins is measured whole.
        if (m_maxWidth > 0) {
            const float w = Measure(run, word);
            // Wraps only when the line already holds a word; otherwise a blank line could be left
            // above a word that is too wide. With a limit of 100, a line at 80 and a word of 30,
            // the end would be 110, so the word starts the next line.
            if (LineX() + w > m_maxWidth && m_hasWord) Wrap();
            if (w > m_maxWidth) {
                AddBrokenWord(run, word);
                return;
            }
        }
        Append(run, word, true);
    }

    // A word too long for any line goes in pieces of as many characters as fit.
    void AddBrokenWord(int run, const std::string& word)
    {
        size_t start = 0;
        while (start < word.size()) {
            size_t end = start + CharacterLength(static_cast<unsigned char>(word[start]));  // at least one
            while (end < word.size()) {
                const size_t next = end + CharacterLength(static_cast<unsigned char>(word[end]));
                if (LineX() + Measure(run, word.substr(start, next - start)) > m_maxWidth) break;
                end = next;
            }
            // A multi-byte sequence cut short at the end of the word can claim more bytes than are
            // left.
            end = std::min(end, word.size());
            const std::string piece = word.substr(start, end - start);
            Append(run, piece, true);
            start = end;
            if (start < word.size()) {
                // Reached only while part of the word is left. The last piece stays on the open
                // line, and the text after it continues there.
                m_result.brokeWord = true;
                Wrap();
            }
        }
    }

    // Where the line ends so far. The last piece grows a word at a time and is measured whole
    // (kerning, rounding) only when asked: measuring it after every word made long lines quadratic.
    float LineX()
    {
        if (m_stale) {
            TextSegment& seg = m_line.segments.back();
            seg.width = Measure(seg.run, seg.text);
            m_x = seg.x + seg.width;
            m_stale = false;
        }
        return m_x;
    }

    void Append(int run, const std::string& s, bool isWord)
    {
        if (!m_line.segments.empty() && m_line.segments.back().run == run) {
            m_line.segments.back().text += s;
        } else {
            // LineX runs before the new piece is added, so it measures the previous piece, whose
            // end is where this one starts.
            m_line.segments.push_back({s, run, LineX(), 0.0f});
        }
        m_stale = true;
        if (isWord) m_hasWord = true;
        const int count = static_cast<int>(Utf8::CharacterCount(s));
        m_line.characters += count;
        m_consumed += count;
        const TextRun& r = m_runs[run];
        m_line.height = std::max(m_line.height, m_font.LineHeight(r.size, r.bold, r.italic) * m_lineSpacing);
        m_line.ascent = std::max(m_line.ascent, m_font.Ascent(r.size, r.bold, r.italic));
    }

    void Wrap()
    {
        FinishLine();
        // Set after FinishLine, which clears the flag.
        m_wrapped = true;
    }

    void FinishLine()
    {
        // Called for its effect: the loop below reads the last piece's width, and the next line
        // must not begin with m_stale set while it has no piece to measure.
        LineX();
        // Trailing spaces do not count toward the line's width.
        float width = 0.0f;
        for (TextSegment& seg : m_line.segments) {
            std::string trimmed = seg.text;
            if (&seg == &m_line.segments.back()) {
                while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            }
            width = std::max(width, seg.x + (trimmed.size() == seg.text.size() ? seg.width : Measure(seg.run, trimmed)));
        }
        m_line.width = width;
        // A line without pieces takes its height from the base size, so blank lines keep their
        // room.
        if (m_line.height <= 0) {
            m_line.height = m_font.LineHeight(m_baseSize) * m_lineSpacing;
            m_line.ascent = m_font.Ascent(m_baseSize);
        }
        m_line.top = m_result.height;
        m_line.end = m_consumed;
        m_result.height += m_line.height;
        m_result.width = std::max(m_result.width, m_line.width);
        m_result.lines.push_back(std::move(m_line));
        m_line = TextLine{};
        m_x = 0.0f;
        m_hasWord = false;
        m_wrapped = false;
    }

    const std::vector<TextRun>& m_runs;
    Font& m_font;
    float m_maxWidth;
    float m_lineSpacing;
    int m_baseSize;
    TextLayoutResult m_result;
    TextLine m_line;
    float m_x = 0.0f;
    bool m_stale = false;  // the last piece grew since it was measured
    bool m_hasWord = false;
    bool m_wrapped = false;
    int m_consumed = 0;
};

} // namespace

int TextLayoutResult::CharactersWithin(float height) const
{
    int n = 0;
    for (const TextLine& line : lines) {
        // The small tolerance lets a box exactly as high as the lines show the last one despite
        // float rounding.
        if (line.top + line.height > height + 0.01f) break;
        n += line.characters;
    }
    return n;
}

int TextLayoutResult::LeadingCharactersWithin(float height) const
{
    int end = 0;
    for (const TextLine& line : lines) {
        if (line.top + line.height > height + 0.01f) break;
        // Takes the line's end instead of adding up characters: for "ab", a line break and "cd" in
        // a box one line high this gives 3, where CharactersWithin gives 2.
        end = line.end;
    }
    return end;
}

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, Font& font, float maxWidth, float lineSpacing,
                                    int baseSize)
{
    return LineBuilder(runs, font, maxWidth, lineSpacing, baseSize).Build();
}

} // namespace host
