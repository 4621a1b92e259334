/*
 * Tests a ring of items turned by swipes or drags, and a list row that shows a record's text. Make
 * builds the carousel, Swipe plays a press and release through the injected pointer, and Turn runs
 * frames until the ring is at rest. Results are read from the items' angles, places and drawing
 * order. A test that lets the ring turn calls Turn before it reads the final angle.
 */
#include "support/UiFixture.h"

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui/framework/CarouselList.h"
#include "ui/framework/PickerItem_Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A test scene's carousel of `count` item rectangles.
class CarouselTest : public UiFixture {
protected:
    // Swiping is the default; the drag test asks for the other control. The control, radius and
    // speed are set before the items go in.
    void Make(int count, CarouselList::CarouselControl control = CarouselList::CarouselControl::Swipe)
    {
        carousel = Box("Carousel", nullptr, 500, 500, 10, 10)->gameObject()->AddComponent<CarouselList>();
        carousel->m_controlMethod = control;
        carousel->m_radius = 100;
        carousel->m_speed = 90;
        for (int i = 0; i < count; ++i) carousel->AddItem(Box(("Item " + std::to_string(i)).c_str(), nullptr, 0, 0, 20, 20)->gameObject());
        // Subscribed after the items are added, so `focusChanges` does not count anything the
        // filling of the ring may announce.
        carousel->FocusChanged.Subscribe([this] { ++focusChanges; });
        host::App::Step();
    }
    float Angle(int i) const { return carousel->m_listItems[static_cast<size_t>(i)].m_currentAngle; }
    // Pressed at `from`, held `frames` frames, released `moved` further.
    void Swipe(host::Vector2 from, host::Vector2 moved, int frames)
    {
        // The pointer jumps from press to release with no move between, so the swipe is judged by
        // its two ends and the time held.
        host::Input::InjectPointerDown(from);
        host::App::Step();
        for (int f = 0; f < frames; ++f) host::App::Step();
        host::Input::InjectPointerUp(from + moved);
        host::App::Step();
    }
    void Turn()
    {
        // The limit of 600 frames keeps a ring that never settles from hanging the test.
        for (int f = 0; f < 600 && carousel->rotating; ++f) host::App::Step();
    }

    CarouselList* carousel = nullptr;
    int focusChanges = 0;
};

} // namespace

// Four items share the circle, 360 / 4 = 90 degrees apart, with the first one in front.
TEST_F(CarouselTest, FourItemsStandAQuarterApartAllShown)
{
    Make(4);
    const float expected[] = {0, 90, 180, 270};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Angle(i), expected[i]);
        EXPECT_TRUE(carousel->GetItem(i)->activeSelf());
    }
    EXPECT_EQ(carousel->GetFocusedItem(), carousel->GetItem(0));
    EXPECT_EQ(carousel->GetItem(4), nullptr);
    // In the plane: the front item in the middle, the quarter ones to the sides, the back one
    // behind the front and drawn before it.
    EXPECT_NEAR(host::RectTransform::Of(carousel->GetItem(0))->localPosition().x, 0.0f, 1e-3f);
    // The quarter items stand a full radius of 100 to the sides: item 1 on the left, item 3 on the
    // right.
    EXPECT_NEAR(host::RectTransform::Of(carousel->GetItem(1))->localPosition().x, -100.0f, 1e-3f);
    EXPECT_NEAR(host::RectTransform::Of(carousel->GetItem(3))->localPosition().x, 100.0f, 1e-3f);
    host::GameObject* ring = carousel->gameObject();
    // Later children are drawn over earlier ones, so the front item must be the last child and the
    // back item the first.
    EXPECT_EQ(ring->GetChild(ring->childCount() - 1), carousel->GetItem(0));
    EXPECT_EQ(ring->GetChild(0), carousel->GetItem(2));
}

TEST_F(CarouselTest, FakePerspectiveScalesByTheAngleAndHidesBeyondIt)
{
    // Built without Make so that perspective and the hiding angle are set before any item is
    // added. No frame is run, so AddItem itself has to place and scale the items.
    carousel = Box("Carousel", nullptr, 500, 500, 10, 10)->gameObject()->AddComponent<CarouselList>();
    carousel->m_fakePerspective = true;
    carousel->hideBeyondAngle = 100;
    for (int i = 0; i < 4; ++i) carousel->AddItem(Box(("Item " + std::to_string(i)).c_str(), nullptr, 0, 0, 20, 20)->gameObject());
    EXPECT_FLOAT_EQ(host::RectTransform::Of(carousel->GetItem(0))->localScale().x, 50.0f);
    EXPECT_FLOAT_EQ(host::RectTransform::Of(carousel->GetItem(1))->localScale().x, 30.0f);
    EXPECT_FALSE(carousel->GetItem(2)->activeSelf());  // 180 lies beyond 100
    // 270 degrees is only 90 from the front going the other way, which is within the limit of 100.
    EXPECT_TRUE(carousel->GetItem(3)->activeSelf());
}

// The first three rows each break one condition, length, time or direction, and the last one meets
// them all.
TEST_F(CarouselTest, OnlyAQuickLongSwipeTurnsOneStep)
{
    Make(4);
    const struct {
        const char* what;
        host::Vector2 moved;
        int frames;
        bool turns;
    } swipes[] = {
        {"39 pixels", {39, 0}, 2, false},
        {"0.6 s", {120, 0}, 36, false},
        {"mostly upward", {30, 100}, 2, false},
        {"quick and long", {120, 0}, 2, true},
    };
    for (const auto& s : swipes) {
        SCOPED_TRACE(s.what);
        const float before = Angle(0);
        Swipe({300, 300}, s.moved, s.frames);
        // Looks at both signs of a turn, because the ring may be moving still or may have come to
        // rest already.
        EXPECT_EQ(carousel->rotating || Angle(0) != before, s.turns);
        Turn();
    }
    // Rightward is clockwise: the next item comes to the front.
    EXPECT_FLOAT_EQ(Angle(0), 270.0f);
    EXPECT_EQ(carousel->GetFocusedItem(), carousel->GetItem(1));
    // Three of the four swipes were refused, so the focus changed once.
    EXPECT_EQ(focusChanges, 1);
    Swipe({300, 300}, {-120, 0}, 2);
    Turn();
    EXPECT_EQ(carousel->GetFocusedItem(), carousel->GetItem(0));
}

// Turn is not called: the whole step must be done by the time the release has been handled.
TEST_F(CarouselTest, ASpeedOfZeroTurnsAtOnce)
{
    Make(4);
    carousel->m_speed = 0;
    Swipe({300, 300}, {120, 0}, 1);
    EXPECT_FALSE(carousel->rotating);
    EXPECT_FLOAT_EQ(Angle(0), 270.0f);
}

TEST_F(CarouselTest, AReleasedDragSnapsToTheNearestItem)
{
    Make(4, CarouselList::CarouselControl::Drag);
    host::Input::InjectPointerDown({300, 300});
    host::App::Step();
    // Dragged left by a third of a step: item 0 turns to about 30 degrees.
    host::Input::InjectPointerMove({300.0f - 30.0f / (90.0f * (1.0f / 60.0f)), 300});
    host::App::Step();
    host::Input::InjectPointerUp({300, 300});
    host::App::Step();
    Turn();
    // 30 degrees is less than half of the 90 between items, so item 0 is nearest and comes back to
    // the front.
    EXPECT_NEAR(Angle(0), 0.0f, 1e-3f);
    EXPECT_EQ(carousel->GetFocusedItem(), carousel->GetItem(0));
}

namespace {

// The smallest record a text row can show: its text is the name it was given.
struct Named : IListText {
    std::string name;
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string ToString() const override { return name; }
};

class PickerTest : public UiFixture {};

} // namespace

TEST_F(PickerTest, ARowShowsItsRecordsTextAndKeepsItWithoutOne)
{
    host::GameObject* row = host::GameObject::Create("Row");
    auto* item = row->AddComponent<PickerItem_Text>();
    // The row is made in code, so its text field has to be assigned by hand before UpdateData
    // writes to it.
    item->_textField = row->AddComponent<host::Text>();
    Named first("First");
    item->UpdateData(&first);
    EXPECT_EQ(item->_textField->text(), "First");
    // A null record must leave the text alone rather than clear it.
    item->UpdateData(nullptr);
    EXPECT_EQ(item->_textField->text(), "First");
}
