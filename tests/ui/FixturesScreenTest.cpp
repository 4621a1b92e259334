/*
 * Checks the fixtures and results screen, the matchday list and the badge beside a drop-down
 * through the values and texts they end up with. The set-up makes the leagues; a test then picks
 * the user's club or leaves the user unemployed, creates the controller, adds fixtures and opens
 * the screen. After that it changes a drop-down or opens the screen again and looks at what
 * follows. The last two tests build their widgets by hand and need no screen.
 */
#include "HubWorld.h"

#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "screens/matchday/FixtureList.h"
#include "screens/matchday/FixtureResultEntry.h"
#include "screens/matchday/FixturesResultsDisplay.h"
#include "screens/matchday/FixturesResultsDisplay_Panel.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/avatars/CountryDropDown.h"

#include <string>
#include <vector>

// The fixtures and results screen, the matchday list and the flag beside a drop-down, over two
// English leagues and a French one.
class FixturesScreenTest : public HubWorld {
protected:
    // England has two tiers and France one. The tests lean on this: it fixes the entries of the
    // country drop-down, and leaves France without a second tier to choose.
    void SetUp() override
    {
        HubWorld::SetUp();
        DateManager::gameDate = today;
        CompetitionManager::InitialiseCups();
        for (int i = 0; i < 2; ++i) top.push_back(&AddClub(Country::England, 1));
        for (int i = 0; i < 2; ++i) second.push_back(&AddClub(Country::England, 2));
        AddBuiltInLeague(Country::England, 1, top);
        AddBuiltInLeague(Country::England, 2, second);
        AddBuiltInLeague(Country::France, 1, {&AddClub(Country::France, 1), &AddClub(Country::France, 1)});
    }

    // Call this once the club, the controller and the first fixtures are set. The panel joins a
    // group of the manager before it is brought in, with a frame between for it to start up, and
    // two more frames let the opening settle.
    FixturesResultsDisplay_Panel* OpenScreen()
    {
        MakeScreens();
        auto* panel = FixturesResultsDisplay_Panel::Create(screens->gameObject(), true);
        PanelGroup group;
        group.m_groupID = "MainNav";
        group.m_panels = {panel};
        manager->m_panelGroups.push_back(group);
        host::App::Step();
        panel->BringIn();
        host::App::RunFrames(2);
        return panel;
    }

    // Headings become "-" and fixtures their competition's id, so the result shows order and
    // headings but not which match of a competition is meant.
    static std::vector<std::string> Ids(const FixtureList& list)
    {
        std::vector<std::string> ids;
        for (const Fixture* f : list.Shown()) ids.push_back(f->_gameID == FixtureList::HeadingID ? "-" : f->_compID);
        return ids;
    }

    host::Text* MakeText(host::GameObject* parent, const char* name)
    {
        return host::RectTransform::CreateObject(name, parent)->gameObject()->AddComponent<host::Text>();
    }

    const host::Date today{2020, 10, 3};
    std::vector<Club*> top;
    std::vector<Club*> second;
};

TEST_F(FixturesScreenTest, AnUnemployedUserSeesTheFirstCountrysSecondTier)
{
    CreateController();
    ::AddFixture("E_1", *top[0], *top[1], today);
    ::AddFixture("E_2", *second[0], *second[1], today);
    FixturesResultsDisplay_Panel* screen = OpenScreen();
    EXPECT_EQ(screen->ActiveCountries(), (std::vector<Country>{Country::England, Country::France}));
    // Entry 0 is the user's club even when there is none, so the first country stands at 1.
    EXPECT_EQ(screen->countryDropdown->value(), 1);
    EXPECT_EQ(screen->GetLeagueID(), "E_2");
    // The top-tier match added above must be missing here.
    EXPECT_EQ(Ids(*screen->fixtureList), std::vector<std::string>{"E_2"});
    EXPECT_EQ(screen->currentCompetitionText->text(), CompetitionManager::GetCompetitionName("E_2"));
}

// The club's own entry offers a cup only once the club is drawn in it.
TEST_F(FixturesScreenTest, ACupIsOfferedOnceTheClubIsDrawnInIt)
{
    SetMyClub(*second[0]);
    CreateController();
    ::AddFixture("E_2", *second[0], *second[1], today);
    FixturesResultsDisplay_Panel* screen = OpenScreen();
    const std::string all = host::Localisation::Get("Allcomps");
    EXPECT_EQ(screen->CompetitionIDs(), (std::vector<std::string>{all, "E_2"}));
    EXPECT_EQ(screen->currentCompetitionText->text(), all);
    // The list of all competitions has no single badge to show, so the badge is switched off.
    EXPECT_FALSE(screen->currentBadge->gameObject()->activeSelf());

    // Drawn in the cup, then the screen opened again.
    ::AddFixture("E_1C", *top[0], *second[0], today.AddDays(4), 3);
    // No frame runs between this call and the checks, so opening the screen again must rebuild
    // both the drop-down and the list before it returns.
    screen->BringIn(true);
    EXPECT_EQ(screen->CompetitionIDs(), (std::vector<std::string>{all, "E_2", "E_1C"}));
    // The cup tie has a round, yet no "-" stands before it: headings are left out when
    // competitions are mixed.
    EXPECT_EQ(Ids(*screen->fixtureList), (std::vector<std::string>{"E_2", "E_1C"}));
}

// A continental entry has no competition drop-down; its list is that competition's, headed by round.
TEST_F(FixturesScreenTest, AContinentalEntryListsItsCompetitionWithoutTheSecondDropDown)
{
    SetMyClub(*second[0]);
    CreateController();
    ::AddFixture("UEFA_1", *top[0], *top[1], today, 1);
    ::AddFixture("E_1", *top[0], *top[1], today);
    FixturesResultsDisplay_Panel* screen = OpenScreen();
    // Your club, two countries, then the three continental competitions.
    screen->countryDropdown->SetValue(3);
    // Entry 0 is the club, 1 England, 2 France, so 3 is the first continental competition. The
    // change takes effect within SetValue, without waiting for a frame.
    EXPECT_FALSE(screen->competitionDropdown->gameObject()->activeSelf());
    EXPECT_EQ(screen->GetLeagueID(), "UEFA_1");
    EXPECT_EQ(Ids(*screen->fixtureList), (std::vector<std::string>{"-", "UEFA_1"}));
    EXPECT_FALSE(screen->_countryImage->gameObject()->activeSelf());
    EXPECT_TRUE(screen->badge->gameObject()->activeSelf());

    // Going back to a country must bring the second drop-down back as well.
    screen->countryDropdown->SetValue(2);
    EXPECT_TRUE(screen->competitionDropdown->gameObject()->activeSelf());
    EXPECT_EQ(screen->GetSelectedCountry(), Country::France);
    // The index counts the club's entry in front, which is why the second country is 2 and not 1.
    EXPECT_EQ(screen->GetCountryIndex(Country::France), 2);
}

// SetBadge works on whatever badge and flag it is given, so two loose widgets are enough here.
TEST_F(FixturesScreenTest, YourClubWhileUnemployedKeepsTheFlagButHidesTheBadge)
{
    CreateController();
    host::GameObject* object = host::RectTransform::CreateObject("Drop-down")->gameObject();
    auto* flag = host::RectTransform::CreateObject("Flag", object)->gameObject()->AddComponent<host::Image>();
    auto* badge = host::RectTransform::CreateObject("Badge", object)->gameObject()->AddComponent<CompetitionBadge>();
    CountryDropDown::SetBadge(host::Localisation::Get("England"), badge, flag);
    const auto english = flag->sprite();
    ASSERT_NE(english, nullptr);
    EXPECT_FALSE(badge->gameObject()->activeSelf());

    // The badge is already hidden after "England". Switching it on by hand makes the check below
    // prove that the next call hides it.
    badge->gameObject()->SetActive(true);
    CountryDropDown::SetBadge(host::Localisation::Get("Your Club"), badge, flag);
    // With no club there is nothing to put in the flag's place, so the picture of the last country
    // stays.
    EXPECT_EQ(flag->sprite(), english);
    EXPECT_FALSE(badge->gameObject()->activeSelf());

    // A continental competition turns the pair round: the flag goes off and the badge comes on.
    CountryDropDown::SetBadge(host::Localisation::Get("UEFACup"), badge, flag);
    EXPECT_FALSE(flag->gameObject()->activeSelf());
    EXPECT_TRUE(badge->gameObject()->activeSelf());
}

// The matchday list: the first of today and the next two days with matches; results after a
// shoot-out show the score of the match and the shoot-out goals.
TEST_F(FixturesScreenTest, TheMatchdayListShowsTheNextDayWithMatchesWithinThree)
{
    host::GameObject* object = host::RectTransform::CreateObject("Matchday")->gameObject();
    auto* display = object->AddComponent<FixturesResultsDisplay>();
    host::GameObject* templ = host::RectTransform::CreateObject("Row", object)->gameObject();
    auto* row = templ->AddComponent<FixtureResultEntry>();
    row->homeTeamName = MakeText(templ, "Home");
    row->awayTeamName = MakeText(templ, "Away");
    row->homeGoalsText = MakeText(templ, "Home Goals");
    row->awayGoalsText = MakeText(templ, "Away Goals");
    // The template is a pattern for the rows and is switched off, so that it does not appear as a
    // row itself.
    templ->SetActive(false);
    display->_rowTemplate = row;

    ::AddFixture("E_2", *second[0], *second[1], today.AddDays(3));
    display->SetTier(2);
    // The days looked at are today, tomorrow and the day after; a match at today + 3 is one day
    // too late.
    EXPECT_EQ(display->ShownRows(), 0) << "nothing within three days";

    // A 1-1 draw won 4-3 on penalties is stored as 5-4. The row takes the penalties off again, 5 -
    // 4 = 1 and 4 - 3 = 1, and writes the away side as a mirror of the home side.
    Fixture& tie = ::AddPlayedFixture("E_2", *second[1], *second[0], today.AddDays(2), 5, 4);
    tie._homePenalties = 4;
    tie._awayPenalties = 3;
    ::AddFixture("E_2", *second[0], *second[1], today.AddDays(2));
    // The tier is already 2, but setting it again still reads the fixtures afresh: the rows go
    // from none to two.
    display->SetTier(2);
    ASSERT_EQ(display->ShownRows(), 2);
    EXPECT_EQ(display->Rows()[0]->homeGoalsText->text(), "1 (4)P");
    EXPECT_EQ(display->Rows()[0]->awayGoalsText->text(), "P(3) 1");
    EXPECT_EQ(display->Rows()[1]->homeGoalsText->text(), "");
    EXPECT_EQ(display->Rows()[1]->homeTeamName->text(), second[0]->_clubName);

    // A tier past the country's leagues shows the first.
    display->SetCountry(Country::France);
    display->SetTier(5);
    EXPECT_EQ(display->GetTier(), 1);
    // No French match was added, so the two English rows must be gone.
    EXPECT_EQ(display->ShownRows(), 0);
}
