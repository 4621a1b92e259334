/*
 * Drives the career scouting screens against a small test world and checks what they display, what
 * they file with TransferMarket and what they post to the ticker. The fixture builds a league of
 * three on a fixed date, and the tests hire a scout, open a panel and then change the model or
 * press the panel's own methods. Search state lives in TransferMarket's static tables, and
 * messages and warnings in static lists, so tests read results from there as well as from the
 * widgets. A changed scout rating reaches an open slots panel through Setup or through the arrival
 * of a new search. Several tests end a stage by comparing the drawn screen with a stored golden
 * picture.
 */
#include "ui/DrawnHubWorld.h"
#include "ui/TestScreens.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/TickerTapeList.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/MyStaffDataCard.h"
#include "screens/career/ScoutPanel.h"
#include "screens/career/ScoutSearch_Panel.h"
#include "screens/career/ScoutSpeedupPurchase_Popup.h"
#include "screens/career/ScoutedPlayersPanel.h"
#include "screens/messages/PhysioPopUp.h"
#include "screens/services/SettingsPanel.h"
#include "services/StoreManager.h"
#include "ui/framework/WarningPopUpList.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Built from the path the compiler was given for this source, so the pictures are looked up beside
// it at run time. If that path is relative, it resolves against the working directory.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// Short names keep the expected slot rows readable: {R, F, U} reads left to right as the panel's
// slots.
constexpr int32_t R = SearchDisplay::Running;
constexpr int32_t F = SearchDisplay::Free;
constexpr int32_t U = SearchDisplay::Unavailable;

// The age band travels in the request's backup position argument, hence the cast from int to
// PlayingPosition. StartingASearchFilesTheChoicesAndQueuesTheScoutsWord reads it back the same way
// from _backupPosition. Country::Max is the value the form files for its "Any" choice.
PlayerSearchRequestPtr Search(Club* club, PlayingPosition position, bool transfer, int ageBand = 0)
{
    return std::make_shared<PlayerSearchRequest>(club, position, static_cast<PlayingPosition>(ageBand), transfer, -1, -1, -1, -1, 0,
                                                 Country::Max);
}

// Returns a borrowed pointer into the ticker list, or null when the list is empty. Clearing the
// list ends its use, so fetch it again after such a step and check for null before reading fields.
const TickerTapeEntry* LastTicker()
{
    return TickerTapeList::Messages().empty() ? nullptr : TickerTapeList::Messages().back().get();
}

} // namespace

TEST(ScoutSearchFormTest, TheAverageWageIsRoundedByItsSizeHalvesToEven)
{
    struct Case {
        int32_t wage;
        int32_t shown;
    };
    // The cases fit a step that grows with the wage. With a step of 100, 950 is 9.5 steps and goes
    // to the even 10, giving 1000. With a step of 500, 1250 is 2.5 steps and goes to the even 2,
    // giving 1000, while 7300 is 14.6 steps and gives 7500. The last pair pins the upper edge:
    // 100001 comes back unrounded.
    for (const Case c : {Case{1000, 1000}, Case{1001, 1000}, Case{950, 1000}, Case{1050, 1000}, Case{1250, 1000}, Case{7300, 7500},
                         Case{50001, 50000}, Case{100000, 100000}, Case{100001, 100001}}) {
        SCOPED_TRACE(c.wage);
        EXPECT_EQ(ScoutSearch_Panel::RoundAverageWage(c.wage), c.shown);
    }
}

// The user's scout searches over a league of three in March, the chief scout "Len Hale".
class ScoutScreensTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 3, 12}, 9, 30, 0});
        // Uses the same day as the drawn screen's clock above. The club pointers used in the
        // following lines rely on the league having been made.
        MakeLeagueOfThree(host::Date(2021, 3, 12));
        World::SetMyClub(mine);
        mine->_clubName = "Harbour Town";
        for (Club* club : {mine, rivalA, rivalB}) club->GetFinanceController().Initialise(club);
        // Ticker messages and warnings are static and would outlive a test. Tests here look at the
        // last entry or expect an empty list, so leftovers would change their results; TearDown
        // clears both again for whatever runs next.
        TickerTapeList::ClearAllMessages();
        WarningPopUpList::HardReset();
        MakeScreens();
    }

    void TearDown() override
    {
        TickerTapeList::ClearAllMessages();
        WarningPopUpList::HardReset();
        DrawnHubWorld::TearDown();
    }

    // The returned reference is the club's live staff record, so a test can alter the rating later
    // without hiring again. The name set here is the one the scout's line is expected to print.
    Staff& HireScout(int rating)
    {
        Staff& staff = AddStaff(*mine, StaffType::Scout, rating);
        staff._name = "Len Hale";
        staff.SetClub(mine);
        return staff;
    }

    ScoutPanel* OpenSlots()
    {
        ScoutPanel* panel = ScoutPanel::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(panel);
        return panel;
    }

    ScoutSearch_Panel* OpenForm()
    {
        ScoutSearch_Panel* form = ScoutSearch_Panel::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(form);
        return form;
    }

    // Reads the states in slot order, so a comparison checks the number of slots as well as what
    // each one shows.
    static std::vector<int32_t> States(const ScoutPanel& panel)
    {
        std::vector<int32_t> states;
        for (const SearchDisplay* slot : panel._searchDisplays) states.push_back(slot->GetState());
        return states;
    }
};

TEST_P(ScoutScreensTest, TheScoutsRatingSetsHowManySlotsAreOpen)
{
    Staff& scout = HireScout(89);
    // The scout is already hired, so the three unavailable slots come from the missing club and
    // not from a missing scout.
    World::SetMyClub(nullptr);
    ScoutPanel* panel = OpenSlots();
    EXPECT_EQ(States(*panel), (std::vector<int32_t>{U, U, U})) << "no club, no scout";
    World::SetMyClub(mine);
    struct Case {
        int rating;
        std::vector<int32_t> states;
    };
    // 89 and 90 sit on either side of the step from two slots to three, and 29 is too low for any.
    // The panel reads the rating during Setup, so each case must call it after the change.
    for (const Case& c : {Case{89, {F, F, U}}, Case{90, {F, F, F}}, Case{29, {U, U, U}}}) {
        SCOPED_TRACE(c.rating);
        scout._rating = static_cast<int8_t>(c.rating);
        panel->Setup();
        EXPECT_EQ(States(*panel), c.states);
    }
}

TEST_P(ScoutScreensTest, TheScoutsLineSaysHowManySearchesHeCanRun)
{
    Staff& scout = HireScout(45);
    ScoutPanel* panel = OpenSlots();
    EXPECT_EQ(panel->_scoutText->text(), "Len Hale can run one search at a time");
    // 60 gives the counted plural sentence, while 45 above gives separate wording for a single
    // search.
    scout._rating = 60;
    panel->Setup();
    EXPECT_EQ(panel->_scoutText->text(), "Len Hale can run 2 searches at a time");
}

// Slots list the running searches in position order whatever order they started in; a busy
// scout shows only as many as he has slots.
TEST_P(ScoutScreensTest, RunningSearchesFillTheSlotsInPositionOrder)
{
    HireScout(90);
    ScoutPanel* panel = OpenSlots();
    // CM is added before CB on purpose: the slots must come out CB first, which start order would
    // not give. The two searches also differ in deal type and age band, so a mix-up between slots
    // shows in the texts.
    TransferMarket::AddScoutSearch(Search(mine, PlayingPosition::CM, true, 3));
    TransferMarket::AddScoutSearch(Search(mine, PlayingPosition::CB, false, 1));
    host::App::RunFrames(2);
    ASSERT_EQ(States(*panel), (std::vector<int32_t>{R, R, F})) << "a new search refills the slots";
    const SearchDisplay& first = *panel->_searchDisplays[0];
    const SearchDisplay& second = *panel->_searchDisplays[1];
    EXPECT_EQ(first._searchPos, PlayingPosition::CB);
    EXPECT_EQ(first._roleText->text(), "CB");
    EXPECT_EQ(first._typeText->text(), host::Localisation::Get("Loan"));
    EXPECT_EQ(first._ageText->text(), host::Localisation::Get("EstablishedPlayers"));
    EXPECT_EQ(second._searchPos, PlayingPosition::CM);
    EXPECT_EQ(second._typeText->text(), host::Localisation::Get("Transfer"));
    EXPECT_EQ(second._ageText->text(), host::Localisation::Get("UnderTwentyOne"));
    host::App::RunFrames(30);
    ExpectGolden(GoldenDir(), "staff-scouting");

    // Three searches now run but a rating of 60 allows two slots. GK and CB take them, CM drops
    // off the display though it is still filed, and the third slot reads unavailable, not running.
    // No Setup call is made: adding the search refreshes the panel itself.
    mine->GetStaffMember(StaffType::Scout)->_rating = 60;
    TransferMarket::AddScoutSearch(Search(mine, PlayingPosition::GK, true));
    EXPECT_EQ(States(*panel), (std::vector<int32_t>{R, R, U}));
    EXPECT_EQ(panel->_searchDisplays[0]->_searchPos, PlayingPosition::GK);
    EXPECT_EQ(panel->_searchDisplays[1]->_searchPos, PlayingPosition::CB);
}

TEST_P(ScoutScreensTest, TheDaysLeftCountDownAndCancellingFreesTheSlot)
{
    Staff& scout = HireScout(50);
    // Search length depends on the scout's rating against the club's, so the rating is set
    // relative to the club to get six days. The assertion stops the test early if that changes,
    // since the day counts below are worked from six.
    scout._rating = static_cast<int8_t>(mine->GetClubRating() - 2);
    ASSERT_EQ(TransferMarket::GetSearchDuration(), 6);
    ScoutPanel* panel = OpenSlots();
    PlayerSearchRequestPtr search = Search(mine, PlayingPosition::WF, true);
    TransferMarket::AddScoutSearch(search);
    SearchDisplay& slot = *panel->_searchDisplays[0];
    EXPECT_EQ(slot._durationText->text(), Utils::StringFormat(host::Localisation::Get("NumDays"), "6"));
    // _searchDuration counts days already spent, not days left: 6 - 1 shows as 5.
    search->_searchDuration = 1;
    panel->Setup();
    EXPECT_EQ(slot._durationText->text(), Utils::StringFormat(host::Localisation::Get("NumDays"), "5"));
    host::GameObject* speedUp = host::GameObject::Find("Speed Up Search 0");
    ASSERT_NE(speedUp, nullptr);
    EXPECT_TRUE(speedUp->activeSelf());
    // Sped up, the search has run past its days until the day's round ends it.
    search->_searchDuration = TransferMarket::GetSearchDuration() + 1;
    search->expedited = true;
    panel->Setup();
    EXPECT_EQ(slot._durationText->text(), Utils::StringFormat(host::Localisation::Get("NumDays"), "0"));
    EXPECT_FALSE(speedUp->activeSelf()) << "no second speed-up of the same search";
    // Cancelling removes the search from the market and resets the slot's position to None. That
    // reset is what lets the second call below find nothing to cancel.
    slot.CancelSearch();
    EXPECT_FALSE(TransferMarket::DoesScoutSearchAlreadyExist(PlayingPosition::WF));
    EXPECT_EQ(slot.GetState(), F);
    EXPECT_EQ(slot._searchPos, PlayingPosition::None);
    slot.CancelSearch();
    EXPECT_EQ(TransferMarket::GetActiveScoutSearchCount(), 0) << "a free slot cancels nothing";
}

TEST_P(ScoutScreensTest, TheFormListsTheCountriesWithLeaguesBetweenAnyAndOtherCountries)
{
    HireScout(90);
    ScoutSearch_Panel* form = OpenForm();
    ASSERT_FALSE(form->countryOptionsReference.empty());
    // The user's own country leads the reference list whatever its number, and the rest follow in
    // ascending order. The loop below therefore starts at 2, comparing entries 1 and 2 first and
    // leaving entry 0 out.
    EXPECT_EQ(form->countryOptionsReference.front(), mine->GetCountry());
    EXPECT_EQ(form->countryOptions.front(), host::Localisation::Get("Any"));
    EXPECT_EQ(form->countryOptions[1], Utils::GetCountryString(mine->GetCountry()));
    EXPECT_EQ(form->countryOptions.back(), host::Localisation::Get("Other Countries"));
    // The texts have "Any" before and "Other Countries" after the real countries, so text i stands
    // for reference i - 1. Code that maps a choice to a country must keep that shift.
    EXPECT_EQ(form->countryOptions.size(), form->countryOptionsReference.size() + 2);
    for (size_t i = 2; i < form->countryOptionsReference.size(); ++i)
        EXPECT_LT(form->countryOptionsReference[i - 1], form->countryOptionsReference[i]);
    EXPECT_EQ(form->_CountryDD->options().size(), form->countryOptions.size());
    EXPECT_EQ(form->ratingOptions[2], "75 \u2013 84");
    ASSERT_EQ(form->wageOptions.size(), 5u);
    EXPECT_EQ(form->wageOptions[4], "< " + Utils::GetFormattedCurrency(5 * form->averageWage)) << "texts and limits agree";
    // The multiplier is not the choice's index: choice 4 means five times the average wage, while
    // choice 3 is filed as three times. Choice 0 sets no limit and gives -1.
    EXPECT_EQ(form->WageLimit(4), 5 * form->averageWage);
    EXPECT_EQ(form->WageLimit(0), -1);
    host::App::RunFrames(30);
    ExpectGolden(GoldenDir(), "staff-scout-search");

    // A language change empties the dropdowns, and they stay empty until the form is brought in
    // again and rebuilds its texts.
    SettingsPanel::OnChangeLanguageAction.Invoke();
    EXPECT_TRUE(form->_CountryDD->options().empty()) << "emptied for the new language";
    form->BringIn(true);
    EXPECT_EQ(form->_CountryDD->options().size(), form->countryOptions.size());
}

// Each choice of the form reaches the search the market files, and the scout says when it ends.
TEST_P(ScoutScreensTest, StartingASearchFilesTheChoicesAndQueuesTheScoutsWord)
{
    HireScout(90);
    ScoutSearch_Panel* form = OpenForm();
    struct Case {
        PlayingPosition position;
        int country;
        Country filed;
    };
    // The last country choice, "Other Countries", has no entry in the reference list and is filed
    // as a special number. The three cases cover both ends of the list and the first real country.
    const int others = static_cast<int>(form->countryOptions.size()) - 1;
    for (const Case& c : {Case{PlayingPosition::CB, 0, Country::Max}, Case{PlayingPosition::CM, others, static_cast<Country>(339)},
                          Case{PlayingPosition::GK, 1, mine->GetCountry()}}) {
        SCOPED_TRACE(static_cast<int>(c.position));
        // The dropdown index equals the position's enum number. Each case takes a different
        // position because the searches stay filed from one pass to the next, and a repeated
        // position would be refused.
        form->_posDD->SetValue(static_cast<int>(c.position));
        form->_CountryDD->SetValue(c.country);
        form->_RatingDD->SetValue(2);
        form->_valueDD->SetValue(1);
        form->_wageDD->SetValue(3);
        form->_contractTypeDD->SetValue(1);
        form->_ageDD->SetValue(3);
        form->SearchClicked();
        ASSERT_TRUE(TransferMarket::DoesScoutSearchAlreadyExist(c.position));
        const PlayerSearchRequest& filed = *TransferMarket::s_scoutSearches.find(c.position)->second;
        EXPECT_EQ(filed._country, c.filed);
        EXPECT_EQ(filed._minRating, 75);
        EXPECT_EQ(filed._targetRating, 84);
        // Value choice 1 uses limit 0, because the limits array has no entry for choice 0.
        EXPECT_EQ(filed._maxPrice, form->affordableValueLimits[0]);
        EXPECT_EQ(filed._maxWage, 3 * form->averageWage);
        EXPECT_FALSE(filed._transferNotLoan);
        EXPECT_EQ(static_cast<int>(filed._backupPosition), 3);
        EXPECT_EQ(filed._requestee, mine);
        const TickerTapeEntry* said = LastTicker();
        ASSERT_NE(said, nullptr);
        // A rating of 90 has three slots, so even the third search gets the start message and not
        // the too-busy one.
        EXPECT_EQ(said->panelType, TickerTapePanelType::ScoutSearchStart);
        EXPECT_EQ(said->param1, static_cast<int32_t>(c.position));
        EXPECT_EQ(said->param2, StoreManager::GetBasePrice(StoreManager::PurchaseID::SpeedUpScout));
        EXPECT_EQ(said->param3, TransferMarket::GetSearchDuration());
    }
}

TEST_P(ScoutScreensTest, ABusyScoutStillTakesTheSearchARunningPositionIsRefused)
{
    // A rating of 30 is filled by the one CF search added below, so the form's FB search is the
    // one too many.
    HireScout(30);
    ScoutSearch_Panel* form = OpenForm();
    TransferMarket::AddScoutSearch(Search(mine, PlayingPosition::CF, true));
    form->_posDD->SetValue(static_cast<int>(PlayingPosition::FB));
    form->SearchClicked();
    EXPECT_TRUE(TransferMarket::DoesScoutSearchAlreadyExist(PlayingPosition::FB)) << "kept as written: added though busy";
    ASSERT_NE(LastTicker(), nullptr);
    EXPECT_EQ(LastTicker()->panelType, TickerTapePanelType::ScoutSearchTooBusy);
    EXPECT_EQ(LastTicker()->param1, static_cast<int32_t>(PlayingPosition::FB));

    const size_t said = TickerTapeList::Messages().size();
    // The form still has FB selected, so this second click asks for a position already being
    // searched. It must raise a warning and leave both the ticker and the search count unchanged.
    form->SearchClicked();
    ASSERT_FALSE(WarningPopUpList::Warnings().empty());
    EXPECT_EQ(WarningPopUpList::Warnings().back().messageText, "AlreadySearchingForPlayersChangeCriteria");
    EXPECT_EQ(TickerTapeList::Messages().size(), said);
    EXPECT_EQ(TransferMarket::GetActiveScoutSearchCount(), 2);
}

// A form made while the career had no club yet gets its options when it is first shown with one.
TEST_P(ScoutScreensTest, AFormMadeBeforeTheClubIsFilledAtItsBringIn)
{
    HireScout(90);
    World::SetMyClub(nullptr);
    ScoutSearch_Panel* form = ScoutSearch_Panel::Create(screens->gameObject(), landscape);
    EXPECT_TRUE(form->posOptions.empty()) << "nothing without a club";
    World::SetMyClub(mine);
    // Opening the form brings it in, and that is where the options skipped at creation get filled.
    OpenInOwnGroups(form);
    EXPECT_EQ(form->_posDD->options().size(), 9u);
    EXPECT_EQ(form->_wageDD->options().size(), 5u);
}

TEST_P(ScoutScreensTest, WithoutAClubTheFormFilesNothing)
{
    ScoutSearch_Panel* form = OpenForm();
    // The club goes away after the form was filled, so SearchClicked itself must notice. It logs
    // one warning and files nothing, and the user gets no ticker message.
    World::SetMyClub(nullptr);
    const int warnings = host::Log::Count(host::Log::Level::Warning);
    form->SearchClicked();
    EXPECT_EQ(TransferMarket::GetActiveScoutSearchCount(), 0);
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), warnings + 1);
}

// Short of coins the coin pop-up opens and the search is left as it was; paid, it runs ahead a
// whole search; a search that ended meanwhile costs nothing.
TEST_P(ScoutScreensTest, TheSpeedUpIsPaidForOrSendsTheUserToTheCoins)
{
    HireScout(90);
    auto* coins = host::GameObject::Create("Coins", screens->gameObject())->AddComponent<CoinsProbe>();
    PanelGroup group;
    // The purchase pop-up reaches the coins panel through this group ID, so the probe must be
    // registered under it before a purchase is tried.
    group.m_groupID = "CoinsPopUp";
    group.m_panels = {coins};
    manager->m_panelGroups.push_back(group);
    ScoutSpeedupPurchase_Popup* popUp = ScoutSpeedupPurchase_Popup::Create(screens->gameObject(), landscape);
    PlayerSearchRequestPtr search = Search(mine, PlayingPosition::CAM, true);
    TransferMarket::AddScoutSearch(search);
    popUp->SetSearch(static_cast<int32_t>(PlayingPosition::CAM));
    OpenInOwnGroups(popUp);
    const int32_t price = StoreManager::GetBasePrice(StoreManager::PurchaseID::SpeedUpScout);
    EXPECT_EQ(popUp->_costText->text(), std::to_string(price));
    host::App::RunFrames(30);
    ExpectGolden(GoldenDir(), "staff-scout-speedup");

    // One coin short is the tightest failing case. Price plus 5 below must leave exactly 5, which
    // shows that the price is taken once.
    user()._coins = price - 1;
    popUp->PurchasePressed();
    EXPECT_EQ(coins->shown, 1);
    EXPECT_TRUE(coins->notEnough);
    EXPECT_EQ(search->_searchDuration, 0);
    EXPECT_FALSE(search->expedited);
    EXPECT_EQ(user()._coins, price - 1);

    user()._coins = price + 5;
    popUp->PurchasePressed();
    EXPECT_EQ(search->_searchDuration, TransferMarket::GetSearchDuration() + 1);
    EXPECT_TRUE(search->expedited);
    EXPECT_EQ(user()._coins, 5);

    // The balance covers the price exactly, so an unchanged balance shows the purchase was turned
    // down for the search's state and not for lack of coins.
    user()._coins = price;
    popUp->PurchasePressed();
    EXPECT_EQ(search->_searchDuration, TransferMarket::GetSearchDuration() + 1);
    EXPECT_EQ(user()._coins, price) << "no coins for a search sped up already";

    // The pop-up still holds the CAM position, but the market no longer has a search under it, so
    // the lookup has to happen at the moment of purchase.
    TransferMarket::CancelScoutSearch(PlayingPosition::CAM);
    popUp->PurchasePressed();
    EXPECT_EQ(user()._coins, price) << "no coins for a search that is gone";
}

// The scouts' card shows the slots and the players whose reports are still being written.
TEST_P(ScoutScreensTest, TheScoutsCardListsThePlayersStillBeingScouted)
{
    Staff& scout = HireScout(60);
    scout._dateOfBirth = "1/1/1975";
    scout._nationality = "England";
    scout._wage(1500);
    scout.SetContract(host::Date(2019, 7, 1), host::Date(2022, 6, 30));
    Player& watched = AddPlayer(rivalA);
    watched._playerName = "Ned Cole";
    Player& done = AddPlayer(rivalB);
    done._playerName = "Oli Park";
    // Maps player IDs to days left on the report. The entry with 0 days is finished and 9999
    // matches no player made here, so of the three entries one row remains, for Ned Cole with 4
    // days.
    TransferMarket::scoutReports = {{watched._pID, 4}, {done._pID, 0}, {9999, 3}};
    TransferMarket::AddScoutSearch(Search(mine, PlayingPosition::CB, true));
    MyStaffDataCard* card = MyStaffDataCard::Create(screens->gameObject(), landscape);
    OpenInOwnGroups(card);
    card->SetStaff(&scout);
    host::App::RunFrames(2);
    ASSERT_NE(card->scoutedPlayers, nullptr);
    ASSERT_EQ(card->scoutedPlayers->RowCount(), 1);
    const ScoutedPlayerEntry* row = card->scoutedPlayers->Row(0);
    EXPECT_EQ(row->scoutedPlayer, &watched);
    EXPECT_EQ(row->daysRemaining->text(), "4");
    // Rating 60 opens two slots and one search is running, which gives running, free, unavailable.
    EXPECT_EQ(card->scoutSlots[0]->GetState(), R);
    EXPECT_EQ(card->scoutSlots[1]->GetState(), F);
    EXPECT_EQ(card->scoutSlots[2]->GetState(), U);
    host::App::RunFrames(30);
    ExpectGolden(GoldenDir(), "staff-scout-card");

    // Switching the same card to another kind of staff must empty the list, or the scout's rows
    // would linger behind a card that has no such section.
    card->SetStaff(mine->GetStaffMember(StaffType::Manager));
    EXPECT_EQ(card->scoutedPlayers->RowCount(), 0) << "cleared when the section goes";
}

TEST_P(ScoutScreensTest, TheScoutedPlayersButtonNamesHimAndOpensThePhysiosWindowOnHim)
{
    Player& player = AddPlayer(rivalA);
    player._playerName = "Ned Cole";
    PhysioPopUp* physio = PhysioPopUp::Create(screens->gameObject(), landscape);
    PanelGroup group;
    group.m_groupID = "PhysioPopUp";
    group.m_panels = {physio};
    manager->m_panelGroups.push_back(group);
    host::App::Step();
    ScoutedPlayerBtn* button = ScoutedPlayerBtn::Create(screens->gameObject());
    button->SetPlayer(&player);
    EXPECT_EQ(button->playerName->text(), "Ned Cole");
    button->OnClick();
    // The same two frames are run here as after the successful click, so the window had an equal
    // chance to open and its absence means something.
    host::App::RunFrames(2);
    EXPECT_FALSE(physio->IsActive()) << "no target panel: nothing";
    button->SetTargetPanel(physio);
    button->OnClick();
    host::App::RunFrames(2);
    EXPECT_TRUE(physio->IsActive());
}

// Runs each TEST_P twice, with false named Landscape and true named Portrait. The wage rounding
// test is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Orientations, ScoutScreensTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
