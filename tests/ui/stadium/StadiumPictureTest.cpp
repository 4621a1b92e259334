/*
 * Checks that a StadiumView made for tier 3 starts with its five seating tiers hidden and shows a
 * single one once a seating level is set.
 */
#include "support/UiFixture.h"

#include "host/core/GameObject.h"
#include "ui/stadium/StadiumView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StadiumPictureTest : public UiFixture {
protected:
    // '#' for the seating tier shown, '.' for each hidden.
    static std::string Shown(const StadiumView& view)
    {
        std::string shown;
        for (const host::GameObject* seating : view._seatingTiers) shown += seating->activeSelf() ? '#' : '.';
        return shown;
    }
};

TEST_F(StadiumPictureTest, OneSeatingTierIsShownAtATime)
{
    StadiumView* view = StadiumView::Create(host::GameObject::Create("Picture Parent"), 3);
    ASSERT_EQ(view->_seatingTiers.size(), 5u);
    EXPECT_EQ(view->GetTier(), 3);
    EXPECT_EQ(Shown(*view), ".....");
    // The rows run in order on one view: 9 is held at the fifth tier, and 0 stores level -1 while
    // the picture keeps the tier shown before it.
    const struct {
        int display;
        const char* shown;
        int level;
    } cases[] = {{2, ".#...", 1}, {5, "....#", 4}, {9, "....#", 4}, {0, "....#", -1}, {1, "#....", 0}};
    for (const auto& c : cases) {
        view->SetSeatingLevel(c.display);
        EXPECT_EQ(Shown(*view), c.shown) << c.display;
        EXPECT_EQ(view->_seatingLevel, c.level) << c.display;
    }
}

} // namespace
