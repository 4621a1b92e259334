/*
 * Checks how a manager's career begins, either in one call with a club or through the name entry,
 * which makes a manager without one. A world with a finished load and no running controller is set
 * up first, because a start is refused without it. The tests then read the outcome from the user
 * record, the controller singleton, the preferences and the logged scene loads. Since a successful
 * start alters all four, tests that start more than one career call Fresh in between. The last
 * test looks only at save files on disk.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/Clock.h"
#include "model/Utils.h"
#include "simulation/NewCareer.h"

#include <tuple>

namespace {

class NewCareerTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        // Added before the league clubs, so a start that simply took the first club in the world
        // would land here and fail the test.
        outside = &AddClub(Country::England, 9);
        std::vector<Club*> league;
        for (int i = 0; i < 14; ++i) league.push_back(&AddClub());
        AddLeague(league);
        first = league.front();
        second = league[1];
        store.DataLoaded = true;
        // Start dates are written month first, so this day reads "6/7/2020" in the records; a
        // two-year job taken now runs to 2022.
        DateManager::SetDate({2020, 6, 7});
    }

    // Back to a data store that has just loaded a new game.
    void Fresh()
    {
        // The controller has to go as well as the user: while one exists, a new career is refused
        // as already saved. Clubs, league and game date stay as SetUp made them.
        host::GameObject::DestroyAll();
        // Clears the carried-over values and the last log-on, which would otherwise reach the next
        // career.
        host::Prefs::Reset();
        JobManager::HardReset();
        store.CurrentUser = std::make_unique<TRVUser>();
        user()._club = TRVUser::Unemployed;
        store.DataLoaded = true;
        store.currentUserRead = false;
        log.Clear();
    }

    // Counts hub loads since the log was last cleared; a scene that was never loaded reads as 0.
    int HubLoads() { return log.calls["LoadScene:" + std::to_string(static_cast<int>(SceneID::Hub))]; }

    Club* outside = nullptr;
    Club* first = nullptr;
    Club* second = nullptr;
};

TEST_F(NewCareerTest, ANewManagerStartsInTheJobTodayAndGoesToTheHub)
{
    // Club 0 leaves the choice to Start, which takes the first club that plays in a league.
    ASSERT_EQ(NewCareer::Start(0, "Ada", "Lowe"), "");
    const TRVUser& u = user();
    EXPECT_EQ(u._firstName, "Ada");
    EXPECT_EQ(u._coins, NewCareer::StartingCoins);
    EXPECT_EQ(u.reputation, 50.0f);
    EXPECT_EQ(u.managerialRating, 45);
    EXPECT_EQ(u.experience, 40);
    // The job's own two-year contract, signed in the 2020 season.
    EXPECT_EQ(u.contractExpiry, 2022);
    EXPECT_EQ(u.matchSpeed, 2);
    EXPECT_EQ(u.gatePrice, 100);
    EXPECT_EQ(u.userMoraleData.BoardMorale(), 75.0f);
    EXPECT_TRUE(u.competitionHistoryManager.leagueWinners.has_value()) << "the built-in honours lists";
    EXPECT_FALSE(u.domCupWinners.empty());
    ASSERT_TRUE(u._currentManagerRecords && u._currentClubRecords);
    EXPECT_EQ(u._currentClubRecords->_startDate, "6/7/2020");
    // The manager's own book starts today too, with "none" in its record fields.
    EXPECT_EQ(u._currentManagerRecords->_startDate, "6/7/2020");
    EXPECT_EQ(u._currentManagerRecords->recordWinOpponent, -1);
    EXPECT_EQ(u._currentManagerRecords->longestManagerAvatar, -1);

    ASSERT_NE(GameController::Instance, nullptr);
    EXPECT_EQ(GameController::Instance->GetMyClub(), first) << "the first club with a league, not the one outside";
    EXPECT_EQ(u._club, first->_clubID);
    EXPECT_EQ(PrefKeys::RepFixed.Get(), 1);
    EXPECT_EQ(HubLoads(), 1);
}

// What a restart carried over counts where the rules say so.
TEST_F(NewCareerTest, CarriedOverValuesReplaceTheStartingOnesWhereTheySay)
{
    struct Case {
        int coins;
        float rep;
        int rating;
        int wantCoins;
        float wantRep;
        int wantRating;
    };
    // Coins replace the starting sum even when the stored value is 0. Reputation and rating count
    // only above the starting 50 and 45: 62.5 is kept but 30 gives 50, and 71 is kept but 40 gives
    // 45.
    for (const Case c : {Case{0, 62.5f, 40, 0, 62.5f, 45}, Case{51000, 30.0f, 71, 51000, 50.0f, 71}}) {
        SCOPED_TRACE(c.coins);
        Fresh();
        PrefKeys::BackedUpCoins.Set(c.coins);
        PrefKeys::BackedUpRep.Set(c.rep);
        PrefKeys::BackedUpManRating.Set(c.rating);
        ASSERT_EQ(NewCareer::Start(second->_clubID, "Ada", "Lowe"), "");
        EXPECT_EQ(user()._coins, c.wantCoins);
        EXPECT_EQ(user().reputation, c.wantRep);
        EXPECT_EQ(user().managerialRating, c.wantRating);
        EXPECT_EQ(user()._club, second->_clubID);
    }
}

// A refused career changes nothing: no manager, no controller, no scene change.
TEST_F(NewCareerTest, RefusalsChangeNothing)
{
    struct Case {
        const char* what;
        // Runs after Fresh, which would undo its changes to the store, and returns the club id to
        // ask for.
        std::function<int32_t()> arrange;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"no such club", [] { return 29999; }, "no club has the id 29999"},
        {"a club without a league", [this] { return static_cast<int32_t>(outside->_clubID); }, "plays in no league"},
        {"a career read from the save", [this] { store.currentUserRead = true; return 0; }, "already saved"},
        {"the load not finished", [this] { store.DataLoaded = false; return 0; }, "not finished loading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const int32_t club = c.arrange();
        const std::string refusal = NewCareer::Start(club, "Ada", "Lowe");
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
        // Asked again after the failed start, the check must give the same text, so the attempt
        // itself has not changed the answer.
        EXPECT_EQ(NewCareer::Refusal(club), refusal);
        EXPECT_EQ(user()._coins, 0);
        EXPECT_TRUE(user()._firstName.empty());
        EXPECT_EQ(user()._club, TRVUser::Unemployed);
        EXPECT_EQ(GameController::Instance, nullptr);
        EXPECT_EQ(HubLoads(), 0);
    }
    // A running career is one too.
    Fresh();
    // Fresh has cleared the mark of a career read from the save, so here the refusal comes with
    // the controller's creation.
    CreateController();
    EXPECT_NE(NewCareer::Start(0, "Ada", "Lowe").find("already saved"), std::string::npos);
    EXPECT_EQ(user()._coins, 0);
}

// The name entry's road: a manager without a club, his texts trimmed, the clock's time as his
// first log-on; the same starting values as a career begun from the command line.
TEST_F(NewCareerTest, ANewUserWithoutAClubGetsTheStartingProfile)
{
    // A fixed time makes the log-on text exact. It is separate from the game date, which stays in
    // June 2020.
    host::Clock::SetNowSource([] { return host::LocalDateTime{{2026, 3, 4}, 9, 15, 0}; });
    ASSERT_EQ(NewCareer::CreateUser({" Ada ", "Lowe", "Welsh ", Country::Spain}), "");
    host::Clock::SetNowSource(nullptr);
    const TRVUser& u = user();
    EXPECT_EQ(u._firstName, "Ada");
    EXPECT_EQ(u._lastName, "Lowe");
    EXPECT_EQ(u._nationality, "Welsh");
    EXPECT_EQ(u._prefCountry, Country::Spain);
    EXPECT_EQ(u._coins, 30000);
    EXPECT_EQ(u.reputation, 50.0f);
    EXPECT_EQ(u.managerialRating, 45);
    EXPECT_EQ(u.experience, 40);
    EXPECT_EQ(u._club, TRVUser::Unemployed);
    EXPECT_EQ(u.contractExpiry, 2020);
    EXPECT_EQ(u.currentAgent, -1);
    EXPECT_EQ(PrefKeys::LastLogOn.Get(), "3/4/2026 9:15:00 AM");
    EXPECT_EQ(u.ConsecutiveDaysPlayed, 1) << "the day of creation is the first day played";
    EXPECT_EQ(PrefKeys::RepFixed.Get(), 1);
    ASSERT_NE(GameController::Instance, nullptr);
    EXPECT_EQ(GameController::Instance->GetMyClub(), nullptr);
    EXPECT_EQ(HubLoads(), 0) << "the avatar editor comes next, not the hub";
    // The job list can hold null entries, so its size alone would not show that a vacancy exists.
    EXPECT_TRUE(std::any_of(JobManager::GetJobs().begin(), JobManager::GetJobs().end(), [](const auto& j) { return j != nullptr; }));

    // A second press of continue makes no second manager.
    EXPECT_NE(NewCareer::CreateUser({"Bea", "Lowe", "Welsh", Country::Spain}).find("already"), std::string::npos);
    EXPECT_EQ(user()._coins, 30000);
    EXPECT_EQ(user()._firstName, "Ada");
}

TEST_F(NewCareerTest, UnusableTextsMakeNoUser)
{
    struct Case {
        NewCareer::Profile profile;
        const char* says;
    };
    // Blanks alone trim away to nothing, 65 bytes are one too many, a tab is a control character,
    // and the byte FF never occurs in UTF-8.
    const std::vector<Case> cases = {
        {{"", "Lowe", "Welsh"}, "a name"},
        {{"Ada", "  ", "Welsh"}, "a name"},
        {{"Ada", std::string(65, 'x'), "Welsh"}, "a name"},
        {{"Ada", "Lo\twe", "Welsh"}, "a name"},
        {{"Ada", "Lowe", ""}, "nationality"},
        {{"Ada", "Lowe", "W\xFFlsh"}, "nationality"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile.lastName);
        Fresh();
        EXPECT_NE(NewCareer::CreateUser(c.profile).find(c.says), std::string::npos);
        EXPECT_EQ(user()._coins, 0);
        EXPECT_EQ(GameController::Instance, nullptr);
    }
    // 64 bytes of two-byte letters fit; a 65th byte does not.
    Fresh();
    // 32 letters, one two-byte letter and 30 more make 64 bytes but 63 characters.
    EXPECT_EQ(NewCareer::CreateUser({std::string(32, 'a') + std::string("\xC3\xA9") + std::string(30, 'b'), "Lowe", "Welsh"}), "");
}

// The command line's career and the name entry's give the same manager at the same club.
TEST_F(NewCareerTest, TheCommandLineAndTheNameEntryStartAlike)
{
    host::Clock::SetNowSource([] { return host::LocalDateTime{{2026, 3, 4}, 9, 15, 0}; });
    // Calls user() on each run because Fresh replaces the user object; a reference taken once
    // would dangle. The tuple holds copies, so the first career's values outlive that user.
    const auto startingValues = [this] {
        const TRVUser& u = user();
        return std::make_tuple(u._coins, u.reputation, u.managerialRating, u.experience, u.contractExpiry,
                               u.monthlyWage, u.matchSpeed, u.highlightMode, u._nationality, u._prefCountry,
                               u._currentClubRecords->_startDate, u._club, PrefKeys::LastLogOn.Get());
    };
    ASSERT_EQ(NewCareer::Start(first->_clubID, "Ada", "Lowe"), "");
    const auto viaCommandLine = startingValues();
    Fresh();
    // The command line names no nationality or country, so the club's own are passed here to make
    // those two fields comparable.
    ASSERT_EQ(NewCareer::CreateUser({"Ada", "Lowe", Utils::GetNationality(first->_countryID), first->_countryID}), "");
    // Taking the club is the step the name entry leaves open; without it the club, wage and
    // contract would differ.
    GameController::Instance->SetClub(first, false, false, false);
    host::Clock::SetNowSource(nullptr);
    EXPECT_EQ(startingValues(), viaCommandLine);
    EXPECT_EQ(user()._club, first->_clubID);
}

TEST_F(NewCareerTest, ASavedCareerIsFoundInAnySlotOfTheDataFolder)
{
    EXPECT_FALSE(NewCareer::CareerSaved());
    for (const std::string slot : {"", "2/"}) {
        SCOPED_TRACE(slot);
        const std::string folder = DataFolder() + "/" + slot;
        host::Files::CreateFolder(folder);
        // Three arbitrary bytes are enough, as the file is not read as a real save here.
        host::Files::WriteBytes(folder + DataManager::kUserFile, {1, 2, 3});
        EXPECT_TRUE(NewCareer::CareerSaved());
        // Removed so that the next slot has to be found by its own file.
        host::Files::Delete(folder + DataManager::kUserFile);
    }
}

} // namespace
