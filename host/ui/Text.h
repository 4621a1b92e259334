#pragma once

#include "host/core/Rect.h"
#include "host/sdl/Font.h"
#include "host/ui/Graphic.h"
#include "host/ui/RichText.h"
#include "host/ui/TextAnchor.h"
#include "host/ui/TextLayout.h"

#include <memory>
#include <string>

namespace host {

// A text widget: font, size, style, colour, alignment, wrapping or overflow, best fit and the
// markup tags <b>, <i>, <size=N> and <color=...>. The layout is kept until something that
// affects it changes, and rendered pieces are cached, so an unchanged text costs little.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();

    const std::string& text() const { return m_text; }
    void SetText(std::string value);
    const std::shared_ptr<Font>& font() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { m_alignment = a; }
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { m_verticalOverflow = m; }
    bool supportRichText() const { return m_richText; }
    void SetSupportRichText(bool v);
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float v);
    bool resizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool v);
    int resizeTextMinSize() const { return m_bestFitMin; }
    int resizeTextMaxSize() const { return m_bestFitMax; }
    void SetResizeTextMinSize(int v);
    void SetResizeTextMaxSize(int v);

    // The size drawn: the font size, or what best fit chose for the current rectangle.
    int DrawnFontSize();
    // The layout for the current rectangle (lines, widths, characters that fit).
    const TextLayoutResult& CurrentLayout();

    // How many characters from the start of the text the rectangle shows when laid out: all of
    // them unless lines are cut off at the bottom.
    int VisibleCharacterCount();

    // Width of the longest line without wrapping; height of the text wrapped to the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The preferred height if the text were wrapped to `width`.
    float PreferredHeightForWidth(float width);

    void Draw(UiDrawList& list, float alpha) override;
    bool DrawsInsideRect() const override
    {
        return m_horizontalOverflow == HorizontalWrapMode::Wrap && m_verticalOverflow == VerticalWrapMode::Truncate;
    }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

private:
    struct Cache {
        bool valid = false;
        int size = 0;
        float width = 0;
        std::vector<TextRun> runs;
        TextLayoutResult layout;
    };
    const Cache& LayoutFor(Cache& cache, int size, float wrapWidth) const;
    float WrapWidth() const;
    int BestFitSize(const Rect& r);
    void Invalidate();

    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_richText = true;
    float m_lineSpacing = 1.0f;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;

    mutable Cache m_drawCache;
    mutable Cache m_unwrappedCache;
    mutable Cache m_measureCache;
    int m_fittedSize = 0;
    Vector2 m_fittedFor{-1, -1};
};

} // namespace host
