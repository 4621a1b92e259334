#include "host/ui/Text.h"

#include "host/sdl/TextTextureCache.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Runs whose colour is this take the widget's colour when drawn, so recolouring a text does
// not lay it out again.
constexpr Color kWidgetColor(-1, -1, -1, -1);

} // namespace

Text::Text() : m_font(Font::Get()) { m_raycastTarget = false; }

// Only marks the results as stale, so several setters in a row cost one layout at the next use. A
// new property that changes line breaks or sizes must call this, because LayoutFor compares
// nothing but size and width.
void Text::Invalidate()
{
    m_drawCache.valid = false;
    m_unwrappedCache.valid = false;
    m_measureCache.valid = false;
    // Stands for no rectangle at all, which makes BestFitSize search again.
    m_fittedFor = {-1, -1};
}

void Text::SetText(std::string value)
{
    if (value == m_text) return;
    m_text = std::move(value);
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> font)
{
    // Null keeps the current font, because LayoutFor and Draw dereference m_font without a check.
    if (!font || font == m_font) return;
    m_font = std::move(font);
    Invalidate();
}

void Text::SetFontSize(int size)
{
    // Raised to 1 before the comparison, so asking for 0 when the size is already 1 keeps the
    // layouts.
    size = std::max(size, 1);
    if (size == m_fontSize) return;
    m_fontSize = size;
    Invalidate();
}

void Text::SetFontStyle(FontStyle style)
{
    if (style == m_fontStyle) return;
    m_fontStyle = style;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m)
{
    m_horizontalOverflow = m;
    Invalidate();
}

void Text::SetSupportRichText(bool v)
{
    if (v == m_richText) return;
    m_richText = v;
    Invalidate();
}

void Text::SetLineSpacing(float v)
{
    m_lineSpacing = v;
    Invalidate();
}

void Text::SetResizeTextForBestFit(bool v)
{
    m_bestFit = v;
    Invalidate();
}

void Text::SetResizeTextMinSize(int v)
{
    m_bestFitMin = std::max(v, 1);
    Invalidate();
}

void Text::SetResizeTextMaxSize(int v)
{
    m_bestFitMax = std::max(v, 1);
    Invalidate();
}

// Returns the given cache, refilled unless it already holds this size and wrap width. The
// reference points into that cache and its contents change with the next refill. The runs are
// stored beside the layout because segments refer to them by index.
const Text::Cache& Text::LayoutFor(Cache& cache, int size, float wrapWidth) const
{
    if (cache.valid && cache.size == size && cache.width == wrapWidth) return cache;
    TextRun base;
    base.size = size;
    base.bold = m_fontStyle == FontStyle::Bold || m_fontStyle == FontStyle::BoldAndItalic;
    base.italic = m_fontStyle == FontStyle::Italic || m_fontStyle == FontStyle::BoldAndItalic;
    base.color = kWidgetColor;
    cache.runs = RichText::Parse(m_text, base, m_richText);
    cache.layout = TextLayout::Layout(cache.runs, *m_font, wrapWidth, m_lineSpacing, size);
    cache.size = size;
    cache.width = wrapWidth;
    cache.valid = true;
    return cache;
}

float Text::WrapWidth() const
{
    // A width of 0 tells the layout not to wrap.
    if (m_horizontalOverflow == HorizontalWrapMode::Overflow) return 0.0f;
    const RectTransform* rt = rectTransform();
    // A zero-width rectangle would put every character on its own line; treat it as unbounded.
    const float w = rt ? rt->rect().width : 0.0f;
    return w > 0 ? w : 0.0f;
}

// Measured at the set font size, even when best fit draws at another.
float Text::preferredWidth() const { return LayoutFor(m_unwrappedCache, m_fontSize, 0.0f).layout.width; }

float Text::preferredHeight() const { return LayoutFor(m_measureCache, m_fontSize, WrapWidth()).layout.height; }

float Text::PreferredHeightForWidth(float width)
{
    // A local cache, so asking about some other width leaves the kept layouts alone.
    Cache scratch;
    return LayoutFor(scratch, m_fontSize, m_horizontalOverflow == HorizontalWrapMode::Wrap ? width : 0.0f).layout.height;
}

int Text::BestFitSize(const Rect& r)
{
    if (m_fittedFor == r.Size() && m_fittedSize > 0) return m_fittedSize;
    const int lo0 = std::min(m_bestFitMin, m_bestFitMax);
    int lo = lo0, hi = std::max(m_bestFitMin, m_bestFitMax);
    int best = lo0;
    const float wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap ? r.width : 0.0f;
    // The last layout that fits is the one drawn: kept, not laid out again for the first frame.
    // A word broken in two does not fit: the text shrinks first, and breaks a word only at the
    // smallest size, where nothing fits.
    const auto fits = [&](int size) {
        Cache scratch;
        const TextLayoutResult& layout = LayoutFor(scratch, size, wrap).layout;
        const bool fit = !layout.brokeWord && layout.height <= r.height + 0.01f && layout.width <= r.width + 0.01f;
        if (fit) m_drawCache = std::move(scratch);
        return fit;
    };
    // Most texts fit at their largest size: one layout, not a search of five or six sizes, each
    // shaped afresh.
    if (fits(hi)) {
        best = hi;
        lo = hi + 1;
    }
    // The largest size whose layout fits the rectangle; the smallest when none does.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    m_fittedSize = best;
    m_fittedFor = r.Size();
    return best;
}

int Text::DrawnFontSize()
{
    const RectTransform* rt = rectTransform();
    if (!m_bestFit || !rt) return m_fontSize;
    return BestFitSize(rt->rect());
}

// The arguments are worked out before LayoutFor checks the cache, so a best fit search has already
// filled it.
const TextLayoutResult& Text::CurrentLayout() { return LayoutFor(m_drawCache, DrawnFontSize(), WrapWidth()).layout; }

int Text::VisibleCharacterCount()
{
    const TextLayoutResult& layout = CurrentLayout();
    const RectTransform* rt = rectTransform();
    if (m_verticalOverflow == VerticalWrapMode::Overflow || !rt) return layout.lines.empty() ? 0 : layout.lines.back().end;
    return layout.LeadingCharactersWithin(rt->rect().height);
}

void Text::Draw(UiDrawList& list, float alpha)
{
    const RectTransform* rt = rectTransform();
    if (!rt || m_text.empty()) return;
    const Rect r = rt->rect();
    const Cache& cache = LayoutFor(m_drawCache, DrawnFontSize(), WrapWidth());
    const TextLayoutResult& layout = cache.layout;

    // Render at the on-screen pixel size so text stays sharp at any canvas scale.
    const Affine2D& m = list.Transform();
    // The length of the transformed x axis, which rotation does not alter: a = 0 and b = 2 still
    // give 2. The lower bound keeps the divisions below away from zero.
    const float scale = std::max(std::sqrt(m.a * m.a + m.b * m.b), 0.01f);

    size_t lineCount = layout.lines.size();
    float shownHeight = layout.height;
    if (m_verticalOverflow == VerticalWrapMode::Truncate) {
        lineCount = 0;
        shownHeight = 0;
        for (const TextLine& line : layout.lines) {
            // Lines are dropped whole. With three lines of 20 in a height of 50, the third would
            // end at 60, so two are drawn and shownHeight is 40.
            if (line.top + line.height > r.height + 0.5f) break;
            ++lineCount;
            shownHeight = line.top + line.height;
        }
    }
    // y grows upward, so the text starts at yMax and moves down by its share of the spare room:
    // 100 high with 40 shown and an anchor of 0.5 starts 30 below the top.
    const float top = r.yMax() - (r.height - shownHeight) * AnchorY(m_alignment);
    for (size_t li = 0; li < lineCount; ++li) {
        const TextLine& line = layout.lines[li];
        const float lineX = r.x + (r.width - line.width) * AnchorX(m_alignment);
        const float lineTop = top - line.top;
        for (const TextSegment& seg : line.segments) {
            const TextRun& run = cache.runs[seg.run];
            const Color base = run.color == kWidgetColor ? m_color : run.color;
            // Text hidden by a transparent colour tag (typed-out dialogue) still takes its room
            // but is never rendered.
            if (base.a <= 0.0f) continue;
            // A run of size 14 at scale 1.5 is rendered at 21 pixels; dividing the texture's size
            // by the scale below brings it back to canvas units.
            const int pixelSize = std::max(1, static_cast<int>(std::lround(run.size * scale)));
            auto texture = TextTextureCache::Get(*m_font, pixelSize, run.bold, run.italic, seg.text);
            if (!texture) continue;
            const float w = texture->Width() / scale;
            const float h = texture->Height() / scale;
            // Lowers smaller runs onto the shared baseline: with a line ascent of 30 and a run
            // ascent of 12, the run moves down by 18.
            const float baselineShift = line.ascent - m_font->Ascent(run.size, run.bold, run.italic);
            const float y = lineTop - baselineShift - h;
            list.AddRect(texture.get(), {lineX + seg.x, y, w, h}, {0, 0, 1, 1}, DrawColor(base, alpha));
        }
    }
}

} // namespace host
