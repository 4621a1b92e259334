/*
 * Checks how the training intensity gets its display name and how the season calls change it. The
 * pre-season and new-season calls take no arguments: they work on the user's stored intensity, so
 * each test sets up the club, coach and intensity first, then reads back the intensity and, for
 * pre-season, the queued tickers.
 */
#include "PlayerRulesWorld.h"

#include "model/StaffDataCardTrainingIntensity.h"

#include <gtest/gtest.h>

namespace {

class TrainingIntensity : public PlayerRulesWorld {};

TEST_F(TrainingIntensity, NamesEveryValueUnknownAsBalanced)
{
    // 3 and -1 lie just outside the named range 0 to 2, so both ends of the fallback are covered.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "VeryIntense"}, {1, "Balanced"}, {2, "Relaxed"}, {3, "Balanced"}, {-1, "Balanced"}};
    for (const auto& [intensity, name] : cases)
        EXPECT_EQ(StaffDataCardTrainingIntensity::GetTrainingINtensityString(intensity), name) << intensity;
}

TEST_F(TrainingIntensity, PreSeasonIsVeryIntenseAnnouncedByTheCoach)
{
    World::SetMyClub(&club);
    world.user().trainingIntensity = StaffDataCardTrainingIntensity::Relaxed;
    // An empty coach slot drops only the announcement; the intensity must still change.
    club._allStaff[static_cast<size_t>(StaffType::Coach)] = nullptr;
    StaffDataCardTrainingIntensity::SetIntensityForPreSeason();
    EXPECT_EQ(world.user().trainingIntensity, StaffDataCardTrainingIntensity::VeryIntense);
    EXPECT_TRUE(QueuedTickers().empty()) << "no coach, no message";

    world.user().trainingIntensity = StaffDataCardTrainingIntensity::Relaxed;
    Staff& coach = world.Hire(StaffType::Coach, 60);
    StaffDataCardTrainingIntensity::SetIntensityForPreSeason();
    const std::vector<QueuedTicker> queued = QueuedTickers();
    // Stops the test here if the queue is empty, since queued[0] is read next.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].panelType, static_cast<int32_t>(TickerTapePanelType::CoachTrainingInfo));
    EXPECT_EQ(queued[0].advanceBtnText, "ButtonOkay");
    EXPECT_EQ(queued[0].delay, 0);
    EXPECT_EQ(queued[0].param1, StaffDataCardTrainingIntensity::VeryIntense);
    EXPECT_EQ(queued[0].subject, TickerSubject::Staff);
    EXPECT_EQ(queued[0].subjectID, coach._staffID);

    StaffDataCardTrainingIntensity::SetIntensityForNewSeason();
    EXPECT_EQ(world.user().trainingIntensity, StaffDataCardTrainingIntensity::Balanced);
}

TEST_F(TrainingIntensity, WithoutAClubThePreSeasonChangesNothing)
{
    World::SetMyClub(nullptr);
    world.user().trainingIntensity = StaffDataCardTrainingIntensity::Relaxed;
    StaffDataCardTrainingIntensity::SetIntensityForPreSeason();
    EXPECT_EQ(world.user().trainingIntensity, StaffDataCardTrainingIntensity::Relaxed);
    EXPECT_TRUE(QueuedTickers().empty());
}

} // namespace
