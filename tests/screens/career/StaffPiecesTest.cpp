/*
 * Checks the smaller staff pieces against a club world: the own-staff card with its scientist and
 * under-23 panels, the staff button, the squad snapshot and the specialist training pop-up. The
 * fixture builds the card, the pop-up and a recording market card, closes them and lets each test
 * open what it needs. Squad members are added with the fitness, sharpness or status a test turns
 * on, and results are read from the panels' own lists, texts and child counts.
 */
#include "ui/club/ClubScreensWorld.h"

#include "host/core/Localisation.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/World.h"
#include "screens/career/MyStaffDataCard.h"
#include "screens/career/SpecialistTrainingPopUp.h"
#include "screens/career/SportsScientistPanel.h"
#include "screens/career/StaffBtn.h"
#include "screens/career/U23ManagerPanel.h"
#include "screens/messages/PlayerAdvice_Display.h"
#include "services/StoreManager.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/StaffSquadSnapshotPanel.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(ScrollList* list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list->Count(); ++i) {
        const auto* row = list->GetItem(i)->GetComponent<PlayerAdvice_Display>();
        // A row without a player gives a question mark, so the name comparison fails on it where a
        // null dereference would crash.
        names.push_back(row && row->GetPlayer() ? row->GetPlayer()->_playerName : "?");
    }
    return names;
}

// A staff market card stand-in: it records whom it was asked to show.
class MarketCard : public BasePanel, public ui::StaffMarketCardScreen {
public:
    void SetStaffMember(Staff* staff) override { shown = staff; }
    Staff* shown = nullptr;
};

} // namespace

class StaffPiecesTest : public ClubScreensWorld {
protected:
    void SetUp() override
    {
        ClubScreensWorld::SetUp();
        card = MyStaffDataCard::Create(screens->gameObject(), true);
        specialist = SpecialistTrainingPopUp::Create(screens->gameObject(), true);
        market = host::RectTransform::CreateObject("Market Card", screens->gameObject())->gameObject()->AddComponent<MarketCard>();
        OpenInOwnGroups(card, specialist, market);
        // All three start closed, so a panel seen open later was opened by the test itself.
        for (BasePanel* panel : {static_cast<BasePanel*>(card), static_cast<BasePanel*>(specialist), static_cast<BasePanel*>(market)})
            panel->Dismiss();
        host::App::RunFrames(30);
    }

    Player& Squad(const char* name, float fitness, int sharpness)
    {
        Player& player = AddPlayer(mine);
        player._playerName = name;
        player._fitness = fitness;
        player._matchSharpness = static_cast<int8_t>(sharpness);
        return player;
    }

    void Open(Staff& staff)
    {
        card->SetStaff(&staff);
        card->BringIn();
        host::App::RunFrames(2);
    }

    MyStaffDataCard* card = nullptr;
    SpecialistTrainingPopUp* specialist = nullptr;
    MarketCard* market = nullptr;
};

TEST_F(StaffPiecesTest, TheScientistListsTheTiredAndTheRustyInSquadOrder)
{
    Staff& scientist = AddStaff(*mine, StaffType::SportsScientist, 60);
    // Both limits are exclusive: 70 fitness and 65 sharpness keep Fresh out of both lists, while
    // 69.9 puts Tired in the first and 64 puts Both in the second. Both, at 40 and 64, appears in
    // each, and names follow the order of adding.
    Squad("Fresh", 70.0f, 65);
    Squad("Tired", 69.9f, 90);
    Squad("Both", 40.0f, 64);
    Squad("Rusty", 95.0f, 10);
    Open(scientist);
    EXPECT_EQ(Names(card->scientist->_lowFitnessScrollList), (std::vector<std::string>{"Tired", "Both"}));
    EXPECT_EQ(Names(card->scientist->_lowSharpnessScrollList), (std::vector<std::string>{"Both", "Rusty"}));

    // Opened again, the lists are rebuilt, not added to; on another role's card they are empty.
    Open(scientist);
    EXPECT_EQ(card->scientist->_lowFitnessScrollList->Count(), 2);
    Staff& coach = AddStaff(*mine, StaffType::Coach, 60);
    Open(coach);
    EXPECT_EQ(card->scientist->_lowFitnessScrollList->Count(), 0);
    EXPECT_EQ(card->scientist->_lowSharpnessScrollList->Count(), 0);
}

TEST_F(StaffPiecesTest, TheUnder23GridHasTwoRowsAndNeverANegativeWidth)
{
    struct Case {
        int players;
        float width;
    };
    // The columns are the players halved and rounded up, with a gap between columns: 5 players
    // need 3 columns and 2 gaps, so 750 + 20 = 770. For 0 players the same sum would give one
    // negative gap, -10, and the expected width is 0.
    for (const Case& c : {Case{0, 0.0f}, Case{1, 250.0f}, Case{2, 250.0f}, Case{5, 3 * 250.0f + 2 * 10.0f}})
        EXPECT_FLOAT_EQ(U23ManagerPanel::GridWidth(c.players, 250.0f, 10.0f), c.width) << c.players << " players";
}

TEST_F(StaffPiecesTest, TheUnder23ManagersCardShowsTheProspectsInThreeColumns)
{
    // Only the five prospects count towards the under-23 squad; the three first-string players are
    // there to show they are left out of the grid.
    for (int i = 0; i < 3; ++i) {
        Player& first = Squad("First", 90.0f, 90);
        first._overall = 75.0f;
        first._squadStatus = SquadStatus::FirstString;
    }
    for (int i = 0; i < 5; ++i) {
        Player& young = Squad("Young", 90.0f, 90);
        young._overall = 20.0f;
        young._squadStatus = SquadStatus::Prospects;
    }
    Staff& u23 = AddStaff(*mine, StaffType::U23Manager, 60);
    ASSERT_EQ(mine->_squadController->GetU23Squad().size(), 5u);
    Open(u23);
    host::GridLayoutGroup* grid = card->u23Panel->_ScrollGrid;
    EXPECT_EQ(grid->gameObject()->childCount(), 5);
    EXPECT_FLOAT_EQ(host::RectTransform::Of(grid->gameObject())->offsetMax().x, U23ManagerPanel::GridWidth(5, grid->cellSize.x, grid->spacing.x));

    // Set up again, the rows are replaced; without an under-23 manager there are none.
    card->u23Panel->Setup();
    host::App::Step();
    EXPECT_EQ(grid->gameObject()->childCount(), 5);
    // The five prospects are still in the squad here, so the empty grid comes from the missing
    // manager alone.
    mine->_staffController->SetStaffMember(StaffType::U23Manager, nullptr);
    card->u23Panel->Setup();
    host::App::Step();
    EXPECT_EQ(grid->gameObject()->childCount(), 0);
    EXPECT_FLOAT_EQ(host::RectTransform::Of(grid->gameObject())->offsetMax().x, 0.0f);
}

TEST_F(StaffPiecesTest, AStaffButtonOpensTheOwnCardOrTheMarketsAndIgnoresCaretakers)
{
    Staff& own = AddStaff(*mine, StaffType::Coach, 61);
    own._name = "Own Coach";
    Staff& other = AddStaff(*rivalA, StaffType::Coach, 70);
    Staff& caretaker = AddStaff(*mine, StaffType::Manager, 40);
    // An ID of -1 is what makes this manager a caretaker for the button; his club is the user's,
    // so without it the click would go to the own card.
    caretaker._staffID = -1;
    own.SetClub(mine);
    other.SetClub(rivalA);
    caretaker.SetClub(mine);
    auto* button = screens->gameObject()->AddComponent<StaffBtn>();
    button->staffName = host::RectTransform::CreateObject("Name", screens->gameObject())->gameObject()->AddComponent<host::Text>();

    button->SetStaff(&own, market, card);
    EXPECT_EQ(button->staffName->text(), "Own Coach");
    button->OnClick();
    EXPECT_EQ(card->staffMember, &own);
    EXPECT_EQ(market->shown, nullptr);

    button->SetStaff(&other, market, card);
    button->OnClick();
    EXPECT_EQ(market->shown, &other);
    EXPECT_EQ(card->staffMember, &own);

    // Cleared so that a call made for the caretaker would be seen; the own card has no such reset
    // and is checked for still holding the coach.
    market->shown = nullptr;
    button->SetStaff(&caretaker, market, card);
    button->OnClick();
    EXPECT_EQ(market->shown, nullptr);
    EXPECT_EQ(card->staffMember, &own);
}

TEST_F(StaffPiecesTest, TheSnapshotShowsTheRatingsOrNotApplicableWithoutAClub)
{
    AddStaff(*mine, StaffType::Manager, 80);
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(
        [] {
            ui::ScreenLayout layout;
            layout.name = "Snapshot Test";
            layout.root = ui::MakePart(ui::PartKind::Rect, "Snapshot Squad Staff", ui::Fill()).Children(StaffSquadSnapshotPanel::Rows());
            return layout;
        }(),
        screens->gameObject(), true);
    StaffSquadSnapshotPanel* block = StaffSquadSnapshotPanel::Attach(built);
    block->RefreshPanel();
    // The expected texts are computed from the club at run time, so a change to the rating formula
    // does not break this test.
    EXPECT_EQ(built.Get<host::Text>("Snapshot Staff Rating")->text(), std::to_string(mine->GetStaffRating()));
    EXPECT_EQ(built.Get<host::Text>("Snapshot Squad Rating")->text(), std::to_string(mine->GetClubRating()));
    EXPECT_EQ(built.Get<host::Text>("Snapshot Dressing Room")->text(), mine->_squadController->GetDressingRoomRatingString());
    EXPECT_EQ(StaffSquadSnapshotPanel::GetStaffRating(), mine->GetStaffRating());

    // With no club for the user, each of the five parts has to fall back to the same localised
    // text, while the static rating falls back to 0.
    World::SetMyClub(nullptr);
    block->RefreshPanel();
    const std::string none = host::Localisation::Get("NotApplicable");
    for (const char* part : {"Snapshot Staff Rating", "Snapshot Squad Rating", "Snapshot Academy Rating", "Snapshot Staff Morale",
                             "Snapshot Dressing Room"})
        EXPECT_EQ(built.Get<host::Text>(part)->text(), none) << part;
    EXPECT_EQ(StaffSquadSnapshotPanel::GetStaffRating(), 0);
}

TEST_F(StaffPiecesTest, TheSpecialistPopUpShowsTheCoinPriceAndOnlyCloses)
{
    SpecialistTrainingPopUp* popUp = specialist;
    // Emptied first, so the price found later must have been written by BringIn or the frames
    // after it.
    popUp->coinCost->SetText("");
    popUp->BringIn();
    host::App::RunFrames(30);
    ASSERT_TRUE(popUp->gameObject()->activeSelf());
    EXPECT_EQ(popUp->coinCost->text(), "x " + std::to_string(StoreManager::GetBasePrice(StoreManager::PurchaseID::PlayerTraining)));
    // Accepting closes the pop-up without charging: the coins are noted before the press and must
    // be the same after it.
    const int coins = user()._coins;
    popUp->OnAccept();
    host::App::RunFrames(30);
    EXPECT_FALSE(popUp->gameObject()->activeSelf());
    EXPECT_EQ(user()._coins, coins);
}
