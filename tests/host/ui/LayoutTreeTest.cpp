/*
 * Builds small trees of rects under the fixture's canvas and checks where they land on the screen.
 * Anchors, pivots and scale are tested first, then layout groups and fitters, which place their
 * children only when a rebuild is forced. Most tests drive the canvas or the rebuild directly; the
 * last one steps whole frames on a backend with no display and lets the frame pick up the turned
 * screen. World rects have y upward, so lists and grids that fill from the top have falling y
 * values.
 */
#include "support/UiFixture.h"

#include "host/sdl/RenderBackend.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/Text.h"

using host::RectTransform;
using host::Vector2;

namespace {

// Compares in screen pixels, after the canvas scale. The checks don't stop the test, so a failure
// reports all the wrong sides, and the object's name tells which call it came from.
void ExpectWorld(const RectTransform* rt, float x, float y, float w, float h)
{
    const host::Rect r = rt->WorldRect();
    EXPECT_NEAR(r.x, x, 0.01f) << rt->gameObject()->name();
    EXPECT_NEAR(r.y, y, 0.01f) << rt->gameObject()->name();
    EXPECT_NEAR(r.width, w, 0.01f) << rt->gameObject()->name();
    EXPECT_NEAR(r.height, h, 0.01f) << rt->gameObject()->name();
}

} // namespace

class LayoutTreeTest : public UiFixture {};

TEST_F(LayoutTreeTest, NestedAnchorsPivotsAndScaleGiveScreenRects)
{
    // A panel inset 100 from every canvas edge, a header stretched along its top, a badge
    // pinned to the header's right end, and a half-size scaled child.
    RectTransform* panel = RectTransform::CreateObject("Panel", canvasRect->gameObject());
    panel->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is added to the parent's size: 1920 - 200 = 1720 wide,
    // and the centred pivot splits the inset into 100 a side.
    panel->SetSizeDelta({-200, -200});
    RectTransform* header = RectTransform::CreateObject("Header", panel->gameObject());
    header->SetAnchors({0, 1}, {1, 1});
    header->SetPivot({0.5f, 1});
    header->SetSizeDelta({-20, 80});
    // The pivot is on the top edge, so this drops the header 10 below the panel's top: 980 - 10 =
    // 970, less its height of 80, gives a bottom of 890.
    header->SetAnchoredPosition({0, -10});
    RectTransform* badge = RectTransform::CreateObject("Badge", header->gameObject());
    badge->SetAnchors({1, 0.5f}, {1, 0.5f});
    badge->SetPivot({1, 0.5f});
    badge->SetSizeDelta({60, 60});
    // The right end is the pivot: the header ends at 1810, so the badge ends at 1800 and starts at
    // 1740.
    badge->SetAnchoredPosition({-10, 0});
    RectTransform* scaled = RectTransform::CreateObject("Scaled", panel->gameObject());
    scaled->SetSizeDelta({400, 200});
    scaled->SetLocalScale({0.5f, 0.5f});

    ExpectWorld(panel, 100, 100, 1720, 880);
    ExpectWorld(header, 110, 890, 1700, 80);
    ExpectWorld(badge, 1740, 900, 60, 60);
    ExpectWorld(scaled, 860, 490, 200, 100);  // scaled about its centre, the panel's centre

    // Portrait: the canvas takes the portrait reference and the same anchors follow.
    host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    // No frame is stepped here, so the canvas must be told to take up the new screen size before
    // the rects are read.
    canvas->UpdateRootRect();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    ExpectWorld(panel, 100, 100, 880, 1720);
    ExpectWorld(badge, 900, 1740, 60, 60);
}

TEST_F(LayoutTreeTest, CanvasScalesToSmallerScreen)
{
    host::Screen::SetSize(960, 540);
    canvas->UpdateRootRect();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    RectTransform* box = Box("Box", nullptr, 100, 100, 200, 50);
    ExpectWorld(box, 50, 50, 100, 25);
    Vector2 local;
    // The point is 50 by 10 pixels from the box's corner; divided by the scale of 0.5 that is 100
    // by 20 in canvas units.
    ASSERT_TRUE(box->ScreenPointToLocal({100, 60}, local));
    EXPECT_NEAR(local.x, 100, 0.01f);  // 50 canvas units in from its left edge, pivot at bottom-left
    EXPECT_NEAR(local.y, 20, 0.01f);
}

TEST_F(LayoutTreeTest, LocalPositionMovesThePivot)
{
    RectTransform* box = RectTransform::CreateObject("Box", canvasRect->gameObject());
    box->SetAnchors({0, 1}, {0, 1});
    box->SetPivot({0, 1});
    box->SetSizeDelta({100, 40});
    // Local position counts from the parent's pivot, here the canvas centre, while anchored
    // position counts from the anchor. The box sits on the top-left anchor, so the two differ by
    // half the canvas.
    EXPECT_NEAR(box->localPosition().x, -960, 0.01f);
    EXPECT_NEAR(box->localPosition().y, 540, 0.01f);
    // Moving the pivot to the canvas centre must show up as an anchored position of half the
    // canvas, right and down from the corner.
    box->SetLocalPosition({0, 0});
    EXPECT_NEAR(box->anchoredPosition().x, 960, 0.01f);
    EXPECT_NEAR(box->anchoredPosition().y, -540, 0.01f);
}

TEST_F(LayoutTreeTest, NestedGroupsPlaceRowsAndCells)
{
    // A vertical list of rows, each row a horizontal group of a fixed label and a stretching
    // cell, the list sized to its rows by a fitter.
    RectTransform* list = Box("List", nullptr, 0, 0, 600, 10);
    // Pivot on the top edge, so that when the fitter changes the height the top stays at 1000 and
    // the list grows downward.
    list->SetPivot({0, 1});
    list->SetAnchoredPosition({0, 1000});
    auto* v = list->gameObject()->AddComponent<host::VerticalLayoutGroup>();
    v->padding = {10, 10, 20, 20};
    v->spacing = 5;
    v->childControlWidth = true;
    v->childControlHeight = true;
    // Otherwise spare height could be shared among the rows, and they would not keep their
    // preferred heights.
    v->childForceExpandHeight = false;
    auto* fitter = list->gameObject()->AddComponent<host::ContentSizeFitter>();
    fitter->verticalFit = host::ContentSizeFitter::FitMode::PreferredSize;

    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        RectTransform* row = RectTransform::CreateObject("Row", list->gameObject());
        auto* h = row->gameObject()->AddComponent<host::HorizontalLayoutGroup>();
        h->spacing = 10;
        h->childControlWidth = true;
        h->childControlHeight = true;
        // Leaves the spare width to the cell's flexible share alone; the label stays at 150.
        h->childForceExpandWidth = false;
        RectTransform* label = RectTransform::CreateObject("Label", row->gameObject());
        auto* le = label->gameObject()->AddComponent<host::LayoutElement>();
        le->SetPreferredWidth(150);
        // Rows get their height from the label, the only child with a preferred one: 40, 50, then
        // 60.
        le->SetPreferredHeight(40 + 10 * i);
        RectTransform* cell = RectTransform::CreateObject("Cell", row->gameObject());
        cell->gameObject()->AddComponent<host::LayoutElement>()->SetFlexibleWidth(1);
        cells.push_back(cell);
    }
    // Counted by mistake, it would add its 500 and one more gap of 5 to the list's height. It
    // comes last, so the rows keep child indices 0 to 2.
    RectTransform* hidden = RectTransform::CreateObject("Hidden", list->gameObject());
    hidden->gameObject()->AddComponent<host::LayoutElement>()->SetPreferredHeight(500);
    hidden->gameObject()->SetActive(false);  // inactive children take no room

    // Rebuilds the nested rows as well: the list's height depends on theirs, and their width on
    // the list's.
    host::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // Rows of 40, 50 and 60 with spacing 5 and padding 20 + 20.
    EXPECT_NEAR(list->rect().height, 20 + 40 + 5 + 50 + 5 + 60 + 20, 0.01f);
    const RectTransform* row1 = RectTransform::Of(list->gameObject()->GetChild(1));
    ExpectWorld(row1, 10, 1000 - 20 - 40 - 5 - 50, 580, 50);
    // The cell takes what the label and spacing leave of the row's 580.
    ExpectWorld(cells[2], 10 + 150 + 10, 1000 - 20 - 40 - 5 - 50 - 5 - 60, 420, 60);
}

TEST_F(LayoutTreeTest, GridAndTextSizedCard)
{
    RectTransform* grid = Box("Grid", nullptr, 0, 0, 500, 400);
    auto* g = grid->gameObject()->AddComponent<host::GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {20, 10};
    g->padding = {10, 10, 10, 10};
    for (int i = 0; i < 5; ++i) RectTransform::CreateObject("Cell", grid->gameObject());
    host::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // (500 - 20 + 20) / 120 = 4 columns: the fifth cell starts the second row.
    ExpectWorld(RectTransform::Of(grid->gameObject()->GetChild(3)), 10 + 3 * 120, 400 - 10 - 80, 100, 80);
    // One row down is a cell and a gap, 80 + 10, below the first row's 310, so 220.
    ExpectWorld(RectTransform::Of(grid->gameObject()->GetChild(4)), 10, 400 - 10 - 80 - 10 - 80, 100, 80);

    // A card that grows with its wrapped text.
    RectTransform* card = Box("Card", nullptr, 0, 0, 300, 10);
    auto* v = card->gameObject()->AddComponent<host::VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->childControlWidth = true;
    card->gameObject()->AddComponent<host::ContentSizeFitter>()->verticalFit =
        host::ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* textRect = RectTransform::CreateObject("Body", card->gameObject());
    auto* text = textRect->gameObject()->AddComponent<host::Text>();
    text->SetFontSize(20);
    text->SetText("one");
    // Measures a single line first, as the yardstick for the wrapped text; the exact height
    // depends on the font.
    host::LayoutRebuilder::ForceRebuildLayoutImmediate(card);
    const float oneLine = card->rect().height;
    text->SetText("a much longer body text that cannot fit on one line of three hundred units");
    // The height is read only after this second rebuild, which lays the card out for the new text.
    host::LayoutRebuilder::ForceRebuildLayoutImmediate(card);
    EXPECT_GT(oneLine, 15.0f);
    // Two lines would come to about twice the height and fail, so the text must wrap to at least
    // three.
    EXPECT_GE(card->rect().height, 2.5f * oneLine);
    EXPECT_NEAR(textRect->rect().width, 300, 0.01f);
}

TEST_F(LayoutTreeTest, TurningTheScreenHeadlessRelaysOutTheCanvas)
{
    host::NullRenderBackend display({1920, 1080});
    host::UiSystem::Install(&display);
    RectTransform* panel = RectTransform::CreateObject("Panel", canvasRect->gameObject());
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    host::App::Step();
    ExpectWorld(panel, 0, 0, 1920, 1080);
    host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    // The step itself must lay out the canvas again; unlike the portrait check above, nothing here
    // calls UpdateRootRect.
    host::App::Step();
    EXPECT_EQ(host::Screen::width(), 1080);
    ExpectWorld(panel, 0, 0, 1080, 1920);
    host::Screen::SetOrientation(host::ScreenOrientation::LandscapeRight);
    host::App::Step();
    ExpectWorld(panel, 0, 0, 1920, 1080);
    // The display is a local, so it is taken out before it goes out of scope. The checks above are
    // non-fatal, so a failed one still gets here.
    host::UiSystem::Install(nullptr);
}
