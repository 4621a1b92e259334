/*
 * Drives the competition browser through its two dropdowns, and the rules screen it opens, over a
 * small world of two built-in leagues. A test sets the user's club or preferred country and
 * creates the controller first, then calls Open, because the browser picks its first view from
 * them. The country dropdown decides what the competition dropdown offers, and together they
 * decide which holder is shown: league table, groups or bracket. Results are read from the
 * holders' active flags, the texts and the current competition id. The competition registry and
 * the date are static state shared with the model.
 */
#include "ui/HubWorld.h"

#include "competitions/ChampionsLeague.h"
#include "competitions/CopaLibertadores.h"
#include "competitions/EuropaLeague.h"
#include "host/core/Localisation.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Text.h"
#include "model/Utils.h"
#include "screens/matchday/CompetitionDisplay_Panel.h"
#include "screens/matchday/CompetitionHistoryListItem.h"
#include "screens/matchday/KnockoutDisplay.h"
#include "screens/matchday/KnockoutEntry.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "screens/matchday/TransferRules.h"
#include "screens/services/SettingsPanel.h"
#include "ui/hub/ClubBadge.h"

#include <gtest/gtest.h>

namespace {

class CompetitionBrowserTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        // March 2022 lies within the 2021/2022 season, and the seasons expected beside the past
        // winners are counted from it.
        DateManager::SetDate({2022, 3, 10});
        CompetitionManager::InitialiseCups();
        spain = &AddClub(Country::Spain, 1);
        scotland = &AddClub(Country::Scotland, 1);
        AddBuiltInLeague(Country::Spain, 1, {spain, &AddClub(Country::Spain, 1)});
        AddBuiltInLeague(Country::Scotland, 1, {scotland, &AddClub(Country::Scotland, 1)});
    }

    // Needs the user and the controller to be ready. The rules screen is opened along with the
    // browser and dismissed again, so that a test finding it active knows that the browser opened
    // it.
    CompetitionDisplay_Panel* Open(const std::string& name = "Competitions")
    {
        MakeScreens();
        browser = CompetitionDisplay_Panel::Create(screens->gameObject(), true, name);
        rules = TransferRules::Create(screens->gameObject(), true);
        browser->transferRules = rules;
        OpenInOwnGroups(browser, rules);
        rules->Dismiss();
        host::App::RunFrames(2);
        return browser;
    }

    // Frames run after the dismissal too, so that the panel has really closed before it comes in
    // again and fills itself afresh. It is static and takes any panel because the rules screen is
    // reopened this way as well.
    static void Reopen(BasePanel* panel)
    {
        panel->Dismiss();
        host::App::RunFrames(2);
        panel->BringIn();
        host::App::RunFrames(2);
    }
    void Reopen() { Reopen(browser); }

    int Index(Country c) const { return browser->GetCountryIndex(c); }
    // The continental competitions follow the countries in the dropdown, counted from 1. With 14
    // countries, k = 1 gives index 14 and k = 3 gives 16.
    int Continental(int k) const { return static_cast<int>(browser->CountryReference().size()) + k - 1; }

    // SetValue notifies listeners, so the browser reacts as it would to the user's own choice.
    void ChooseCountry(int index) { browser->_countryDropdown->SetValue(index); }
    void ChooseCompetition(int index) { browser->_competitionDropdown->SetValue(index); }

    // Reads the holder's own flag, whatever the state of its parents.
    bool Shown(host::GameObject* holder) const { return holder->activeSelf(); }

    Club* spain = nullptr;
    Club* scotland = nullptr;
    CompetitionDisplay_Panel* browser = nullptr;
    TransferRules* rules = nullptr;
};

TEST_F(CompetitionBrowserTest, CountriesComeInEnumOrderAfterTheUsersOwnAndTheEditorHasNoContinental)
{
    SetMyClub(*scotland);
    CreateController();
    Open();
    // Scotland leads because the user's club plays there, and it is not repeated further down.
    // These 14 countries and the three continental entries make 17 options.
    const std::vector<Country> expected = {Country::Scotland, Country::Argentina, Country::Brazil,  Country::Mexico,
                                           Country::US,       Country::Russia,    Country::Turkey,  Country::England,
                                           Country::France,   Country::Germany,   Country::Italy,   Country::Netherlands,
                                           Country::Portugal, Country::Spain};
    EXPECT_EQ(browser->CountryReference(), expected);
    ASSERT_EQ(browser->CountryOptions().size(), expected.size() + 3);
    EXPECT_EQ(browser->CountryOptions().back(), host::Localisation::Get("CopaLibatores"));
    EXPECT_EQ(browser->CountryOptions()[0], Utils::GetCountryString(Country::Scotland));
    EXPECT_FALSE(browser->RunAsEditor());

    // The object's name is what makes this one the editor: the parent and orientation are the same
    // as for the browser above.
    CompetitionDisplay_Panel* editor = CompetitionDisplay_Panel::Create(screens->gameObject(), true, "Competitions Editor");
    host::App::Step();
    EXPECT_TRUE(editor->RunAsEditor());
    EXPECT_EQ(editor->CountryOptions().size(), expected.size());
}

TEST_F(CompetitionBrowserTest, AnUnemployedUserOpensHisPreferredCountryAndKeepsHisChoiceAfterwards)
{
    // No club is set here, which makes the user unemployed, so the preferred country decides the
    // first view.
    user()._prefCountry = Country::Spain;
    CreateController();
    Open();
    EXPECT_EQ(browser->_countryDropdown->value(), Index(Country::Spain));
    EXPECT_EQ(browser->CurrentCompetitionID(), CompetitionManager::GetLeagueID(Country::Spain, 1));
    EXPECT_EQ(browser->_leagueDisplay->GetCountry(), Country::Spain);
    EXPECT_EQ(browser->currentCompetitionText->text(), CompetitionManager::GetCompetitionName(browser->CurrentCompetitionID()));

    // On reopening, the user's choice must win over the preferred country, which is still Spain.
    ChooseCountry(Index(Country::Italy));
    Reopen();
    EXPECT_EQ(browser->_countryDropdown->value(), Index(Country::Italy));
}

TEST_F(CompetitionBrowserTest, ContinentalCompetitionsShowGroupsThenTheBracket)
{
    // The first switches to its bracket after round 3, the other two after round 1.
    struct Threshold {
        int continental, round;
        bool knockout;
    };
    // The pairs stand on either side of each switch. The last entry, 0, is no continental
    // competition and stays without a bracket however late the round.
    for (const Threshold& t : {Threshold{1, 3, false}, Threshold{1, 4, true}, Threshold{2, 1, false}, Threshold{2, 2, true},
                               Threshold{3, 1, false}, Threshold{3, 2, true}, Threshold{0, 9, false}})
        EXPECT_EQ(CompetitionDisplay_Panel::ShowsKnockout(t.continental, t.round), t.knockout) << t.continental << "@" << t.round;

    SetMyClub(*spain);
    CreateController();
    Open();
    // Pointers to members let the table name a holder and have it looked up on the browser at each
    // check. The first and third competitions share one groups holder; the second has its own.
    struct Case {
        int continental;
        host::GameObject* CompetitionDisplay_Panel::*groups;
        host::GameObject* CompetitionDisplay_Panel::*unused;
    };
    const Case cases[] = {{1, &CompetitionDisplay_Panel::_clGroupsHolder, &CompetitionDisplay_Panel::_uefaGroupsHolder},
                          {2, &CompetitionDisplay_Panel::_uefaGroupsHolder, &CompetitionDisplay_Panel::_clGroupsHolder},
                          {3, &CompetitionDisplay_Panel::_clGroupsHolder, &CompetitionDisplay_Panel::_uefaGroupsHolder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.continental);
        // A new game's competitions are at their groups.
        ChooseCountry(Continental(c.continental));
        EXPECT_TRUE(Shown(browser->*c.groups));
        EXPECT_FALSE(Shown(browser->*c.unused));
        EXPECT_FALSE(Shown(browser->_koHolder));
        EXPECT_FALSE(Shown(browser->_leagueDisplayHolder));
        EXPECT_FALSE(Shown(browser->transferRulesBtn));
        EXPECT_EQ(browser->currentCompetitionText->text(), host::Localisation::Get("GroupStage"));

        // For a continental competition, the second dropdown offers the groups at 0 and the finals
        // at 1.
        ChooseCompetition(1);
        EXPECT_FALSE(Shown(browser->*c.groups));
        EXPECT_TRUE(Shown(browser->_koHolder));
        EXPECT_EQ(browser->currentCompetitionText->text(), host::Localisation::Get("Finals"));
        ChooseCompetition(0);
        EXPECT_TRUE(Shown(browser->*c.groups));
        EXPECT_FALSE(Shown(browser->*c.unused));
        // Going back to a country must bring the rules button back, and it also gives the next
        // case a country view to switch away from.
        ChooseCountry(Index(Country::Spain));
        EXPECT_TRUE(Shown(browser->transferRulesBtn));
    }
}

TEST_F(CompetitionBrowserTest, ACountrysFirstCupShowsItsBracket)
{
    SetMyClub(*spain);
    CreateController();
    const std::string cup = CompetitionManager::GetCupID(Country::Spain, 1);
    Club& a = AddClub(Country::Spain, 1);
    Club& b = AddClub(Country::Spain, 1);
    // The cup's round count is used as the round number, which places this fixture in the last
    // round and so in the bracket's final. It is added before the cup is chosen so that the
    // bracket can pick it up.
    Fixture& final = ::AddFixture(cup, a, b, {2022, 5, 1}, CompetitionManager::GetRoundCount(cup));
    final._fixtureType = FixtureType::DomCup;
    Open();
    // Leagues come before cups in the dropdown, so the number of leagues is the index of the first
    // cup.
    ChooseCompetition(CompetitionManager::GetLeagueCountForCountry(Country::Spain));
    EXPECT_TRUE(Shown(browser->_koHolder));
    EXPECT_FALSE(Shown(browser->_leagueDisplayHolder));
    EXPECT_EQ(browser->CurrentCompetitionID(), cup);
    EXPECT_EQ(browser->_koDisplay->_finalEntries[0]->_homeTeamName->text(), a._clubName);
    EXPECT_EQ(browser->currentCompetitionText->text(), CompetitionManager::GetCompetitionName(cup));
}

TEST_F(CompetitionBrowserTest, FlagsAndAClubWithoutALeague)
{
    struct Case {
        Country country;
        int index;
    };
    // The indexes follow the order of the flag images, not the dropdown's. Wales shares index 0
    // with Argentina.
    for (const Case& c : {Case{Country::Brazil, 1}, Case{Country::Scotland, 10}, Case{Country::US, 13},
                          Case{Country::Argentina, 0}, Case{Country::Wales, 0}})
        EXPECT_EQ(CompetitionDisplay_Panel::GetSpriteIndex(c.country), c.index) << static_cast<int>(c.country);

    // A club outside every league opens the first competition, not index -1.
    Club& lost = AddClub(Country::Spain, 1);
    // Tier 0 belongs to no league, so looking up this club's league finds nothing.
    lost._tier = 0;
    SetMyClub(*spain);
    CreateController();
    Open();
    browser->SetStartLeague(&lost, 0);
    Reopen();
    EXPECT_EQ(browser->_competitionDropdown->value(), 0);
}

TEST_F(CompetitionBrowserTest, AnUnknownCupKeepsTheViewAndTheRulesScreenClosed)
{
    SetMyClub(*spain);
    CreateController();
    Open();
    // A competition the registry lost: its id is offered by the built-in table only.
    const std::string cup = CompetitionManager::GetCupID(Country::Spain, 1);
    // The registry is emptied only now: the id is taken first, and the browser has already been
    // opened with the cup on offer.
    CompetitionManager::Cups.clear();
    ChooseCompetition(CompetitionManager::GetLeagueCountForCountry(Country::Spain));
    EXPECT_TRUE(Shown(browser->_leagueDisplayHolder));
    EXPECT_FALSE(Shown(browser->_koHolder));
    // The refused choice also sets the dropdown back to the first league, so that it agrees with
    // the view still on screen.
    EXPECT_EQ(browser->_competitionDropdown->value(), 0);
    // The competition's own rules screen: an unknown id leaves it closed.
    browser->_competitionDropdown->SetValueWithoutNotify(CompetitionManager::GetLeagueCountForCountry(Country::Spain));
    // The dropdown was put on the lost cup without a notification, because a normal choice would
    // be set straight back to 0, as seen above, and the history button would then act on the
    // league instead.
    EXPECT_NO_THROW(browser->OnCompetitionHistory());
    host::App::RunFrames(2);
    EXPECT_FALSE(rules->IsActive());
    EXPECT_NO_THROW(browser->SetTrophyImage(cup));
}

TEST_F(CompetitionBrowserTest, PastWinnersNewestFirstWithTheirSeasons)
{
    SetMyClub(*spain);
    CreateController();
    const std::string league = CompetitionManager::GetLeagueID(Country::Spain, 1);
    CompetitionHistoryManager& history = user().competitionHistoryManager;
    history.SetupHistoryForNewGame();
    Open();
    // Returns the stored list itself, so the test can overwrite the history in place. The pointer
    // is dereferenced unchecked, hence the assertion before the first use.
    auto winners = [&]() -> std::vector<int32_t>& { return *history.GetLeagueWinners(league); };
    // Joins each row's club and season into one string, so that order, names and years are checked
    // in a single comparison.
    auto rows = [&] {
        std::vector<std::string> shown;
        for (const CompetitionHistoryListItem* row : rules->Rows())
            shown.push_back(row->clubName->text() + "|" + row->year->text());
        return shown;
    };
    ASSERT_NE(history.GetLeagueWinners(league), nullptr);
    // Stored oldest first, with -1 for a season without a known winner. This season has none yet,
    // so the last entry is 2020/2021 and counting back gives 2018/2019 for the first. The row for
    // -1 keeps its year, but has no name and hides its badge.
    winners() = {spain->_clubID, -1, scotland->_clubID};
    browser->OnCompetitionHistory();
    host::App::RunFrames(3);
    EXPECT_TRUE(rules->IsActive());
    EXPECT_EQ(rows(), (std::vector<std::string>{scotland->_clubName + "|2020/2021", "|2019/2020", spain->_clubName + "|2018/2019"}));
    EXPECT_FALSE(rules->Rows()[1]->badge->gameObject()->activeSelf());
    EXPECT_TRUE(rules->pastWinnersContainer->activeSelf());

    // Won this season: the newest row is this one.
    history.AddLeagueWinner(league, spain->_clubID, true);
    Reopen(rules);
    EXPECT_EQ(rows().front(), spain->_clubName + "|2021/2022");

    winners().clear();
    Reopen(rules);
    EXPECT_FALSE(rules->pastWinnersContainer->activeSelf());
    EXPECT_TRUE(rules->Rows().empty());
}

TEST_F(CompetitionBrowserTest, TransferRulesNameTheCountrysPolicyAndKeepTheTextForContinental)
{
    // Spain's league comes from SetUp; these three are added without clubs, which is enough to
    // look up their rules.
    for (Country country : {Country::Italy, Country::Germany, Country::England}) AddBuiltInLeague(country, 1, {});
    MakeScreens();
    rules = TransferRules::Create(screens->gameObject(), true);
    OpenInOwnGroups(rules);
    for (Country country : {Country::Spain, Country::Italy, Country::Germany, Country::England}) {
        ASSERT_TRUE(rules->SetCompetition(CompetitionManager::GetLeagueID(country, 1), TransferRules::CompetitionInfoType::TransferRules));
        // The screen is reopened after each new competition so that it fills itself for that one.
        Reopen(rules);
        EXPECT_EQ(rules->leagueRulesText->text(), Utils::GetLeagueForeignPolicyString(country, 1));
        EXPECT_TRUE(rules->countryFlag->gameObject()->activeSelf());
    }
    // England comes last in the loop, so its text is the one on screen when the continental
    // competition is chosen.
    const std::string english = rules->leagueRulesText->text();
    ASSERT_TRUE(rules->SetCompetition("UEFA_1", TransferRules::CompetitionInfoType::TransferRules));
    Reopen(rules);
    // Country::Max stands for no country here. The flag is therefore hidden, and the rules text is
    // left as it was instead of being emptied.
    EXPECT_EQ(rules->SelectedCountry(), Country::Max);
    EXPECT_FALSE(rules->countryFlag->gameObject()->activeSelf());
    EXPECT_EQ(rules->leagueRulesText->text(), english);
    EXPECT_FALSE(rules->SetCompetition("NO_SUCH", TransferRules::CompetitionInfoType::TransferRules));
}

TEST_F(CompetitionBrowserTest, ALanguageChangeEmptiesTheCountryListUntilTheNextOpening)
{
    SetMyClub(*spain);
    CreateController();
    Open();
    // Checked first, so that the empty list below can be put down to the language change and not
    // to a list that was never filled.
    ASSERT_FALSE(browser->_countryDropdown->options().empty());
    SettingsPanel::OnChangeLanguageAction.Invoke();
    EXPECT_TRUE(browser->_countryDropdown->options().empty());
    Reopen();
    EXPECT_EQ(browser->_countryDropdown->options().size(), browser->CountryOptions().size());
}

} // namespace
