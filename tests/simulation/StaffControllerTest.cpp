/*
 * Drives a club's staff controller through hiring, firing, searches, contract reviews and messages
 * to the user, and checks the outcome in the post table, wages, market offers and message queues.
 * A test usually builds a club with posts 0 to 7 held, names it the user's club if messages
 * matter, makes one controller call, then reads the queues back as plain numbers. The market's
 * offers and the message queues are shared and outlive a loop pass, so loops that build a new club
 * per case empty them first. Ids below zero carry meaning throughout: staff id -1 is a caretaker,
 * -2 the user himself, and club id -4 a retired person.
 */
#include "SimulationWorld.h"

#include "markets/staff/StaffTransferMarket.h"
#include "media/MatchDayPrePressConference.h"
#include "model/FinanceController.h"
#include "model/NewsPaperHeadline.h"
#include "model/StaffSearchRequest.h"
#include "model/UserMessageData.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

// Staff are placed straight into the world with known ratings, wages and dates, so that the
// expected figures in the tests can be worked by hand from the values set here.
class StaffControllerTest : public SimulationWorld {
protected:
    // The base set-up runs first and the date is set after it, so 10 March 2021 is the day in
    // force when a test body starts. The helpers below measure contracts from the current date.
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate({2021, 3, 10});
    }

    // A club with a budget of 5,200,000 a year (100,000 a week) and every post 0-7 held.
    Club& StaffedClub(int tier = 1, int rating = 60)
    {
        Club& club = AddClub(Country::England, tier, rating);
        club.GetFinanceController()._wageBudget = 5'200'000;
        club.GetFinanceController()._transferBudget = 10'000'000;
        // Posts 8 and 9, the overseas scout and the under-23 manager, are left empty. Tests that
        // look at searches or empty posts depend on that gap.
        for (int post = 0; post <= static_cast<int>(StaffType::SportsScientist); ++post)
            Held(club, static_cast<StaffType>(post), 60);
        return club;
    }

    // Employs a new person without going through Hire. The years count calendar years up to a 30
    // June, not full years: from 10 March 2021 the default of 2 gives 30 June 2023. It can be
    // called for a post that is already held, which the review tests use to put a fresh manager in
    // place.
    Staff& Held(Club& club, StaffType role, int rating, int years = 2)
    {
        Staff& staff = AddStaff(club, role, rating);
        staff._name = "Staff " + std::to_string(staff._staffID);
        staff._dateOfBirth = "1/1/1975";
        staff.SetClub(&club);
        // A call with a value stores the wage and an empty call reads it. Stored wages are
        // rounded, and 1,000 survives that unchanged, so later checks for 2,000, 1,500 or 800 are
        // exact.
        staff._wage(1000);
        staff._morale = 60.0f;
        // The contract began a year ago, so a test about newly signed staff has to set its own
        // start date.
        staff.SetContract(DateManager::gameDate.AddYears(-1), {DateManager::gameDate.Year() + years, 6, 30});
        return staff;
    }

    // Makes an unemployed person with no wage or contract set. The world takes ownership through
    // the moved pointer, and the reference returned is to the world's object, so it lasts beyond
    // this call.
    Staff& Pooled(StaffType role, int rating)
    {
        auto staff = std::make_unique<Staff>();
        staff->_staffID = static_cast<int16_t>(store.Staff.size() + 1);
        staff->_name = "Pool " + std::to_string(staff->_staffID);
        staff->_position = role;
        staff->_rating = static_cast<int8_t>(rating);
        staff->_clubID = Club::FREE_AGENT;
        staff->_dateOfBirth = "1/1/1980";
        return *store.world.AddStaff(std::move(staff));
    }

    // The user's club is recorded in two places, the fixture and World, and both must name the
    // same club. Loops call this again for each new club, which moves the user there.
    void MakeMine(Club& club)
    {
        SetMyClub(club);
        World::SetMyClub(&club);
    }

    template <typename T>
    std::vector<T> Served() const
    {
        return ui.ServedOf<T>();
    }
    // Reduces the pending headlines to their kinds, in the order the queue gives them, so a whole
    // list can be compared at once. Tickers and Mails do the same for their queues, and Count
    // works on the result of each.
    std::vector<int32_t> Headlines() const
    {
        std::vector<int32_t> kinds;
        for (const auto& headline : PendingHeadlineRecords()) kinds.push_back(headline.headline);
        return kinds;
    }
    std::vector<int32_t> Tickers() const
    {
        std::vector<int32_t> kinds;
        for (const auto& ticker : QueuedTickers()) kinds.push_back(ticker.panelType);
        return kinds;
    }
    std::vector<int32_t> Mails() const
    {
        std::vector<int32_t> kinds;
        for (const auto& mail : PostedMails()) kinds.push_back(mail.mailType);
        return kinds;
    }

    // Tests count a kind instead of looking for its presence, so a message raised twice fails as
    // surely as one that is absent.
    static int Count(const std::vector<int32_t>& kinds, int32_t kind)
    {
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }
    // Queued records hold their kind as a plain 32-bit number. The conversion drops the enum's
    // type, so the caller must compare a ticker kind with Tickers and a mail kind with Mails:
    // equal numbers from two enums would match.
    template <typename E>
    static int32_t Id(E value)
    {
        return static_cast<int32_t>(value);
    }

    // The offers filed with the staff market, with the members they are for.
    static std::vector<std::pair<Staff*, std::shared_ptr<StaffTransferOffer>>> Offers()
    {
        std::vector<std::pair<Staff*, std::shared_ptr<StaffTransferOffer>>> offers;
        // Gives one entry per offer, so a member with two offers appears twice. The shared
        // pointers keep the offers readable even after the market's table is cleared, while the
        // staff pointers own nothing.
        for (const auto& [staffID, list] : StaffTransferMarket::ActiveOffers)
            for (const auto& offer : list.offers) offers.emplace_back(list.offeree, offer);
        return offers;
    }
    // The searches filed with the staff market, role by role.
    static std::vector<std::shared_ptr<StaffSearchRequest>> FiledSearches()
    {
        std::vector<std::shared_ptr<StaffSearchRequest>> filed;
        // The position in SearchRequests is the role's number, so the flattened list comes out in
        // role order. After flattening, a search's role can be told only from its own _type.
        for (const auto& role : StaffTransferMarket::SearchRequests) filed.insert(filed.end(), role.begin(), role.end());
        return filed;
    }
};

// ---- Posts.

TEST_F(StaffControllerTest, InitialiseKeepsTheFirstOfTwoManagersAndFillsPostsZeroToSeven)
{
    // This club starts with no staff, so Initialise has to find the three people added below and
    // fill the remaining posts itself.
    Club& club = AddClub();
    Staff& first = Held(club, StaffType::Manager, 70);
    Staff& second = Held(club, StaffType::Manager, 75);
    Staff& scout = Held(club, StaffType::OverseasScout, 50);
    club._staffController->Initialise(club);
    // This refers to the controller's own table: the second Initialise further down shows through
    // it without another fetch.
    const auto& posts = club._staffController->GetAllStaff();
    EXPECT_EQ(posts[0], &first);
    // A club id of -4 means retired, which differs from Club::FREE_AGENT, the pool from which
    // people can be hired again.
    EXPECT_EQ(second._clubID, -4) << "the second manager retires";
    for (int post = 1; post <= 7; ++post) {
        ASSERT_NE(posts[static_cast<size_t>(post)], nullptr) << post;
        // The id -1 is shared by caretakers, so it tells what kind of holder this is and not which
        // one.
        EXPECT_EQ(posts[static_cast<size_t>(post)]->_staffID, -1) << post;
        EXPECT_EQ(posts[static_cast<size_t>(post)]->_position, static_cast<StaffType>(post));
    }
    EXPECT_EQ(posts[8], &scout);
    EXPECT_EQ(posts[9], nullptr);
    // The ten posts run from 0 to 9, and a number just outside either end gives null instead of a
    // read beyond the table.
    EXPECT_EQ(club._staffController->GetStaffMember(-1), nullptr);
    EXPECT_EQ(club._staffController->GetStaffMember(10), nullptr);

    // Playing as manager, the user's own record takes post 0 of his club.
    MakeMine(club);
    // The flag must be set before Initialise, which consults it when it decides who takes post 0.
    user().PlayingInManagerRole = true;
    club._staffController->Initialise(club);
    ASSERT_NE(posts[0], nullptr);
    EXPECT_EQ(posts[0]->_staffID, -2);
}

// GetAllStaff shows the table as it is, while GetStaffMember may put a caretaker into an empty
// post. The tests for null therefore read the table first; the other order would change what is
// being checked.
TEST_F(StaffControllerTest, FiredRolesSevenToNineStayEmptyAndOnlySevenGetsACaretakerOnRead)
{
    Club& club = StaffedClub();
    StaffController& staff = *club._staffController;
    for (StaffType role : {StaffType::SportsScientist, StaffType::OverseasScout, StaffType::U23Manager}) {
        // Each role gets a new holder just before the firing. For posts 8 and 9 this is the first
        // holder they have had, as StaffedClub stops at 7.
        Staff& holder = Held(club, role, 55);
        staff.Fire(&holder, false, false, false);
        EXPECT_EQ(staff.GetAllStaff()[static_cast<size_t>(role)], nullptr) << static_cast<int>(role);
        // The leaver returns to the pool, keeps a note of the club he left and loses his wage, so
        // he no longer costs anything and can be hired elsewhere.
        EXPECT_EQ(holder._clubID, Club::FREE_AGENT);
        EXPECT_EQ(holder._lastClub, club._clubID);
        EXPECT_EQ(holder._wage(), 0);
    }
    // This read creates the caretaker for post 7. The same read on posts 8 and 9 gives null, so
    // callers must be ready for null there.
    ASSERT_NE(staff.GetStaffMember(StaffType::SportsScientist), nullptr);
    EXPECT_EQ(staff.GetStaffMember(StaffType::SportsScientist)->_staffID, -1);
    EXPECT_EQ(staff.GetStaffMember(StaffType::OverseasScout), nullptr);
    EXPECT_EQ(staff.GetStaffMember(StaffType::U23Manager), nullptr);

    // Any other role gets a caretaker modelled on the assistant at once.
    Staff& coach = *staff.GetAllStaff()[static_cast<size_t>(StaffType::Coach)];
    staff.Fire(&coach, false, false, false);
    const Staff* caretaker = staff.GetAllStaff()[static_cast<size_t>(StaffType::Coach)];
    ASSERT_NE(caretaker, nullptr);
    EXPECT_EQ(caretaker->_staffID, -1);
    EXPECT_EQ(caretaker->_rating, 48) << "0.8 of the assistant's 60";
}

// The old scout has to be fetched before the hire, because afterwards the table holds the new one
// and there is no way back to him from the post.
TEST_F(StaffControllerTest, HiringIntoAHeldPostReleasesTheHolderAndTheContractEndsOnThirtiethJune)
{
    Club& club = StaffedClub();
    Staff& old = *club._staffController->GetAllStaff()[static_cast<size_t>(StaffType::Scout)];
    const int64_t balanceBefore = club.GetFinanceController()._balance;
    Staff& hiree = Pooled(StaffType::Scout, 62);
    // A length of 3 is added to the current year, and the day is fixed: 2021 + 3 gives 30 June
    // 2024, whatever the day of signing.
    club._staffController->Hire(&hiree, 2000, 0, 3, -1);
    EXPECT_EQ(club._staffController->GetAllStaff()[static_cast<size_t>(StaffType::Scout)], &hiree);
    EXPECT_EQ(hiree._clubID, club._clubID);
    EXPECT_EQ(old._clubID, Club::FREE_AGENT);
    EXPECT_EQ(old._wage(), 0);
    EXPECT_EQ(hiree.GetContractExpiry(), host::Date(2024, 6, 30));
    // A reload rebuilds the same day from the stored year: the day counts do not move.
    const int daysLeft = hiree.GetRemainingContractDays();
    // Rebuilding the contract must be repeatable, with the same number of days left before and
    // after, or each reload would shift the expiry.
    hiree.InitialiseContract();
    EXPECT_EQ(hiree.GetRemainingContractDays(), daysLeft);
    EXPECT_LE(club.GetFinanceController()._balance, balanceBefore) << "only fees: no severance is paid back";
}

// The staff market has no candidates to give yet: the pool stays where it is and every post that
// was emptied stays empty or with its caretaker.
TEST_F(StaffControllerTest, AFoundedClubHiresNoFirstStaffWhileTheMarketNamesNoCandidates)
{
    Club& club = StaffedClub();
    StaffController& staff = *club._staffController;
    const std::vector<StaffType> roles = {StaffType::Physiotherapist, StaffType::AcademyManager, StaffType::Scout,
                                          StaffType::SportsScientist};
    // Three of these roles get a caretaker at once, while the sports scientist's post stays null
    // until GetStaffMember is called. That is why the check below accepts both states.
    for (StaffType role : roles) staff.Fire(staff.GetAllStaff()[static_cast<size_t>(role)], false, false, false);
    std::vector<Staff*> pool;
    // One suitable person per role is put in the pool, so an unfilled post cannot be put down to a
    // lack of free staff.
    for (StaffType role : roles) pool.push_back(&Pooled(role, 50));
    staff.HireFirstStaffForAnyClubMode();
    for (StaffType role : roles) {
        const Staff* holder = staff.GetAllStaff()[static_cast<size_t>(role)];
        EXPECT_TRUE(holder == nullptr || holder->_staffID == -1) << "empty or a caretaker: " << static_cast<int>(role);
    }
    for (const Staff* member : pool) EXPECT_EQ(member->_clubID, Club::FREE_AGENT);
}

// A pending mail, a queued ticker-tape message and a pending headline of the user's club.
void FillMessages(Club& club)
{
    // One entry goes into each of the three queues, so MessagesCleared can hold only if the call
    // under test emptied all of them. The 2 in the mail keeps it pending instead of delivered.
    MailManager::AddMail(MailType::TVMoney, "The Board", 7, 2, -2);
    TickerTapeList::NewMessage(&club, TickerTapePanelType::BoardBudgetsSet, std::nullopt, "ButtonOkay", 3);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagerofMonth, -1, std::nullopt, -1, -1, 1);
}

// All three queues must be empty together; a switch of role that forgot one of them would leave
// the user with messages meant for his former role.
bool MessagesCleared() { return AllMail().empty() && TickerMessages().empty() && PendingHeadlines().empty(); }

TEST_F(StaffControllerTest, TheUserTakesTheManagersPostAndHandsItBack)
{
    Club& club = StaffedClub();
    MakeMine(club);
    StaffController& staff = *club._staffController;
    // Fetched before the user takes over, since post 0 will then hold the user's record. The same
    // object is expected back at the end.
    Staff& manager = *staff.GetAllStaff()[0];
    // Each switch of role starts the messages afresh.
    user().PlayingInManagerRole = true;
    // The queues are filled again before each switch. Otherwise they would still be empty from the
    // previous one and the check would pass without showing anything.
    FillMessages(club);
    staff.SetPlayerAsManager();
    EXPECT_TRUE(MessagesCleared());
    EXPECT_EQ(staff.GetAllStaff()[0]->_staffID, -2);
    // Still in the role, the post stays his.
    FillMessages(club);
    // The call's effect hangs on PlayingInManagerRole: while it is set the user's record (-2)
    // stays in post 0, and once it is cleared the club's own manager returns.
    staff.RestoreNonPlayerManager();
    EXPECT_TRUE(MessagesCleared());
    EXPECT_EQ(staff.GetAllStaff()[0]->_staffID, -2);
    user().PlayingInManagerRole = false;
    FillMessages(club);
    staff.RestoreNonPlayerManager();
    EXPECT_TRUE(MessagesCleared());
    EXPECT_EQ(staff.GetAllStaff()[0], &manager) << "the club's manager on record";

    // No manager on record: the post stays empty until a read makes a caretaker.
    manager._clubID = Club::FREE_AGENT;
    // Restoring looks for a manager who still belongs to the club. With his club id changed there
    // is none, so the post becomes null instead of keeping the old pointer.
    staff.RestoreNonPlayerManager();
    EXPECT_EQ(staff.GetAllStaff()[0], nullptr);
    EXPECT_EQ(staff.GetStaffMember(StaffType::Manager)->_staffID, -1);
}

TEST_F(StaffControllerTest, TheManagerAsksForAnImprovedDealRoundedToFifty)
{
    Club& club = StaffedClub();
    MakeMine(club);
    Staff& coach = Pooled(StaffType::Coach, 55);
    // An uneven wage is used on purpose, so that the rounding of the stored wage and the rounding
    // of the ask give different figures and can be told apart.
    club._staffController->Hire(&coach, 12345, 0, 2, -1);
    const auto tickers = QueuedTickers();
    const auto it = std::find_if(tickers.begin(), tickers.end(), [](const auto& t) {
        return t.panelType == static_cast<int32_t>(TickerTapePanelType::ManagerWantsImprovedDeal);
    });
    // Stops the test here if the ticker is absent, as the checks below dereference the iterator.
    // It points into the local list, which later calls do not touch.
    ASSERT_NE(it, tickers.end());
    // The wage is kept to its significant figure: 12,000 x 1.2 = 14,400.
    EXPECT_EQ(coach._wage(), 12000);
    // The ask in the ticker is worked from the stored wage. From the unrounded 12,345 it would
    // have been 14,800, the figure checked next.
    EXPECT_EQ(it->param1, 14400);
    // 12,345 x 1.2 / 50 = 296.28: 296 x 50.
    EXPECT_EQ(StaffController::ImprovedDealAsk(12345), 14800);
    EXPECT_EQ(it->backBtnText, "Decline");
    EXPECT_EQ(it->advanceBtnText, "AGREE");
}

TEST_F(StaffControllerTest, HiringAManagerAtTheUsersClubTellsThePressAndClearsTheJobMails)
{
    Club& club = StaffedClub(1, 60);
    MakeMine(club);
    Staff& manager = Pooled(StaffType::Manager, 70);
    club._staffController->Hire(&manager, 5000, 0, 2, -1);
    // The whole list is compared, so a second headline would fail too. The manager's 70 is above
    // 62, which selects this headline.
    EXPECT_EQ(Headlines(), std::vector<int32_t>{Id(NewsPaperHeadline::NewManagerAppointment1)}) << "rated above 60 + 2";
    EXPECT_EQ(Count(Tickers(), Id(TickerTapePanelType::ManagerThanks)), 1);

    // A computer club's hire raises nothing for the user.
    ui.served.clear();
    // Both the served messages and the queues are emptied, so what the user's own hire raised
    // cannot be mistaken for something raised by the rival's.
    EmptyMessageQueues();
    Club& rival = StaffedClub(1, 60);
    // The same role, rating and terms as before; the difference is that this club was never made
    // the user's.
    rival._staffController->Hire(&Pooled(StaffType::Manager, 70), 5000, 0, 2, -1);
    EXPECT_TRUE(ui.served.empty());
}

// The applications and recommendations for a post go when it is filled, delivered or pending; the
// other mail about the applicant stays.
TEST_F(StaffControllerTest, FillingAPostClearsItsJobMails)
{
    struct Case {
        StaffType role;
        MailType application;
    };
    // The physiotherapist's applications use a different mail type from those for manager and
    // coach, so clearing has to pick the type by role.
    for (const Case c : {Case{StaffType::Manager, MailType::StaffJobApply}, Case{StaffType::Coach, MailType::StaffJobApply},
                         Case{StaffType::Physiotherapist, MailType::StaffJobApply2}}) {
        SCOPED_TRACE(static_cast<int>(c.role));
        EmptyMessageQueues();
        Club& club = StaffedClub(1, 60);
        MakeMine(club);
        // The applicant named in the mails is not the person hired below. The mails go because the
        // post is filled, not because their subject got the job.
        Staff& applicant = Pooled(c.role, 62);
        for (MailType type : {c.application, MailType::ManagerStaffRecommend, MailType::MultipleStaffJobApply})
            MailManager::AddMail(type, "Agent", 14, type == c.application ? 0 : 2, -2, nullptr, &applicant);
        // This mail is about the same applicant but is no application, so it must outlive the
        // clearing. A removal of everything that mentions him would fail here.
        MailManager::AddMail(MailType::ManagerNewStaffDealRequest, "Agent", 14, 0, -2, nullptr, &applicant);
        // Proves that all four mails were there to begin with; otherwise the empty results below
        // would mean nothing.
        ASSERT_EQ(AllMail().size(), 4u);
        club._staffController->Hire(&Pooled(c.role, 70), 5000, 0, 2, -1);
        EXPECT_TRUE(MailsOfType(c.application).empty());
        EXPECT_TRUE(MailsOfType(MailType::ManagerStaffRecommend).empty()) << "a pending one too";
        EXPECT_TRUE(MailsOfType(MailType::MultipleStaffJobApply).empty());
        EXPECT_EQ(MailsOfType(MailType::ManagerNewStaffDealRequest).size(), 1u);
    }
}

TEST_F(StaffControllerTest, AFiredManagersHeadlineDependsOnTheMonth)
{
    struct Case {
        host::Date date;
        NewsPaperHeadline expected;
    };
    // Rating, rank difference and the flags passed to Fire are the same in both cases, which
    // leaves the month as the one thing that can change the headline.
    for (const Case& c : {Case{{2021, 3, 10}, NewsPaperHeadline::SackedManagerMoreTime},
                          Case{{2021, 5, 10}, NewsPaperHeadline::Managersacked3}}) {
        ui.served.clear();
        EmptyMessageQueues();
        DateManager::SetDate(c.date);
        Club& club = StaffedClub(1, 60);
        MakeMine(club);
        // The rank difference is counted from the lower bound of the expected finish, so the bound
        // plus 3 gives 3. The assertion below confirms this before anything relies on it.
        club.SetCurrentRank(3 + club.GetExpectedFinishLowerBound());
        ASSERT_EQ(club.GetRankDifference(), 3);
        Staff& manager = *club._staffController->GetAllStaff()[0];
        club._staffController->Fire(&manager, true, false, true);
        const auto headlines = PendingHeadlineRecords();
        ASSERT_EQ(headlines.size(), 1u) << c.date.ToString();
        EXPECT_EQ(headlines[0].headline, Id(c.expected)) << c.date.ToString();
        // The headline names the man who was fired, although a caretaker already sits in post 0 by
        // the time it is read.
        EXPECT_EQ(headlines[0].intparam1, manager._staffID);
        EXPECT_EQ(club._staffController->GetAllStaff()[0]->_staffID, -1) << "a caretaker manager";
    }
}

// Two checks are made on the same day and the second must do nothing. One check gives one ticker
// for post 1 and six for posts 2 to 7; a repeat would double both.
TEST_F(StaffControllerTest, TheNewManagersStaffCheckRunsOncePerSixWeeks)
{
    Club& club = StaffedClub();
    MakeMine(club);
    Staff& manager = Pooled(StaffType::Manager, 80);
    manager._clubID = club._clubID;
    manager.SetClub(&club);
    manager.SetContract({2020, 1, 1}, {2023, 6, 30});
    // Counted beforehand so that the check below measures just what the two calls add for this
    // kind.
    const int before = Count(Tickers(), Id(TickerTapePanelType::ManagerStaffNotWanted));
    club._staffController->CheckManagerWantsStaff(manager, false);
    club._staffController->CheckManagerWantsStaff(manager, false);
    EXPECT_EQ(Count(Tickers(), Id(TickerTapePanelType::ManagerStaffNotWanted)) - before, 1);
    EXPECT_EQ(Count(Tickers(), Id(TickerTapePanelType::ManagerStaffNotWanted2)), 6) << "posts 2 to 7 after post 1";
}

TEST_F(StaffControllerTest, StaffReviewUsesRealPointsPerGame)
{
    // 9 points from 10 games is 0.9 a game: not below 0.7, so only the rank difference sends it on.
    Club& club = StaffedClub();
    club._boardStyle = 5;
    club._leagueInfo.played = 10;
    club._leagueInfo.points = 9;
    // At the lower bound itself the rank difference is 0, so neither condition for a sacking is
    // met in the first loop.
    club.SetCurrentRank(club.GetExpectedFinishLowerBound());
    // A fixed seed makes the random draws the same on each run, so the counts below do not vary
    // between runs.
    host::Random::InitState(7);
    for (int i = 0; i < 50; ++i) club._staffController->StaffReview(3);
    EXPECT_NE(club._staffController->GetAllStaff()[0]->_staffID, -1) << "never sacked at 0.9 a game";

    // With the rank difference at 8 the manager is sacked at the board's rate: 3 x 6 x 5 = 90 in 100.
    club.SetCurrentRank(8 + club.GetExpectedFinishLowerBound());
    int sacked = 0;
    for (int i = 0; i < 200; ++i) {
        // A sacking leaves a caretaker in post 0, so each pass needs a real manager again. Without
        // this, one sacking would be counted on every later pass.
        Held(club, StaffType::Manager, 60);
        club._staffController->StaffReview(3);
        if (club._staffController->GetAllStaff()[0]->_staffID == -1) ++sacked;
    }
    // 90 in 100 over 200 reviews is 180. The usual spread is the root of 200 x 0.9 x 0.1, about 4,
    // so a margin of 15 leaves room for chance but not for a different rate.
    EXPECT_NEAR(sacked, 180, 15);
}

// The board style is a stored byte and may hold a number that no board has. Such a value falls
// back to the behaviour of style 5, and the test takes one value below the range and one above it.
TEST_F(StaffControllerTest, ADamagedBoardStyleReviewsAsTheMostErraticBoard)
{
    // Style 5 sacks at 3 x 6 x 5 = 90 in 100: a byte outside 1-5 must neither never nor always sack.
    for (const int8_t style : {int8_t{0}, int8_t{100}}) {
        Club& club = StaffedClub();
        club._boardStyle = style;
        club._leagueInfo.played = 10;
        club.SetCurrentRank(8 + club.GetExpectedFinishLowerBound());
        // Seeding again for each style starts both runs from the same draws, so the second does
        // not depend on how many the first used.
        host::Random::InitState(7);
        int sacked = 0;
        for (int i = 0; i < 200; ++i) {
            Held(club, StaffType::Manager, 60);
            club._staffController->StaffReview(3);
            if (club._staffController->GetAllStaff()[0]->_staffID == -1) ++sacked;
        }
        // Converted to int because an int8_t is printed as a character, which would make the
        // failure message unreadable.
        EXPECT_NEAR(sacked, 180, 15) << int{style};
    }
}

// The same person moves between posts 1 and 0, so the checks compare addresses. Role, rating and
// wage change on the way up and must all come back on the way down.
TEST_F(StaffControllerTest, TheAssistantStandsInAsInterimManagerAndGoesBack)
{
    Club& club = StaffedClub(1, 60);
    MakeMine(club);
    StaffController& staff = *club._staffController;
    Staff& manager = *staff.GetAllStaff()[0];
    Staff& assistant = *staff.GetAllStaff()[1];
    // A rating of 70 shows the cut: 0.95 x 70 is 66.5, stored as 66.
    assistant._rating = 70;
    staff.Fire(&manager, true, false, true);
    EXPECT_EQ(MatchDayPrePressConference::PendingQuestion(), PreConferenceType::ManagerChange)
        << "the manager-change question";
    EXPECT_EQ(Count(Tickers(), Id(TickerTapePanelType::PromoteAssistantManagerToManager)), 1);

    staff.PromoteAssistantManagerToManager();
    EXPECT_TRUE(user().userMessageData.PromotedAssistantManagerToManager);
    EXPECT_EQ(staff.GetAllStaff()[0], &assistant);
    EXPECT_EQ(assistant._position, StaffType::Manager);
    EXPECT_EQ(assistant._rating, 66) << "0.95 of 70";
    // The wage doubles from 1,000 while he stands in. The permanent offer checked below starts
    // from the 1,000 again: 6 / 20 + 2 is 2.3, which gives 2,300.
    EXPECT_EQ(assistant._wage(), 2000);
    EXPECT_EQ(staff.GetAllStaff()[1]->_staffID, -1);
    // ((66 - 60) / 20 + 2) x the wage he had as assistant.
    EXPECT_EQ(staff.CalcManagerWageWhenPromotingAsssistant(), 2300);

    // Copied as text before the restore, since the caretaker then gives up post 1 and the mail is
    // expected to carry his name.
    const std::string standIn = staff.GetAllStaff()[1]->_name;
    staff.RestoreManagerToAssistantManager();
    EXPECT_FALSE(user().userMessageData.PromotedAssistantManagerToManager);
    EXPECT_EQ(staff.GetAllStaff()[1], &assistant);
    EXPECT_EQ(assistant._position, StaffType::AssistantManager);
    // The exact 70 must return. Dividing 66 by 0.95 gives about 69.5, so the way back cannot
    // simply reverse the cut and then drop the fraction.
    EXPECT_EQ(assistant._rating, 70);
    EXPECT_EQ(assistant._wage(), 1000);
    EXPECT_EQ(staff.GetAllStaff()[0]->_staffID, -1);
    const auto mails = PostedMails();
    ASSERT_FALSE(mails.empty());
    // The last mail posted is the one examined, as the earlier firing and promotion may have
    // posted others.
    EXPECT_EQ(mails.back().mailType, Id(MailType::AssistantManagerReturns));
    EXPECT_EQ(mails.back().fixedText, standIn);
    EXPECT_EQ(mails.back().staffID, assistant._staffID);
}

TEST_F(StaffControllerTest, TheInterimManagerIsOfferedThePostOnHisRatingAndMadePermanent)
{
    struct Case {
        int assistantRating;
        TickerTapePanelType expected;
    };
    // Promoted at 0.95 of his rating: 66 at a club of 60 is offered the post, 57 (below 60 - 2) is not.
    for (const Case& c : {Case{70, TickerTapePanelType::AssistantManPromoteOfferYes},
                          Case{60, TickerTapePanelType::AssistantManPromoteNo}}) {
        Club& club = StaffedClub(1, 60);
        MakeMine(club);
        StaffController& staff = *club._staffController;
        Staff& assistant = *staff.GetAllStaff()[1];
        assistant._rating = static_cast<int8_t>(c.assistantRating);
        staff.PromoteAssistantManagerToManager();
        // Promotion may raise messages of its own. Emptying the queues after it and before the
        // question leaves one ticker to examine.
        ui.served.clear();
        EmptyMessageQueues();
        staff.AskToMakeAssistantManagerPromotionPermanent(true);
        const auto tickers = QueuedTickers();
        ASSERT_EQ(tickers.size(), 1u) << c.assistantRating;
        const QueuedTicker& ticker = tickers[0];
        EXPECT_EQ(ticker.panelType, Id(c.expected));
        EXPECT_EQ(ticker.subjectID, assistant._staffID);
        EXPECT_EQ(ticker.delay, -1);
        if (c.expected == TickerTapePanelType::AssistantManPromoteNo) {
            EXPECT_EQ(ticker.param1, 1) << "he offered to resign";
            EXPECT_EQ(ticker.advanceBtnText, "ButtonOkay");
            // After a refusal there is no offer to accept, so the permanent step is skipped for
            // this case.
            continue;
        }
        // ((66 - 60) / 20 + 2) x 1,000, his wage as assistant (half the doubled 2,000).
        EXPECT_EQ((std::array{ticker.param1, ticker.param2, ticker.param3}), (std::array{2, 2300, 1}));
        EXPECT_EQ(ticker.backBtnText, "BtnNo");
        EXPECT_EQ(ticker.advanceBtnText, "BtnYes");

        staff.MakeAssistantManagerPromotionPermanent();
        EXPECT_EQ(assistant._wage(), 2300);
        // Clearing the flag ends the interim spell: the wage becomes the offered 2,300 and he
        // stays in post 0 as manager.
        EXPECT_FALSE(user().userMessageData.PromotedAssistantManagerToManager);
        EXPECT_EQ(staff.GetAllStaff()[0], &assistant) << "he keeps the manager's post";
    }
}

// Caretakers come and go here in every way a post can change hands: fired, replaced by a hire and
// moved by a promotion. Code that keeps a caretaker's pointer across such a call would read a
// person who has been replaced.
TEST_F(StaffControllerTest, ReplacedCaretakersAreNeverReadAgain)
{
    Club& club = StaffedClub(1, 60);
    MakeMine(club);
    StaffController& staff = *club._staffController;
    staff.Fire(staff.GetAllStaff()[0], true, false, true);
    Staff* caretaker = staff.GetAllStaff()[0];
    ASSERT_EQ(caretaker->_staffID, -1);
    // The caretaker himself fired: every message of a manager's exit still reads him.
    staff.Fire(caretaker, false, false, false);
    // Firing a caretaker must not leave the post empty: a new one takes over, again with id -1, so
    // the id alone cannot tell the two apart.
    ASSERT_EQ(staff.GetAllStaff()[0]->_staffID, -1) << "another caretaker stands in";
    // A manager hired over the next caretaker, with every message of a new manager.
    Staff& hiree = Pooled(StaffType::Manager, 70);
    staff.Hire(&hiree, 5000, 0, 2, -1);
    EXPECT_EQ(staff.GetAllStaff()[0], &hiree);
    // The assistant stands in and goes back: caretakers move and end in posts 0 and 1.
    staff.PromoteAssistantManagerToManager();
    staff.RestoreManagerToAssistantManager();
    EXPECT_EQ(staff.GetStaffMember(StaffType::Manager)->_staffID, -1);
    // The check returns a text describing what is wrong, and an empty text means that the posts
    // agree across the world.
    EXPECT_EQ(StaffController::CheckWorldPosts(), "");
}

// ---- Searches.

TEST_F(StaffControllerTest, OnlyTiersOneAndTwoSearchForAnOverseasScoutAndAnUnder23Manager)
{
    // Tier 2 is the last that searches for these roles and tier 3 the first that does not, so the
    // pair pins the boundary.
    for (int tier : {2, 3}) {
        Club& club = StaffedClub(tier);
        club._staffController->ProcessStaffActions(false);
        std::vector<StaffType> types;
        for (const auto& search : club._staffController->GetCurrentSearches()) types.push_back(search->_type);
        const std::vector<StaffType> expected =
            tier == 2 ? std::vector<StaffType>{StaffType::OverseasScout, StaffType::U23Manager} : std::vector<StaffType>{};
        // The order is compared as well: searches open in post order, 8 before 9.
        EXPECT_EQ(types, expected) << tier;
        // A second day opens nothing new.
        club._staffController->ProcessStaffActions(false);
        EXPECT_EQ(club._staffController->GetCurrentSearches().size(), expected.size());
    }
}

// Skips the waiting time of a search. The helper puts the request into the state reached when
// applicants have been found, so that the next ProcessStaffActions call in the test weighs them
// and makes or refuses an offer.
class StaffSearchTest : public StaffControllerTest {
protected:
    // A club whose scout post is open, with a search that has gathered the given applicants.
    StaffSearchRequest& SearchWith(Club& club, const std::vector<Staff*>& applicants, int totalDays)
    {
        club._staffController->Fire(club._staffController->GetAllStaff()[static_cast<size_t>(StaffType::Scout)], false,
                                    false, false);
        // The firing leaves a caretaker in the scout's post. A caretaker does not count as filling
        // it, so this step opens a search.
        club._staffController->ProcessStaffActions(false);
        // Taking the first search works because the scout's post comes before 8 and 9, whose
        // searches a tier 1 club opens in the same step. The check below guards that order.
        StaffSearchRequest& request = *club._staffController->GetCurrentSearches().front();
        EXPECT_EQ(request._type, StaffType::Scout);
        // These fields are set after the step above, which created the request. The reference is
        // to the controller's own request, so the next step sees the changes.
        request._active = false;
        request._stage = TransferStage::ApplicantsFound;
        request._totalDays = totalDays;
        // Applicants are added in the order given, which matters when two of them score the same.
        for (Staff* staff : applicants) request._applicants.emplace_back(staff);
        return request;
    }
};

TEST_F(StaffSearchTest, EqualScoresGoToTheEarlierApplicant)
{
    Club& club = StaffedClub();
    Staff& first = Pooled(StaffType::Scout, 62);
    Staff& second = Pooled(StaffType::Scout, 62);
    // Both have the same role and rating and no employer, so their scores tie and the order of
    // arrival decides.
    StaffSearchRequest& request = SearchWith(club, {&first, &second}, 5);
    club._staffController->ProcessStaffActions(false);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0].first, &first);
    EXPECT_EQ(request._stage, TransferStage::OfferMade);
    // Once an offer is out the other applicants are dropped. The offer keeps the request's id,
    // which ties its outcome back to this search.
    EXPECT_TRUE(request._applicants.empty());
    EXPECT_EQ(Offers()[0].second->_feeAmount, 0) << "nothing to pay for a pool applicant";
    EXPECT_EQ(Offers()[0].second->_linkedRequestID, request._requestID);
}

TEST_F(StaffSearchTest, FromTheFifteenthDayTheOfferIsRaisedByAFifth)
{
    // Rating 62 at a club of 60: (2 x 0.0025 + 0.06) x 5,200,000 / 52 x 0.35 = 2,275.
    for (const auto& [days, wage] : {std::pair{14, 2275}, std::pair{15, 2730}}) {
        // The market's table outlives the pass. Without this, the second pass would find two
        // offers and fail the count.
        StaffTransferMarket::ActiveOffers.clear();
        Club& club = StaffedClub();
        Staff& applicant = Pooled(StaffType::Scout, 62);
        // Day 14 is the last at the plain wage and day 15 the first with the rise: 2,275 x 1.2 =
        // 2,730.
        SearchWith(club, {&applicant}, days);
        club._staffController->ProcessStaffActions(false);
        ASSERT_EQ(Offers().size(), 1u) << days;
        EXPECT_EQ(Offers()[0].second->_wageAmount, wage) << days;
    }
}

TEST_F(StaffSearchTest, AnEmployedApplicantsFeeIsChargedForAtMost104WeeksAndAtLeastFiveWeeksWage)
{
    // The employer stands outside the loop, as the applicant has to belong to a club other than
    // the one searching before a fee is due.
    Club& other = StaffedClub();
    struct Case {
        int yearsLeft;
        int rating;
        int32_t fee;
    };
    // 200 weeks left: (104 + 10) x int((2 x 0.05 + 1) x 2,275) / 2 = 114 x 2,502 / 2 = 142,614 -> 140,000.
    // Rated 20 under the club the wage is (0.01 x 100,000 x 0.35) 350 and the fee per week 0: the
    // floor of five weeks' wage, 1,750, to its significant figure 1,800.
    for (const Case& c : {Case{4, 62, 140000}, Case{4, 40, 1800}}) {
        StaffTransferMarket::ActiveOffers.clear();
        Club& club = StaffedClub();
        Staff& applicant = Held(other, StaffType::Scout, c.rating, c.yearsLeft);
        // His present wage is below both offers, 2,275 and 350, so in neither case is he asked to
        // take less than he earns.
        applicant._wage(100);
        // The limit of 104 weeks shows only if more than that remains, so this guards the premise
        // of the worked figures above.
        ASSERT_GT(applicant.GetRemainingContract(), 104);
        SearchWith(club, {&applicant}, 5);
        club._staffController->ProcessStaffActions(false);
        ASSERT_EQ(Offers().size(), 1u) << c.rating;
        EXPECT_EQ(Offers()[0].second->_feeAmount, c.fee) << c.rating;
        // The fee is held back from the moment the offer is made, so the club cannot promise the
        // same money twice while the answer is awaited.
        EXPECT_EQ(club.GetFinanceController()._witheldTransfer, c.fee) << "the fee is set aside";
    }
}

// The rise is applied before the rounding: 142,614 x 1.2 gives 170,000, whereas raising the
// rounded 140,000 would give 168,000.
TEST_F(StaffSearchTest, FromTheFifteenthDayAnEmployedApplicantsFeeIsRaisedByAFifthToo)
{
    Club& other = StaffedClub();
    // 142,614 (see above) to 140,000 on day 14; x 1.2 = 171,136 to 170,000 from day 15.
    for (const auto& [days, fee] : {std::pair{14, 140000}, std::pair{15, 170000}}) {
        StaffTransferMarket::ActiveOffers.clear();
        Club& club = StaffedClub();
        Staff& applicant = Held(other, StaffType::Scout, 62, 4);
        applicant._wage(100);
        SearchWith(club, {&applicant}, days);
        club._staffController->ProcessStaffActions(false);
        ASSERT_EQ(Offers().size(), 1u) << days;
        EXPECT_EQ(Offers()[0].second->_feeAmount, fee) << days;
    }
}

TEST_F(StaffSearchTest, AnEmptyWageBudgetCostsABoundedPenaltyInsteadOfDividingByZero)
{
    // On a budget of 100,000 a shortfall of 50 adds nothing to the base of 4 and one of 500 adds
    // 5, so small overruns are cut away to whole numbers.
    EXPECT_EQ(StaffController::WageBudgetPenalty(-50.0, 100000), 4 + 0);
    EXPECT_EQ(StaffController::WageBudgetPenalty(-500.0, 100000), 4 + 5);
    // No budget: the divisor is 1 and the penalty stops at its bound, a whole number either way.
    EXPECT_EQ(StaffController::WageBudgetPenalty(-500.0, 0), 4 + 10000);
    // A budget below zero is treated like no budget, and a huge shortfall is held at the same
    // bound of 10,000, so the result still fits a whole number.
    EXPECT_EQ(StaffController::WageBudgetPenalty(-1e12, -5), 4 + 10000);

    Club& club = StaffedClub();
    // Set before the search begins, so the wage offer is worked from a budget of nothing.
    club.GetFinanceController()._wageBudget = 0;
    Staff& applicant = Pooled(StaffType::Scout, 30);
    StaffSearchRequest& request = SearchWith(club, {&applicant}, 5);
    club._staffController->ProcessStaffActions(false);
    EXPECT_EQ(request._stage, TransferStage::Searching) << "he asks more than nothing: turned down, search goes on";
    // The refusal makes the request active again and sets its stage back, so the club goes on
    // looking instead of being stuck with applicants it cannot pay.
    EXPECT_TRUE(request._active);
}

TEST_F(StaffSearchTest, TheUsersClubSearchesFollowItsPosts)
{
    Club& club = StaffedClub();
    MakeMine(club);
    Staff& scout = *club._staffController->GetAllStaff()[static_cast<size_t>(StaffType::Scout)];
    club._staffController->Fire(&scout, false, false, false);
    club._staffController->ProcessStaffActions(true);
    const auto filed = FiledSearches();
    // Just one search is filed, although posts 8 and 9 are empty too and the club is in tier 1:
    // for the user's club those two do not open searches here.
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0]->_type, StaffType::Scout);
    EXPECT_EQ(filed[0]->_searchDuration, 4) << "filed at 3, and counted on by the day's step";
    EXPECT_EQ(StaffTransferMarket::SearchRequests[static_cast<size_t>(StaffType::Scout)].size(), 1u) << "under its role";
}

// ---- Contracts.

TEST_F(StaffControllerTest, EachContractWarningFiresOnItsOwnDayOnly)
{
    Club& club = StaffedClub();
    MakeMine(club);
    Staff& manager = *club._staffController->GetAllStaff()[0];
    // A low rating and full morale make him willing to sign again, which the assertion after the
    // walk confirms.
    manager._rating = 40;
    manager._morale = 100.0f;
    // His age, and so his deadline, at the days walked (no birthday among them).
    DateManager::SetDate(manager.GetContractExpiry().AddDays(-60));
    // The deadline is worked once and kept for the whole walk, so each day's distance is measured
    // from the same point.
    const int deadline = manager.GetDaysToContractDeadline();
    // Walk the days from T + 3 down to T - 2: the contract-up ticker at T + 1, two days before
    // the unhappy-no-deal mail at T - 1.
    std::vector<std::pair<int, std::string>> seen;
    const host::Date end = manager.GetContractExpiry();
    for (int d = deadline + 3; d >= deadline - 2; --d) {
        // Sets the date so that exactly d days of the contract remain.
        DateManager::SetDate(end.AddDays(-d));
        // Emptied for each day, so a message is credited to the day that raised it. One that is
        // repeated on the next day would add an entry to the list and fail the comparison.
        ui.served.clear();
        EmptyMessageQueues();
        club._staffController->CheckForAndWarnAboutEndingContracts();
        for (int32_t kind : Tickers())
            if (kind == Id(TickerTapePanelType::ManagerContractUp)) seen.emplace_back(d - deadline, "ContractUp");
        for (int32_t kind : Mails())
            if (kind == Id(MailType::PlayerUnhappyNoDeal)) seen.emplace_back(d - deadline, "UnhappyNoDeal");
    }
    ASSERT_TRUE(manager.IsStaffMemberAtractedToNewContract()) << "a content manager rated 40";
    const std::vector<std::pair<int, std::string>> expected = {{1, "ContractUp"}, {-1, "UnhappyNoDeal"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(StaffControllerTest, TheManagersContractReminderComesInHisFinalYear)
{
    DateManager::SetDate({2021, 6, 10});
    struct Case {
        int endYear;
        int rating;
        bool retiring;
        int32_t expected; // a ticker kind, or 0 for none
    };
    // 20 days left; aged 31, his deadline is rating + 11: 12 when rated 1, 71 when rated 60.
    const int32_t renew = Id(TickerTapePanelType::ManagerContractExpireRenew);
    const int32_t wontRenew = Id(TickerTapePanelType::ManagerContractExpireWontRenew);
    for (const Case& c : {Case{2022, 1, false, 0}, Case{2021, 1, false, renew}, Case{2021, 60, false, wontRenew},
                          Case{2021, 1, true, wontRenew}}) {
        ui.served.clear();
        EmptyMessageQueues();
        Club& club = StaffedClub();
        MakeMine(club);
        Staff& manager = *club._staffController->GetAllStaff()[0];
        manager._rating = static_cast<int8_t>(c.rating);
        manager._retiring = c.retiring;
        manager._dateOfBirth = "1/1/1990";
        manager.SetContract({2019, 7, 1}, {c.endYear, 6, 30});
        // The argument becomes the ticker's delay, which is checked below.
        club._staffController->ManagerContractReminder(4);
        const auto tickers = QueuedTickers();
        const std::string which = std::to_string(c.endYear) + " rated " + std::to_string(c.rating);
        if (c.expected == 0) {
            EXPECT_TRUE(tickers.empty()) << which;
            continue;
        }
        ASSERT_EQ(tickers.size(), 1u) << which;
        EXPECT_EQ(tickers[0].panelType, c.expected) << which;
        EXPECT_EQ(tickers[0].param1, manager._staffID);
        EXPECT_EQ(tickers[0].delay, 4);
        EXPECT_EQ(tickers[0].advanceBtnText, "ButtonOkay");
    }

    // A caretaker manager has no contract to remind of.
    Club& club = StaffedClub();
    MakeMine(club);
    // Firing puts a caretaker in post 0, and the reminder has to recognise him and stay silent.
    club._staffController->Fire(club._staffController->GetAllStaff()[0], false, false, false);
    ui.served.clear();
    EmptyMessageQueues();
    club._staffController->ManagerContractReminder(4);
    EXPECT_TRUE(QueuedTickers().empty());
}

TEST_F(StaffControllerTest, TheSeventhOfJuneReminderNamesTheExpiringContractsInPostOrder)
{
    DateManager::SetDate({2021, 6, 7});
    Club& club = StaffedClub();
    MakeMine(club);
    StaffController& staff = *club._staffController;
    Staff& scout = *staff.GetAllStaff()[static_cast<size_t>(StaffType::Scout)];
    Staff& coach = *staff.GetAllStaff()[static_cast<size_t>(StaffType::Coach)];
    scout.SetContract({2019, 7, 1}, {2021, 6, 30});
    // The coach's contract ran out a year ago and the scout's ends in 23 days. Both count as
    // expiring, so the reminder takes in contracts already past their end.
    coach.SetContract({2018, 7, 1}, {2020, 6, 30});
    // A caretaker has no contract of his own and is never named.
    staff.Fire(staff.GetAllStaff()[static_cast<size_t>(StaffType::Physiotherapist)], false, false, false);
    ui.served.clear();
    EmptyMessageQueues();
    staff.FinalStaffContractsExpiringReminder();
    const auto mails = PostedMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, Id(MailType::StaffContractsExpiring));
    // The coach is named first although the scout's contract was set first: the list follows the
    // posts.
    EXPECT_EQ(mails[0].fixedText, coach._name + ", " + scout._name);
    EXPECT_EQ(mails[0].sender, "The Board");
    EXPECT_EQ(mails[0].expiry, 7);

    for (Staff* renewed : {&scout, &coach}) renewed->SetContract({2021, 6, 7}, {2023, 6, 30});
    ui.served.clear();
    EmptyMessageQueues();
    staff.FinalStaffContractsExpiringReminder();
    EXPECT_TRUE(PostedMails().empty()) << "no expiring contract, no mail";
}

// The scout's check runs in both passes, because his expiring contract keeps him out of this step
// whatever the season. The coach, with a contract to 2023, leaves in the first pass and stays in
// the second.
TEST_F(StaffControllerTest, OnTheEighthOfJuneAnnouncedRetirementsLeaveExceptInTheFirstSeason)
{
    for (const bool firstSeason : {false, true}) {
        DateManager::SetDate({2021, 6, 8});
        Club& club = StaffedClub();
        MakeMine(club);
        StaffController& staff = *club._staffController;
        Staff& coach = *staff.GetAllStaff()[static_cast<size_t>(StaffType::Coach)];
        coach._retiring = true;
        // An expiring contract is left to the review of 9 June.
        Staff& scout = *staff.GetAllStaff()[static_cast<size_t>(StaffType::Scout)];
        scout._retiring = true;
        scout.SetContract({2019, 7, 1}, {2021, 6, 30});
        staff.RetireRetirees(firstSeason);
        EXPECT_EQ(staff.GetAllStaff()[static_cast<size_t>(StaffType::Scout)], &scout) << firstSeason;
        if (firstSeason) {
            EXPECT_EQ(staff.GetAllStaff()[static_cast<size_t>(StaffType::Coach)], &coach);
            continue;
        }
        EXPECT_EQ(coach._clubID, -4) << "retired";
        // A retirement empties the post as a firing does, and a caretaker takes over at once.
        EXPECT_EQ(staff.GetAllStaff()[static_cast<size_t>(StaffType::Coach)]->_staffID, -1);
    }
}

TEST_F(StaffControllerTest, AtTheUsersClubOnlyStaffOf61DaysGetAPromotionRise)
{
    DateManager::SetDate({2022, 6, 9});
    // Going from tier 2 to 1 raises 1,000 by half, but only from day 61. Going from tier 3 to 4
    // cuts it to 800 even after 30 days, so the waiting time protects the club from rises and not
    // the staff from cuts.
    for (const auto& [lastTier, tier, days, wage] :
         {std::tuple{2, 1, 60, 1000}, std::tuple{2, 1, 61, 1500}, std::tuple{3, 4, 30, 800}}) {
        Club& club = StaffedClub(tier);
        MakeMine(club);
        club._lastTier = static_cast<int8_t>(lastTier);
        Staff& scout = *club._staffController->GetAllStaff()[static_cast<size_t>(StaffType::Scout)];
        // The start is counted back from today, so this is the number of days he has been under
        // contract at the review.
        scout.SetContract(DateManager::gameDate.AddDays(-days), {2024, 6, 30});
        scout._retiring = true; // no retirement roll
        club._staffController->RenegotiateContractsAndDetermineRetirees(false);
        EXPECT_EQ(scout._wage(), wage) << lastTier << "->" << tier << " after " << days;
    }
}

TEST_F(StaffControllerTest, TheFirstSeasonsReviewReleasesExpiringContractsOnly)
{
    DateManager::SetDate({2020, 6, 9});
    Club& club = StaffedClub(1);
    MakeMine(club);
    // With a last tier of 2 and a present tier of 1, any other season's review would raise wages.
    // This makes the unchanged 1,000 below a real test of the first-season flag.
    club._lastTier = 2;
    Staff& expiring = *club._staffController->GetAllStaff()[static_cast<size_t>(StaffType::Scout)];
    expiring.SetContract({2019, 7, 1}, {2020, 6, 30});
    Staff& staying = *club._staffController->GetAllStaff()[static_cast<size_t>(StaffType::Coach)];
    club._staffController->RenegotiateContractsAndDetermineRetirees(true);
    // Someone released goes either to the pool or into retirement, and both count as having left.
    EXPECT_EQ(expiring._clubID == Club::FREE_AGENT || expiring._clubID == -4, true);
    EXPECT_EQ(staying._wage(), 1000) << "no promotion rise in the first season";
    EXPECT_EQ(Count(Mails(), Id(MailType::ContractExpired)), 1);
    EXPECT_EQ(Count(Mails(), Id(MailType::PersonRetiring)), 0);
}

// ---- Computer clubs raise nothing for the user but the sacking of a top-tier manager at home.

TEST_F(StaffControllerTest, ComputerClubStepsRaiseOnlyTopTierManagerSacked)
{
    Club& mine = StaffedClub(1);
    MakeMine(mine);
    // The rival is in the user's country and tier, and the club below is abroad. With both going
    // through the same steps, a headline can be traced to one of them by its club id.
    Club& rival = StaffedClub(1);
    Club& abroad = AddClub(Country::Spain, 1);
    Held(abroad, StaffType::Manager, 60);
    rival._boardStyle = 5;
    rival._leagueInfo.played = 10;
    // Together with board style 5 this puts the rival's manager at the highest risk in the review,
    // so a sacking there is likely to be among the steps covered.
    rival.SetCurrentRank(8 + rival.GetExpectedFinishLowerBound());
    ui.served.clear();
    EmptyMessageQueues();
    for (Club* club : {&rival, &abroad}) {
        club->_staffController->ProcessStaffActions(false);
        club->_staffController->StaffReview(3);
        club->_staffController->RenegotiateContractsAndDetermineRetirees(false);
        // Whoever holds post 0 by now is fired, a real manager or a caretaker left by the review,
        // and the next call must then fill the vacancy without telling the user.
        club->_staffController->Fire(club->_staffController->GetAllStaff()[0], true, false, false);
        club->_staffController->ForceHireManagerIfPositionVacant();
    }
    EXPECT_TRUE(PostedMails().empty());
    EXPECT_TRUE(QueuedTickers().empty());
    for (const PendingHeadline& headline : PendingHeadlineRecords()) {
        EXPECT_EQ(headline.headline, Id(NewsPaperHeadline::TopTierManagerSacked));
        EXPECT_EQ(headline.intparam2, rival._clubID) << "only the club in the user's country";
    }
}

} // namespace
