/*
 * Checks how a cup draws its next round: which clubs enter, how they are placed in the waiting
 * fixtures, which mails the user gets and how a broken set of fixtures fails. Each test builds a
 * small cup with CupKit, stores the finished round's matches and empty fixtures for the next
 * round, and then starts the draw. It does so by calling RoundComplete directly or by reporting
 * each result until the round is finished. The draw fills the stored fixtures in place, so
 * pointers taken beforehand show its outcome. The empty fixtures must therefore exist before the
 * last result is reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "CupTestKit.h"
#include "host/core/Random.h"
#include "model/MailType.h"

namespace {

using RoundType = CupData::RoundType;
using RankPref = CupData::RankPref;

// Being a set, the result shrinks when a club is drawn twice, and a side left empty adds a null
// pointer. Comparing it with the expected clubs catches both.
std::set<Club*> ClubsOf(const std::vector<Fixture*>& fixtures)
{
    std::set<Club*> clubs;
    for (const Fixture* f : fixtures) {
        clubs.insert(f->_homeTeam);
        clubs.insert(f->_awayTeam);
    }
    return clubs;
}

// Every fixture of the store as the draw could change it.
std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, Club*, Club*>> Snapshot()
{
    // Ids and club pointers are both kept, so a change to only one of them shows up. Rows follow
    // the store's order, so an added, removed or moved fixture makes two snapshots differ as well.
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, Club*, Club*>> rows;
    for (const auto& f : FixtureManager::AllFixtures)
        rows.emplace_back(f->_gameID, f->_homeTeamID, f->_awayTeamID, f->_replay, f->_homeTeam, f->_awayTeam);
    return rows;
}

// Round 1's single-match ties between consecutive clubs, home club winning, all played but the
// last, which the caller plays.
std::vector<Fixture*> FirstRound(CupKit& kit, const std::vector<Club*>& clubs)
{
    std::vector<Fixture*> ties;
    // Clubs 0 to 3 give the ties 0-1 and 2-3, so the clubs at even positions go through; the tests
    // below rely on that. An odd club at the end would get no tie.
    for (size_t i = 0; i + 1 < clubs.size(); i += 2) {
        ties.push_back(&kit.Add(1, clubs[i], clubs[i + 1], CupKit::Tuesday(10)));
        CupKit::Score(*ties.back(), 1, 0);
    }
    return ties;
}

TEST(CupDraw, EntrantsComeByLastSeasonsRankOrAtRandom)
{
    struct Case {
        const char* what;
        RankPref pref;
        std::vector<int> ranks; // of the tier's clubs in list order
        std::set<int> expected; // their positions
    };
    // Two ties need four clubs. Top takes ranks 0, 1, 2 and 3, found at positions 1, 2, 4 and 0;
    // Bottom takes 50, 7, 3 and 2, at positions 3, 5, 0 and 4.
    const Case cases[] = {
        {"Top: best ranks, relegated clubs (0) before the champion", RankPref::Top, {3, 0, 1, 50, 2, 7}, {1, 2, 4, 0}},
        {"Bottom: worst ranks, promoted clubs (50) first", RankPref::Bottom, {3, 0, 1, 50, 2, 7}, {3, 5, 0, 4}},
        {"equal ranks keep the list order", RankPref::Top, {1, 1, 1, 1, 1, 1}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CupKit kit;
        CupData& cup = kit.MakeCup({{RoundType::OneLeg, 2, {{5, Country::England, 4, c.pref}}}, {RoundType::OneLeg, 1}});
        // Two clubs of another tier, which must not appear in the draw although they are in the
        // same country.
        kit.Clubs(2, 4);
        const std::vector<Club*> clubs = kit.Clubs(static_cast<int>(c.ranks.size()), 5);
        for (size_t i = 0; i < clubs.size(); ++i) clubs[i]->_lastSeasonRank = static_cast<int8_t>(c.ranks[i]);
        const std::vector<Fixture*> round = kit.Placeholders(1);
        // With no finished round passed, the draw is for round 1 and takes its clubs from the
        // entries alone.
        cup.RoundComplete(nullptr, true);
        std::set<Club*> expected;
        for (int i : c.expected) expected.insert(clubs[static_cast<size_t>(i)]);
        EXPECT_EQ(ClubsOf(round), expected);
    }

    // Random: four different clubs of the tier, not the same four every season.
    std::set<std::set<int16_t>> drawn;
    // The seeds 100 to 105 are fixed, so the outcome is repeatable. Eight clubs allow 70 different
    // groups of four, and the six draws must give at least two of them.
    for (int season = 0; season < 6; ++season) {
        CupKit kit;
        host::Random::InitState(static_cast<uint32_t>(100 + season));
        CupData& cup = kit.MakeCup({{RoundType::OneLeg, 2, {{5, Country::England, 4, RankPref::Random}}}, {RoundType::OneLeg, 1}});
        kit.Clubs(8, 5);
        const std::vector<Fixture*> round = kit.Placeholders(1);
        cup.RoundComplete(nullptr, true);
        // Ids are collected instead of pointers because each season has its own kit, whose clubs
        // cannot be compared by address with those of another.
        std::set<int16_t> ids;
        for (Club* club : ClubsOf(round)) {
            EXPECT_EQ(club->GetTier(false), 5);
            ids.insert(club->_clubID);
        }
        // Four different ids in two fixtures mean that no club was drawn twice.
        EXPECT_EQ(ids.size(), 4u);
        drawn.insert(ids);
    }
    EXPECT_GT(drawn.size(), 1u);
}

// Of four clubs of the tier, the two through are in the next round already: the round's two
// entrants of that tier are the two knocked out, each drawn once.
TEST(CupDraw, AQualifierIsNeverEnteredTwiceAndBeatenClubsCanEnterAgain)
{
    CupKit kit;
    CupData& cup = kit.MakeCup({{RoundType::OneLeg, 2},
                                {RoundType::OneLeg, 2, {{3, Country::England, 2, RankPref::Top}}, 12},
                                {RoundType::OneLeg, 1, {}, 14}});
    const std::vector<Club*> clubs = kit.Clubs(4);
    // The two winners of round 1 also hold the best ranks, 1 and 2. A Top entry that forgot to
    // leave out qualified clubs would pick them again instead of the beaten clubs ranked 10 and
    // 11.
    clubs[0]->_lastSeasonRank = 1;
    clubs[2]->_lastSeasonRank = 2;
    clubs[1]->_lastSeasonRank = 10;
    clubs[3]->_lastSeasonRank = 11;
    const std::vector<Fixture*> ties = FirstRound(kit, clubs);
    const std::vector<Fixture*> next = kit.Placeholders(2);
    // The draw is started by the report that brings round 1's open matches to zero, which is the
    // last one here.
    for (Fixture* tie : ties) cup.ReportMatchResult(*tie);

    // A multiset keeps duplicates, so a club entered twice at the expense of another cannot pass
    // as a full round.
    std::multiset<Club*> drawn;
    for (const Fixture* f : next) drawn.insert({f->_homeTeam, f->_awayTeam});
    EXPECT_EQ(drawn, std::multiset<Club*>(clubs.begin(), clubs.end()));
    // The draw leaves round 2 with both of its ties still to play.
    EXPECT_EQ(cup.GetRound(2)->_matchesRemaining, 2);
}

TEST(CupDraw, ATwoLeggedSemiFinalPairsItsLegsAndMailsEachLeg)
{
    CupKit kit;
    CupData& cup = kit.MakeCup(
        {{RoundType::OneLeg, 4}, {RoundType::TwoLeg, 2, {}, 12, 14}, {RoundType::OneLeg, 1, {}, 18}});
    const std::vector<Club*> clubs = kit.Clubs(8);
    // The first club is at home in the first tie and wins it, so the user's club is sure to be in
    // the semi-final.
    kit.world.SetMyClub(clubs[0]);
    const std::vector<Fixture*> ties = FirstRound(kit, clubs);
    // The calendar's second legs stored first: the legs are told apart by their dates.
    std::vector<Fixture*> legs;
    // Positions 0 and 1 become the second legs in week 14, and positions 2 and 3 the first legs in
    // week 12. A draw that went by store order would swap them.
    for (int week : {14, 14, 12, 12}) legs.push_back(&kit.Add(2, nullptr, nullptr, CupKit::Tuesday(week)));
    for (Fixture* tie : ties) cup.ReportMatchResult(*tie);

    const std::vector<Fixture*> firstLegs = {legs[2], legs[3]};
    std::set<Club*> atHomeFirst;
    for (Fixture* first : firstLegs) {
        // A first leg links to nothing; the link runs only from the second leg back to the first.
        EXPECT_EQ(first->_replay, -1);
        atHomeFirst.insert(first->_homeTeam);
    }
    for (Fixture* second : {legs[0], legs[1]}) {
        // The second leg's _replay holds the _gameID of its first leg, and the same two clubs meet
        // with home and away exchanged.
        const Fixture* first = FixtureManager::GetFixture(second->_replay);
        ASSERT_TRUE(first == legs[2] || first == legs[3]);
        EXPECT_EQ(second->_homeTeam, first->_awayTeam);
        EXPECT_EQ(second->_awayTeam, first->_homeTeam);
        EXPECT_EQ(second->_homeTeamID, first->_awayTeamID);
    }
    // Together with the check above this pairs the legs one to one: two second legs may not point
    // to the same first leg.
    EXPECT_NE(legs[0]->_replay, legs[1]->_replay);
    EXPECT_EQ(ClubsOf(firstLegs), (std::set<Club*>{clubs[0], clubs[2], clubs[4], clubs[6]}));
    EXPECT_EQ(atHomeFirst.size(), 2u);

    const auto mails = CupKit::Mails();
    ASSERT_EQ(mails.size(), 2u);
    // The user's club is in one of the two first legs, and which one depends on the draw. Its
    // second leg is then found through the link, not by position.
    const Fixture* mine = legs[2]->InvolvesClub(clubs[0]) ? legs[2] : legs[3];
    const Fixture* mySecond = legs[0]->_replay == mine->_gameID ? legs[0] : legs[1];
    // The mails come in playing order, the first leg before the second, and each carries its own
    // fixture's id in value2.
    EXPECT_EQ(mails[0].value2, mine->_gameID);
    EXPECT_EQ(mails[1].value2, mySecond->_gameID);
    const Club* opponent = mine->_homeTeam == clubs[0] ? mine->_awayTeam : mine->_homeTeam;
    for (const auto& mail : mails) {
        EXPECT_EQ(mail.mailType, static_cast<int32_t>(MailType::CupDraw));
        EXPECT_EQ(mail.clubID, opponent->_clubID);
        EXPECT_EQ(mail.value1, 2);
        EXPECT_EQ(mail.fixedText, cup._compID);
        EXPECT_EQ(mail.expiry, 7);
        EXPECT_EQ(mail.delay, 1);
        EXPECT_EQ(mail.actionFlag, -2);
    }
}

TEST(CupDraw, TheDrawMailsTheUsersClubOnlyWhenItIsDrawnAndNamesTheFinal)
{
    struct Case {
        const char* what;
        // Number of the round just finished; the draw and its mail concern the one after it.
        int completedRound;
        bool userHasClub;
        bool userThrough;
        std::vector<int32_t> mails;
    };
    const auto draw = static_cast<int32_t>(MailType::CupDraw);
    const auto final = static_cast<int32_t>(MailType::CupDrawFinal);
    const Case cases[] = {
        {"an earlier round", 1, true, true, {draw}},
        {"the semi-final's draw names the final", 2, true, true, {final}},
        {"a user without a club", 2, false, true, {}},
        {"a club that went out", 1, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CupKit kit;
        CupData& cup = kit.MakeCup({{RoundType::OneLeg, 4}, {RoundType::OneLeg, 2, {}, 12}, {RoundType::OneLeg, 1, {}, 14}});
        // The cup starts with four ties, so completing round 1 takes eight clubs and completing
        // round 2 takes four.
        const size_t clubCount = c.completedRound == 1 ? 8 : 4;
        const std::vector<Club*> clubs = kit.Clubs(static_cast<int>(clubCount));
        // Clubs at even positions win 2-1, so position 0 goes through and position 1 is knocked
        // out. Without this call the user has no club.
        if (c.userHasClub) kit.world.SetMyClub(clubs[c.userThrough ? 0 : 1]);
        for (size_t i = 0; i < clubCount; i += 2)
            CupKit::Score(kit.Add(c.completedRound, clubs[i], clubs[i + 1], CupKit::Tuesday(10)), 2, 1);
        kit.Placeholders(c.completedRound + 1);
        cup.RoundComplete(cup.GetRound(c.completedRound), false);
        std::vector<int32_t> types;
        for (const auto& mail : CupKit::Mails()) types.push_back(mail.mailType);
        // The whole list is compared, so an extra mail fails the test as much as a missing or
        // wrong one.
        EXPECT_EQ(types, c.mails);
    }
}

// A fixture set the draw cannot pair throws, naming the cup and round, before a fixture of the
// next round changes.
TEST(CupDraw, ABrokenFixtureSetFailsTheDrawAndChangesNothing)
{
    struct Case {
        const char* what;
        // The returned round is handed to RoundComplete as the finished one. Null asks for the
        // draw of round 1, which has no round before it.
        std::function<CupData::Round*(CupKit&)> setUp; // the round to complete; none for round 1
        std::string message;
    };
    // Builds a cup whose two-legged round 2 is the finished one. The first club wins each first
    // leg 1-0, and secondLegGoals are scored by the other club at home. One goal there makes the
    // aggregate 1-1; two goals would decide the tie 2-1, so in the unlinked case only the missing
    // first leg can cause the failure.
    auto twoLegRound = [](CupKit& kit, int firstLegs, int secondLegs, int secondLegGoals, bool linked) {
        CupData& cup = kit.MakeCup(
            {{RoundType::OneLeg, 2}, {RoundType::TwoLeg, 1, {}, 12, 14}, {RoundType::OneLeg, 1, {}, 18}});
        const std::vector<Club*> c = kit.Clubs(2);
        std::vector<Fixture*> firsts;
        for (int i = 0; i < firstLegs; ++i) {
            firsts.push_back(&kit.Add(2, c[0], c[1], CupKit::Tuesday(12)));
            CupKit::Score(*firsts.back(), 1, 0);
        }
        for (int i = 0; i < secondLegs; ++i) {
            // An unlinked second leg points to id 999, which belongs to none of the fixtures
            // stored here.
            Fixture& second = kit.Add(2, c[1], c[0], CupKit::Tuesday(14), linked ? firsts[0]->_gameID : 999);
            CupKit::Score(second, secondLegGoals, 0);
        }
        kit.Placeholders(3);
        return cup.GetRound(2);
    };
    // Builds a finished round 1 of two single matches, each ending homeGoals to 1, so 1 leaves
    // them level and 2 sends both home clubs through. Round 2 has two ties and needs four clubs:
    // two winners and two entrants.
    auto oneMatchRound = [](CupKit& kit, int homeGoals, int placeholders, CupData::Participants entrants) {
        CupData& cup = kit.MakeCup({{RoundType::OneLeg, 2}, {RoundType::OneLeg, 2, {entrants}, 12}, {RoundType::OneLeg, 1, {}, 14}});
        const std::vector<Club*> c = kit.Clubs(4);
        // Exactly two clubs of tier 5, so an entry asking for three cannot be filled.
        kit.Clubs(2, 5);
        for (size_t i = 0; i < 4; i += 2) CupKit::Score(kit.Add(1, c[i], c[i + 1], CupKit::Tuesday(10)), homeGoals, 1);
        for (int i = 0; i < placeholders; ++i) kit.Add(2, nullptr, nullptr, CupKit::Tuesday(12));
        return cup.GetRound(1);
    };
    // The right entry for round 2. Cases that use it must fail for another reason: a level match,
    // or four clubs facing a single fixture.
    const CupData::Participants twoOfTier5{5, Country::England, 2, RankPref::Top};
    const Case cases[] = {
        {"a round missing after the finished one",
         [](CupKit& kit) {
             kit.MakeCup({{RoundType::OneLeg, 1}});
             kit.cup->AddRound(3, "Final", RoundType::OneLeg, {}, {{14, 2, 1, 0}}, {});
             const std::vector<Club*> c = kit.Clubs(2);
             CupKit::Score(kit.Add(1, c[0], c[1], CupKit::Tuesday(10)), 1, 0);
             // Two rounds, the last numbered 3: round 1 is not the final and round 2 is missing.
             kit.Placeholders(3);
             return kit.cup->GetRound(1);
         },
         "Round of tournament wanted but does not exist: Test Cup2"},
        {"second legs missing", [&](CupKit& kit) { return twoLegRound(kit, 2, 0, 0, true); },
         "Leg count does not match up in Test Cup round 2"},
        {"a second leg without its first", [&](CupKit& kit) { return twoLegRound(kit, 1, 1, 2, false); },
         "Corresponding first leg doesn't exist in Test Cup round 2"},
        {"a level tie", [&](CupKit& kit) { return twoLegRound(kit, 1, 1, 1, true); },
         "Winner not decided in a leg of Test Cup round 2"},
        {"a single match without a winner", [&](CupKit& kit) { return oneMatchRound(kit, 1, 2, twoOfTier5); },
         "A match did not have a winner where a winner was required in Test Cup round 1"},
        {"too few clubs of an entry's tier",
         [&](CupKit& kit) { return oneMatchRound(kit, 2, 2, {5, Country::England, 3, RankPref::Top}); },
         "Not enough clubs to fill out tournament: Test Cup round 2 from England tier 5"},
        {"a one-match round short of a fixture", [&](CupKit& kit) { return oneMatchRound(kit, 2, 1, twoOfTier5); },
         "Incorrect number of participants for Test Cup round 2 4 found"},
        {"a one-match round short of clubs",
         [&](CupKit& kit) { return oneMatchRound(kit, 2, 2, {5, Country::England, 0, RankPref::Top}); },
         "Incorrect number of participants for Test Cup round 2 2 found"},
        {"a two-legged round short of clubs",
         [](CupKit& kit) {
             // All four legs are stored, but the round needs four clubs and only one winner
             // arrives, so the clubs are what is short.
             CupData& cup = kit.MakeCup({{RoundType::OneLeg, 1}, {RoundType::TwoLeg, 2, {}, 12, 14}, {RoundType::OneLeg, 1, {}, 18}});
             const std::vector<Club*> c = kit.Clubs(2);
             CupKit::Score(kit.Add(1, c[0], c[1], CupKit::Tuesday(10)), 1, 0);
             for (int i = 0; i < 4; ++i) kit.Add(2, nullptr, nullptr, CupKit::Tuesday(i < 2 ? 12 : 14));
             return cup.GetRound(1);
         },
         "Incorrect number of participants for Test Cup round 2"},
        {"a two-legged round short of a leg",
         [](CupKit& kit) {
             // Here the two clubs for the single tie are present, but only its first leg is
             // stored.
             CupData& cup = kit.MakeCup({{RoundType::OneLeg, 2}, {RoundType::TwoLeg, 1, {}, 12, 14}, {RoundType::OneLeg, 1, {}, 18}});
             const std::vector<Club*> c = kit.Clubs(4);
             for (size_t i = 0; i < 4; i += 2) CupKit::Score(kit.Add(1, c[i], c[i + 1], CupKit::Tuesday(10)), 1, 0);
             kit.Add(2, nullptr, nullptr, CupKit::Tuesday(12));
             return cup.GetRound(1);
         },
         "Incorrect number of participants for Test Cup round 2"},
        {"a first round with more ties than entrants / 2",
         [](CupKit& kit) -> CupData::Round* {
             // Three ties need six clubs, while the entry brings four. The tier does hold those
             // four, so the entry itself can be filled and the round still cannot.
             kit.MakeCup({{RoundType::OneLeg, 3, {{5, Country::England, 4, RankPref::Top}}}, {RoundType::OneLeg, 1, {}, 14}});
             kit.Clubs(4, 5);
             kit.Placeholders(1);
             return nullptr;
         },
         "Not enough clubs to fill out tournament: Test Cup round 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CupKit kit;
        CupData::Round* round = c.setUp(kit);
        // Taken after the setup and before the draw, so that only changes made by RoundComplete
        // can show.
        const auto before = Snapshot();
        // The open-match counts of all rounds are kept too, since they live in the rounds and not
        // in the fixtures of the snapshot.
        std::vector<int32_t> remaining;
        for (const auto& r : kit.cup->_rounds) remaining.push_back(r->_matchesRemaining);
        ExpectFailure([&] { kit.cup->RoundComplete(round, false); }, c.message);
        EXPECT_EQ(Snapshot(), before);
        std::vector<int32_t> after;
        for (const auto& r : kit.cup->_rounds) after.push_back(r->_matchesRemaining);
        EXPECT_EQ(after, remaining);
        // A failed draw must not have told the user about a tie that was never settled.
        EXPECT_TRUE(CupKit::Mails().empty());
    }
}

} // namespace
