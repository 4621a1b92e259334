/*
 * Two scrolling lists are tested by exact positions and row counts. ScrollList stacks the objects
 * it is given and moves them when one is inserted or removed; ManagedScrollList shows many records
 * through a small pool of rows, giving a row that leaves one end to a new record at the other.
 * Both are configured on an inactive object and set up when it is activated, so fields must be set
 * before that. RecordRow notes the record it was handed and counts its copies, which lets the
 * tests prove that rows are reused. Destruction and scrolling take effect on a frame step, hence
 * the steps before many checks.
 */
#include "support/UiFixture.h"

#include "host/core/Log.h"
#include "host/core/ObjectRef.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "ui/framework/ManagedScrollItem.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/framework/ScrollList.h"

#include <memory>
#include <vector>

namespace {

// The id equals the record's place in the longer data sets, so a row's content can be compared
// with the index it should show.
struct Record : IListData {
    explicit Record(int i) : id(i) {}
    int id;
};

// A row that remembers the record it shows; copies count how many rows were ever made.
class RecordRow : public ManagedScrollItem {
public:
    // Shared by all rows and kept between tests, so the fixture's SetUp sets it back to 0.
    static inline int s_made = 0;
    RecordRow() = default;
    // Counts copies but not the template, which is default constructed. The shown record is
    // deliberately not copied: a new row holds null until UpdateData runs, so a row never given
    // data is caught.
    RecordRow(const RecordRow& other) : ManagedScrollItem(other) { ++s_made; }

    host::RectTransform* GetRect() override { return GetComponent<host::RectTransform>(); }
    // The cast is unchecked, so a list using this row must be fed Record objects and nothing else
    // derived from IListData.
    void UpdateData(IListData* data) override { shown = static_cast<Record*>(data); }
    void Destroy() override { host::Object::Destroy(gameObject()); }
    // Goes through the copy constructor, which is what makes s_made count the rows a list creates
    // from its template.
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<RecordRow>(*this); }

    Record* shown = nullptr;
};

// Log counts run on from whatever came before, so tests compare with a count taken just ahead of
// the call.
int Errors() { return host::Log::Count(host::Log::Level::Error); }
std::string LastError() { return host::Log::LastMessage(host::Log::Level::Error); }

} // namespace

// Fixture for the plain list. With its defaults, padding 10 and spacing 5, a row of 50 takes 55
// along the list.
class ScrollListTest : public UiFixture {
protected:
    ScrollList* MakeList(ScrollList::ScrollDirection direction, float padding = 10, float spacing = 5)
    {
        host::RectTransform* view = Box("List", nullptr, 0, 0, 400, 400);
        view->gameObject()->AddComponent<host::ScrollRect>();
        // Configured before it wakes, as a scene configures it.
        view->gameObject()->SetActive(false);
        // Added while the object is inactive, so that the direction, padding and spacing below are
        // in place when the list wakes.
        auto* list = view->gameObject()->AddComponent<ScrollList>();
        list->m_direction = direction;
        list->m_padding = padding;
        list->m_additionalItemSpacing = spacing;
        view->gameObject()->SetActive(true);
        return list;
    }

    // Made without a parent; adding the row to a list is what puts it under the list's contents.
    host::GameObject* Row(const char* name, float w = 300, float h = 50)
    {
        return Box(name, nullptr, 0, 0, w, h)->gameObject();
    }

    // Vertical positions come out negative, as y grows upwards and rows are stacked downwards from
    // the top. Horizontal ones are positive.
    static float Along(host::GameObject* row, ScrollList::ScrollDirection d)
    {
        const host::Vector2 p = host::RectTransform::Of(row)->anchoredPosition();
        return d == ScrollList::ScrollDirection::Vertical ? p.y : p.x;
    }

    // Read from the content's size rather than from the list's own running length, so the tests
    // check what the scroll view really uses.
    static float ContentLength(ScrollList* list, ScrollList::ScrollDirection d)
    {
        const host::Vector2 size = list->GetComponent<host::ScrollRect>()->content()->sizeDelta();
        return d == ScrollList::ScrollDirection::Vertical ? size.y : size.x;
    }
};

// Rows sit one padding from the start and one spacing apart; the content ends a padding after the last.
TEST_F(ScrollListTest, StacksRowsAlongEitherAxis)
{
    using D = ScrollList::ScrollDirection;
    // Starts are 10, 10 + 55 = 65 and 65 + 55 = 120, with the sign turned for vertical. The
    // content is 10 + 3 * 55 + 10 = 185 on either axis.
    struct Case { D direction; float first, second, third; };
    for (const Case c : {Case{D::Vertical, -10, -65, -120}, Case{D::Horizontal, 10, 65, 120}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        ScrollList* list = MakeList(c.direction);
        std::vector<host::GameObject*> rows{Row("a", 50, 50), Row("b", 50, 50), Row("c", 50, 50)};
        for (host::GameObject* row : rows) list->AddItem(row);
        EXPECT_FLOAT_EQ(Along(rows[0], c.direction), c.first);
        EXPECT_FLOAT_EQ(Along(rows[1], c.direction), c.second);
        EXPECT_FLOAT_EQ(Along(rows[2], c.direction), c.third);
        EXPECT_FLOAT_EQ(ContentLength(list, c.direction), 185);
        EXPECT_EQ(rows[0]->parent()->name(), "ListContents");
        EXPECT_EQ(list->Count(), 3);
    }
}

TEST_F(ScrollListTest, InsertingMakesRoomAndAtTheEndAppends)
{
    using D = ScrollList::ScrollDirection;
    ScrollList* list = MakeList(D::Vertical);
    host::GameObject* a = Row("a");
    host::GameObject* b = Row("b");
    list->AddItem(a);
    list->AddItem(b);

    host::GameObject* last = Row("last");
    // Index 2 equals the count at this point. It is a valid place to insert and means the end, so
    // the row lands at 10 + 2 * 55 = 120 down.
    list->InsertItem(2, last);
    EXPECT_FLOAT_EQ(Along(last, D::Vertical), -120);
    EXPECT_EQ(list->GetItem(2), last);

    // A taller row at the start takes the first place; every other row moves down by it.
    host::GameObject* first = Row("first", 300, 80);
    // The new row takes 80 + 5 = 85, so the others go from 10, 65 and 120 down to 95, 150 and 205.
    list->InsertItem(0, first);
    EXPECT_FLOAT_EQ(Along(first, D::Vertical), -10);
    EXPECT_FLOAT_EQ(Along(a, D::Vertical), -95);
    EXPECT_FLOAT_EQ(Along(b, D::Vertical), -150);
    EXPECT_FLOAT_EQ(Along(last, D::Vertical), -205);
    EXPECT_FLOAT_EQ(ContentLength(list, D::Vertical), 10 + 85 + 3 * 55 + 10);

    host::GameObject* middle = Row("middle");
    // An insert in the middle takes over the place of the row at that index: the new one sits at
    // 150, where B was, and B moves on by 55 to 205. Rows before the index stay put.
    list->InsertItem(2, middle);
    EXPECT_FLOAT_EQ(Along(middle, D::Vertical), -150);
    EXPECT_FLOAT_EQ(Along(b, D::Vertical), -205);
    EXPECT_EQ(list->GetItem(2), middle);
    EXPECT_EQ(list->Count(), 5);
}

TEST_F(ScrollListTest, RemovingClosesTheGapAndIgnoresWhatIsNotThere)
{
    using D = ScrollList::ScrollDirection;
    ScrollList* list = MakeList(D::Horizontal);
    host::GameObject* a = Row("a", 50, 50);
    // Wider than its neighbours, so closing the gap must use this row's own size. C starts at 10 +
    // 55 + 75 = 140 and has to move back by 75 to 65.
    host::GameObject* b = Row("b", 70, 50);
    host::GameObject* c = Row("c", 50, 50);
    for (host::GameObject* row : {a, b, c}) list->AddItem(row);

    // Both indices lie just outside the valid range of 0 to 2, and the call must leave the three
    // rows alone.
    list->RemoveItem(3);
    list->RemoveItem(-1);
    EXPECT_EQ(list->Count(), 3);

    // A reference that turns false once the object is destroyed. The raw pointer could not be
    // asked after the step, when the row is gone.
    const host::ObjectRef<host::GameObject> removed(b);
    list->RemoveItem(b);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_FLOAT_EQ(Along(c, D::Horizontal), 65);
    EXPECT_FLOAT_EQ(ContentLength(list, D::Horizontal), 10 + 2 * 55 + 10);
    host::App::Step();
    EXPECT_FALSE(removed);

    // Three ways to name a row that cannot be removed: a proper row that was never added, an
    // object with no rectangle, and null. One error is logged for each and the list is unchanged.
    struct Bad { host::GameObject* row; const char* error; };
    host::GameObject* stranger = Row("stranger");
    host::GameObject* plain = host::GameObject::Create("no rectangle");
    for (const Bad bad : {Bad{stranger, "Cannot find item in list for removal"},
                          Bad{plain, "Trying to remove none UI item to scroll list"},
                          Bad{nullptr, "Trying to remove none UI item to scroll list"}}) {
        const int before = Errors();
        list->RemoveItem(bad.row);
        EXPECT_EQ(Errors(), before + 1);
        EXPECT_EQ(LastError(), bad.error);
    }
    list->AddItem(plain);
    EXPECT_EQ(LastError(), "Trying to add none UI item to scroll list");
    EXPECT_EQ(list->Count(), 2);
    EXPECT_TRUE(a->IsAlive());
}

TEST_F(ScrollListTest, ItemsOutsideTheListAreNoneAndClearingResetsTheContent)
{
    using D = ScrollList::ScrollDirection;
    ScrollList* list = MakeList(D::Vertical);
    host::GameObject* a = Row("a");
    list->AddItem(a);
    // One before the start, one past the end and far past it, for a list holding a single row. A
    // bad index gives null and exactly one error.
    for (int index : {-1, 1, 5}) {
        const int before = Errors();
        EXPECT_EQ(list->GetItem(index), nullptr);
        EXPECT_EQ(Errors(), before + 1);
    }
    EXPECT_EQ(list->IndexOf(a), -1);

    host::RectTransform* contents = list->GetComponent<host::ScrollRect>()->content();
    // Scrolls the content away from its origin first, so that the reset to 0 by ClearList can be
    // seen.
    contents->SetAnchoredPosition({0, 120});
    list->ClearList(false);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(contents->anchoredPosition(), host::Vector2(0, 0));
    EXPECT_EQ(contents->sizeDelta(), host::Vector2(0, 0));
    // An empty list still has its leading padding as its length, which is where the next row will
    // start.
    EXPECT_FLOAT_EQ(list->CurrentListLength(), 10);
    host::App::Step();
    EXPECT_TRUE(a->IsAlive());

    // The list starts over from the padding; a cleared list with destruction removes the rows.
    list->AddItem(a);
    EXPECT_FLOAT_EQ(Along(a, D::Vertical), -10);
    const host::ObjectRef<host::GameObject> kept(a);
    list->ClearList(true);
    host::App::Step();
    EXPECT_FALSE(kept);
}

// Scene items become rows as they are and come first; a template is copied, and only the copy is a
// row. The copy keeps the template's name and sits at -(10 + 55) = -65.
TEST_F(ScrollListTest, SceneItemsAndOneCopyOfEachTemplateAreRowsFromTheStart)
{
    host::RectTransform* view = Box("List", nullptr, 0, 0, 400, 400);
    auto* scroll = view->gameObject()->AddComponent<host::ScrollRect>();
    host::GameObject* placed = Row("placed");
    host::GameObject* templ = Row("template");
    // Added to an inactive object, so the list wakes once it is configured.
    view->gameObject()->SetActive(false);
    auto* list = view->gameObject()->AddComponent<ScrollList>();
    list->m_padding = 10;
    list->m_additionalItemSpacing = 5;
    list->m_sceneItems = {host::RectTransform::Of(placed)};
    list->m_templateItems = {templ};
    view->gameObject()->SetActive(true);

    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->GetItem(0), placed);
    EXPECT_NE(list->GetItem(1), templ);
    EXPECT_EQ(list->GetItem(1)->name(), "template");
    EXPECT_FLOAT_EQ(host::RectTransform::Of(list->GetItem(1))->anchoredPosition().y, -65);
    // No direction was set above, so this also checks that a list is vertical by default and
    // switches the scroll view to that axis alone.
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_TRUE(scroll->vertical());
}

class ManagedScrollListTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RecordRow::s_made = 0;
    }

    // A list of `view` square with a row template of `row` plus `spacing` along the list.
    ManagedScrollList* MakeList(float view, float row, float spacing,
                                ManagedScrollList::ScrollDirection direction = ManagedScrollList::ScrollDirection::Vertical)
    {
        const bool vertical = direction == ManagedScrollList::ScrollDirection::Vertical;
        host::RectTransform* templ = Box("Row Template", nullptr, 0, 0, vertical ? 300 : row, vertical ? row : 300);
        // Anchors the template to the top edge and stretches it across the width. Horizontal
        // templates keep the anchors they were made with.
        if (vertical) templ->SetAnchors({0, 1}, {1, 1});
        auto* rowTemplate = templ->gameObject()->AddComponent<RecordRow>();
        host::RectTransform* rect = Box("Managed List", nullptr, 100, 100, view, view);
        host::GameObject* object = rect->gameObject();
        object->AddComponent<host::Image>();  // takes the touches
        object->SetActive(false);
        auto* list = object->AddComponent<ManagedScrollList>();
        list->_direction = direction;
        list->_additionalItemSpacing = spacing;
        list->_entryTemplate = rowTemplate;
        host::RectTransform* contents = host::RectTransform::CreateObject("Contents", object);
        contents->SetAnchors({0, 1}, {1, 1});
        // With the pivot at the top, a content y of 0 shows the first row and a larger y scrolls
        // further down the data.
        contents->SetPivot({0.5f, 1});
        list->SetContent(contents);
        // Unrestricted movement leaves the content where a test puts it, even at -20 or 600, so
        // any change of position comes from the list itself.
        list->SetMovementType(host::ScrollRect::MovementType::Unrestricted);
        object->SetActive(true);
        return list;
    }

    // The pointers lead into the given vector, so it must not grow or go away while a list still
    // shows them.
    static std::vector<Record*> Pointers(std::vector<Record>& records)
    {
        std::vector<Record*> out;
        for (Record& r : records) out.push_back(&r);
        return out;
    }

    // The list reacts during the step, and recycling a row shifts the content, so the position
    // afterwards may differ from the y passed in.
    static void ScrollTo(ManagedScrollList* list, float y)
    {
        const host::Vector2 p = list->content()->anchoredPosition();
        list->content()->SetAnchoredPosition({p.x, y});
        host::App::Step();
    }

    // Every row shows the record of its place in the window, from the top row round the ring.
    static void ExpectWindowShown(const ManagedScrollList* list, const std::vector<Record>& records)
    {
        const int pool = list->Count();
        for (int k = 0; k < pool; ++k) {
            // The pool is a ring, and the top row may be any slot. With 8 rows and the top at slot
            // 3, k = 6 gives slot (3 + 6) % 8 = 1, which must show record StartIndex + 6.
            const auto* row = static_cast<RecordRow*>(list->Row((list->TopElement() + k) % pool));
            ASSERT_NE(row->shown, nullptr);
            EXPECT_EQ(row->shown->id, records[static_cast<size_t>(list->StartIndex() + k)].id);
        }
        EXPECT_EQ(list->EndIndex() - list->StartIndex() + 1, pool);
    }
};

// A row takes 90 + 10 = 100, so four fill the view of 400 and the pool of eight is twice that. The
// content object was created as "Contents", and the list renames it while setting up.
TEST_F(ManagedScrollListTest, PoolAndCutoffsFollowTheViewportAndRowSize)
{
    ManagedScrollList* list = MakeList(400, 90, 10);
    ASSERT_TRUE(list->IsInitialised());
    EXPECT_EQ(list->MaxItemCount(), 8);
    EXPECT_FLOAT_EQ(list->ElementSize(), 100);
    EXPECT_FLOAT_EQ(list->UpperCutoff(), 300);
    EXPECT_FLOAT_EQ(list->LowerCutoff(), 100);
    EXPECT_FALSE(list->horizontal());
    EXPECT_EQ(list->content()->gameObject()->name(), "ListContents");
}

TEST_F(ManagedScrollListTest, ShortDataGivesOneRowEachAndNeverRecycles)
{
    ManagedScrollList* list = MakeList(400, 90, 10);
    std::vector<Record> records{Record(1), Record(2), Record(3)};
    list->SetListData(Pointers(records));
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->EndIndex(), 2);
    // The positions lie past the upper cutoff of 300, below the lower one of 100 and before the
    // start. With all three records already on rows there is nothing to recycle, so neither the
    // window nor the position may change.
    for (float y : {350.0f, 50.0f, -20.0f}) {
        ScrollTo(list, y);
        EXPECT_EQ(list->StartIndex(), 0);
        EXPECT_EQ(list->EndIndex(), 2);
        EXPECT_EQ(list->content()->anchoredPosition().y, y);
    }
    EXPECT_EQ(RecordRow::s_made, 3);
}

TEST_F(ManagedScrollListTest, MissingRecordsAreDroppedWhereverTheyStand)
{
    ManagedScrollList* list = MakeList(400, 90, 10);
    std::vector<Record> records;
    for (int i = 0; i < 12; ++i) records.emplace_back(i);
    // Twelve records with one missing leave 11, still enough for the full pool of 8. With eleven
    // missing a single record is left, so the same list must also shrink from eight rows to one.
    struct Case { std::vector<int> missingAt; size_t rows, data; };
    // [A, none, B]; and a none beyond the first pool's worth, which a row would later be asked to show.
    for (const Case& c : {Case{{1}, 8, 11}, Case{{10}, 8, 11}, Case{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 1}}) {
        std::vector<Record*> data = Pointers(records);
        for (int i : c.missingAt) data[static_cast<size_t>(i)] = nullptr;
        list->SetListData(data);
        EXPECT_EQ(static_cast<size_t>(list->Count()), c.rows);
        ASSERT_EQ(list->ListData().size(), c.data);
        for (IListData* record : list->ListData()) EXPECT_NE(record, nullptr);
    }
    // The null is closed up rather than shown as an empty row: the second row holds the second
    // real record, and EndIndex is 1, not 2.
    std::vector<Record*> two{&records[0], nullptr, &records[1]};
    list->SetListData(two);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(static_cast<RecordRow*>(list->Row(0))->shown, &records[0]);
    EXPECT_EQ(static_cast<RecordRow*>(list->Row(1))->shown, &records[1]);
    EXPECT_EQ(list->EndIndex(), 1);
}

// Ten thousand records go by a pool of eight rows, end to end and back, each row showing its record.
TEST_F(ManagedScrollListTest, ALongListScrollsEndToEndWithinThePool)
{
    ManagedScrollList* list = MakeList(400, 90, 10);
    std::vector<Record> records;
    for (int i = 0; i < 10000; ++i) records.emplace_back(i);
    list->SetListData(Pointers(records));
    ASSERT_EQ(list->Count(), 8);

    // Stops a stuck list from looping for ever. The 9992 rows to pass are 100 each and a step is
    // 90, so about 11,100 steps are needed, well under the limit.
    int guard = 0;
    while (list->EndIndex() < 9999 && ++guard < 20000) ScrollTo(list, list->content()->anchoredPosition().y + 90);
    EXPECT_EQ(list->EndIndex(), 9999);
    EXPECT_EQ(list->StartIndex(), 9992);
    ExpectWindowShown(list, records);
    // Between the cutoffs while recycling: the view never sees past the pool.
    EXPECT_LE(list->content()->anchoredPosition().y, 300 + 90);
    // Far past the upper cutoff, but the last record is already on a row, so the window must stay
    // at the end instead of running past the data.
    ScrollTo(list, 600);
    EXPECT_EQ(list->EndIndex(), 9999);

    guard = 0;
    while (list->StartIndex() > 0 && ++guard < 20000) ScrollTo(list, list->content()->anchoredPosition().y - 90);
    EXPECT_EQ(list->StartIndex(), 0);
    ExpectWindowShown(list, records);
    ScrollTo(list, -200);
    EXPECT_EQ(list->StartIndex(), 0);
    // Eight copies for the whole journey there and back: scrolling refilled existing rows and
    // never made a new one.
    EXPECT_EQ(RecordRow::s_made, 8);
}

// A shift in the middle of a drag re-begins it from the shifted content, so it does not jump back.
TEST_F(ManagedScrollListTest, ADragCarriesOnAcrossARecycle)
{
    ManagedScrollList* list = MakeList(400, 90, 10);
    std::vector<Record> records;
    for (int i = 0; i < 50; ++i) records.emplace_back(i);
    list->SetListData(Pointers(records));
    host::App::Step();

    const host::Vector2 from{300, 150};
    host::Input::InjectPointerDown(from);
    host::App::Step();
    float y = from.y;
    // Drags by 20 a frame until the first recycle moves the window to start at record 1. The limit
    // of 40 moves, 800 in all, ends the loop if that never happens.
    for (int i = 0; i < 40 && list->StartIndex() == 0; ++i) {
        y += 20;
        host::Input::InjectPointerMove({from.x, y});
        host::App::Step();
    }
    ASSERT_EQ(list->StartIndex(), 1);
    const float afterShift = list->content()->anchoredPosition().y;
    host::Input::InjectPointerMove({from.x, y + 10});
    host::App::Step();
    // The next 10 of pointer travel must move the content by 10 from where the shift left it. A
    // drag still measured from its old starting point would undo the shift and could recycle
    // again, which the StartIndex check would show.
    EXPECT_NEAR(list->content()->anchoredPosition().y, afterShift + 10, 0.5f);
    EXPECT_EQ(list->StartIndex(), 1);
    host::Input::InjectPointerUp({from.x, y + 10});
    host::App::Step();
}

// A row of 0 with spacing 0 gives no element size to divide the view by, so no pool can be worked
// out. Setting data and reporting movement must then do nothing: no rows, no copies.
TEST_F(ManagedScrollListTest, RowsOfNoExtentLeaveTheListUninitialised)
{
    ManagedScrollList* list = MakeList(400, 0, 0);
    EXPECT_FALSE(list->IsInitialised());
    std::vector<Record> records{Record(1), Record(2)};
    list->SetListData(Pointers(records));
    EXPECT_EQ(list->Count(), 0);
    list->OnListMoved({});
    EXPECT_EQ(RecordRow::s_made, 0);
}

TEST_F(ManagedScrollListTest, HorizontalListsOnlyReportPassingTheUpperCutoff)
{
    ManagedScrollList* list = MakeList(400, 90, 10, ManagedScrollList::ScrollDirection::Horizontal);
    ASSERT_TRUE(list->IsInitialised());
    EXPECT_TRUE(list->horizontal());
    // The viewport's pivot, its left edge, is at x 100 on the canvas: 100 - 100 * 8 / 2.
    EXPECT_FLOAT_EQ(list->UpperCutoff(), -300);
    EXPECT_FLOAT_EQ(list->LowerCutoff(), 500);
    std::vector<Record> records;
    for (int i = 0; i < 30; ++i) records.emplace_back(i);
    list->SetListData(Pointers(records));
    // Clears messages logged while the list was being set up, so the count of 0 below speaks for
    // the first move alone.
    host::Log::ResetCounts();
    list->content()->SetAnchoredPosition({-250, 0});
    host::App::Step();
    EXPECT_EQ(host::Log::Count(host::Log::Level::Info), 0);
    // Horizontal cutoffs run towards negative x: -250 has not reached -300, while -350 is past it.
    // Passing it logs a message and nothing more, as the window stays at record 0 and the content
    // is not shifted back.
    list->content()->SetAnchoredPosition({-350, 0});
    host::App::Step();
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Info), "Beyond Upper Cutoff");
    EXPECT_EQ(list->StartIndex(), 0);
    EXPECT_FLOAT_EQ(list->content()->anchoredPosition().x, -350);
}
