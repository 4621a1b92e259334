/*
 * Checks how a progress bar colours its segments from an active and a potential count. The fixture
 * builds a bar over six images, SetProgress paints them, and Colours reads them back as one letter
 * a segment, so a whole bar compares as a string.
 */
#include "support/UiFixture.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "ui/framework/SegmentedProgressBar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SegmentedProgressBarTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        bar = host::GameObject::Create("Bar")->AddComponent<SegmentedProgressBar>();
        for (int i = 0; i < 6; ++i)
            bar->_segments.push_back(host::GameObject::Create("Segment " + std::to_string(i))->AddComponent<host::Image>());
    }

    // 'a' reached, 'p' within reach, '-' out of reach, one letter a segment.
    std::string Colours() const
    {
        std::string shown;
        for (const host::Image* segment : bar->_segments) {
            const host::Color c = segment->color();
            // A '?' matches none of the bar's three colours, so it fails any comparison.
            shown += c == bar->_activeColor ? 'a' : c == bar->_potentialColor ? 'p' : c == bar->_inactiveColor ? '-' : '?';
        }
        return shown;
    }

    SegmentedProgressBar* bar = nullptr;
};

TEST_F(SegmentedProgressBarTest, SegmentsTakeTheirStateByCount)
{
    // Both counts start at the first segment: {2, 4} gives two active, then two potential. Active
    // wins in {3, 1}, and a negative active count colours nothing.
    const struct {
        int active, potential;
        const char* colours;
    } cases[] = {
        {2, 4, "aapp--"}, {3, 1, "aaa---"}, {0, 6, "pppppp"}, {6, 0, "aaaaaa"}, {-2, 2, "pp----"},
    };
    for (const auto& c : cases) {
        bar->SetProgress(c.active, c.potential);
        EXPECT_EQ(Colours(), c.colours) << c.active << "," << c.potential;
    }
}

TEST_F(SegmentedProgressBarTest, ACountPastTheSegmentsChangesNothing)
{
    bar->SetProgress(2, 4);
    const int errors = host::Log::Count(host::Log::Level::Error);
    bar->SetProgress(7, 0);
    bar->SetProgress(1, 7);
    // Each refused call logs once, whichever argument exceeds six.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), errors + 2);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Segmented Progress bar value out of range");
    EXPECT_EQ(Colours(), "aapp--");
    EXPECT_EQ(bar->_activeCount, 2);
    EXPECT_EQ(bar->_potentialCount, 4);
}

} // namespace
