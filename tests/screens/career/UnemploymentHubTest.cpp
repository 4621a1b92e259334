/*
 * Checks the hub shown to a manager who is looking for a club. The fixture builds two leagues,
 * three mails and an empty set of job slots, then opens the hub, so the tests read a screen that
 * has already filled itself. They compare its rows, pane, mail count and league table with what
 * the managers hold, or raise an event and look again. The icon choice is a static function and is
 * tested without the hub's state.
 */
#include "ui/HubWorld.h"

#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "messages/MailManager.h"
#include "screens/career/JobButton.h"
#include "screens/career/JobLists.h"
#include "screens/career/UnemploymentHub.h"
#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "ui/hub/LeagueSnapshotPanel.h"
#include "simulation/JobManager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class UnemploymentHubTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        // The world has to be complete before the hub is created at the end, because the tests
        // expect its first contents to reflect these clubs, leagues and mails.
        DateManager::SetDate({2021, 3, 1});
        user().reputation = 60.0f;
        user().managerialRating = 60;
        user()._prefCountry = Country::France;
        user()._firstName = "Ada";
        user()._lastName = "Lowe";
        // Twelve French clubs far above him, and a lower English league within reach.
        std::vector<Club*> top, lower;
        for (int i = 0; i < 12; ++i) top.push_back(&AddClub(Country::France, 1, 90));
        // The last argument runs from 40 to 51, on both sides of nothing higher than the manager's
        // 60, while the French clubs stand at 90.
        for (int i = 0; i < 12; ++i) lower.push_back(&AddClub(Country::England, 2, 40 + i));
        AddLeague(top, Country::France, 1);
        AddLeague(lower, Country::England, 2);
        // Delivered before the hub opens: one read, two unread.
        for (int i = 0; i < 3; ++i) MailManager::AddMail(MailType::PlayerInjured1, "Physio", 30, 0, -1);
        // Only the front mail is read, so three delivered mails leave two unread, the "2" that the
        // mail count test expects.
        MailManager::MailBox().front()->SetRead();
        CreateController();
        JobManager::ClearJobs();
        MakeScreens();
        hub = UnemploymentHub::Create(screens->gameObject(), true);
        OpenInOwnGroups(hub);
    }

    void TearDown() override
    {
        // The job slots are static state, so they are emptied here while the world's clubs still
        // exist.
        JobManager::ClearJobs();
        HubWorld::TearDown();
    }

    std::vector<Club*> RowClubs() const
    {
        // Keeps the order of the rows on screen and returns the club pointers themselves, so tests
        // compare identity and not just names.
        std::vector<Club*> clubs;
        for (JobButton* row : hub->Rows()) clubs.push_back(row->GetTeam());
        return clubs;
    }

    UnemploymentHub* hub = nullptr;
};

TEST_F(UnemploymentHubTest, TheRowsFollowTheSlotsAndKeepTheOutOfReachClubs)
{
    // The vacancies from the latest filled slot on, then eight of the twelve clubs out of reach.
    std::vector<Club*> vacancies = JobLists::RotatedVacancies(JobManager::GetJobs(), JobManager::GetLastJobIndex());
    std::vector<Club*> rows = RowClubs();
    // This must stop the test on failure: the comparison and the iterator offset below both rely
    // on rows being at least as long as vacancies.
    ASSERT_EQ(rows.size(), vacancies.size() + 8);
    EXPECT_TRUE(std::equal(vacancies.begin(), vacancies.end(), rows.begin()));
    // A copy of the pointers, so it survives when rows is read again after the slots change.
    const std::vector<Club*> outOfReach(rows.begin() + static_cast<std::ptrdiff_t>(vacancies.size()), rows.end());
    EXPECT_EQ(std::set<Club*>(rows.begin(), rows.end()).size(), rows.size()) << "no club twice";
    for (Club* club : outOfReach) {
        EXPECT_EQ(club->_countryID, Country::France);
        EXPECT_FALSE(user().CanApplyForJob(club));
    }
    EXPECT_EQ(hub->_nameText->text(), "Ada Lowe");

    // Slots filled anew show at once, before the same out-of-reach clubs.
    JobManager::ClearJobs();
    JobManager::GenerateVacancies();
    // The event comes after the slots are filled, and the rows are read straight afterwards with
    // no frame run in between.
    JobManager::JobsUpdated.Invoke();
    // Worked out again because both the slots and the last filled index may have changed.
    vacancies = JobLists::RotatedVacancies(JobManager::GetJobs(), JobManager::GetLastJobIndex());
    rows = RowClubs();
    EXPECT_TRUE(std::equal(vacancies.begin(), vacancies.end(), rows.begin()));
    EXPECT_EQ(std::set<Club*>(rows.begin(), rows.end()).size(), rows.size());
    for (Club* club : outOfReach) EXPECT_NE(std::find(rows.begin(), rows.end(), club), rows.end());
}

TEST_F(UnemploymentHubTest, APickedRowFillsThePane)
{
    ASSERT_FALSE(hub->Rows().empty());
    JobButton* row = hub->Rows()[2];
    // The selection is made through the toggle alone; SelectClub is not called, so this covers the
    // link from row to pane.
    row->GetToggle()->SetIsOn(true);
    EXPECT_EQ(hub->SelectedClub(), row->GetTeam());
    EXPECT_EQ(hub->pane.club->text(), row->GetTeam()->_clubName);
    EXPECT_EQ(hub->squadRating->text(), std::to_string(row->GetTeam()->GetClubRating()));
    hub->SelectClub(nullptr);
    EXPECT_EQ(hub->pane.club->text(), "");
}

TEST_F(UnemploymentHubTest, TheHubOpensWithItsUnreadMailsCounted)
{
    EXPECT_EQ(hub->_mailCount->text(), "2");
    // The count has to follow the new mail without reopening the hub or running a frame.
    MailManager::AddMail(MailType::PlayerInjured1, "Physio", 30, 0, -1);
    EXPECT_EQ(hub->_mailCount->text(), "3");
}

// The whole table opens on the league of the snapshot; a league chosen on it is the one the
// snapshot shows once the hub comes back in.
TEST_F(UnemploymentHubTest, TheWholeTableTakesThePlaceOfTheJobsAndLeadsTheSnapshot)
{
    ASSERT_NE(hub->_leagueTable, nullptr);
    EXPECT_EQ(hub->_leagueTable->GetCountry(), Country::France);
    EXPECT_EQ(hub->_leagueTable->GetTier(), 1);
    EXPECT_FALSE(hub->_leagueTableHolder->activeSelf());

    hub->ToggleLeagueTable();
    // The table's rows are counted only after two frames have run with its holder active.
    host::App::RunFrames(2);
    EXPECT_TRUE(hub->_leagueTableHolder->activeSelf());
    EXPECT_FALSE(hub->jobsParent->activeSelf());
    const std::vector<Club*> french = CompetitionManager::GetLeague(Country::France, 1)->GetLeagueTable();
    ASSERT_EQ(hub->_leagueTable->Rows().size(), french.size());

    hub->_leagueTable->SetCountry(Country::England);
    hub->_leagueTable->SetTier(2);
    // Changing country and tier on the table is not checked against the snapshot until the hub is
    // brought in again.
    hub->BringIn(true);
    const std::vector<Club*> english = CompetitionManager::GetLeague(Country::England, 2)->GetLeagueTable();
    EXPECT_EQ(hub->leaguePanel->teamNames[0]->text(), english[0]->_clubName);

    hub->ToggleLeagueTable();
    EXPECT_FALSE(hub->_leagueTableHolder->activeSelf());
    EXPECT_TRUE(hub->jobsParent->activeSelf());
}

TEST_F(UnemploymentHubTest, AMailAwaitingAnAnswerComesBeforeTheMatchDay)
{
    using Icon = UnemploymentHub::Icon;
    // The four cases cover both flags in full: a mail wins whether or not there is a match day,
    // and advance is left for when neither is set.
    struct Case {
        bool mail;
        bool matchDay;
        Icon icon;
    };
    for (const Case& c : {Case{true, true, Icon::kIconMail}, Case{true, false, Icon::kIconMail},
                          Case{false, true, Icon::kIconMatchDay}, Case{false, false, Icon::kIconAdvance}})
        EXPECT_EQ(UnemploymentHub::AdvanceIcon(c.mail, c.matchDay), c.icon) << c.mail << c.matchDay;
}

} // namespace
