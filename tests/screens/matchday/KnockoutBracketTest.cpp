/*
 * Checks what the knockout bracket writes into its boxes for a competition: the rounds it picks,
 * how one and two legs are printed, and when it keeps or empties what it showed. SetUp builds and
 * binds the bracket, then each test adds ties to the shared fixture list and calls SetCompetition.
 * The ties have to be in the list before that call. A second leg is joined to its first by
 * carrying the first one's _gameID in _replay.
 */
#include "ui/HubWorld.h"
#include "screens/matchday/PlayedFixture.h"

#include "host/ui/Text.h"
#include "screens/matchday/KnockoutDisplay.h"
#include "screens/matchday/KnockoutEntry.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"

#include <gtest/gtest.h>

namespace {

class KnockoutBracketTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        MakeScreens();
        layout.name = "Bracket";
        // Bind below has to be given the same "KO" prefix, as that is how it finds the boxes made
        // here.
        layout.root = KnockoutDisplay::MakeBracket("KO", ui::Fill());
        built = ui::LayoutBuilder::Build(layout, screens->gameObject(), true);
        display = KnockoutDisplay::Bind(built, "KO");
        for (int i = 0; i < 20; ++i) clubs.push_back(&AddClub());
    }

    // Clubs are given as indexes into clubs, so a name in a box tells which tie it came from. Both
    // legs of a tie get the same date, which leaves _replay to mark the second.
    Fixture& Tie(const std::string& comp, int round, int home, int away, FixtureType type = FixtureType::Champs)
    {
        Fixture& f = AddFixture(*clubs[static_cast<size_t>(home)], *clubs[static_cast<size_t>(away)], {2021, 3, 1}, comp);
        f._round = static_cast<uint8_t>(round);
        f._fixtureType = type;
        return f;
    }

    // A missing text reads differently from an empty one, so a box that was not bound fails the
    // check for "" instead of passing it.
    static std::string Of(const host::Text* t) { return t ? t->text() : "<none>"; }

    ui::ScreenLayout layout;
    ui::BuiltLayout built;
    KnockoutDisplay* display = nullptr;
    std::vector<Club*> clubs;
};

TEST_F(KnockoutBracketTest, EachContinentalCompetitionShowsItsLastFourRounds)
{
    struct Case {
        const char* id;
        int firstShown;
    };
    // The final is three rounds after the first one shown: round 7 for UEFA_1, 6 for UEFA_2 and 5
    // for COPA_1.
    for (const Case& c : {Case{"UEFA_1", 4}, Case{"UEFA_2", 3}, Case{"COPA_1", 2}}) {
        SCOPED_TRACE(c.id);
        FixtureManager::AllFixtures.clear();
        // If this earlier round were drawn, clubs 0 and 1 could take the first box, where clubs 2
        // and 3 are expected.
        Tie(c.id, c.firstShown - 1, 0, 1);
        Tie(c.id, c.firstShown, 2, 3);
        Tie(c.id, c.firstShown + 3, 4, 5);
        display->SetCompetition(c.id);
        EXPECT_EQ(Of(display->_r16Entries[0]->_homeTeamName), clubs[2]->_clubName);
        EXPECT_EQ(Of(display->_finalEntries[0]->_awayTeamName), clubs[5]->_clubName);
        // The earlier round is left out and no second tie invented.
        EXPECT_EQ(Of(display->_r16Entries[1]->_homeTeamName), "");
    }
}

TEST_F(KnockoutBracketTest, ScoresOfOneAndTwoLegsAndShootOuts)
{
    // Quarter-final: first leg 2-1, second leg not played.
    Fixture& qf1 = Played(Tie("UEFA_1", 5, 0, 1), 2, 1);
    // The return leg swaps the clubs and stays unplayed, so it must print dashes beside the first
    // leg's 2 and 1.
    Tie("UEFA_1", 5, 1, 0)._replay = qf1._gameID;
    // Quarter-final two: second leg 1-1 (stored 5-4 with the shoot-out won by the second leg's home side).
    Fixture& qf2 = Played(Tie("UEFA_1", 5, 2, 3), 0, 0);
    // The stored goals include the shoot-out: 5-4 less penalties of 4-3 leaves the 1-1 that is
    // printed.
    Played(Tie("UEFA_1", 5, 3, 2), 5, 4, 4, 3)._replay = qf2._gameID;
    // A single-leg final still to play, and a semi-final decided on penalties in one leg.
    Tie("UEFA_1", 7, 4, 5);
    Played(Tie("UEFA_1", 6, 6, 7), 5, 4, 4, 3);
    display->SetCompetition("UEFA_1");

    KnockoutEntry& a = *display->_quarterFinalEntries[0];
    EXPECT_TRUE(a._twoLegHolder->activeSelf());
    EXPECT_FALSE(a._oneLegHolder->activeSelf());
    EXPECT_EQ(Of(a._tl1HomeScore) + Of(a._tl1AwayScore), "21");
    EXPECT_EQ(Of(a._tl2HomeScore) + Of(a._tl2AwayScore), "--");

    // The left club played the second leg away: its score is the away one.
    KnockoutEntry& b = *display->_quarterFinalEntries[1];
    EXPECT_EQ(Of(b._homeTeamName), clubs[2]->_clubName);
    // Club 2 is on the left but was away here, so it gets 4 - 3 = 1 with 3 penalties.
    EXPECT_EQ(Of(b._tl2HomeScore), "1(3)");
    EXPECT_EQ(Of(b._tl2AwayScore), "1(4)");

    KnockoutEntry& semi = *display->_semiFinalEntries[0];
    // With one leg nothing is swapped: the home side keeps 5 - 4 = 1 and its 4 penalties.
    EXPECT_EQ(Of(semi._olHomeScore), "1(4)");
    EXPECT_EQ(Of(semi._olAwayScore), "1(3)");

    KnockoutEntry& final = *display->_finalEntries[0];
    EXPECT_TRUE(final._oneLegHolder->activeSelf());
    EXPECT_EQ(Of(final._olHomeScore) + Of(final._olAwayScore), "--");
}

TEST_F(KnockoutBracketTest, ALeagueOrNoFixturesLeaveTheBracketAsItWas)
{
    Tie("UEFA_1", 7, 0, 1);
    display->SetCompetition("UEFA_1");
    const std::string shown = Of(display->_finalEntries[0]->_homeTeamName);
    ASSERT_EQ(shown, clubs[0]->_clubName);

    Tie("LEAGUE", 1, 2, 3, FixtureType::League);
    // Neither call has a tie for the final, so drawing either one would empty the box that is
    // checked below.
    display->SetCompetition("LEAGUE");
    display->SetCompetition("NOTHING");
    EXPECT_EQ(Of(display->_finalEntries[0]->_homeTeamName), shown);
}

TEST_F(KnockoutBracketTest, AMissingClubAndABoxWithoutATieShowNoClub)
{
    // Both boxes are filled first, so that the second competition has old contents to clear.
    Tie("UEFA_1", 7, 0, 1);
    Tie("UEFA_1", 6, 2, 3);
    display->SetCompetition("UEFA_1");
    ASSERT_EQ(Of(display->_semiFinalEntries[0]->_homeTeamName), clubs[2]->_clubName);

    // Another competition without semi-finals, its final's away club gone.
    Fixture& final = Tie("UEFA_2", 6, 4, 5);
    final._awayTeam = nullptr;
    display->SetCompetition("UEFA_2");
    EXPECT_EQ(Of(display->_finalEntries[0]->_awayTeamName), "???");
    EXPECT_EQ(display->_finalEntries[0]->_awayBadge->ShownClub(), nullptr);
    EXPECT_EQ(Of(display->_semiFinalEntries[0]->_homeTeamName), "");
    EXPECT_EQ(Of(display->_semiFinalEntries[0]->_olHomeScore), "-");
    EXPECT_EQ(display->_semiFinalEntries[0]->_homeBadge->ShownClub(), nullptr);
}

} // namespace
