/*
 * Runs the transfer home, the market, the shortlist and the name search in one panel group,
 * because they influence each other: the search hands its text to the market, opening the home
 * clears it, and the shortlist's filter writes the filter the market reads. A typical test adds a
 * few named players, opens a panel, moves the filter dropdowns and compares the names that come
 * back, in order. The market keeps its results between openings, so several tests look at when
 * they are kept and when they are dropped. Every test runs in landscape and portrait.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/FilterOptions.h"
#include "screens/career/PlayerSearchPanel.h"
#include "screens/career/ShortlistFilterPanel.h"
#include "screens/career/TransferEntryListItem.h"
#include "screens/career/TransferFilter_Panel.h"
#include "screens/career/TransferMarketListItem.h"
#include "screens/career/TransferMarketMain_Panel.h"
#include "screens/career/TransferMarketShortlist_Panel.h"
#include "screens/career/TransferMarket_Panel.h"
#include "screens/services/SettingsPanel.h"
#include "ui/framework/ManagedScrollList.h"

#include <string>
#include <vector>

namespace {

using FilterOptions::Table;

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The transfer home, the market, the shortlist and the name search over a small league in July.
class TransferScreensTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 7, 10}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 7, 10));
        World::SetMyClub(mine);
        mine->_clubName = "Harbour Town";
        MakeScreens();
        home = TransferMarketMain_Panel::Create(screens->gameObject(), landscape);
        market = TransferMarket_Panel::Create(screens->gameObject(), landscape);
        shortlist = TransferMarketShortlist_Panel::Create(screens->gameObject(), landscape);
        search = PlayerSearchPanel::Create(screens->gameObject(), landscape);
        PanelGroup group;
        group.m_groupID = "MainNav";
        group.m_panels = {home, market, shortlist, search};
        manager->m_panelGroups.push_back(group);
        host::App::Step();
    }

    // A player of `club` (none: a free agent) aged `age` on 10 July 2021 with that overall rating.
    Player& Named(Club* club, const std::string& name, float overall = 60.0f, int age = 25)
    {
        Player& p = AddPlayer(club);
        p._playerName = name;
        // Born on 1 January, so the age is already reached by July: an age of 25 gives 1/1/1996,
        // which is 25 on 10 July 2021.
        p._dateOfBirth = "1/1/" + std::to_string(2021 - age);
        p._contractStart = "7/1/2020";
        p._contractEnd = "6/30/2024";
        p.InitialiseContract();
        p._overall = overall;
        p._preferredPlaystyle = 1;
        p._countryID = Country::England;
        return p;
    }

    static std::vector<std::string> Names(const std::vector<Player*>& players)
    {
        std::vector<std::string> names;
        for (const Player* p : players) names.push_back(p->_playerName);
        return names;
    }

    template <typename Row>
    Row* RowOf(ManagedScrollList* list, int i) const
    {
        // Gives null for a row of another type, and the callers dereference the result, so the
        // type asked for must match the list.
        return dynamic_cast<Row*>(list->Row(i));
    }

    // Brought in afresh, as from another screen.
    void Open(BasePanel* panel)
    {
        // A panel that is still up is closed first, so tests can call this repeatedly and get a
        // new opening each time, not a second BringIn on an active panel.
        if (panel->IsActive()) {
            panel->Dismiss();
            host::App::RunFrames(1);
        }
        panel->BringIn();
        host::App::RunFrames(2);
    }

    // The market refined with no interest in the user's club asked.
    void OpenMarketUninterested()
    {
        Open(market);
        market->filterPanel->_interestedInClub->SetValue(1);
        market->filterPanel->UpdateSearch_Pressed();
    }

    TransferMarketMain_Panel* home = nullptr;
    TransferMarket_Panel* market = nullptr;
    TransferMarketShortlist_Panel* shortlist = nullptr;
    PlayerSearchPanel* search = nullptr;
};

TEST_P(TransferScreensTest, TheHomesDealsCloseFromTheSeventhToTheEndOfJune)
{
    // The dates straddle both edges: 6 June is open, 7 June and 30 June are closed, 1 July is open
    // again. The date is set before the home opens, as the buttons are checked right after an
    // opening.
    const struct {
        host::Date date;
        bool open;
    } cases[] = {{{2021, 6, 6}, true}, {{2021, 6, 7}, false}, {{2021, 6, 30}, false}, {{2021, 7, 1}, true}};
    for (const auto& c : cases) {
        DateManager::SetDate(c.date);
        Open(home);
        for (host::Button* button : home->_transferActivityButtons) EXPECT_EQ(button->interactable(), c.open) << c.date;
        EXPECT_EQ(home->_unavailableDisplay->activeSelf(), !c.open) << c.date;
    }
}

TEST_P(TransferScreensTest, SalesCountWhateverTheirFeeAndPurchasesOnlyWhenPaid)
{
    Player& p = Named(rivalA, "Ian Cole");
    // The sums show how each side treats the odd fees. Sales take them as they are, 0 - 1 + 500000
    // = 499999, while purchases skip 0 and -1 and leave 300000.
    const int32_t sales[] = {0, -1, 500000};
    const int32_t purchases[] = {0, -1, 300000};
    for (int32_t fee : sales) TransferMarket::AddToTransferHistory(p, DateManager::gameDate, mine, rivalA, fee);
    for (int32_t fee : purchases) TransferMarket::AddToTransferHistory(p, DateManager::gameDate, rivalA, mine, fee);
    Open(home);
    EXPECT_EQ(home->FeesReceived(), 499999);
    EXPECT_EQ(home->FeesPaid(), 300000);
    EXPECT_EQ(home->feesPaid->text(), Utils::GetFormattedCurrency(int64_t{300000}));
    EXPECT_EQ(home->List()->ListData().size(), 6u);
    // The fees run 0, -1, amount on both sides, so row 1 holds a -1 whether the six entries are
    // listed oldest or newest first, and -1 is shown as a loan.
    EXPECT_EQ(RowOf<TransferEntryListItem>(home->List(), 1)->feeText->text(), host::Localisation::Get("Loan"));
}

// A retired player's record names its next owner: the row keeps to what the record stored.
TEST_P(TransferScreensTest, AHistoryRowShowsItsPlayerOnlyWhileTheRecordStillNamesHim)
{
    Player& p = Named(rivalA, "Ian Cole", 64.0f, 30);
    TransferMarket::AddToTransferHistory(p, DateManager::gameDate, mine, rivalA, 100000);
    Open(home);
    auto* row = RowOf<TransferEntryListItem>(home->List(), 0);
    EXPECT_EQ(row->GetPlayer(), &p);
    EXPECT_EQ(row->playerAge->text(), "30");
    EXPECT_EQ(row->fromText->text(), "Harbour Town");

    // Renaming him stands for the record passing to a new owner. The stored name no longer
    // matches, so the row drops the player, keeps the name Ian Cole and leaves age and country
    // blank.
    p._playerName = "Reg Vale";
    Open(home);
    row = RowOf<TransferEntryListItem>(home->List(), 0);
    EXPECT_EQ(row->GetPlayer(), nullptr);
    EXPECT_EQ(row->playerName->text(), "Ian Cole");
    EXPECT_EQ(row->playerAge->text(), "");
    EXPECT_EQ(row->playerCountry->text(), "");
}

TEST_P(TransferScreensTest, TheNameSearchIgnoresCaseKeepsOwnPlayersAndLeavesTheRetiredOut)
{
    // Four names contain the letters: Johnson, Sonny, Hanson and Sonnet; Carl Smith does not. Bob
    // Sonnet has the top rating, 90, so he would lead the list if the retired were not left out.
    Named(rivalA, "Mark JOHNSON", 70.0f);
    Named(nullptr, "Sonny Reed", 65.0f);
    Named(mine, "Alan Hanson", 75.0f);
    Named(rivalB, "Carl Smith", 80.0f);
    Player& retired = Named(nullptr, "Bob Sonnet", 90.0f);
    retired._clubID = -4;
    search->inputField->SetText("son");
    search->OnSubmitPlayerSearch();
    host::App::RunFrames(2);
    EXPECT_EQ(Names(market->ValidTargets()), (std::vector<std::string>{"Alan Hanson", "Mark JOHNSON", "Sonny Reed"}));
    EXPECT_FALSE(market->filterButton->activeSelf());
    EXPECT_EQ(market->titleText->text(), host::Localisation::Get("PlayerSearch") + " - son");
}

TEST_P(TransferScreensTest, TheSameSearchKeepsItsResultsAndTheHomeClearsIt)
{
    Player& johnson = Named(rivalA, "Mark JOHNSON", 70.0f);
    Named(nullptr, "Free Man", 50.0f);
    market->SetPlayerSearchString("son");
    Open(market);
    // The new name no longer contains the search text. Finding it in the list proves that the
    // second, identical search reused the earlier result.
    johnson._playerName = "Mark Jones";
    market->SetPlayerSearchString("son");
    Open(market);
    EXPECT_EQ(Names(market->ValidTargets()), std::vector<std::string>{"Mark Jones"});

    // Opening the home resets the search text, so the next opening of the market brings back the
    // filter button and a filtered list.
    Open(home);
    EXPECT_EQ(market->SearchString(), "");
    market->filterPanel->_interestedInClub->SetValue(1);
    Open(market);
    EXPECT_TRUE(market->filterButton->activeSelf());
    EXPECT_EQ(Names(market->ValidTargets()), std::vector<std::string>{"Free Man"});
}

TEST_P(TransferScreensTest, ANewDayDropsTheKeptMarket)
{
    Player& free = Named(nullptr, "Free Man", 50.0f);
    OpenMarketUninterested();
    ASSERT_EQ(market->ValidTargets().size(), 1u);
    // He has signed for rivalA by the time the day changes. The event must drop the kept list at
    // once, and the reopened market must search afresh, or he would still be offered.
    free.SetClub(rivalA);
    free._clubID = rivalA->_clubID;
    DateManager::DateChanged.Invoke();
    EXPECT_TRUE(market->ValidTargets().empty());
    Open(home);
    Open(market);
    EXPECT_TRUE(market->ValidTargets().empty());
}

TEST_P(TransferScreensTest, NothingMatchingEmptiesTheListShowsTheNoticeAndKeepsTheFilter)
{
    Named(nullptr, "Free Man", 50.0f);
    OpenMarketUninterested();
    ASSERT_FALSE(market->EmptyNotice()->activeSelf());
    // Index 9 in the position list maps to CF, which leaves the free agent out. The filter still
    // holds CF afterwards, so an empty result does not reset the user's choice.
    market->filterPanel->_playerPosition->SetValue(9);
    market->filterPanel->UpdateSearch_Pressed();
    EXPECT_TRUE(market->ValidTargets().empty());
    EXPECT_EQ(market->List()->Count(), 0);
    EXPECT_EQ(TransferMarket_Panel::_filter._playingPosition, PlayingPosition::CF);
    EXPECT_TRUE(market->EmptyNotice()->activeSelf());
}

TEST_P(TransferScreensTest, TheMarketSortsByRatingEitherWayAndKeepsTiesInOrder)
{
    // A and C tie at 60, with A added first. Ascending gives A, C, B and not C, A, B, so the
    // rising order is a sort of its own and not the falling list reversed.
    Named(nullptr, "A", 60.0f);
    Named(nullptr, "B", 70.0f);
    Named(nullptr, "C", 60.0f);
    OpenMarketUninterested();
    EXPECT_EQ(Names(market->ValidTargets()), (std::vector<std::string>{"B", "A", "C"}));
    market->filterPanel->_sortOrder->SetValue(1);
    market->filterPanel->UpdateSearch_Pressed();
    EXPECT_EQ(Names(market->ValidTargets()), (std::vector<std::string>{"A", "C", "B"}));
}

// The shortlist's filter writes the shared filter; the market must not inherit it.
TEST_P(TransferScreensTest, TheShortlistsFilterDoesNotNarrowTheMarket)
{
    Player& listed = Named(nullptr, "Listed Man", 60.0f);
    Named(nullptr, "Other Man", 70.0f);
    // StaffType::Max marks an entry as the user's own; the market row test sees it shown as You.
    TransferMarket::AddShortlistedPlayer(listed, StaffType::Max);
    OpenMarketUninterested();
    Open(shortlist);
    shortlist->filterPanel->_interestedInClub->SetValue(1);
    shortlist->filterPanel->_shortlistedBy->SetValue(1);
    shortlist->filterPanel->UpdateSearch_Pressed();
    EXPECT_EQ(Names(shortlist->Shown()), std::vector<std::string>{"Listed Man"});
    // The shortlist's filter has just been written, and a refined market must still find both
    // players, 70 before 60.
    market->RefineSearch();
    EXPECT_EQ(Names(market->ValidTargets()), (std::vector<std::string>{"Other Man", "Listed Man"}));
}

TEST_P(TransferScreensTest, EachFilterChoiceBoundsAsTabled)
{
    // Read a row as table, choice index, age, rating, country number and expected result. Age 21
    // passes both index 2 and 3, and 17 passes index 1 where 18 does not. Region 2 takes 400 and
    // 499 but not 500.
    const struct {
        Table table;
        int index;
        int age;
        int rating;
        int country;
        bool passes;
    } cases[] = {
        {Table::Age, 2, 21, 60, 100, true},         {Table::Age, 3, 21, 60, 100, true},
        {Table::Age, 1, 17, 60, 100, true},         {Table::Age, 1, 18, 60, 100, false},
        {Table::Age, 5, 31, 60, 100, true},         {Table::Rating, 1, 25, 55, 100, true},
        {Table::Rating, 2, 25, 55, 100, false},     {Table::Rating, 2, 25, 56, 100, true},
        {Table::Rating, 4, 25, 80, 100, true},      {Table::Region, 2, 25, 60, 400, true},
        {Table::Region, 2, 25, 60, 499, true},      {Table::Region, 10, 25, 60, 900, true},
        {Table::Region, 10, 25, 60, 955, true},     {Table::Region, 2, 25, 60, 500, false},
        {Table::Region, 5, 25, 60, 300, true},      {Table::Age, 9, 50, 60, 100, true},
    };
    for (const auto& c : cases) {
        // The added 0.4 checks that the fraction is dropped: 55.4 passes rating choice 1 and fails
        // choice 2, while 56.4 passes choice 2.
        Player& p = Named(rivalA, "Case", static_cast<float>(c.rating) + 0.4f, c.age);
        p._countryID = static_cast<Country>(c.country);
        PlayerFilter filter;
        // With interest off and a pool of this one player, the bounds written by Apply decide the
        // result.
        filter._interested = false;
        FilterOptions::Apply(c.table, c.index, filter);
        const std::vector<Player*> pool{&p};
        const auto passed = TransferMarket::FilterPlayers(&pool, filter);
        EXPECT_EQ(passed->size() == 1, c.passes) << static_cast<int>(c.table) << " " << c.index << " " << c.age << " "
                                                 << c.rating << " " << c.country;
    }
}

TEST_P(TransferScreensTest, ALanguageChangeEmptiesTheChoicesUntilTheFilterIsShownAgain)
{
    Open(market);
    TransferFilter_Panel* pane = market->filterPanel;
    ASSERT_EQ(pane->_region->options().size(), 11u);
    // A choice of 3 is made before the language changes, to show that the refilled list starts at
    // 0 again.
    pane->_region->SetValue(3);
    SettingsPanel::OnChangeLanguageAction.Invoke();
    EXPECT_TRUE(pane->_region->options().empty());
    EXPECT_TRUE(pane->_playerAge->options().empty());
    Open(home);
    Open(market);
    EXPECT_EQ(pane->_region->options().size(), 11u);
    EXPECT_EQ(pane->_region->value(), 0);
}

TEST_P(TransferScreensTest, TheShortlistShowsItsEntryUnsortedAndItsFilterRefinesIt)
{
    Player& free = Named(nullptr, "Free Man", 50.0f);
    Player& theirs = Named(rivalA, "Their Man", 70.0f);
    Player& own = Named(mine, "Own Man", 80.0f);
    TransferMarket::AddShortlistedPlayer(free, StaffType::Max);
    TransferMarket::AddShortlistedPlayer(theirs, StaffType::Scout);
    TransferMarket::AddShortlistedPlayer(own, StaffType::Manager);
    Open(shortlist);
    EXPECT_EQ(Names(shortlist->Shown()), (std::vector<std::string>{"Free Man", "Their Man", "Own Man"}));

    ShortlistFilterPanel* pane = shortlist->filterPanel;
    // From here the result is filtered and sorted by rating, so Their Man at 70 now precedes Free
    // Man at 50, and the user's own player drops out. Contract 1 leaves the free agent and 2 the
    // contracted man; shortlisted by 1 means the user and 3 the scout.
    pane->_interestedInClub->SetValue(1);
    const struct {
        int contract;
        int by;
        std::vector<std::string> shown;
    } cases[] = {{1, 0, {"Free Man"}}, {2, 0, {"Their Man"}}, {0, 3, {"Their Man"}}, {0, 1, {"Free Man"}}, {0, 0, {"Their Man", "Free Man"}}};
    for (const auto& c : cases) {
        pane->_contractStatus->SetValue(c.contract);
        pane->_shortlistedBy->SetValue(c.by);
        pane->UpdateSearch_Pressed();
        EXPECT_EQ(Names(shortlist->Shown()), c.shown) << c.contract << " " << c.by;
    }
}

TEST_P(TransferScreensTest, AMarketRowShowsWhoShortlistedHimAndHidesTheMarkForOthers)
{
    Staff& scout = AddStaff(*mine, StaffType::Scout, 60);
    scout._avatarID = 77;
    Player& byScout = Named(nullptr, "Scout Pick", 70.0f);
    Player& byUser = Named(nullptr, "User Pick", 60.0f);
    Named(nullptr, "Nobody Pick", 50.0f);
    TransferMarket::AddShortlistedPlayer(byScout, StaffType::Scout);
    TransferMarket::AddShortlistedPlayer(byUser, StaffType::Max);
    OpenMarketUninterested();
    ASSERT_EQ(market->List()->Count(), 3);
    auto* scoutRow = RowOf<TransferMarketListItem>(market->List(), 0);
    auto* userRow = RowOf<TransferMarketListItem>(market->List(), 1);
    auto* otherRow = RowOf<TransferMarketListItem>(market->List(), 2);
    EXPECT_EQ(scoutRow->_shortlistedText->text(), Utils::GetRoleString(StaffType::Scout));
    EXPECT_EQ(userRow->_shortlistedText->text(), host::Localisation::Get("You"));
    EXPECT_FALSE(otherRow->_shortlistedText->gameObject()->activeSelf());
    EXPECT_FALSE(otherRow->_shortlistedAvatarHolder->activeSelf());
    EXPECT_EQ(otherRow->_targetClub->text(), host::Localisation::Get("FreeAgent"));
}

TEST_P(TransferScreensTest, ARetiringPlayerLeavesTheShortlist)
{
    Player& p = Named(rivalA, "Old Man", 60.0f, 38);
    TransferMarket::AddShortlistedPlayer(p, StaffType::Max);
    p.Retire();
    // Checked before the shortlist opens: Retire itself has to remove the entry, not the screen
    // when it refreshes.
    EXPECT_FALSE(TransferMarket::IsShortlisted(p));
    Open(shortlist);
    EXPECT_TRUE(shortlist->Shown().empty());
}

TEST_P(TransferScreensTest, EachScreenIsDrawnAsStored)
{
    // One player who is both in the history and on the shortlist, plus a free agent for the
    // market, give three of the four screens some content to draw.
    Player& p = Named(rivalA, "Mark Johnson", 72.0f, 27);
    Named(nullptr, "Sonny Reed", 64.0f, 22);
    TransferMarket::AddShortlistedPlayer(p, StaffType::Max);
    TransferMarket::AddToTransferHistory(p, DateManager::gameDate, mine, rivalA, 250000);
    OpenMarketUninterested();
    const struct {
        BasePanel* panel;
        const char* name;
    } screensToDraw[] = {{home, "players-transfers"}, {market, "players-market"}, {shortlist, "players-shortlist"}, {search, "players-name-search"}};
    for (const auto& s : screensToDraw) {
        Open(s.panel);
        ExpectGolden(GoldenDir(), s.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, TransferScreensTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
