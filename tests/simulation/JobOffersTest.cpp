/*
 * Checks which clubs offer the user a job, when they do and what their mails carry. Each test
 * starts from a world whose vacancy slots are all taken, adds the leagues of possible employers,
 * sets the user's time in the job and his former clubs, then calls one of the controller's checks
 * and reads the posted mails from the inbox. Offers are partly drawn at random, so several tests
 * repeat a check and compare the set of clubs seen. Employers have to be added after NewWorld, or
 * they could end up in a vacancy slot themselves.
 */
#include "simulation/CareerRecorders.h"

#include "model/FinanceController.h"
#include "model/Utils.h"
#include "support/WorldBuilder.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace {

// A manager rated 80 (he may apply for clubs rated up to 86) at a club of his own, in a world whose
// twelve vacancies are already taken by clubs of their own.
class JobOffersTest : public CareerWorld {
protected:
    void SetUp() override
    {
        CareerWorld::SetUp();
        NewWorld();
    }

    // Also called inside tests, once for each case, so that clubs and mails of one case cannot
    // reach the next. When GenerateVacancies runs, the twelve clubs of tier 5 are the only ones
    // with a league, which is why they take all the slots. The user's club has no league yet; a
    // test that needs one adds it.
    void NewWorld()
    {
        host::GameObject::DestroyAll();
        JobManager::HardReset();
        JobManager::JobsUpdated.Subscribe([this] { log.Hit("JobsUpdated"); });
        CompetitionManager::HardReset();
        store.world.ClearClubs();
        inbox.Clear();
        inSlots.clear();
        DateManager::SetDate({2020, 12, 14});
        SetUserRating(80);
        user().currentAgent = 1;
        // Without a current record the rule about a job's first days holds nothing back: the agent
        // tests below get their mails without calling InJobFor.
        user()._currentClubRecords.reset();
        // Creates the empty list that ManagedBefore appends to; without it that helper would reach
        // into an empty optional.
        user()._playerClubRecords.emplace();
        mine = &AddClub(Country::England, 2, 70);
        std::vector<Club*> slotted;
        for (int i = 0; i < JobManager::JobCount; ++i) slotted.push_back(&AddClub(Country::England, 5, 60));
        AddLeague(slotted, Country::England, 5);
        SetMyClub(*mine);
        controller = &CreateController();
        JobManager::GenerateVacancies();
        for (const auto& job : JobManager::GetJobs()) {
            ASSERT_TRUE(job);
            inSlots.insert(job->_clubID);
        }
    }

    // Clubs of one league, ranked in the order made, each given a manager of its own.
    std::vector<Club*> AddLeagueOf(int count, int tier, const std::function<int(int)>& rating)
    {
        std::vector<Club*> clubs;
        for (int i = 0; i < count; ++i) {
            clubs.push_back(&AddClub(Country::England, tier, rating(i)));
            // With a manager at each club no employer counts as run by a caretaker until a test
            // takes one away.
            AddStaff(*clubs.back(), StaffType::Manager, 60);
        }
        AddLeague(clubs, Country::England, tier);
        return clubs;
    }

    // Counts the user's days in the job by its record: started `days` ago.
    void InJobFor(int days)
    {
        user()._currentClubRecords = TRVUser::ClubRecord();
        user()._currentClubRecords->_clubID = mine->_clubID;
        // Counted back from the game date, so the date must be set first. On 14 December 2020, 89
        // days give a start on 16 September and 90 days one on 15 September.
        user()._currentClubRecords->_startDate = DateManager::gameDate.AddDays(-days).ToString();
    }

    // A former job, left `daysAgo` days ago; the last one added is the newest.
    void ManagedBefore(const Club& club, int daysAgo)
    {
        TRVUser::ClubRecord record;
        record._clubID = club._clubID;
        record._endDate = DateManager::gameDate.AddDays(-daysAgo).ToString();
        user()._playerClubRecords->push_back(record);
    }

    std::vector<int32_t> Ids(const std::vector<Club*>& clubs) const
    {
        std::vector<int32_t> ids;
        for (const Club* club : clubs) ids.push_back(club->_clubID);
        return ids;
    }

    Club* mine = nullptr;
    GameController* controller = nullptr;
    std::set<int32_t> inSlots;
};

TEST_F(JobOffersTest, TheAgentNeverOffersAVacancyTheUsersClubOrARecentClub)
{
    const std::vector<Club*> open = AddLeagueOf(5, 1, [](int) { return 70; });
    Club& leftLastMonth = AddClub(Country::England, 3, 70);
    Club& leftLongAgo = AddClub(Country::England, 3, 70);
    Club& elsewhere = AddClub(Country::England, 3, 70);
    AddLeague({&leftLastMonth, &leftLongAgo, &elsewhere}, Country::England, 3);
    ManagedBefore(leftLastMonth, 30);
    ManagedBefore(leftLongAgo, 400);
    // Left longest ago but added last, so this is his last club and is ruled out by its place in
    // the list, not by its date. The club left 400 days ago may write again; the one left 30 days
    // ago may not.
    ManagedBefore(elsewhere, 800);
    AddLeague({mine}, Country::England, 2);

    std::set<int32_t> offered;
    // Each run names three of the six clubs that may write, so it takes many runs for all six to
    // turn up in the set.
    for (int run = 0; run < 30; ++run) {
        inbox.Clear();
        controller->CheckForAgentJobOffers();
        const std::vector<PostedMail> mails = inbox.MailsOf(MailType::AgentJobOffer);
        ASSERT_EQ(mails.size(), 3u);
        for (const PostedMail& mail : mails) {
            offered.insert(mail.clubID);
            EXPECT_EQ(mail.sender, Utils::GetAgentName(2, false));
            EXPECT_EQ(mail.expiry, 4);
            EXPECT_EQ(mail.delay, 1);
            EXPECT_EQ(mail.actionFlag, 0);
            EXPECT_EQ(mail.value1, 0);
        }
    }
    const std::vector<int32_t> openIDs = Ids(open);
    std::set<int32_t> expected(openIDs.begin(), openIDs.end());
    expected.insert(leftLongAgo._clubID);
    EXPECT_EQ(offered, expected) << "never a vacancy, his own club, the club he left last month or his last club";
    // The counter adds up over the calls: 30 runs of 3 mails. Clearing the inbox does not touch
    // it.
    EXPECT_EQ(controller->jobOffersPosted.agent, 90);
}

// From a long list of candidates, ordered by rating, the agent draws among the best.
TEST_F(JobOffersTest, TheAgentsDrawStaysAmongTheBestOfALongList)
{
    struct Case {
        int candidates;
        int drawnAmong;
    };
    // The rating 80 - i / 2 uses whole numbers, so clubs come in tied pairs: 80, 80, 79, 79 and so
    // on. A list of 60 or 120 is cut to its best 12, while a list of 40 is drawn from in full.
    for (const Case c : {Case{120, 12}, Case{60, 12}, Case{40, 40}}) {
        SCOPED_TRACE(c.candidates);
        NewWorld();
        // Store order breaks the ties: the i-th club is the i-th best.
        const std::vector<Club*> clubs = AddLeagueOf(c.candidates, 1, [](int i) { return 80 - i / 2; });
        const std::vector<int32_t> ranked = Ids(clubs);
        int worstFirstOffer = -1;
        for (int run = 0; run < 300; ++run) {
            inbox.Clear();
            controller->CheckForAgentJobOffers();
            const std::vector<int32_t> offers = OfferedClubs(MailType::AgentJobOffer);
            ASSERT_EQ(offers.size(), 3u);
            const auto rank = std::find(ranked.begin(), ranked.end(), offers.front()) - ranked.begin();
            worstFirstOffer = std::max(worstFirstOffer, static_cast<int>(rank));
        }
        // Equality checks both sides: no first offer came from beyond the limit, and the last club
        // within it was reached at least once in 300 runs. A club outside the list would get the
        // list's length as its rank, such as 40 instead of 39, and fail as well.
        EXPECT_EQ(worstFirstOffer, c.drawnAmong - 1);
    }
}

// No offer in a job's first days: 90 for the agent, 180 for the clubs.
TEST_F(JobOffersTest, NoOfferComesInTheFirstDaysOfAJob)
{
    std::vector<Club*> above = AddLeagueOf(16, 1, [](int) { return 70; });
    // Alone in its league the user's club is first, so the league above takes an interest in him.
    AddLeague({mine}, Country::England, 2);
    // A caretaker at one employer, one employer struggling.
    above[3]->_staffController->SetStaffMember(StaffType::Manager, nullptr);
    // The 16th club expected to finish 8th is what the check for struggling clubs needs; the club
    // without a manager serves the check after sackings.
    above[15]->_expectedRank = 8;
    struct Case {
        const char* check;
        std::function<void()> run;
        int quietDays;
        std::function<int64_t()> posted;
    };
    const Case cases[] = {
        {"agent", [this] { controller->CheckForAgentJobOffers(); }, 90, [this] { return controller->jobOffersPosted.agent; }},
        {"erratic sackings", [this] { controller->CheckForJobOfferAfterErraticSackings(); }, 180,
         [this] { return controller->jobOffersPosted.erraticSackings; }},
        {"below expectations", [this] { controller->CheckForJobOfferFromTeamBelowExpectations(); }, 180,
         [this] { return controller->jobOffersPosted.belowExpectations; }},
        {"end of season", [this] { controller->CheckForEndOfSeasonJobOffers(true, true); }, 180,
         [this] { return controller->jobOffersPosted.endOfSeason; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        // One day short of the limit must post nothing and the limit itself must post. Each check
        // has a counter of its own, so the mails of an earlier case do not disturb the zero
        // expected here.
        InJobFor(c.quietDays - 1);
        c.run();
        EXPECT_EQ(c.posted(), 0);
        InJobFor(c.quietDays);
        c.run();
        EXPECT_GT(c.posted(), 0);
    }
}

TEST_F(JobOffersTest, TheLeagueAboveLooksOnlyAtATopFiveClub)
{
    const std::vector<Club*> top = AddLeagueOf(6, 1, [](int) { return 70; });
    std::vector<Club*> second = {mine};
    for (int i = 0; i < 6; ++i) second.push_back(&AddClub(Country::England, 2, 60));
    AddLeague(second, Country::England, 2);
    struct Case {
        Club* club;
        int rank;
        std::vector<Club*> employers;
    };
    // Rank 5 is the last that draws interest and rank 6 the first that does not. From tier 2 the
    // employers are the clubs of tier 1; with no league above, a club of tier 1 gets its own
    // league, itself included.
    const Case cases[] = {{mine, 5, top}, {mine, 6, {}}, {mine, 1, top}, {top[2], 3, top}, {top[2], 6, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.club->_tier << " rank " << c.rank);
        controller->_myClub = c.club;
        c.club->SetCurrentRank(c.rank);
        EXPECT_EQ(controller->GetPotentialEmployers(), c.employers);
    }
}

// After erratic sackings only a club run by a caretaker writes; a struggling club is one below 15th
// and below its expectations.
TEST_F(JobOffersTest, TheMidSeasonOffersComeFromTheClubsInTrouble)
{
    std::vector<Club*> above = AddLeagueOf(18, 1, [](int) { return 70; });
    AddLeague({mine}, Country::England, 2);
    InJobFor(200);
    above[3]->_staffController->SetStaffMember(StaffType::Manager, nullptr);
    above[15]->_expectedRank = 15;  // 16th, and expected higher
    above[16]->_expectedRank = 17;  // 17th as expected
    above[17]->_expectedRank = 17;  // 18th, and expected higher
    // Both struggling clubs must appear in the set below, so the checks run often enough for a
    // random choice between two to hit each.
    for (int run = 0; run < 20; ++run) {
        controller->CheckForJobOfferAfterErraticSackings();
        controller->CheckForJobOfferFromTeamBelowExpectations();
    }
    const std::vector<int32_t> erratic = OfferedClubs(MailType::JobEmail2);
    ASSERT_EQ(erratic.size(), 20u);
    EXPECT_EQ(std::set<int32_t>(erratic.begin(), erratic.end()), std::set<int32_t>{above[3]->_clubID});
    const std::vector<int32_t> struggling = OfferedClubs(MailType::JobEmail1);
    ASSERT_EQ(struggling.size(), 20u);
    EXPECT_EQ(std::set<int32_t>(struggling.begin(), struggling.end()),
              (std::set<int32_t>{above[15]->_clubID, above[17]->_clubID}));
    EXPECT_EQ(inbox.MailsOf(MailType::JobEmail2).front().delay, 1);
    EXPECT_EQ(inbox.MailsOf(MailType::JobEmail1).front().delay, 0);
    const PostedMail offer = inbox.MailsOf(MailType::JobEmail1).front();
    EXPECT_EQ(offer.sender, World::ClubByID(offer.clubID)->_clubName);

    // No caretaker anywhere: no word after the sackings.
    inbox.Clear();
    // Filling the post takes away the only caretaker, so the same call now has nobody to write
    // for.
    AddStaff(*above[3], StaffType::Manager, 60);
    controller->CheckForJobOfferAfterErraticSackings();
    EXPECT_TRUE(inbox.MailsOf(MailType::JobEmail2).empty());
}

// The season's end brings the best club open to him, a good club and a rich club above his reach,
// and a club one division below with new money behind it.
TEST_F(JobOffersTest, TheEndOfSeasonOffers)
{
    struct Case {
        const char* name;
        bool targetsReached;
        bool financesAcceptable;
        bool bottomLeague;
        // The only club one division below is the rich club.
        bool richBelow;
        std::vector<MailType> offers;
    };
    using enum MailType;
    const Case cases[] = {
        {"all four", true, true, false, false, {JobEmail3, JobEmail3, JobEmail4, JobEmail5}},
        {"targets missed", false, true, false, false, {}},
        {"poor finances", true, false, false, false, {JobEmail3, JobEmail3}},
        {"bottom league", true, true, true, false, {JobEmail3, JobEmail3, JobEmail4}},
        {"the rich club below", true, true, false, true, {JobEmail3, JobEmail3, JobEmail4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clubs left from the case before would be further candidates in tiers 1 and 3 and could
        // take the offers expected here.
        NewWorld();
        // No agent's boost: he may apply for clubs rated up to 86.
        user().currentAgent = -1;
        InJobFor(300);
        // Rated exactly at his limit of 86, so still open to him; the other two, at 91 and 96, lie
        // above it.
        Club& best = AddClub(Country::England, 1, 86);
        Club& good = AddClub(Country::England, 1, 91);
        Club& rich = AddClub(Country::England, c.richBelow ? 3 : 1, 96);
        rich.GetFinanceController()._financialHealth = 4;
        std::vector<Club*> top = {&best, &good};
        std::vector<Club*> below = {&rich};
        // Normally the club below is a weak one of its own. In the last case the rich club is the
        // only one there, and it gets the rich club's offer but no second one as the club below.
        if (!c.richBelow) {
            top.push_back(&rich);
            below = {&AddClub(Country::England, 3, 50)};
        }
        AddLeague(top, Country::England, 1);
        AddLeague({mine}, Country::England, 2)._bottomLeague = c.bottomLeague;
        AddLeague(below, Country::England, 3);
        // Rated like the good club, but abroad.
        Club& abroad = AddClub(Country::France, 1, 91);
        AddLeague({&abroad}, Country::France, 1);
        // Sets up the budget before it is read, so that a later rise can only come from the check.
        below.front()->GetFinanceController().Initialise(below.front());
        const int64_t fundsBefore = below.front()->GetFinanceController()._transferBudget;

        controller->CheckForEndOfSeasonJobOffers(c.targetsReached, c.financesAcceptable);
        std::vector<MailType> types;
        for (const PostedMail& mail : inbox.Mails()) types.push_back(static_cast<MailType>(mail.mailType));
        EXPECT_EQ(types, c.offers);
        // The mails are read by position from here on, so a case with fewer of them stops before
        // the missing ones.
        if (types.size() < 2) continue;
        EXPECT_EQ(inbox.Mails()[0].clubID, best._clubID);
        EXPECT_EQ(inbox.Mails()[0].value1, 1);
        EXPECT_EQ(inbox.Mails()[1].clubID, good._clubID);
        EXPECT_EQ(inbox.Mails()[1].value1, 0);
        if (types.size() < 3) continue;
        EXPECT_EQ(inbox.Mails()[2].clubID, rich._clubID);
        const bool funded = types.size() == 4;
        if (funded) {
            EXPECT_EQ(inbox.Mails()[3].clubID, below.front()->_clubID);
        }
        EXPECT_EQ(below.front()->GetFinanceController()._transferBudget > fundsBefore, funded)
            << "the owner's money comes only with the offer";
    }
}

} // namespace
