#include "support/UiFixture.h"

#include "host/sdl/Font.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Mask.h"
#include "host/ui/Text.h"
#include "host/ui/TextLayout.h"

using host::Font;
using host::Text;
using host::TextLayout;
using host::TextRun;

namespace {

std::vector<TextRun> Plain(const std::string& s, int size = 20)
{
    TextRun run;
    run.text = s;
    run.size = size;
    return {run};
}

std::string LineText(const host::TextLine& line)
{
    std::string s;
    for (const auto& seg : line.segments) s += seg.text;
    return s;
}

} // namespace

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords)
{
    Font& font = *Font::Get();
    ASSERT_TRUE(font.HasFaces()) << "the DejaVu fonts are needed (fonts-dejavu-core)";
    const float word = font.Width("Rovers", 20, false, false);
    const float space = font.Width(" ", 20, false, false);

    // Two words fit a line, a third goes below; the space at the break is dropped.
    auto layout = TextLayout::Layout(Plain("Rovers Rovers Rovers"), font, 2 * word + space + 1, 1.0f, 20);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(LineText(layout.lines[1]), "Rovers");
    EXPECT_NEAR(layout.lines[0].width, 2 * word + space, 1.0f);  // trailing space not counted
    EXPECT_NEAR(layout.height, 2 * font.LineHeight(20), 0.01f);

    // New lines always break; an empty line keeps its height.
    layout = TextLayout::Layout(Plain("a\n\nb"), font, 0, 1.0f, 20);
    EXPECT_EQ(layout.lines.size(), 3u);

    // A word longer than a whole line is split between characters.
    layout = TextLayout::Layout(Plain("Supercalifragilistic"), font, word, 1.0f, 20);
    ASSERT_GE(layout.lines.size(), 3u);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, word + 0.5f);
    std::string joined;
    for (const auto& line : layout.lines) joined += LineText(line);
    EXPECT_EQ(joined, "Supercalifragilistic");
    EXPECT_EQ(layout.CharactersWithin(font.LineHeight(20) * 2), static_cast<int>(LineText(layout.lines[0]).size() +
                                                                                  LineText(layout.lines[1]).size()));
}

class TextWidgetTest : public UiFixture {};

TEST_F(TextWidgetTest, PreferredSizesBestFitAndTruncation)
{
    host::RectTransform* rt = Box("Label", nullptr, 0, 0, 200, 30);
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Goalkeeper of the season");
    const float lineHeight = Font::Get()->LineHeight(20);
    EXPECT_GT(text->preferredWidth(), 200.0f);
    EXPECT_NEAR(text->preferredHeight(), 2 * lineHeight, 0.01f);  // wrapped to the 200 width
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_NEAR(text->preferredHeight(), lineHeight, 0.01f);
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);

    // Markup does not count toward the width.
    Text* tagged = Box("Tagged", nullptr, 0, 0, 200, 30)->gameObject()->AddComponent<Text>();
    tagged->SetFontSize(20);
    tagged->SetText("<color=#FF0000>Goalkeeper</color>");
    Text* plain = Box("Plain", nullptr, 0, 0, 200, 30)->gameObject()->AddComponent<Text>();
    plain->SetFontSize(20);
    plain->SetText("Goalkeeper");
    EXPECT_FLOAT_EQ(tagged->preferredWidth(), plain->preferredWidth());

    // Best fit picks the largest size between the limits whose layout fits the rectangle.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(40);
    const int fitted = text->DrawnFontSize();
    EXPECT_GE(fitted, 8);
    EXPECT_LT(fitted, 20);
    EXPECT_LE(text->CurrentLayout().height, 30.01f);
    text->SetText("GK");
    EXPECT_GT(text->DrawnFontSize(), 20);  // a short text grows

    // A box one line high shows only what fits: the rest is truncated.
    text->SetResizeTextForBestFit(false);
    text->SetText("Goalkeeper of the season");
    const auto& layout = text->CurrentLayout();
    EXPECT_EQ(layout.lines.size(), 2u);
    EXPECT_LT(layout.CharactersWithin(30), 24);
}

TEST_F(TextWidgetTest, UnchangedTextIsRenderedOnce)
{
    host::SoftwareRenderBackend backend(480, 270);
    host::UiSystem::Install(&backend);
    Text* text = Box("Score", nullptr, 0, 0, 800, 100)->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Rovers 2 - 0 City");
    host::App::Step();
    const int afterFirst = host::TextTextureCache::RenderCount();
    host::App::RunFrames(10);
    EXPECT_EQ(host::TextTextureCache::RenderCount(), afterFirst);
    text->SetColor(host::Color(1, 0, 0));  // recolouring is a tint, not a new rendering
    host::App::RunFrames(2);
    EXPECT_EQ(host::TextTextureCache::RenderCount(), afterFirst);
    text->SetText("Rovers 3 - 0 City");
    host::App::Step();
    EXPECT_GT(host::TextTextureCache::RenderCount(), afterFirst);
    host::UiSystem::Uninstall();
}

TEST_F(TextWidgetTest, TextsThatCannotShowAreNotRendered)
{
    host::SoftwareRenderBackend backend(480, 270);
    host::UiSystem::Install(&backend);
    // A list view 100 high: one row inside it, one scrolled far below it.
    host::RectTransform* view = Box("View", nullptr, 0, 0, 400, 100);
    view->gameObject()->AddComponent<host::Mask>();
    Text* shown = Box("Shown", view->gameObject(), 0, 0, 400, 50)->gameObject()->AddComponent<Text>();
    shown->SetText("Row in view");
    host::App::Step();
    const int oneRow = host::TextTextureCache::RenderCount();

    Text* below = Box("Below", view->gameObject(), 0, -500, 400, 50)->gameObject()->AddComponent<Text>();
    below->SetText("Row out of view");
    host::App::Step();
    EXPECT_EQ(host::TextTextureCache::RenderCount(), oneRow);

    // Typed-out dialogue: the hidden rest keeps its room but is never rendered.
    shown->SetText("Hel<color=#00000000>lo there</color>");
    host::App::Step();
    EXPECT_EQ(host::TextTextureCache::RenderCount(), oneRow + 1);
    host::UiSystem::Uninstall();
}

// What a box shows counts from the start of the text: a cut word counts its shown letters, a line
// break and the spaces before a wrapped line count as shown, and an unbounded box shows it all.
TEST_F(UiFixture, VisibleCharactersCountFromTheStartOfTheText)
{
    Font& font = *Font::Get("DejaVuSansMono");
    ASSERT_TRUE(font.HasFaces());
    const float letter = font.Width("a", 20, false, false);
    const float line = font.LineHeight(20);
    struct Case { const char* text; float letters; float lines; int shown; };
    const Case cases[] = {
        {"aaaa bbbb cccc", 10.2f, 1, 10},   // "aaaa bbbb " then "cccc" below
        {"aaaaaaaaaaaaaaa", 6.2f, 1, 6},   // one long word broken inside
        {"ab\ncd\nef", 10, 2, 6},          // two lines and their breaks
        {"aaaa bbbb cccc", 3.5f, 2, 5},    // "aaa", then "a " before "bbbb" wraps
        {"short", 20, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host::RectTransform* rt = Box("Words", nullptr, 0, 0, c.letters * letter, c.lines * line + 0.5f);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetFont(Font::Get("DejaVuSansMono"));
        text->SetFontSize(20);
        text->SetText(c.text);
        EXPECT_EQ(text->VisibleCharacterCount(), c.shown);
        text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
        EXPECT_EQ(text->VisibleCharacterCount(), static_cast<int>(std::string(c.text).size()));
    }
}
