/*
 * Drives YouthManager through an academy's year: filling both years of scholars, releasing them,
 * the season's intake, a reload and the drawing of potentials. A scholar is known in two ways that
 * must agree, by a pointer in one of the eight places of his year and by a marker in his _clubID,
 * -20 for the first year and -10 for the second. The places are shared state that outlives a test,
 * so the fixture empties them before and after each one. It also sets the user's club and its
 * academy manager, whose rating, name and playstyle the results depend on.
 */
#include "simulation/SimulationWorld.h"

#include "../match/MatchTestSupport.h"
#include "host/core/Log.h"
#include "model/MailType.h"
#include "model/TickerTapePanelType.h"
#include "simulation/YouthManager.h"
#include "support/WorldBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class YouthManagerTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        YouthManager::HardReset();
        DateManager::SetDate(host::Date(2021, 10, 4));
        club = &AddClub(Country::Scotland);
        club->_youthLevel = 3;
        academyManager = &AddStaff(*club, StaffType::AcademyManager, 70);
        academyManager->_name = "R.Tutor";
        SetMyClub(*club);
        World::SetMyClub(club);
    }
    void TearDown() override
    {
        // The places hold plain pointers to the world's players, so they are emptied before the
        // base fixture's own teardown.
        YouthManager::HardReset();
        World::SetMyClub(nullptr);
        SimulationWorld::TearDown();
    }

    std::vector<PostedMail> ReleaseMails() const
    {
        std::vector<PostedMail> mails;
        for (const PostedMail& request : PostedMails())
            if (const auto* mail = &request)
                if (mail->mailType == static_cast<int32_t>(MailType::YouthPlayerReleased)) mails.push_back(*mail);
        return mails;
    }
    static bool Placed(const Player& player)
    {
        for (const YouthManager::Year* year : {&YouthManager::firstYearScholars, &YouthManager::secondYearScholars})
            if (std::find(year->begin(), year->end(), &player) != year->end()) return true;
        return false;
    }
    // A copy in place order, with empty places included as null. Tests take it before a release or
    // an intake, because those overwrite the places.
    static std::vector<Player*> Year(const YouthManager::Year& places) { return {places.begin(), places.end()}; }
    // A marked player of the store, in no place yet.
    Player& Marked(int16_t marker)
    {
        Player& player = AddPlayer(nullptr);
        // The marker alone says he is a scholar; no place points to him until Load or the intake
        // goes through the store.
        player._clubID = marker;
        player._contractEnd = "6/30/2022";
        return player;
    }

    Club* club = nullptr;
    Staff* academyManager = nullptr;
};

} // namespace

TEST_F(YouthManagerTest, ANewClubReleasesSilentlyAndFillsBothYears)
{
    YouthManager::GenerateYouthAtNewClub();
    const std::vector<Player*> before = Year(YouthManager::secondYearScholars);
    ASSERT_EQ(YouthManager::GetNumYouthPlayers(), 16);

    YouthManager::GenerateYouthAtNewClub();
    EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 16);
    EXPECT_TRUE(ReleaseMails().empty());
    for (const Player* old : before) {
        EXPECT_EQ(old->_clubID, Club::FREE_AGENT);
        EXPECT_EQ(std::count(YouthManager::secondYearScholars.begin(), YouthManager::secondYearScholars.end(), old), 0);
    }
    for (const Player* p : YouthManager::firstYearScholars) EXPECT_EQ(p->_clubID, -20);
    for (const Player* p : YouthManager::secondYearScholars) EXPECT_EQ(p->_clubID, -10);
}

TEST_F(YouthManagerTest, TheNewSeasonReleaseMailsOncePerSecondYear)
{
    YouthManager::GenerateYouthAtNewClub();
    const std::vector<Player*> firstYears = Year(YouthManager::firstYearScholars);
    const std::vector<Player*> secondYears = Year(YouthManager::secondYearScholars);
    YouthManager::ReleaseAllYouth(2, true);
    const std::vector<PostedMail> mails = ReleaseMails();
    ASSERT_EQ(mails.size(), 8u);
    for (size_t i = 0; i < mails.size(); ++i) {
        EXPECT_EQ(mails[i].fixedText, secondYears[i]->_playerName);
        EXPECT_EQ(mails[i].sender, "R.Tutor");
        EXPECT_EQ(mails[i].expiry, 14);
        EXPECT_EQ(mails[i].actionFlag, -2);
    }
    EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 8);
    EXPECT_EQ(Year(YouthManager::firstYearScholars), firstYears);

    ui.served.clear();
    // The eight mails are still queued, so without this ReleaseMails would return them again and
    // hide whether the silent release posted one.
    EmptyMessageQueues();
    YouthManager::ReleaseAllYouth(1, false);
    EXPECT_TRUE(ReleaseMails().empty());
    EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 0);
}

TEST_F(YouthManagerTest, BirthAndContractWindowsOfEachYear)
{
    struct Case { host::Date today; int year; host::Date bornFrom, bornTo, contractEnd; int16_t marker; };
    // Both windows run 364 days from 31 August. The first ends on 30 August 2005; the second spans
    // 29 February 2004 and so ends a day earlier in the calendar, on 29 August 2004.
    const Case cases[] = {
        {{2021, 6, 15}, 1, {2004, 8, 31}, {2005, 8, 30}, {2023, 6, 30}, -20},
        {{2021, 10, 4}, 2, {2003, 8, 31}, {2004, 8, 29}, {2022, 6, 30}, -10},
    };
    for (const Case& c : cases) {
        DateManager::SetDate(c.today);
        // Every draw at its lowest, then at its highest: both ends of the birthday window.
        for (const double end : {0.0, 1e9}) {
            ScriptedRandom script;
            for (int i = 0; i < 4000; ++i) script.Push({end});
            // Each call overwrites the year's places even when they are taken, so year[0] is the
            // player born from this script's draws.
            YouthManager::GenerateNewYouth(c.year);
            const YouthManager::Year& year = c.year == 1 ? YouthManager::firstYearScholars : YouthManager::secondYearScholars;
            EXPECT_EQ(host::Date::Parse(year[0]->_dateOfBirth), end == 0.0 ? c.bornFrom : c.bornTo);
        }
        YouthManager::GenerateNewYouth(c.year);
        const YouthManager::Year& places = c.year == 1 ? YouthManager::firstYearScholars : YouthManager::secondYearScholars;
        for (Player* p : places) {
            ASSERT_NE(p, nullptr);
            SCOPED_TRACE(c.today.ToString() + " " + p->_dateOfBirth);
            EXPECT_EQ(p->_clubID, c.marker);
            EXPECT_FALSE(p->_dobInitialised);
            const host::Date born = host::Date::Parse(p->_dateOfBirth).value();
            EXPECT_GE(born, c.bornFrom);
            EXPECT_LE(born, c.bornTo);
            EXPECT_EQ(p->GetContractExpiry(), c.contractEnd);
            EXPECT_EQ(p->_countryID, Country::Scotland);
            EXPECT_EQ(p->_preferredPlaystyle, academyManager->_preferredPlaystyle());
        }
    }
}

TEST_F(YouthManagerTest, ALoadRefillsThePlacesInStoreOrder)
{
    Player& a = Marked(-20);
    Player& b = Marked(-10);
    Player& c = Marked(-20);
    // A leftover place that Load has to clear: c belongs second among the first years, after a,
    // while b, between them in the store, goes to the other year.
    YouthManager::firstYearScholars[5] = &c;
    YouthManager::Load();
    EXPECT_EQ(YouthManager::firstYearScholars[0], &a);
    EXPECT_EQ(YouthManager::firstYearScholars[1], &c);
    EXPECT_EQ(YouthManager::firstYearScholars[5], nullptr);
    EXPECT_EQ(YouthManager::secondYearScholars[0], &b);
    EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 3);
    EXPECT_EQ(b.GetContractExpiry(), host::Date(2022, 6, 30)) << "the contract is read again";
}

TEST_F(YouthManagerTest, MoreThanEightMarkedAreReleasedToThePool)
{
    struct Case { const char* name; bool intake; int16_t marker; };
    // Both cases end in the second year's places: a load puts those marked -10 there directly, and
    // the intake moves those marked -20 up. Ten are marked for eight places, so the ninth and
    // tenth in store order become free agents.
    const Case cases[] = {{"load", false, -10}, {"intake", true, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YouthManager::HardReset();
        std::vector<Player*> marked;
        for (int i = 0; i < 10; ++i) marked.push_back(&Marked(c.marker));
        host::Log::ResetCounts();
        if (c.intake)
            YouthManager::GenerateNewYouthAtStartOfSeason();
        else
            YouthManager::Load();
        EXPECT_EQ(Year(YouthManager::secondYearScholars), std::vector<Player*>(marked.begin(), marked.begin() + 8));
        for (size_t i = 8; i < marked.size(); ++i) EXPECT_EQ(marked[i]->_clubID, Club::FREE_AGENT);
        EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Too many youth players exist");
        // No scholar is left marked without a place.
        for (const auto& p : World::Players()) {
            if (p->_clubID < -9) {
                EXPECT_TRUE(Placed(*p)) << p->_pID;
            }
        }
        // Players stay in the store after HardReset, so a marker left on them would make them
        // scholars again in the next case.
        for (Player* p : marked) p->_clubID = Club::FREE_AGENT;
    }
}

TEST_F(YouthManagerTest, TheIntakeMovesTheFirstYearsUp)
{
    DateManager::SetDate(host::Date(2021, 6, 15));
    YouthManager::GenerateYouthAtNewClub();
    const std::vector<Player*> firstYears = Year(YouthManager::firstYearScholars);
    const std::vector<Player*> secondYears = Year(YouthManager::secondYearScholars);
    ui.served.clear();
    EmptyMessageQueues();
    // The first years keep their order and change marker from -20 to -10, the old second years go
    // free, and eight new players take the emptied year. The user hears of it through one ticker
    // entry from the academy manager, not through release mails.
    YouthManager::GenerateNewYouthAtStartOfSeason();
    EXPECT_EQ(Year(YouthManager::secondYearScholars), firstYears);
    for (const Player* p : firstYears) EXPECT_EQ(p->_clubID, -10);
    for (const Player* p : secondYears) EXPECT_EQ(p->_clubID, Club::FREE_AGENT);
    for (const Player* p : YouthManager::firstYearScholars) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->_clubID, -20);
        EXPECT_EQ(std::count(firstYears.begin(), firstYears.end(), p), 0);
    }
    EXPECT_TRUE(ReleaseMails().empty());
    std::vector<QueuedTicker> tickers;
    for (const QueuedTicker& request : QueuedTickers())
        if (const auto* t = &request) tickers.push_back(*t);
    ASSERT_EQ(tickers.size(), 1u);
    EXPECT_EQ(tickers[0].panelType, static_cast<int32_t>(TickerTapePanelType::YouthIntake));
    EXPECT_EQ(tickers[0].subjectID, academyManager->_staffID);
    EXPECT_EQ(tickers[0].backBtnText, "ButtonOkay");
    EXPECT_EQ(tickers[0].advanceBtnText, "Youth Academy");
}

TEST_F(YouthManagerTest, NothingWithoutAUserClub)
{
    // Both calls below have to stop before they create anyone: not only the places but also the
    // store of players stays empty.
    World::SetMyClub(nullptr);
    YouthManager::GenerateYouthAtNewClub();
    YouthManager::GenerateNewYouthAtStartOfSeason();
    EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 0);
    EXPECT_TRUE(World::Players().empty());
}

TEST_F(YouthManagerTest, RemovingAPlayerWithoutAPlaceIsLogged)
{
    Player& scholar = Marked(-10);
    YouthManager::Load();
    // Leaving the club already gives up the place, so the RemoveYouth below finds no place to
    // empty and logs an error instead.
    scholar.SetClub(nullptr);
    EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 0);
    host::Log::ResetCounts();
    YouthManager::RemoveYouth(scholar);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Trying to remove non registered youth player");
}

TEST_F(YouthManagerTest, PotentialDraws)
{
    // Level 3, tier 1 (capped at 6), academy rating (2 * 70 + 24 + 52) / 3 = 72.
    club->_tier = 1;
    struct Case { const char* name; int8_t youthLevel; int8_t managerRating; double band, draw; int expected; };
    // Half points are dropped: 18 + 35 - 1.5 = 51.5 gives 51, and 48.5 - 2 = 46.5 gives 46. Bands
    // 14 and 15 sit on either side of the border between the common and the second one.
    const Case cases[] = {
        {"common band, lowest", 3, 70, 0, 0, 51},     // max(18 + 35 - 1.5, 45) = 51
        {"common band, highest", 3, 70, 14, 99, 73},  // min(72, 90) + 2 - 1
        {"second band, lowest", 3, 70, 15, 0, 46},    // max(18 + 32 - 1.5, 45) - 2 = 46
        {"rare band", 3, 70, 23, 84, 84},
        // A weak academy: rating (2 + 52) / 3 = 18, so the top 20 lies below the floor 45.
        {"weak academy", 0, 1, 0, 99, 45},
    };
    for (const Case& c : cases) {
        club->_youthLevel = c.youthLevel;
        academyManager->_rating = c.managerRating;
        ScriptedRandom script;
        // The band is drawn first and the value within it second, so the two have to be pushed in
        // this order.
        script.Push({c.band, c.draw});
        EXPECT_EQ(YouthManager::GetYouthPlayerPotential(), c.expected) << c.name;
    }
}

TEST_F(YouthManagerTest, The15JuneIntakeNeedsMoreThan15DaysInTheJob)
{
    Club& other = AddClub(Country::Scotland);
    AddLeague({club, &other}, Country::Scotland);
    AddContinentalFillers();
    for (const auto& [daysInJob, intakes] : {std::pair{15, 0}, std::pair{16, 1}}) {
        SCOPED_TRACE(daysInJob);
        DateManager::SetDate(host::Date(2021, 6, 15).AddDays(-daysInJob));
        // The days in the job count from the records cleared here, so the date has to be set
        // before this call.
        user().ClearCurrentClubRecords();
        if (!GameController::Instance) CreateController();
        World::SetMyClub(club);
        log.Clear();
        RunOneDay({2021, 6, 15});
        EXPECT_EQ(log.Count("YouthIntake"), intakes);
        // Eight and not sixteen: there were no first years to move up, so the intake fills only
        // the first year.
        EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 8 * intakes);
        YouthManager::HardReset();
    }
}
