/*
 * Runs the season of one continental cup, from dealing clubs into groups to crowning the winner.
 * Initialise fills the group fixtures; after that each reported result is routed by its round
 * number to the group, knock-out or final handling. When the last group match leaves
 * _matchesRemaining at zero, the last sixteen is drawn and the counter starts again for that
 * round. The shared mechanics come from ContinentalCompetition and ContinentalDraw, while prizes,
 * round numbers and fixture counts are set here.
 */
#include "competitions/CopaLibertadores.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalCup.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/RewardType.h"
#include "model/TRVUser.h"
#include "model/Utils.h"

using namespace continental;

namespace {

// Eight groups of four, each pair meeting home and away, make 12 matches a group and 96 in all.
constexpr size_t GroupFixtureCount = 96;
constexpr size_t LastSixteenTies = 8;

constexpr int32_t EntryPrize = 3000000;
constexpr int32_t HomeMatchPrize = 1000000;
constexpr int32_t LastSixteenPrize = 1050000;
constexpr int32_t SemiFinalWinnerPrize = 1200000;
// The last round before FinalRound: rounds 2, 3 and 4 bring sixteen clubs down to the two
// finalists.
constexpr int32_t SemiFinalRound = 4;

} // namespace

CopaLibertadores::CopaLibertadores() : ContinentalCompetition("COPA_1", "CopaLibatores", GroupCount, FinalRound) {}

void CopaLibertadores::Initialise()
{
    // A season generated without the competition, or a world without the Americas, has nothing
    // to draw; a world short of some country's clubs fails below, naming it.
    if (ContinentalDraw::RoundFixtures(_compID, 1).empty() || !WorldHasEntrants()) {
        host::Log::Info("No Copa Libertadores this season: no fixtures or no clubs of its countries");
        return;
    }
    // Qualification touches no fixture, so when it throws for a country short of clubs the
    // calendar is still as it was.
    std::array<std::vector<Club*>, 4> pots = QualifyIntoPots();
    const std::vector<Fixture*> fixtures = GroupFixtures(GroupFixtureCount);
    DrawIntoGroups(pots, "Two teams from same country in same COPA group", fixtures, EntryPrize);
}

void CopaLibertadores::ReportMatchResult(Fixture& fixture)
{
    if (fixture._round == 1) {
        GroupMatch(fixture);
    } else if (fixture._round > 1 && fixture._round < FinalRound) {
        // Only the semi-finals' winners are paid before the final.
        KnockOutLeg(fixture, fixture._round == SemiFinalRound ? SemiFinalWinnerPrize : 0);
    } else if (fixture._round == FinalRound) {
        // copaWinner is the same user field that QualifyIntoPots reads to find the holder.
        CrownFinal(fixture, &TRVUser::copaWinner,
                   {12000000, 6000000, RewardType::WinChampionsLeague, Achievement::WinChampionsLeague});
    }
}

void CopaLibertadores::GroupMatch(const Fixture& fixture)
{
    GroupResult(fixture);
    // Only the home club is paid, whatever the score.
    Pay(fixture._homeTeam, HomeMatchPrize);
    // Read after GroupResult has handled the match; while group matches remain, the round is not
    // closed.
    if (_matchesRemaining != 0) return;
    PostGroupFinish(Groups());
    // Comes after the group finish is posted, because the draw replaces _matchesRemaining and
    // _currentRound with those of round 2.
    DrawLastSixteen();
}

void CopaLibertadores::DrawLastSixteen()
{
    std::vector<Club*> winners;
    std::vector<Club*> runnersUp;
    GroupFinishers(winners, runnersUp);
    const std::vector<Fixture*> fixtures = ContinentalDraw::RoundFixtures(_compID, 2);
    // Eight ties over two legs need exactly 16 fixtures. The check stands before the draw, so a
    // wrong calendar stops here with no club placed.
    if (fixtures.size() != 2 * LastSixteenTies)
        throw std::runtime_error("Incorrect number of fixtures found for " + _displayName + " round 2");
    DrawSeededTies(winners, runnersUp, fixtures, LastSixteenPrize);
    // Counts ties, not legs: 8 here, although the round has 16 fixtures.
    _matchesRemaining = static_cast<int32_t>(LastSixteenTies);
    _currentRound = 2;
}

bool CopaLibertadores::GoToExtraTime(const Fixture& fixture)
{
    // A group match may end level, so round 1 never goes to extra time; later rounds follow the
    // base class rule.
    return fixture._round != 1 && ContinentalCompetition::GoToExtraTime(fixture);
}

void CopaLibertadores::Load()
{
    // The stored fixtures are tried first, so a saved draw is kept. A new draw is made only when
    // that fails and the season has group fixtures to fill.
    if (!LoadFromFixtures() && !ContinentalDraw::RoundFixtures(_compID, 1).empty()) Initialise();
}

Club* CopaLibertadores::ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate) const
{
    // The namespace has to be spelled out: the bare name would find this member first and call
    // itself without end.
    return continental::ReplaceDuplicateClub(compFixtures, duplicate);
}
