/*
 * Checks small components that sit on a text or image widget and set its colour, font, wording,
 * sprite or width. The tests follow one pattern: build widgets with the fixture's box helpers,
 * attach the component under test, drive it by a call, an event or a frame, then read the widget
 * back. Components that act on being shown are attached while their object is inactive, so that
 * activation is the step under test. Language, game date and the avatar manager are shared state
 * that several components read at the moment they act.
 */
#include "support/UiFixture.h"

#include "host/core/Localisation.h"
#include "host/core/ObjectCloner.h"
#include "host/sdl/Font.h"
#include "host/sdl/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/DateManager.h"
#include "model/Utils.h"
#include "ui/framework/FontUtility.h"
#include "ui/framework/GameDate_Display.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/framework/LogoUtility.h"
#include "ui/framework/ProfitLossTextColour.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/TextOverflow.h"
#include "ui/framework/WidthConstraint.h"

#include <memory>

// Adds a shortcut for text widgets to the builders of UiFixture; the overflow tests derive from it
// to use the same shortcut.
class DisplayHelpersTest : public UiFixture {
protected:
    host::Text* TextBox(const char* name, host::GameObject* parent = nullptr)
    {
        // The text is put on the box's own object, so gameObject() of the result is where the
        // tests attach further components.
        return Box(name, parent, 0, 0, 200, 40)->gameObject()->AddComponent<host::Text>();
    }
};

TEST_F(DisplayHelpersTest, RatingsTakeTheColourOfTheirBand)
{
    host::Image* background = ImageBox("Background", nullptr, 0, 0, 60, 60);
    host::Text* number = TextBox("Rating", background->gameObject());
    auto* colour = number->gameObject()->AddComponent<RatingColour>();
    struct Case { int rating; const char* hex; };
    // The values sit in pairs on both sides of each band edge: 85 and 84, 70 and 69, 55 and 54, 45
    // and 44. The lowest band has no lower limit, so -1 is written as it is and takes the same
    // colour as 44.
    for (const Case c : {Case{99, "006A01"}, Case{85, "006A01"}, Case{84, "00BC00"}, Case{70, "00BC00"},
                         Case{69, "A99036"}, Case{55, "A99036"}, Case{54, "DD7205"}, Case{45, "DD7205"},
                         Case{44, "C61A00"}, Case{-1, "C61A00"}}) {
        SCOPED_TRACE(c.rating);
        colour->SetRating(c.rating);
        EXPECT_EQ(number->text(), std::to_string(c.rating));
        EXPECT_EQ(background->color(), Utils::HexToColor(c.hex));
    }
    // The last case left the background at C61A00, so the white found here must come from SetText
    // itself.
    colour->SetText("N/A");
    EXPECT_EQ(number->text(), "N/A");
    EXPECT_EQ(background->color(), host::Color::White());
}

// A number colours only its parent's image; a text whitens the first image up the ancestry.
TEST_F(DisplayHelpersTest, RatingsFindTheirImageAsEachOperationSays)
{
    host::Image* card = ImageBox("Card", nullptr, 0, 0, 100, 100);
    card->SetColor(host::Color::Black());
    // The holder between card and number has no image. SetRating looks no further than this direct
    // parent, so 90 leaves the card black, while SetText climbs past it and whitens the card.
    host::RectTransform* plainParent = Box("Holder", card->gameObject(), 0, 0, 60, 60);
    host::Text* number = TextBox("Rating", plainParent->gameObject());
    auto* colour = number->gameObject()->AddComponent<RatingColour>();
    colour->SetRating(90);
    EXPECT_EQ(card->color(), host::Color::Black());
    colour->SetText("-");
    EXPECT_EQ(card->color(), host::Color::White());
    // The image that SetText found stays with the component, so this rating reaches the card
    // although the earlier one did not. 30 is below 45 and takes the lowest band.
    colour->SetRating(30);
    EXPECT_EQ(card->color(), Utils::HexToColor("C61A00"));

    // Without a text nothing is written or coloured.
    host::Image* alone = ImageBox("Alone", nullptr, 0, 0, 10, 10);
    // The parent does have an image within reach, so black staying black shows that it is the
    // missing text that stops the colouring.
    host::RectTransform* empty = Box("Empty", alone->gameObject(), 0, 0, 10, 10);
    alone->SetColor(host::Color::Black());
    empty->gameObject()->AddComponent<RatingColour>()->SetRating(90);
    EXPECT_EQ(alone->color(), host::Color::Black());
}

TEST_F(DisplayHelpersTest, AmountsAreGreenFromZeroRedBelowAndTextsGrey)
{
    host::Text* amount = TextBox("Amount");
    auto* colour = amount->gameObject()->AddComponent<ProfitLossTextColour>();
    // The currency sign is read from the same localisation as the component's, and stands before
    // the minus: -25000 reads as the sign followed by "-25,000".
    const std::string pound = host::Localisation::Get("CurrencySymbol");
    struct Case { int value; const char* shown; const char* hex; };
    for (const Case c : {Case{0, "0", "006F00"}, Case{-1, "-1", "CD0400"}, Case{1500000, "1,500,000", "006F00"},
                         Case{-25000, "-25,000", "CD0400"}}) {
        SCOPED_TRACE(c.value);
        colour->SetAmount(c.value);
        EXPECT_EQ(amount->text(), pound + c.shown);
        EXPECT_EQ(amount->color(), Utils::HexToColor(c.hex));
    }
    colour->SetText("Not for sale");
    EXPECT_EQ(amount->text(), "Not for sale");
    EXPECT_EQ(amount->color(), Utils::HexToColor("46566A"));
    // There is no text to write to here; the call only has to return.
    Box("No Text", nullptr, 0, 0, 10, 10)->gameObject()->AddComponent<ProfitLossTextColour>()->SetAmount(5);
}

TEST_F(DisplayHelpersTest, TheLanguageChoosesTheFontOfEveryEnabledText)
{
    const auto serif = host::Font::Get("DejaVuSerif");
    const auto mono = host::Font::Get("DejaVuSansMono");
    const auto standard = host::Font::Get();
    // The fonts are assigned after the component is added to an active object, so it is the later
    // set-up, by SetupAllFonts or by activation, that brings them into use.
    const auto configure = [&](host::Text* text) {
        auto* utility = text->gameObject()->AddComponent<FontUtility>();
        utility->standardFont = standard;
        utility->KoreanFont = serif;
        utility->chineseFont = mono;
        return utility;
    };
    host::Text* shown = TextBox("Shown");
    host::Text* also = TextBox("Also");
    host::Text* hidden = TextBox("Hidden");
    for (host::Text* text : {shown, also, hidden}) configure(text);
    hidden->gameObject()->SetActive(false);

    host::Localisation::SetLanguage("ko");
    FontUtility::SetupAllFonts();
    EXPECT_EQ(shown->font(), serif);
    EXPECT_EQ(also->font(), serif);
    // SetupAllFonts passes over the inactive text, which keeps its old font until it is shown.
    EXPECT_EQ(hidden->font(), standard);
    // Activation runs the set-up for the current language, so a text hidden during a language
    // change catches up without a second SetupAllFonts.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->font(), serif);

    struct Case { const char* language; std::shared_ptr<host::Font> font; };
    // Only zh-CN of the two Chinese codes takes chineseFont; zh-TW falls back to the standard font
    // just as fr does.
    for (const Case& c : {Case{"zh-CN", mono}, Case{"fr", standard}, Case{"zh-TW", standard}}) {
        SCOPED_TRACE(c.language);
        host::Localisation::SetLanguage(c.language);
        FontUtility::SetupAllFonts();
        EXPECT_EQ(shown->font(), c.font);
    }

    // A language whose font is not installed keeps to the standard one.
    host::Localisation::SetLanguage("ko");
    host::Text* plain = TextBox("Plain");
    // Starting from another font makes sure that the standard one is really put back by SetupFont
    // and was not simply there from the beginning.
    plain->SetFont(mono);
    auto* utility = plain->gameObject()->AddComponent<FontUtility>();
    utility->KoreanFont = nullptr;
    utility->SetupFont();
    EXPECT_EQ(plain->font(), utility->standardFont);
}

TEST_F(DisplayHelpersTest, TheDateFollowsTheCalendarWhileShown)
{
    DateManager::gameDate = host::Date(2020, 6, 7);
    host::Text* text = TextBox("Date");
    // The object is inactive while the component is added, so the first date is written by the
    // activation below.
    text->gameObject()->SetActive(false);
    text->gameObject()->AddComponent<GameDate_Display>();
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "Sunday, June 7, 2020");
    DateManager::gameDate = host::Date(2020, 7, 1);
    DateManager::DateChanged.Invoke();
    EXPECT_EQ(text->text(), "Wednesday, July 1, 2020");
    // A hidden text ignores DateChanged and still reads July 1. Showing it again reads gameDate
    // afresh, which gives July 2 with no further event.
    text->gameObject()->SetActive(false);
    DateManager::gameDate = host::Date(2020, 7, 2);
    DateManager::DateChanged.Invoke();
    EXPECT_EQ(text->text(), "Wednesday, July 1, 2020");
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "Thursday, July 2, 2020");
    // Invoking the event after the object is gone checks that no listener remains which would
    // write to the destroyed text.
    host::Object::DestroyImmediate(text->gameObject());
    DateManager::DateChanged.Invoke();
}

TEST_F(DisplayHelpersTest, TheLogoShowsOnlyWhereBothLogosAreConfigured)
{
    // The two sprites have equal rectangles but are separate objects; the comparison below is by
    // pointer, so it tells them apart.
    const auto logo = std::make_shared<host::Sprite>(nullptr, host::Rect{0, 0, 4, 4});
    const auto pro = std::make_shared<host::Sprite>(nullptr, host::Rect{0, 0, 4, 4});
    for (const bool both : {true, false}) {
        host::Image* image = ImageBox("Logo", nullptr, 0, 0, 10, 10);
        // The logos are read on activation, so both fields have to be filled before the object is
        // made active.
        image->gameObject()->SetActive(false);
        auto* utility = image->gameObject()->AddComponent<LogoUtility>();
        utility->standardLogo = logo;
        if (both) utility->windowsProLogo = pro;
        image->gameObject()->SetActive(true);
        // With one of the two missing the image stays without a sprite, even though the standard
        // logo is set.
        EXPECT_EQ(image->sprite(), both ? logo : nullptr);
    }
    // Once the artwork holder exists its logo wins over the configured ones.
    AvatarManager* manager = AvatarManager::CreateInstance();
    // Stops the test if the manager has no logo, since the last comparison would otherwise pass
    // with null on both sides.
    ASSERT_NE(manager->GetLogo(), nullptr);
    host::Image* image = ImageBox("Logo", nullptr, 0, 0, 10, 10);
    image->gameObject()->SetActive(false);
    auto* utility = image->gameObject()->AddComponent<LogoUtility>();
    utility->standardLogo = logo;
    utility->windowsProLogo = pro;
    image->gameObject()->SetActive(true);
    EXPECT_EQ(image->sprite(), manager->GetLogo());
}

TEST_F(DisplayHelpersTest, TheNarrowerReferenceHoldsTheStretchedRectangle)
{
    // The second round swaps the two references, so the result has to follow from their widths,
    // 300 against 200, and not from which field holds which.
    for (const bool defaultWider : {true, false}) {
        host::RectTransform* wide = Box("Wide", nullptr, 0, 0, 300, 50);
        host::RectTransform* narrow = Box("Narrow", nullptr, 0, 100, 200, 50);
        host::RectTransform* mine = Box("Mine", nullptr, 0, 200, 80, 30);
        auto* constraint = mine->gameObject()->AddComponent<WidthConstraint>();
        constraint->myRect = mine;
        constraint->defaultWidth = defaultWider ? wide : narrow;
        constraint->maxWidth = defaultWider ? narrow : wide;
        // The constraint does its work during a frame, so the rectangle is read only after one
        // step.
        host::App::Step();
        EXPECT_EQ(mine->gameObject()->parent(), narrow->gameObject());
        EXPECT_EQ(mine->anchorMin().x, 0);
        EXPECT_EQ(mine->anchorMax().x, 1);
        EXPECT_EQ(mine->offsetMin(), host::Vector2(0, 0));
        EXPECT_EQ(mine->offsetMax().x, 1);
        // Anchors from 0 to 1 span the parent's 200, and the right offset of 1 against a left
        // offset of 0 adds one unit: 201.
        EXPECT_FLOAT_EQ(mine->rect().width, 201);
    }
}

// Measures boxes in letters. The font is monospaced, so the place where a line runs out of room
// can be counted by hand.
class TextOverflowTest : public DisplayHelpersTest {
protected:
    void SetUp() override
    {
        DisplayHelpersTest::SetUp();
        font = host::Font::Get("DejaVuSansMono");
        // Widths cannot be measured without font faces; a fatal failure in SetUp also keeps the
        // test body from running.
        ASSERT_TRUE(font->HasFaces());
        // Measured at size 20, the size Make gives its texts. The two must stay equal, or the
        // letter counts in the cases no longer match the boxes.
        letter = font->Width("a", 20, false, false);
    }

    // A one-line text `letters` characters wide and its overflow box.
    TextOverflow* Make(float letters)
    {
        // Callers pass a fraction such as 20.3, so that rounding cannot push out the 20th letter
        // while a 21st still has no room. The height holds one line and one unit more, too little
        // for a second line.
        host::RectTransform* rt = Box("Words", nullptr, 0, 0, letters * letter, font->LineHeight(20) + 1);
        auto* text = rt->gameObject()->AddComponent<TextOverflow>();
        text->SetFont(font);
        text->SetFontSize(20);
        text->overflowBox = TextBox("More");
        return text;
    }

    std::shared_ptr<host::Font> font;
    float letter = 0;
};

TEST_F(TextOverflowTest, WordsThatDoNotFitMoveToTheOverflowBox)
{
    // `split` is the number of letters kept, or 0 when nothing moved. The space at the split goes
    // with the moved part, so kept and moved joined give the whole text again. "Müller Müller"
    // counts 13 although it takes 15 bytes in UTF-8.
    struct Case { const char* text; float letters; const char* kept; const char* moved; int split; };
    const Case cases[] = {
        // 30 characters with a space at index 17: the split falls at the space.
        {"aaaaaaaaaaaaaaaaa bbbbbbbbbbbb", 20.3f, "aaaaaaaaaaaaaaaaa", " bbbbbbbbbbbb", 17},
        // One word too long for the box is cut where the box ends.
        {"abcdefghijklmnopqrstuvwxyz0123", 20.3f, "abcdefghijklmnopqrst", "uvwxyz0123", 20},
        // Letters of more than one byte are counted as letters.
        {"Müller Müller Müller", 16.3f, "Müller Müller", " Müller", 13},
        {"fits easily", 20.3f, "fits easily", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextOverflow* text = Make(c.letters);
        text->SetText(c.text);
        host::App::Step();
        EXPECT_EQ(text->text(), c.kept);
        EXPECT_EQ(text->overflowBox->text(), c.moved);
        EXPECT_EQ(text->stringSplit, c.split);
        // The next frame leaves a finished split alone.
        host::App::Step();
        EXPECT_EQ(text->text(), c.kept);
        EXPECT_EQ(text->overflowBox->text(), c.moved);
    }
}

// A new size is checked again; what an earlier split moved comes back rather than being lost.
TEST_F(TextOverflowTest, ANewSizeSplitsTheWholeTextAgain)
{
    // Ten letters fit. "aaaa bbbb" takes nine, and the space after it is the last one within
    // reach, so the rest moves with that space in front.
    TextOverflow* text = Make(10.3f);
    text->SetText("aaaa bbbb cccc dddd");
    host::App::Step();
    EXPECT_EQ(text->text(), "aaaa bbbb");
    EXPECT_EQ(text->overflowBox->text(), " cccc dddd");

    text->rectTransform()->SetSizeDelta({15.3f * letter, font->LineHeight(20) + 1});
    host::App::Step();
    host::App::Step();
    // Fifteen letters now fit, and "aaaa bbbb cccc" takes fourteen. The text itself held only
    // nine, so "cccc" can only have come back from the overflow box.
    EXPECT_EQ(text->text(), "aaaa bbbb cccc");
    EXPECT_EQ(text->overflowBox->text(), " dddd");

    text->rectTransform()->SetSizeDelta({40 * letter, font->LineHeight(20) + 1});
    host::App::Step();
    host::App::Step();
    EXPECT_EQ(text->text(), "aaaa bbbb cccc dddd");
    EXPECT_EQ(text->overflowBox->text(), "");
    EXPECT_EQ(text->stringSplit, 0);

    // A text the screen sets afresh is split on its own.
    text->rectTransform()->SetSizeDelta({10.3f * letter, font->LineHeight(20) + 1});
    // Size and text change before the same frame; the split must be made from the new words alone.
    text->SetText("eeee ffff gggg");
    host::App::Step();
    EXPECT_EQ(text->text(), "eeee ffff");
    EXPECT_EQ(text->overflowBox->text(), " gggg");
}

// List rows are copies of a template: each copy keeps its helpers, pointing at its own widgets.
TEST_F(DisplayHelpersTest, CopiedRowsKeepTheirHelpersOnTheirOwnWidgets)
{
    host::Image* card = ImageBox("Row", nullptr, 0, 0, 100, 50);
    host::Text* rating = TextBox("Rating", card->gameObject());
    host::Text* wage = TextBox("Wage", card->gameObject());
    auto* ratingColour = rating->gameObject()->AddComponent<RatingColour>();
    // The references are set by hand so that the copy has links to carry over. Links still leading
    // to the template would make the copy write to the template's widgets.
    ratingColour->rating = rating;
    ratingColour->imageToColour = card;
    wage->gameObject()->AddComponent<ProfitLossTextColour>()->amountText = wage;
    rating->gameObject()->AddComponent<FontUtility>()->textfield = rating;

    host::GameObject* copy = host::ObjectCloner::Instantiate(*card->gameObject());
    // Children keep their order in the copy: the rating was added first, the wage second.
    host::GameObject* copyRating = copy->GetChild(0);
    host::GameObject* copyWage = copy->GetChild(1);
    ASSERT_NE(copyRating->GetComponent<RatingColour>(), nullptr);
    ASSERT_NE(copyWage->GetComponent<ProfitLossTextColour>(), nullptr);
    EXPECT_EQ(copyRating->GetComponent<FontUtility>()->GetTextField(), copyRating->GetComponent<host::Text>());
    // The template is blackened after copying, so a colour that reached it by mistake would show
    // at the end, as would any text in its empty fields.
    card->SetColor(host::Color::Black());
    copyRating->GetComponent<RatingColour>()->SetRating(90);
    copyWage->GetComponent<ProfitLossTextColour>()->SetAmount(-5);
    EXPECT_EQ(copy->GetComponent<host::Image>()->color(), Utils::HexToColor("006A01"));
    EXPECT_EQ(copyRating->GetComponent<host::Text>()->text(), "90");
    EXPECT_EQ(copyWage->GetComponent<host::Text>()->color(), Utils::HexToColor("CD0400"));
    EXPECT_EQ(card->color(), host::Color::Black());
    EXPECT_EQ(rating->text(), "");
    EXPECT_EQ(wage->text(), "");
}
