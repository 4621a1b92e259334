/*
 * Drives the hub's jobs screen and checks what a player of the game would read from it. The
 * smaller tests call the screen's static helpers or build a single row, while the larger ones fill
 * a world with clubs, build the hub scene and then work the panel through its handlers, toggles
 * and keys. The order matters there: clubs and leagues first, then the screen factories, then the
 * scene, then frames, because openings and dismissals are given frames to take effect before
 * anything is read. User, clubs and scene are shared through the fixture's base, so a test changes
 * the user before the call that reads him.
 */
#include "ui/HubWorld.h"

#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "screens/career/CareerOptionsPanel.h"
#include "screens/career/JobButton.h"
#include "screens/career/JobsScreen_Panel.h"
#include "ui/hub/GameHubScene.h"

namespace {

using Mode = JobLists::CareerModeSelection;

// Sets up a user at 60 whose preferred country is France. The tests choose club ratings around
// that 60, so changing it shifts the boundaries they check.
class JobsScreenTest : public HubWorld {
protected:
    // The base set-up runs first, since the lines after it overwrite the date and the user's
    // fields.
    void SetUp() override
    {
        HubWorld::SetUp();
        DateManager::SetDate({2021, 3, 1});
        user().reputation = 60.0f;
        user().managerialRating = 60;
        user()._prefCountry = Country::France;
    }

    // Two French leagues and an English one; the user unemployed in the hub.
    void MakeWorld()
    {
        // The ratings run 70 to 73 in the French top league, 50 to 52 in the second and 55 to 57
        // in the English one, so there are clubs both above and below the user's 60.
        std::vector<Club*> top, second, england;
        for (int i = 0; i < 4; ++i) top.push_back(&AddClub(Country::France, 1, 70 + i));
        for (int i = 0; i < 3; ++i) second.push_back(&AddClub(Country::France, 2, 50 + i));
        for (int i = 0; i < 3; ++i) england.push_back(&AddClub(Country::England, 1, 55 + i));
        // Enough clubs within reach for the agent's search beyond the vacancies.
        std::vector<Club*> lower;
        for (int i = 0; i < 20; ++i) lower.push_back(&AddClub(Country::England, 2, 40 + i));
        // Names run backwards from the order of adding: four clubs become Club D, C, B, A and
        // three become Club D, C, B. A list sorted by name therefore differs from one left in the
        // order of adding. The lower English league gets no names here.
        for (auto* list : {&top, &second, &england})
            for (size_t i = 0; i < list->size(); ++i) (*list)[i]->_clubName = "Club " + std::string(1, char('D' - i));
        AddLeague(top, Country::France, 1);
        AddLeague(second, Country::France, 2);
        AddLeague(england, Country::England, 1);
        AddLeague(lower, Country::England, 2);
        CreateController();
    }

    // Builds the scene and returns its jobs panel without opening it. MakeWorld has to run before
    // this in the tests that need clubs.
    JobsScreen_Panel& OpenHub()
    {
        // The factory has to be registered before Build, which is where the scene gets the panel
        // from.
        GameHubScene::RegisterScreen(ui::ScreenKind::JobsScreenPanel, [](host::GameObject* parent, bool wide) {
            return JobsScreen_Panel::Create(parent, wide);
        });
        GameHubScene::Build(true);
        host::App::RunFrames(3);
        auto* jobs = dynamic_cast<JobsScreen_Panel*>(PanelManager::Instance->GetPanelByName("Jobs"));
        // A missing panel and a panel of another type both give null here. It throws because a
        // fatal gtest assertion needs a function returning void, and this one returns a reference.
        if (!jobs) throw std::runtime_error("no jobs screen in the hub");
        return *jobs;
    }

    // Brings the panel in and runs 30 frames, so that the opening is over before a test reads rows
    // or texts.
    static void Open(JobsScreen_Panel& jobs)
    {
        jobs.BringIn();
        host::App::RunFrames(30);
    }

    static std::string Text(const host::Text* text) { return text ? text->text() : "<none>"; }
};

TEST_F(JobsScreenTest, RowsShowTheRatingAClubAsksForAndKeepForeignFlags)
{
    Club& far = AddClub(Country::France, 1, 70);
    Club& near = AddClub(Country::France, 1, 60);
    Club& foreign = AddClub(Country::Wales, 1, 60);
    AddLeague({&far, &near}, Country::France, 1);
    AddLeague({&foreign}, Country::Wales, 1);
    // With the user at 60, the club rated 70 asks for 64 and the row says so. The club rated 60
    // asks for nothing he lacks, so its text is empty.
    EXPECT_EQ(JobButton::RequiredRatingText(user(), far), Utils::StringFormat(host::Localisation::Get("RatingOfRequired"), "64"));
    EXPECT_EQ(JobButton::RequiredRatingText(user(), near), "");

    struct Case {
        Country country;
        int icon;
    };
    // The index picks a flag from the row's set, and -1 means that the country has none. Argentina
    // at 0 shows that 0 is a real flag and must not be taken for "none".
    for (const Case c : {Case{Country::Argentina, 0}, Case{Country::England, 2}, Case{Country::Scotland, 10},
                         Case{Country::US, 13}, Case{Country::Wales, -1}})
        EXPECT_EQ(JobButton::CountryIconIndex(c.country), c.icon);

    MakeScreens();
    JobButton* row = JobsScreen_Panel::MakeRow(screens->gameObject(), true);
    // The sprite has no texture because only its identity matters: the same pointer must still be
    // on the row after SetTeam.
    auto keep = std::make_shared<host::Sprite>(nullptr, host::Rect{0, 0, 4, 4});
    row->_countryImage->SetSprite(keep);
    row->SetTeam(&foreign);
    EXPECT_EQ(row->_countryImage->sprite(), keep) << "a country outside the fourteen keeps the template's flag";
    EXPECT_EQ(Text(row->clubName), foreign._clubName);
    // A row asked to draw an id no club has changes nothing.
    row->SetTeam(29999);
    EXPECT_EQ(row->GetTeam(), &foreign);
}

// Star k, counted from 0, is lit when the difficulty is above 20 times k. A difficulty of 20
// lights star 0 alone, 21 lights stars 0 and 1, and 81 is the first to light all five.
TEST_F(JobsScreenTest, StarsLightAboveEachFifthOfTheDifficulty)
{
    struct Case {
        int difficulty;
        int lit;
    };
    for (const Case c : {Case{1, 1}, Case{20, 1}, Case{21, 2}, Case{80, 4}, Case{81, 5}, Case{100, 5}}) {
        int lit = 0;
        // StarLit gives a bool, which adds 1 for a lit star and 0 for a dark one.
        for (int k = 0; k < JobsScreen_Panel::kStars; ++k) lit += JobsScreen_Panel::StarLit(k, c.difficulty);
        EXPECT_EQ(lit, c.lit) << c.difficulty;
    }
}

TEST_F(JobsScreenTest, ThePaneShowsTheContractAndOnlyTheStarsItHas)
{
    MakeWorld();
    JobsScreen_Panel& jobs = OpenHub();
    Club& club = *store.Clubs[0];
    club.caclulatedJobDifficulty = 100;
    // The unlit colour is read before any club is selected, because a difficulty of 100 would
    // light this star too.
    const host::Color grey = jobs._stars[4]->color();
    // The array now ends at star 2 while the difficulty calls for five stars. SelectClub has to go
    // by the array's size, or it would index past its end.
    jobs._stars.resize(3);
    jobs.SelectClub(&club);
    EXPECT_EQ(Text(jobs.clubText), club._clubName);
    EXPECT_EQ(Text(jobs.monthWage), std::to_string(club.GetMonthlyWageCalc()));
    EXPECT_EQ(Text(jobs.hitTargetBonus), std::to_string(club.GetHitTargetBonusCalc()));
    EXPECT_NE(jobs._stars[2]->color(), grey);
    // The image is still in the scene and is found by name. The names count from 0, so 4 is the
    // fifth star.
    auto* fifth = host::GameObject::Find("Pane Star 4")->GetComponent<host::Image>();
    EXPECT_EQ(fifth->color(), grey) << "a star the array does not hold is left alone";

    // Any-club contracts: no wage, no win or draw bonus, the target bonus kept.
    jobs.gameMode = JobLists::GameMode::AnyClub;
    // The same club is selected again on purpose: the pane must be filled anew for the changed
    // mode even though the club did not change.
    jobs.SelectClub(&club);
    EXPECT_EQ(Text(jobs.monthWage), "0");
    EXPECT_EQ(Text(jobs.winBonus), "0");
    EXPECT_EQ(Text(jobs.drawBonus), "0");
    EXPECT_EQ(Text(jobs.hitTargetBonus), std::to_string(club.GetHitTargetBonusCalc()));

    // Selecting null is a valid call that empties the pane, so no figures of the last club stay
    // behind.
    jobs.SelectClub(nullptr);
    EXPECT_EQ(Text(jobs.clubText), "");
    EXPECT_EQ(Text(jobs.monthWage), "0");
    EXPECT_EQ(jobs.SelectedClub(), nullptr);
}

// A club rated more than 15 above the user (60 against 76) was too good for him.
TEST_F(JobsScreenTest, TheAdviceFollowsHowTheJobWasLost)
{
    Club& club = AddClub(Country::France, 1, 76);
    AddLeague({&club}, Country::France, 1);
    // The field above is how far the club's rating lies over the user's, fired is false for a
    // resignation, and an agent of -1 means he has none.
    struct Case {
        int above;
        bool fired;
        int agent;
        TickerTapePanelType kind;
    };
    // The pairs with 16 and 15 sit on both sides of the limit for a sacked user. A resignation
    // gets its own advice even at 16, so how he left is decided before the rating gap.
    const std::vector<Case> cases = {
        {16, true, 2, TickerTapePanelType::AgentAdviceClubToGoodWithAgent},
        {16, true, -1, TickerTapePanelType::AgentAdviceClubToGoodNoAgent},
        {15, true, 2, TickerTapePanelType::AgentAdviceSackingWithAgent},
        {15, true, -1, TickerTapePanelType::AgentAdviceSackingWithoutAgent},
        {16, false, 2, TickerTapePanelType::AgentAdviceResignWithAgent},
        {16, false, -1, TickerTapePanelType::AgentAdviceResignWithoutAgent},
    };
    TRVUser::ClubRecord record;
    record._clubID = club._clubID;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        user().currentAgent = c.agent;
        // The club's rating is set from the user's current one, cut to a whole number: at 60 the
        // cases give 76 and 75.
        club._clubRating = static_cast<int32_t>(user().GetRating()) + c.above;
        // The records are cleared in each round, because the record stored by the round before
        // would otherwise produce advice in the check for none.
        user()._playerClubRecords.reset();
        EXPECT_FALSE(JobsScreen_Panel::NoClubAdvice(user(), c.fired)) << "nothing without a club record";
        user()._playerClubRecords = std::vector<TRVUser::ClubRecord>{record};
        const auto advice = JobsScreen_Panel::NoClubAdvice(user(), c.fired);
        ASSERT_TRUE(advice);
        EXPECT_EQ(advice->kind, static_cast<int>(c.kind));
        // With an agent the advice comes from him. Without one it still names a speaker from 0 to
        // 3, and the test leaves open which.
        if (c.agent >= 0) EXPECT_EQ(advice->agent, c.agent);
        else EXPECT_TRUE(advice->agent >= 0 && advice->agent <= 3);
    }
}

TEST_F(JobsScreenTest, LosingAJobOpensTheScreenWithTheAgentsAdvice)
{
    MakeWorld();
    JobsScreen_Panel& jobs = OpenHub();
    TRVUser::ClubRecord record;
    record._clubID = store.Clubs[0]->_clubID;
    user()._playerClubRecords = std::vector<TRVUser::ClubRecord>{record};
    user().currentAgent = 1;
    // At 16 above the user the club counts as too good for him, which selects the advice expected
    // below.
    store.Clubs[0]->_clubRating = static_cast<int32_t>(user().GetRating()) + 16;
    // The request is only posted here. The frames that follow let the hub pick it up, open the
    // panel and put out the advice.
    ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::JobScreen, true});
    host::App::RunFrames(30);
    EXPECT_TRUE(jobs.IsActive());
    // Exactly one message is expected, so the advice must not be repeated while the frames run on.
    EXPECT_EQ(TickerMessagesOfKind(TickerTapePanelType::AgentAdviceClubToGoodWithAgent).size(), 1u);
}

TEST_F(JobsScreenTest, AnAgentSearchLastsUntilTheScreenIsDismissed)
{
    MakeWorld();
    JobsScreen_Panel& jobs = OpenHub();
    jobs.OnAgentMode(true, false);
    host::App::RunFrames(30);
    EXPECT_EQ(jobs.careerModeSelection, Mode::AgentSearch);
    EXPECT_FALSE(jobs.Rows().empty());
    // Dismissing ends the search and sets the mode back to Standard, so the next opening lists
    // vacancies again.
    jobs.Dismiss();
    host::App::RunFrames(30);
    EXPECT_EQ(jobs.careerModeSelection, Mode::Standard);
    Open(jobs);
    // The vacancies again: no out-of-reach padding beyond them and the preferred country's clubs.
    for (JobButton* row : jobs.Rows()) {
        // A row passes if its club has a job on offer. Entries of the job list may be null and are
        // skipped before their club is read.
        const bool vacancy = std::any_of(JobManager::GetJobs().begin(), JobManager::GetJobs().end(),
                                         [row](const auto& job) { return job && job->_club == row->GetTeam(); });
        EXPECT_TRUE(vacancy || row->GetTeam()->_countryID == Country::France);
    }
}

TEST_F(JobsScreenTest, AnyClubOpensAtThePreferredCountrysTopLeague)
{
    MakeWorld();
    JobsScreen_Panel& jobs = OpenHub();
    jobs.OnChooseAnyClub();
    host::App::RunFrames(30);
    ASSERT_FALSE(jobs.CountryOptions().empty());
    EXPECT_EQ(jobs.CountryOptions().front(), Utils::GetCountryString(Country::France));
    EXPECT_EQ(jobs.countryDropdown->value(), 0);
    ASSERT_EQ(jobs.Rows().size(), 4u);
    // Club A was added last of the four, so finding it first shows that the rows are sorted.
    EXPECT_EQ(jobs.Rows().front()->GetTeam()->_clubName, "Club A") << "by name";

    // Another country's league, then a new opening: back to the preferred country's first tier.
    jobs.countryDropdown->SetValue(jobs.GetCountryIndex(Country::England));
    // The dropdown's change is given frames to rebuild the rows before they are read.
    host::App::RunFrames(2);
    EXPECT_EQ(jobs.Rows().front()->GetTeam()->_countryID, Country::England);
    jobs.competitionDropdown->SetValue(0);
    // The panel is closed with England still chosen, so the next opening has to reset the
    // dropdowns and not reuse their last values.
    jobs.Dismiss();
    host::App::RunFrames(30);
    Open(jobs);
    EXPECT_EQ(jobs.Rows().size(), 4u);
    EXPECT_EQ(jobs.Rows().front()->GetTeam()->_countryID, Country::France);

    // Switching a row on fills the pane with its club; any club is free to take.
    const int coins = user()._coins;
    // The toggle is switched as a press would do it, so this covers the link from the row to
    // SelectClub as well as the pane.
    jobs.Rows()[1]->GetToggle()->SetIsOn(true);
    EXPECT_EQ(jobs.SelectedClub(), jobs.Rows()[1]->GetTeam());
    EXPECT_EQ(user()._coins, coins);
}

TEST_F(JobsScreenTest, TheBackKeyLeavesOnlyWithAClubOrWhileCreating)
{
    MakeWorld();
    JobsScreen_Panel& jobs = OpenHub();
    for (bool hasClub : {false, true}) {
        SCOPED_TRACE(hasClub);
        // The first round leaves the screen open without a club. The second gives the user one,
        // after which Escape must close the same screen.
        if (hasClub) GameController::Instance->SetClub(store.Clubs[7].get(), false, false, false);
        host::App::RunFrames(30);
        // Goes through the screen's own entry for a mode, which also opens the panel, as the
        // assertion after the frames confirms.
        jobs.OnCarrerMode(Mode::Standard);
        host::App::RunFrames(30);
        ASSERT_TRUE(jobs.IsActive());
        EXPECT_EQ(host::GameObject::Find("Jobs Back") != nullptr, hasClub) << "the back button only with a club";
        host::Input::InjectKeyPress(host::KeyCode::Escape);
        host::App::RunFrames(30);
        EXPECT_EQ(jobs.IsActive(), !hasClub);
    }
}

} // namespace

// In the hub the career options have no links of their own: their buttons find the hub's jobs
// screen, and founding a club, which only a new career offers, is not shown.
TEST_F(JobsScreenTest, TheHubsCareerOptionsLeadIntoTheHubsJobsScreen)
{
    MakeWorld();
    user()._firstName = "Ada";
    user()._lastName = "Lowe";
    // This registration has to come before OpenHub, because OpenHub builds the scene.
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::CareerOptionsPanel, [](host::GameObject* parent, bool wide) {
        return CareerOptionsPanel::Create(parent, wide);
    });
    JobsScreen_Panel& jobs = OpenHub();
    auto* options = dynamic_cast<CareerOptionsPanel*>(PanelManager::Instance->GetPanelByName("Career Options"));
    ASSERT_NE(options, nullptr);
    options->BringIn();
    host::App::RunFrames(30);
    EXPECT_FALSE(options->foundClubBtn->activeSelf());

    // Pressing the button found in the scene tests its link to the hub's jobs screen, which a
    // direct call of the handler would pass over.
    host::GameObject::Find("Career Options Any Club")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
    EXPECT_TRUE(jobs.IsActive());
    EXPECT_FALSE(options->IsActive()) << "the jobs screen takes the options' place";
    EXPECT_EQ(jobs.gameMode, JobLists::GameMode::AnyClub);
    // The card shortens the first name to its initial, so Ada Lowe reads A.Lowe.
    EXPECT_EQ(Text(host::GameObject::Find("Jobs Profile Name")->GetComponent<host::Text>()), "A.Lowe")
        << "the jobs screen carries the user's card";
}
