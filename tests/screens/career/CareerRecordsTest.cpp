/*
 * Checks how a user's career is summed up and shown: the best record of each kind, the records
 * screen, the trophy cabinet, the list of past spells, the profile and the user's name on a label.
 * The tests write past spells, the current spell and the current manager's figures straight into
 * the user, then ask the panels' functions or read the texts of a panel that was opened for real.
 * Panels read their data when they come in, so a test that changes the user afterwards reopens the
 * panel, selects again or raises the rename event before it looks. The fixed date matters wherever
 * a spell has no end.
 */
#include "ui/HubWorld.h"

#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "screens/career/CareerStatsPanel.h"
#include "screens/career/RecordsPanel.h"
#include "screens/career/Staff_Panel.h"
#include "screens/career/TrophyCabinetPanel.h"
#include "screens/messages/TextEntryPopUp.h"
#include "screens/services/MyProfilePanel.h"
#include "screens/services/UserName.h"
#include "ui/framework/LayoutBuilder.h"

#include <gtest/gtest.h>

namespace {

using Type = RecordListItem::RecordType;
using Record = TRVUserClubRecord;

// Holds a small world of three English first-tier clubs and the builders for spells. Tests that
// open a panel through Open set the user's club and create the controller first, since Open only
// makes the screens and the panel.
class CareerRecordsTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        // Today for every test until it sets another date. An open spell is shown as ending on
        // this day, and the days at the club are counted up to it.
        DateManager::SetDate({2022, 3, 10});
        first = &AddClub(Country::England, 1);
        later = &AddClub(Country::England, 1);
        current = &AddClub(Country::England, 1);
    }

    // A blank spell at a club. The ID is written after Reset, so it stands whatever Reset puts in
    // that field, and a test then fills in just the figures it is about.
    static Record Spell(const Club& club)
    {
        Record r;
        r.Reset();
        r._clubID = club._clubID;
        return r;
    }

    // A spell whose record win is home - away. The club stands in as its own opponent, which saves
    // a further club and still gives the row an ID that can be found.
    static Record Win(const Club& club, int home, int away)
    {
        Record r = Spell(club);
        r.recordWinHomeScore = home;
        r.recordWinAwayScore = away;
        r.recordWinOpponent = club._clubID;
        r.recordWinSeason = 2020;
        return r;
    }

    // The season counts as much as the amount: a negative one marks the figure as not recorded,
    // whatever the amount says.
    static Record Conceded(const Club& club, int goals, int season = 2020)
    {
        Record r = Spell(club);
        r.leastGoalsConceededAmount = goals;
        r.leastGoalsConceededSeason = season;
        return r;
    }

    // Replaces the finished spells, oldest first, and the current one; an empty optional means no
    // current spell. The current manager's records are kept apart and stay as they were, so a test
    // about them sets them itself.
    void Career(std::vector<Record> past, std::optional<Record> now)
    {
        user()._playerClubRecords = std::move(past);
        user()._currentClubRecords = std::move(now);
    }

    // The result can point into the user's own records, so it is asked for again after each
    // change: Career() replaces those records and would leave an older pointer dangling.
    const Record* Best(Type type) { return RecordsPanel::GetHistoryRecord(user(), type); }

    // The panel type is deduced from the Create function that is passed in. MakeScreens has to run
    // before the create call, because the new panel is hung under the screens object.
    template <typename Panel>
    Panel* Open(Panel* (*create)(host::GameObject*, bool))
    {
        MakeScreens();
        Panel* panel = create(screens->gameObject(), true);
        OpenInOwnGroups(panel);
        return panel;
    }

    // Sends the panel out and back in so that it fills itself from the user's present data. The
    // frames after each call let the panel finish leaving before it is asked to return.
    static void Reopen(BasePanel* panel)
    {
        panel->Dismiss();
        host::App::RunFrames(2);
        panel->BringIn();
        host::App::RunFrames(2);
    }

    // The fixture stores plain addresses of clubs that AddClub keeps; it does not delete them. By
    // convention, past spells are at the first two and the present one at the third.
    Club* first = nullptr;
    Club* later = nullptr;
    Club* current = nullptr;
};

TEST_F(CareerRecordsTest, TheCareerBestKeepsTheEarlierSpellOnEqualValues)
{
    // No record books at all read as none.
    user()._playerClubRecords.reset();
    user()._currentClubRecords.reset();
    user()._currentManagerRecords.reset();
    // Walks through each record type below Max, so a type added later is covered too; the streamed
    // number tells which one failed.
    for (int k = 0; k < static_cast<int>(Type::Max); ++k) EXPECT_EQ(Best(static_cast<Type>(k)), nullptr) << k;

    // All three wins have a margin of four goals (5-1, 4-0, 4-0), so nothing beats the earliest
    // spell and the first club keeps the record.
    Career({Win(*first, 5, 1), Win(*later, 4, 0)}, Win(*current, 4, 0));
    ASSERT_NE(Best(Type::RecordWin), nullptr);
    EXPECT_EQ(Best(Type::RecordWin)->_clubID, first->_clubID);
    // 6-1 is a margin of five and beats the four of the past spells, so now the current spell
    // holds the record.
    user()._currentClubRecords = Win(*current, 6, 1);
    EXPECT_EQ(Best(Type::RecordWin)->_clubID, current->_clubID);

    // Fewest conceded: smaller wins; a spell with no season recorded never does.
    Record unrecorded = Conceded(*later, 0);
    // Zero conceded would be the smallest amount, but without a season it is passed over. That
    // leaves 40, 31 and 35, of which 31 wins.
    unrecorded.leastGoalsConceededSeason = -1;
    Career({Conceded(*first, 40), Conceded(*later, 31), unrecorded}, Conceded(*current, 35));
    EXPECT_EQ(Best(Type::LowestGoalsConceded)->leastGoalsConceededAmount, 31);
    // A current club record of no club is left out.
    Record noClub = Conceded(*current, 10);
    // With its club ID at -1 the amount of 10 must not count, or it would beat the 31 expected
    // below.
    noClub._clubID = -1;
    user()._currentClubRecords = noClub;
    EXPECT_EQ(Best(Type::LowestGoalsConceded)->leastGoalsConceededAmount, 31);
}

TEST_F(CareerRecordsTest, TheManagerWorkingNowBeatsTheStoredBestOnlyWhenBetter)
{
    Record stored = Spell(*first);
    stored.mostSuccessfulManagerAvatar = 5;
    stored.mostSuccessfulManagerPtsPerGame = 1.9f;
    Record manager = Spell(*current);
    // 21 points from 10 games are 2.1 a game, above the stored 1.9.
    manager._played = 10;
    manager._points = 21;
    Career({stored}, Spell(*current));
    user()._currentManagerRecords = manager;
    // Comparing addresses shows that the live record itself comes back, not merely one with the
    // same figures.
    EXPECT_EQ(Best(Type::MostSuccessfulManager), &*user()._currentManagerRecords);
    // 18 points from 10 games are 1.8, below the stored 1.9, so the best goes back to the past
    // spell.
    user()._currentManagerRecords->_points = 18;
    EXPECT_EQ(Best(Type::MostSuccessfulManager)->_clubID, first->_clubID);

    // On screen the current manager's row is the club's manager on that average.
    user()._currentManagerRecords->_points = 21;
    SetMyClub(*current);
    Staff& boss = AddStaff(*current, StaffType::Manager, 60);
    boss._name = "Boss";
    CreateController();
    RecordsPanel* records = Open(&RecordsPanel::Create);
    // The rows stand in the order of the record types, so a type's number is its index in the
    // list.
    RecordListItem& row = *records->recordLists[static_cast<size_t>(Type::MostSuccessfulManager)];
    EXPECT_EQ(row.recordValue->text(), "2.10");
    EXPECT_EQ(row.recordExtraInfo->text(), "Boss");
}

TEST_F(CareerRecordsTest, FiguresTitlesAndTheToggleBetweenASpellAndTheCareer)
{
    Record past = Win(*first, 5, 1);
    past._played = 6;
    past._points = 10;
    Career({past}, Spell(*current));
    SetMyClub(*current);
    CreateController();
    RecordsPanel* records = Open(&RecordsPanel::Create);
    EXPECT_FALSE(records->toggleHistoryBtn->activeSelf());
    // The career has 10 points from 6 games, which is 1.666... and is shown rounded to two
    // decimals.
    EXPECT_EQ(records->pointsPerGame->text(), "1.67");
    EXPECT_EQ(records->titleText->text(), host::Localisation::Get("TotalCareer"));
    RecordListItem& win = *records->recordLists[static_cast<size_t>(Type::RecordWin)];
    EXPECT_EQ(win.recordValue->text(), "5 - 1");
    EXPECT_EQ(win.clubName->text(), first->_clubName);
    // No spell has a sale on record, so the row hides its value instead of showing an empty
    // figure.
    EXPECT_FALSE(records->recordLists[static_cast<size_t>(Type::RecordSale)]->recordValue->gameObject()->activeSelf());

    // A spell set here turns the panel from the whole career to that spell. The panel is reopened
    // because it takes the change in when it comes in.
    records->clubHistory = Spell(*first);
    Reopen(records);
    EXPECT_TRUE(records->toggleHistoryBtn->activeSelf());
    EXPECT_EQ(records->titleText->text(), first->_clubName);
    // The spell has no games, and the average reads a plain 0.
    EXPECT_EQ(records->pointsPerGame->text(), "0");
    // The button names the view it leads to, not the one on show: career records while a spell is
    // shown, and the club's records after the switch.
    EXPECT_EQ(records->toggleBtnText->text(), host::Localisation::Get("DirectorRecords"));
    records->OnToggleClub();
    EXPECT_EQ(records->toggleBtnText->text(), Utils::StringFormat(host::Localisation::Get("ClubRecords"), first->_clubName));
    EXPECT_EQ(records->titleText->text(), host::Localisation::Get("TotalCareer"));
}

TEST_F(CareerRecordsTest, TheCabinetListsACountrysTrophiesAndTheYearsWon)
{
    SetMyClub(*current);
    CreateController();
    // Cups and leagues must be in place before the cabinet opens, since its rows and the expected
    // IDs are both built from what the competition manager knows.
    CompetitionManager::InitialiseCups();
    for (Country country : {Country::Scotland, Country::Mexico})
        for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(country); ++tier) AddBuiltInLeague(country, tier, {});
    TrophyCabinetPanel* cabinet = Open(&TrophyCabinetPanel::Create);
    // Reads the rows anew at each call, so the same helper serves after each change of country.
    auto ids = [&] {
        std::vector<std::string> shown;
        for (const TrophyCabinetEntry* entry : cabinet->Trophies()) shown.push_back(entry->CompetitionID());
        return shown;
    };
    // The order is part of what is tested: leagues from the top tier down, then the country's
    // cups, then the continental trophies passed as extra.
    auto expected = [](Country country, std::vector<std::string> extra) {
        std::vector<std::string> all;
        for (int t = 1; t <= CompetitionManager::GetLeagueCountForCountry(country); ++t) all.push_back(CompetitionManager::GetLeagueID(country, t));
        for (int k = 1; k <= CompetitionManager::GetCupCountForCountry(country); ++k) all.push_back(CompetitionManager::GetCupID(country, k));
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    // The argument is a position among the country toggles, not a country's number: 9 picks
    // Scotland here and 12 picks Mexico.
    cabinet->CountryChanged(9);
    EXPECT_EQ(cabinet->SelectedCountry(), Country::Scotland);
    EXPECT_EQ(ids(), expected(Country::Scotland, {"UEFA_1", "UEFA_2"}));
    cabinet->CountryChanged(12);
    EXPECT_EQ(ids(), expected(Country::Mexico, {"COPA_1"}));

    const std::string league = CompetitionManager::GetLeagueID(Country::Mexico, 1);
    // The continental win lies between the two league wins, so the years must be gathered by
    // competition and not from neighbouring entries.
    user().trophiesWon = {{league, 2021}, {"COPA_1", 2022}, {league, 2023}};
    EXPECT_EQ(cabinet->GetYearsWonString(league), "2021, 2023");
    EXPECT_EQ(cabinet->GetYearsWonString("UEFA_2"), "");
    // Choosing the same country again rebuilds the rows, which were filled before the trophies
    // were won.
    cabinet->CountryChanged(12);
    // Row 0 is the top league, won twice, so it shows its picture and years. The next row was not
    // won and keeps its picture hidden.
    EXPECT_TRUE(cabinet->Trophies()[0]->trophyImage->gameObject()->activeSelf());
    EXPECT_EQ(cabinet->Trophies()[0]->date->text(), "2021, 2023");
    EXPECT_FALSE(cabinet->Trophies()[1]->trophyImage->gameObject()->activeSelf());

    // A country outside the fourteen: no toggle, an empty cabinet.
    user()._prefCountry = Country::Wales;
    // The preferred country and the club's country both become Wales, so neither can supply a
    // toggle to fall back on.
    SetMyClub(*current);
    current->_countryID = Country::Wales;
    cabinet->SetupCountryToggles();
    EXPECT_TRUE(cabinet->Trophies().empty());
    for (host::Toggle* toggle : cabinet->countryToggles) EXPECT_FALSE(toggle->isOn());
}

TEST_F(CareerRecordsTest, TheHistoryListsTheCurrentSpellFirstWithItsAverage)
{
    Record old = Spell(*first);
    old._startDate = "7/1/2018";
    old._endDate = "6/30/2019";
    Record last = Spell(*later);
    last._leaguePlayed = 20;
    last._points = 34;
    last._endDate = "6/30/2021";
    Record gone = Spell(*later);
    // A spell of no club must not make a row, so four spells give three rows.
    gone._clubID = -1;
    Record now = Spell(*current);
    now._startDate = "7/1/2021";
    Career({old, last, gone}, now);
    MakeScreens();
    ui::ScreenLayout layout;
    layout.name = "History";
    layout.root = CareerStatsPanel::MakeList("History", ui::Fill(), true);
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(layout, screens->gameObject(), true);
    // Bind finds the list by the name it was built under, so the two names must match.
    CareerStatsPanel* history = CareerStatsPanel::Bind(built, "History");
    history->PopulateHistory();
    std::vector<int32_t> clubs;
    for (const auto& spell : history->Shown()) clubs.push_back(spell->record._clubID);
    EXPECT_EQ(clubs, (std::vector<int32_t>{current->_clubID, later->_clubID, first->_clubID}));

    CareerHistoryListItem row;
    host::Text* dates = host::RectTransform::CreateObject("Dates")->gameObject()->AddComponent<host::Text>();
    host::Text* text = host::RectTransform::CreateObject("Text")->gameObject()->AddComponent<host::Text>();
    auto* item = host::RectTransform::CreateObject("Row")->gameObject()->AddComponent<CareerHistoryListItem>();
    item->fromToDate = dates;
    item->historyText = text;
    // 34 points from 20 league games are 1.70. Only the league count is set here, so the average
    // has to come from it and not from all games played.
    item->SetHistory(&last);
    EXPECT_NE(text->text().find(Utils::StringFormat(host::Localisation::Get("AveragePtsPerGame"), "1.70")), std::string::npos);
    item->SetHistory(&now);
    // A spell without an end date runs up to today, the date set in SetUp.
    EXPECT_EQ(dates->text(), host::Localisation::Get("From") + " 7/1/2021 > 3/10/2022");
    EXPECT_NE(text->text().find(Utils::StringFormat(host::Localisation::Get("AveragePtsPerGame"), "0.00")), std::string::npos);
}

TEST_F(CareerRecordsTest, TheProfileWithAndWithoutAClub)
{
    user().contractExpiry = 2023;
    user()._currentClubRecords = Spell(*current);
    user()._currentClubRecords->_startDate = "12/11/2021";
    user().SetAgent(1);
    SetMyClub(*current);
    CreateController();
    MyProfilePanel* profile = Open(&MyProfilePanel::Create);
    // Only the year is stored; the screen shows the contract as ending on 30 June of it.
    EXPECT_EQ(profile->_contractExpText->text(), "06/30/2023");
    EXPECT_TRUE(profile->resignBtn->activeSelf());

    // 89 days at the club: the agent will not look yet; at 90 he starts.
    EmptyMessageQueues();
    // From 11 December to 10 March is 20 + 31 + 28 + 10 = 89 days.
    profile->OnFindJobs();
    EXPECT_EQ(TickerMessagesOfKind(TickerTapePanelType::AgentNoJobs).size(), 1u);
    EXPECT_TRUE(TickerMessagesOfKind(TickerTapePanelType::AgentJobSearchIntro).empty());
    DateManager::SetDate({2022, 3, 11});
    profile->OnFindJobs();
    EXPECT_EQ(TickerMessagesOfKind(TickerTapePanelType::AgentJobSearchIntro).size(), 1u);
    // Once the search has begun, the button stays off so that it cannot be started twice.
    EXPECT_FALSE(profile->findJobsButton->interactable());

    // A start date that does not read: nothing happens.
    EmptyMessageQueues();
    user()._currentClubRecords->_startDate = "not a date";
    profile->OnFindJobs();
    EXPECT_TRUE(TickerMessages().empty());

    // A rename elsewhere shows at once.
    user()._firstName = "Ann";
    user()._lastName = "Other";
    TextEntryPopUp::OnYourNameChanged.Invoke();
    // The profile shortens the first name to its initial. The panel stays open here, so the change
    // can only have come through the event.
    EXPECT_EQ(profile->_nameText->text(), "A.Other");

    // Without a club: zeros, no resign, the search open even with an agent's mail waiting.
    GameController::Instance->_myClub = nullptr;
    MailManager::AddMail(MailType::AgentJobFind, "Agent");
    // Without this check the enabled button below would prove nothing, as the mail might not have
    // been there.
    ASSERT_TRUE(MailManager::DoesMailExist(MailType::AgentJobFind));
    Reopen(profile);
    EXPECT_EQ(profile->_clubText->text(), host::Localisation::Get("None"));
    EXPECT_EQ(profile->_contractExpText->text(), host::Localisation::Get("NotApplicable"));
    for (host::Text* amount : {profile->monthWage, profile->winBonus, profile->drawBonus, profile->hitTargetBonus})
        EXPECT_EQ(amount->text(), "0");
    EXPECT_FALSE(profile->resignBtn->activeSelf());
    EXPECT_TRUE(profile->findJobsButton->interactable());
}

// The profile is a screen of the hub's own, found by the staff screen's button the first time.
// The full name shows when the text starts and again after a rename, while it is shown only.
TEST_F(CareerRecordsTest, TheUserNameFollowsARenameWhileShown)
{
    user()._firstName = "Ada";
    user()._lastName = "Lowe";
    host::GameObject* object = host::GameObject::Create("Manager Name");
    host::Text* text = object->AddComponent<host::Text>();
    object->AddComponent<UserName>();
    // The component starts with the next step; until then the text is not filled.
    host::App::Step();
    EXPECT_EQ(text->text(), "Ada Lowe");
    user()._firstName = "Ann";
    TextEntryPopUp::OnYourNameChanged.Invoke();
    EXPECT_EQ(text->text(), "Ann Lowe");
    // A hidden object does not hear the event, and showing it again does not refresh the text by
    // itself.
    object->SetActive(false);
    user()._lastName = "Other";
    TextEntryPopUp::OnYourNameChanged.Invoke();
    object->SetActive(true);
    EXPECT_EQ(text->text(), "Ann Lowe") << "a rename while hidden shows at the next one";
    TextEntryPopUp::OnYourNameChanged.Invoke();
    EXPECT_EQ(text->text(), "Ann Other");
    host::Object::Destroy(object);
    // Destruction takes effect within the step. The event raised afterwards has no expectation: it
    // must simply not reach the destroyed component.
    host::App::Step();
    TextEntryPopUp::OnYourNameChanged.Invoke();
}

TEST_F(CareerRecordsTest, TheStaffScreensProfileButtonOpensTheProfile)
{
    SetMyClub(*current);
    CreateController();
    MakeScreens();
    Staff_Panel* staff = Staff_Panel::Create(screens->gameObject(), true);
    MyProfilePanel* profile = MyProfilePanel::Create(screens->gameObject(), true);
    OpenInOwnGroups(staff, profile);
    profile->Dismiss();
    host::App::RunFrames(2);
    // The staff screen holds no link to the profile yet, so the click below has to find the panel
    // itself.
    ASSERT_EQ(staff->myPrfilePanel, nullptr);
    ASSERT_FALSE(profile->IsActive());
    // -1 stands for the profile's button instead of a staff member's row.
    staff->OnClickStaffMember(-1);
    host::App::RunFrames(2);
    EXPECT_TRUE(profile->IsActive());
}

} // namespace
