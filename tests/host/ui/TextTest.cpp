#include "support/UiFixture.h"

#include "host/core/Utf8.h"
#include "host/sdl/Font.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Mask.h"
#include "host/ui/Text.h"
#include "host/ui/TextLayout.h"

#include <SDL_ttf.h>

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
    EXPECT_FALSE(layout.brokeWord);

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
    EXPECT_TRUE(layout.brokeWord);
    EXPECT_EQ(layout.CharactersWithin(font.LineHeight(20) * 2), static_cast<int>(LineText(layout.lines[0]).size() +
                                                                                  LineText(layout.lines[1]).size()));
}

// A piece that grows a word at a time is measured whole, as drawn, before anything is placed
// after it: its width, the next piece's start and the line's width all follow that measure.
TEST(TextLayoutTest, PiecesAreMeasuredWholeAsTheyGrow)
{
    Font& font = *Font::Get();
    ASSERT_TRUE(font.HasFaces()) << "the DejaVu fonts are needed (fonts-dejavu-core)";
    TextRun bold;
    bold.text = "AV Wa To ";
    bold.size = 20;
    bold.bold = true;
    TextRun plain = Plain("Yo Ty AVA LTA Wave  ")[0];
    TextRun big = Plain("ToYo AW", 26)[0];
    const std::vector<TextRun> runs = {bold, plain, big};
    for (const float maxWidth : {0.0f, 180.0f, 90.0f}) {
        SCOPED_TRACE(maxWidth);
        const auto layout = TextLayout::Layout(runs, font, maxWidth, 1.0f, 20);
        for (const host::TextLine& line : layout.lines) {
            float end = 0;
            for (const host::TextSegment& seg : line.segments) {
                const TextRun& run = runs[seg.run];
                EXPECT_EQ(seg.width, font.Width(seg.text, run.size, run.bold, run.italic)) << seg.text;
                EXPECT_EQ(seg.x, end) << seg.text;
                end = seg.x + seg.width;
            }
            std::string last = line.segments.back().text;
            while (!last.empty() && last.back() == ' ') last.pop_back();
            const TextRun& run = runs[line.segments.back().run];
            EXPECT_EQ(line.width, line.segments.back().x + font.Width(last, run.size, run.bold, run.italic));
        }
    }
}

// Widths are kept once measured: every size and style keeps its own, and a font whose files were
// closed under a widget measures as before.
TEST(TextLayoutTest, KeptWidthsMatchAFreshMeasureForEachSizeAndStyle)
{
    std::shared_ptr<Font> font = Font::Get();
    ASSERT_TRUE(font->HasFaces()) << "the DejaVu fonts are needed (fonts-dejavu-core)";
    struct Case {
        const char* text;
        int size;
        bool bold;
        bool italic;
    };
    const Case cases[] = {{"Millbrook Rovers", 20, false, false}, {"Millbrook Rovers", 20, true, false},
                          {"Millbrook Rovers", 20, false, true},  {"Millbrook Rovers", 21, false, false},
                          {"Millbrook Rovers", 2, false, false},  {"Millbrook", 20, false, false},
                          {"Sáb 07", 33, true, true}};
    for (const Case& c : cases) font->Width(c.text, c.size, c.bold, c.italic);
    const auto expectFreshWidths = [&] {
        Font fresh("DejaVuSans");
        for (const Case& c : cases)
            EXPECT_EQ(font->Width(c.text, c.size, c.bold, c.italic), fresh.Width(c.text, c.size, c.bold, c.italic))
                << c.text << " at " << c.size << (c.bold ? " bold" : "") << (c.italic ? " italic" : "");
    };
    expectFreshWidths();
    EXPECT_GT(font->Width("Millbrook Rovers", 20, true, false), font->Width("Millbrook Rovers", 20, false, false));
    Font::CloseAll();
    expectFreshWidths();
    EXPECT_GT(font->LineHeight(20), 0.0f);
    EXPECT_GT(font->Ascent(20), 0.0f);
}

namespace {

// The largest bold size warmed, as the game's headings ask.
constexpr int kLargestBold = 110;

// A rendering's pixels, to compare two faces' drawings of one text.
std::vector<uint8_t> Rendered(Font& font, const char* text, int size, bool bold)
{
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font.Face(size, bold, false), text, SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    std::vector<uint8_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        pixels.insert(pixels.end(), row, row + surface->w * 4);
    }
    pixels.push_back(static_cast<uint8_t>(surface->w));
    SDL_FreeSurface(surface);
    return pixels;
}

} // namespace

// Glyphs loaded ahead change nothing a text measures or draws, inside the sizes loaded ahead, at
// their edges and outside them, in plain and accented text.
TEST(FontWarmUpTest, WarmedFacesMeasureAndDrawAsColdOnes)
{
    Font cold("DejaVuSans");
    ASSERT_TRUE(cold.HasFaces()) << "the DejaVu fonts are needed (fonts-dejavu-core)";
    Font warm("DejaVuSans");
    while (!warm.WarmUp(kLargestBold, [] { return true; })) {
    }
    struct Case {
        const char* text;
        int size;
        bool bold;
    };
    const Case cases[] = {{"Harbour Rovers 2 - 0 City", Font::kWarmSmallest, false}, {"WAVE AVAToday, 17:45", 14, true},
                          {"Quay Park (12,500)", 27, false},                       {"Sáb 07 · Müller", 20, true},
                          {"Harbour Rovers", Font::kWarmLargest, true},             {"Harbour Rovers", Font::kWarmLargest + 1, false},
                          {"Ligue 1", Font::kWarmSmallest - 1, false},              {"NEW MANAGER TAKES CHARGE", 74, true},
                          {"THE DAILY ROAR", kLargestBold, true},         {"Harbour Rovers", kLargestBold + 1, true},
                          {"Quay Park", Font::kWarmLargest + 1, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(warm.Width(c.text, c.size, c.bold, false), cold.Width(c.text, c.size, c.bold, false)) << c.text << " at " << c.size;
        EXPECT_EQ(warm.LineHeight(c.size, c.bold), cold.LineHeight(c.size, c.bold)) << c.size;
        EXPECT_EQ(Rendered(warm, c.text, c.size, c.bold), Rendered(cold, c.text, c.size, c.bold)) << c.text << " at " << c.size;
    }
}

// Each piece is loaded only while the frame has time to spare: none when it has none, and the
// work goes on where it stopped, to its end.
TEST(FontWarmUpTest, LoadsOnlyWhileAskedAndGoesOnWhereItStopped)
{
    Font font("DejaVuSans");
    ASSERT_TRUE(font.HasFaces()) << "the DejaVu fonts are needed (fonts-dejavu-core)";
    int asked = 0;
    EXPECT_FALSE(font.WarmUp(kLargestBold, [&] { return ++asked, false; }));
    EXPECT_EQ(asked, 1);
    int frames = 0;
    int left = 0;
    const auto threePieces = [&] { return left-- > 0; };
    for (left = 3; !font.WarmUp(kLargestBold, threePieces); left = 3) ++frames;
    // Every size in regular and bold, the headings' bold sizes, in more pieces than three a face.
    const int faces = (Font::kWarmLargest - Font::kWarmSmallest + 1) * 2 + kLargestBold - Font::kWarmLargest;
    EXPECT_GT(frames, faces);
    EXPECT_TRUE(font.WarmUp(kLargestBold, [] { return false; }));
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

// Best fit takes the largest size between the limits at which the text fits its box, and the
// smallest when it fits at none.
TEST_F(TextWidgetTest, BestFitTakesTheLargestSizeThatFits)
{
    struct Case {
        const char* text;
        float width, height;
        bool wrap;
        int expected;  // 0: some size inside the limits
    };
    constexpr int kMin = 10, kMax = 40;
    const Case cases[] = {{"GK", 300, 200, true, kMax},
                          {"Goalkeeper of the season", 200, 60, true, 0},
                          {"Tuesday, July 21, 2020", 180, 100, false, 0},
                          {"Supercalifragilistic expialidocious", 20, 5, true, kMin}};
    int row = 0;
    for (const Case& c : cases) {
        const std::string name = "Fitted " + std::to_string(row++);
        const auto place = [&](const std::string& suffix, int size) {
            Text* text = Box((name + suffix).c_str(), nullptr, 0, 0, c.width, c.height)->gameObject()->AddComponent<Text>();
            text->SetText(c.text);
            text->SetFontSize(size);
            if (!c.wrap) text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
            return text;
        };
        const auto fitsAt = [&](int size) {
            const host::TextLayoutResult& layout = place(" at " + std::to_string(size), size)->CurrentLayout();
            return layout.height <= c.height + 0.01f && layout.width <= c.width + 0.01f;
        };
        Text* fitted = place("", kMax);
        fitted->SetResizeTextMinSize(kMin);
        fitted->SetResizeTextMaxSize(kMax);
        fitted->SetResizeTextForBestFit(true);
        const int size = fitted->DrawnFontSize();
        SCOPED_TRACE(c.text);
        if (c.expected) {
            EXPECT_EQ(size, c.expected);
        } else {
            EXPECT_TRUE(size > kMin && size < kMax) << size;
        }
        if (size > kMin) {
            EXPECT_TRUE(fitsAt(size));
        }
        // The layout drawn is the one of the size chosen, whichever sizes were tried on the way.
        const host::TextLayoutResult& drawn = fitted->CurrentLayout();
        const host::TextLayoutResult& fresh = place(" fresh", size)->CurrentLayout();
        EXPECT_EQ(drawn.lines.size(), fresh.lines.size());
        EXPECT_EQ(drawn.width, fresh.width);
        EXPECT_EQ(drawn.height, fresh.height);
        if (size < kMax) {
            EXPECT_FALSE(fitsAt(size + 1));
        }
    }
}

// Best fit shrinks a text before it breaks a word: a word is broken between characters only
// when it does not fit its box even at the smallest size.
TEST_F(TextWidgetTest, BestFitShrinksBeforeBreakingAWord)
{
    Font& font = *Font::Get();
    ASSERT_TRUE(font.HasFaces()) << "the DejaVu fonts are needed (fonts-dejavu-core)";
    constexpr int kMin = 14, kMax = 40;
    const auto wide = [&](const char* s, int size) { return font.Width(s, size, false, false) + 1; };
    const float tall = 6 * font.LineHeight(kMax);  // room for many lines: only the width limits
    struct Case {
        const char* text;
        float width, height;
        int expected;  // 0: some size between the limits
        size_t lines;  // 0: more than one
        bool broken;
    };
    const Case cases[] = {
        {"Transferlisted", wide("Transferlisted", 24), tall, 0, 1, false},
        {"Associação", wide("Associação", 24), tall, 0, 1, false},
        {"8/8/20", wide("8/8/20", 30), tall, 0, 1, false},
        {"Associaçãoassociaçãoassociação", wide("Asso", kMin), tall, kMin, 0, true},
        {"Associação Torinha", wide("Associação", kMax), 2 * font.LineHeight(kMax) + 1, kMax, 2, false},
        {"GK", 300, 200, kMax, 1, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string name = "Word " + std::to_string(row++);
        const auto place = [&](const std::string& suffix) {
            Text* text = Box((name + suffix).c_str(), nullptr, 0, 0, c.width, c.height)->gameObject()->AddComponent<Text>();
            text->SetText(c.text);
            text->SetFontSize(kMax);
            text->SetResizeTextMinSize(kMin);
            text->SetResizeTextMaxSize(kMax);
            text->SetResizeTextForBestFit(true);
            return text;
        };
        Text* text = place("");
        const int size = text->DrawnFontSize();
        if (c.expected) {
            EXPECT_EQ(size, c.expected);
        } else {
            EXPECT_TRUE(size > kMin && size < kMax) << size;
        }
        const host::TextLayoutResult& layout = text->CurrentLayout();
        EXPECT_EQ(layout.brokeWord, c.broken);
        if (c.lines) {
            EXPECT_EQ(layout.lines.size(), c.lines);
        } else {
            EXPECT_GT(layout.lines.size(), 1u);
        }
        // Pieces of a broken word hold whole letters, each counted once.
        std::string joined;
        for (const host::TextLine& line : layout.lines) {
            const std::string shown = LineText(line);
            EXPECT_TRUE(host::Utf8::IsValid(shown)) << shown;
            EXPECT_EQ(line.characters, static_cast<int>(host::Utf8::CharacterCount(shown))) << shown;
            joined += shown;
        }
        EXPECT_EQ(joined, c.text);
        // The size is the largest that keeps the words whole: one more breaks one.
        if (!c.expected) {
            Text* larger = place(" larger");
            larger->SetResizeTextForBestFit(false);
            larger->SetFontSize(size + 1);
            EXPECT_TRUE(larger->CurrentLayout().brokeWord);
        }
    }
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
