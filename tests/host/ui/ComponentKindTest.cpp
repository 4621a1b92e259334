/*
 * Checks that components are found by their class, that a cloned object keeps its parts, and that
 * layout follows its inputs from frame to frame. The tests build boxes on the fixture's canvas,
 * let App::Step run the layout, and then compare rectangles. Lists fill from the top down, while
 * WorldRect().y is the lower edge and grows upward, so expected positions are worked out by
 * subtracting from the top.
 */
#include "support/UiFixture.h"

#include "host/core/ObjectCloner.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/Text.h"

#include <functional>

using host::RectTransform;

// Lookups by kind bit answer as dynamic_cast would: a subclass is found through its base, but
// never taken for a sibling class or for the subclass of another; the first live match wins.
TEST_F(UiFixture, ComponentLookupsFindTheClassesTheyName)
{
    RectTransform* rt = Box("Row", nullptr, 0, 0, 300, 40);
    host::GameObject* row = rt->gameObject();
    auto* group = row->AddComponent<host::HorizontalLayoutGroup>();
    auto* text = row->AddComponent<host::Text>();
    auto* image = row->AddComponent<host::Image>();

    EXPECT_EQ(row->GetComponent<RectTransform>(), rt);
    EXPECT_EQ(row->GetComponent<host::LayoutGroup>(), group);
    EXPECT_EQ(row->GetComponent<host::HorizontalLayoutGroup>(), group);
    EXPECT_EQ(row->GetComponent<host::VerticalLayoutGroup>(), nullptr);
    // Text and Image are both Graphics; the text was added first, so it is the one returned.
    EXPECT_EQ(row->GetComponent<host::Graphic>(), text);
    EXPECT_EQ(row->GetComponent<host::Image>(), image);
    EXPECT_EQ(row->GetComponent<const host::Graphic>(), text);
    EXPECT_EQ(row->GetComponent<host::LayoutElement>(), nullptr);
    EXPECT_EQ(row->GetComponent<host::ContentSizeFitter>(), nullptr);
    EXPECT_EQ(row->GetComponent<host::Canvas>(), nullptr);
    EXPECT_EQ(row->GetComponent<host::CanvasGroup>(), nullptr);
    EXPECT_EQ(row->GetComponent<host::Mask>(), nullptr);
    EXPECT_EQ(row->GetComponents<host::Graphic>(), (std::vector<host::Graphic*>{text, image}));
    EXPECT_EQ(canvasRect->gameObject()->GetComponent<host::Canvas>(), canvas);

    host::Object::DestroyImmediate(text);
    // The destroyed text must no longer be found, so the lookup moves on to the next match.
    EXPECT_EQ(row->GetComponent<host::Graphic>(), image);
}

// A copied template keeps what its parts are: the copy's rectangle and layout element are found,
// so the list lays it out like the original.
TEST_F(UiFixture, CopiedRowsAreLaidOutLikeTheirTemplate)
{
    RectTransform* list = Box("List", nullptr, 0, 0, 300, 500);
    auto* v = list->gameObject()->AddComponent<host::VerticalLayoutGroup>();
    v->childControlHeight = true;
    // Without this the rows could share out the spare height of the list instead of staying at 40.
    v->childForceExpandHeight = false;
    RectTransform* row = RectTransform::CreateObject("Row", list->gameObject());
    row->gameObject()->AddComponent<host::LayoutElement>()->SetPreferredHeight(40);
    row->gameObject()->AddComponent<host::Image>();

    host::GameObject* copy = host::ObjectCloner::Instantiate(*row->gameObject(), list->gameObject());
    host::App::Step();

    RectTransform* copyRect = copy->GetComponent<RectTransform>();
    ASSERT_NE(copyRect, nullptr);
    EXPECT_NE(copy->GetComponent<host::Graphic>(), nullptr);
    EXPECT_NEAR(copyRect->WorldRect().height, 40, 0.01f);
    // The template fills 460 to 500 and the copy 420 to 460, so its lower edge is at 420.
    EXPECT_NEAR(copyRect->WorldRect().y, 500 - 40 - 40, 0.01f);
}

// The layout of every frame follows each real change of its inputs by the next frame: what a
// child asks for, whether it is shown, its text, its group's own settings.
TEST_F(UiFixture, EachFrameRelaysOutWhatChanged)
{
    RectTransform* list = Box("List", nullptr, 0, 0, 300, 10);
    auto* v = list->gameObject()->AddComponent<host::VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->childControlWidth = true;
    v->childForceExpandHeight = false;
    list->gameObject()->AddComponent<host::ContentSizeFitter>()->verticalFit =
        host::ContentSizeFitter::FitMode::PreferredSize;
    auto* first = RectTransform::CreateObject("First", list->gameObject())->gameObject()->AddComponent<host::LayoutElement>();
    first->SetPreferredHeight(40);
    RectTransform* second = RectTransform::CreateObject("Second", list->gameObject());
    second->gameObject()->AddComponent<host::LayoutElement>()->SetPreferredHeight(60);
    auto* body = RectTransform::CreateObject("Body", list->gameObject())->gameObject()->AddComponent<host::Text>();
    body->SetFontSize(20);
    body->SetText("one");
    host::App::Step();
    // Measured, not written down, because the height of a line depends on the font.
    const float line = body->rectTransform()->rect().height;
    // A line of no height would let the sums below pass without the text counting.
    ASSERT_GT(line, 15.0f);

    struct Change {
        const char* what;
        std::function<void()> make;
        float height;
    };
    // Each change builds on the ones before, so their order matters: the first child stays
    // switched off for the spacing case. It then asks for nothing but keeps its place, so three
    // children have two gaps of 10, the 20 in the last sum.
    const Change changes[] = {
        {"a child asks for more", [&] { first->SetPreferredHeight(90); }, 90 + 60 + line},
        {"a child is hidden", [&] { second->gameObject()->SetActive(false); }, 90 + line},
        {"a child is shown again", [&] { second->gameObject()->SetActive(true); }, 90 + 60 + line},
        {"a child's element is switched off", [&] { first->SetEnabled(false); }, 0 + 60 + line},
        {"the group's spacing", [&] { v->spacing = 10; }, 0 + 60 + line + 20},
    };
    for (const Change& change : changes) {
        change.make();
        host::App::Step();
        EXPECT_NEAR(list->rect().height, change.height, 0.01f) << change.what;
    }

    body->SetText("a much longer body text that cannot fit on one line of three hundred");
    host::App::Step();
    const float wrapped = body->rectTransform()->rect().height;
    EXPECT_GE(wrapped, 2 * line);
    EXPECT_NEAR(list->rect().height, 60 + wrapped + 20, 0.01f);
    // From the top: the empty first row, a gap of 10, then this row's own 60.
    EXPECT_NEAR(second->WorldRect().y, list->rect().height - 10 - 60, 0.01f) << "below the collapsed first row";
}
