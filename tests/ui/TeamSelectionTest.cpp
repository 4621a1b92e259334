// The team selection of the match day: kits, the picks by fixture, the markers dragged by the
// tags under the pointer, and the confirmation's gate.
#include "HubWorld.h"

#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "screens/matchday/MatchDayScene.h"
#include "screens/matchday/PlayerDropZone.h"
#include "screens/matchday/PlayerPreview.h"
#include "screens/matchday/PlayerSelectMarker.h"
#include "screens/matchday/SquadPreviewPanel.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "screens/matchday/TodaysFixturesPanel.h"
#include "services/Avatar.h"
#include "simulation/SquadController.h"
#include "ui/framework/WarningsPopUp.h"

#include <algorithm>

namespace {

using Preference = SquadController::SelectionPreference;

// Lets the tests write channels as plain int literals. Values must lie in 0 to 255, as the cast
// wraps anything larger.
host::Color Bytes(int r, int g, int b)
{
    return host::Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// The tolerance of 0.003 is below one byte step (1/255, about 0.0039), so float rounding passes
// while a channel that is one step off fails. Alpha is not compared.
void ExpectColour(host::Color actual, host::Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, 0.003f);
    EXPECT_NEAR(actual.g, expected.g, 0.003f);
    EXPECT_NEAR(actual.b, expected.b, 0.003f);
}

// The second colour is white for every club dressed here, so its inverse is black. The style is
// stored unchecked, which lets a test hand SetKits a pattern that does not exist.
void Dress(Club& club, const char* colour, int style)
{
    club._color1 = colour;
    club._color2 = "FFFFFF";
    club._kitStyle = static_cast<int8_t>(style);
}

// The result is where the component is at the time of the call, so ask again after a move instead
// of keeping an old point.
host::Vector2 Middle(const host::Component* component)
{
    return host::RectTransform::Of(component->gameObject())->WorldRect().Center();
}

// Pressed, moved past the drag threshold in a few frames and let go at `to`, as a finger does.
void DragTo(host::Vector2 from, host::Vector2 to)
{
    host::Input::InjectPointerDown(from);
    host::App::Step();
    for (int i = 1; i <= 5; ++i) {
        // The moves land at 0.2, 0.4, 0.6, 0.8 and 1.0 of the way, so the pointer has already
        // spent a frame at the target when it is released.
        host::Input::InjectPointerMove(host::Vector2::Lerp(from, to, static_cast<float>(i) / 5));
        host::App::Step();
    }
    host::Input::InjectPointerUp(to);
    host::App::Step();
}

} // namespace

TEST(TeamSelectionKitsTest, TheAwaySideChangesOnlyWhenItsShirtIsTooCloseToTheHomeOne)
{
    // In a clash the away colours are inverted whatever the styles, but the pattern moves only
    // when both sides wear the same one. It goes two on and wraps at eight: 3 becomes 5, 6 becomes
    // 0 and 7 becomes 1, while 4 against 3 stays 4.
    struct Case {
        const char* away;
        int homeStyle, awayStyle;
        bool clash;
        int wornStyle;
    };
    // (255,0,0) against (128,0,0) differs by 127/255, under a half: a clash; (127,0,0) by 128/255.
    const Case cases[] = {
        {"800000", 3, 3, true, 5},
        {"800000", 7, 7, true, 1},
        {"800000", 6, 6, true, 0},
        {"800000", 3, 4, true, 4},
        {"7F0000", 3, 3, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.away) + " style " + std::to_string(c.awayStyle));
        Club home;
        Club away;
        Dress(home, "FF0000", c.homeStyle);
        Dress(away, c.away, c.awayStyle);
        // The rule is asked directly before the kits are set, so a wrong verdict shows apart from
        // a wrong change of kit.
        EXPECT_EQ(TeamSelection_Panel::ColorClash(Bytes(255, 0, 0), Utils::HexToColor(c.away)), c.clash);
        TeamSelection_Panel::SetKits(home, away);
        EXPECT_EQ(TeamSelection_Panel::GetHomeKit().kitStyle, c.homeStyle);
        ExpectColour(TeamSelection_Panel::GetHomeKit().color1, Bytes(255, 0, 0));
        EXPECT_EQ(TeamSelection_Panel::GetAwayKit().kitStyle, c.wornStyle);
        // The second argument asks for the inverted colour, so one line gives the expected shirt
        // for both outcomes.
        const host::Color shirt = Utils::HexToColor(c.away, c.clash);
        ExpectColour(TeamSelection_Panel::GetAwayKit().color1, shirt);
        ExpectColour(TeamSelection_Panel::GetAwayKit().color2, c.clash ? Bytes(0, 0, 0) : Bytes(255, 255, 255));
    }
    // Pins the inversion to fixed numbers, because the loop takes its expected shirt from the same
    // helper: 255 - 128 = 127, and 255 - 0 = 255 twice.
    ExpectColour(Utils::HexToColor("800000", true), Bytes(127, 255, 255));
}

TEST(TeamSelectionKitsTest, AKitStyleOutsideTheEightPatternsIsWornAsTheFirst)
{
    // Earlier code may have logged warnings too, so only the difference counts: one for each club.
    const int warnings = host::Log::Count(host::Log::Level::Warning);
    Club home;
    Club away;
    Dress(home, "FF0000", 9);
    // The styles 9 and -1 lie on either side of the valid 0 to 7. Blue against red also keeps the
    // clash rule out, which would otherwise move one of two equal patterns.
    Dress(away, "0000FF", -1);
    TeamSelection_Panel::SetKits(home, away);
    EXPECT_EQ(TeamSelection_Panel::GetHomeKit().kitStyle, 0);
    EXPECT_EQ(TeamSelection_Panel::GetAwayKit().kitStyle, 0);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), warnings + 2);
}

TEST(TeamSelectionTextsTest, PlayersOutNameTheLastApart)
{
    const auto text = [](std::vector<std::string> names) {
        return TeamSelection_Panel::PlayersOut(names, "ManagersThoughtsOnePlayerOut", "ManagersThoughtsManyPlayersOut");
    };
    // With nobody out the text is wholly empty, without the leading space that the other results
    // carry.
    EXPECT_EQ(text({}), "");
    EXPECT_EQ(text({"A"}), " A is out injured.");
    EXPECT_EQ(text({"A", "B"}), " A and B are out injured.");
    EXPECT_EQ(text({"A", "B", "C"}), " A, B and C are out injured.");
}

// Sets up one match day for the tests below: two clubs in the same red shirt and pattern, a league
// fixture between them, and the built scene with the home club as the user's. Tests then drive the
// panel by drags or direct calls and compare its marker lists with the club's match squad.
class TeamSelectionTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        host::Screen::SetSize(1920, 1080);
        // Ratings of 70 and 64 are exactly six apart, so by the league rule tested below neither
        // side rests players in the arrival pick.
        home = &AddClub(Country::England, 1, 70);
        away = &AddClub(Country::England, 1, 64);
        for (Club* club : {home, away}) {
            club->_color1 = "FF0000";
            club->_color2 = "FFFFFF";
            club->_kitStyle = 3;
            AddStaff(*club, StaffType::Manager, 60);
            AddSquad(store.world, *club);
        }
        // Added before the scene is built, so that the arrival pick already has four players to
        // leave out.
        AddWeakPlayers(4);
        SetMyClub(*home);
        GameController& controller = CreateController();
        controller._myClub = home;
        fixture = &AddFixture(*home, *away, host::Date(2024, 9, 14));
        // The type matters twice: it decides the pick's preference, and it sends a confirmed
        // selection through the day's other matches before the previews.
        fixture->_fixtureType = FixtureType::League;
        controller._todaysFixture = fixture;

        // The scene stays only where the data store's object is.
        host::GameObject::Create("DataManager");
        MatchDayScene::Build(true);
        host::App::Step();
        panel = dynamic_cast<TeamSelection_Panel*>(PanelManager::Instance->GetPanelByName("Team Selection Panel"));
        preview = dynamic_cast<SquadPreviewPanel*>(PanelManager::Instance->GetPanelByName("Squad Preview Panel"));
        // A fatal failure in SetUp keeps the test body from running, so the tests use both panels
        // without checking them again.
        ASSERT_TRUE(panel && preview);
        panel->BringIn();
        host::App::RunFrames(30);
        panel->MakeChanges();
        host::App::Step();
    }

    void TearDown() override
    {
        // The controller holds a plain pointer to this test's fixture. It is cleared first, while
        // the controller instance can still be reached.
        GameController::Instance->_todaysFixture = nullptr;
        HubWorld::TearDown();
    }

    // Players the pick leaves out: weaker than the squad.
    void AddWeakPlayers(int count)
    {
        for (int i = 0; i < count; ++i) {
            Player& player = AddPlayer(home);
            player._position = PlayingPosition::CM;
            player._goalkeeping = player._defending = player._midfielding = player._attacking = player._finishing = 30;
            player._overall = 30;
            // Full fitness leaves the ratings of 30 as the reason these players are passed over.
            player._fitness = 100;
            player._dateOfBirth = "6/15/1996";
        }
    }

    // Returns the live squad by reference, so each call after a drop or a button sees the current
    // pick.
    MatchSquad& Squad() { return home->_squadController->GetMatchSquad(); }

    // Hidden markers stay in _allMarkers for later picks, so only those on active objects count.
    int Count(SelectionState state) const
    {
        return static_cast<int>(std::count_if(panel->_allMarkers.begin(), panel->_allMarkers.end(), [state](auto* m) {
            return m->gameObject()->activeSelf() && m->GetSelectionState() == state;
        }));
    }

    // These are borrowed pointers, filled in by SetUp and good for one test: clubs and fixture
    // come from the world's helpers, the panels from the scene.
    Club* home = nullptr;
    Club* away = nullptr;
    Fixture* fixture = nullptr;
    TeamSelection_Panel* panel = nullptr;
    SquadPreviewPanel* preview = nullptr;
};

TEST_F(TeamSelectionTest, ArrivalPicksBothSidesOntoTheirMarkers)
{
    ASSERT_TRUE(panel->initialised);
    // The 22 players of the home club divide into 11 starters, 7 substitutes and the 4 weak ones.
    EXPECT_EQ(Count(SelectionState::StartingEleven), 11);
    EXPECT_EQ(Count(SelectionState::Substitute), 7);
    EXPECT_EQ(Count(SelectionState::Unpicked), 4);
    EXPECT_EQ(panel->_unselected.size(), 4u);
    // One index ties the lists together: container i holds marker i, and marker i shows the
    // squad's active player i. Each drop must keep all three in step.
    for (size_t i = 0; i < panel->_startingEleven.size(); ++i) {
        ASSERT_NE(panel->_startingEleven[i], nullptr);
        EXPECT_EQ(panel->_activeElevenContainers[i]->GetMarker(), panel->_startingEleven[i]);
        EXPECT_EQ(Squad()._activePlayers[i], panel->_startingEleven[i]->GetPlayer());
        ASSERT_NE(panel->_oppStartingEleven[i], nullptr);
        EXPECT_FALSE(panel->_oppStartingEleven[i]->interactable);
        EXPECT_EQ(panel->_oppStartingEleven[i]->GetPlayer(), away->_squadController->GetMatchSquad()._activePlayers[i]);
    }
    // The drop-down's value is the formation's enum number, so the order of its options must
    // follow the enum.
    EXPECT_EQ(panel->_formationDropdown->value(), static_cast<int>(Squad().GetFormation(true)));
    EXPECT_EQ(panel->_formationDropdown->options().size(), 16u);
    // A search by rfind from position 0 can match only at the start, so this tests the opening
    // words and allows more text after them.
    EXPECT_EQ(panel->_managerSpeech->text().rfind(host::Localisation::Get("ManagersThoughtsStarting"), 0), 0u);
    // Equal shirts: the away side changes to the inverted colours and the pattern two on.
    EXPECT_EQ(TeamSelection_Panel::GetAwayKit().kitStyle, 5);
}

TEST_F(TeamSelectionTest, ALeagueFavouriteRestsPlayersOnlyBeyondSixPoints)
{
    struct Case {
        FixtureType type;
        int homeRating, awayRating;
        Preference home, away;
    };
    // In the league a lead of 70 - 64 = 6 rests nobody and 70 - 63 = 7 does, for whichever side
    // leads. The same six points are enough in the cup, and in a friendly both sides raise
    // sharpness even 30 points apart.
    const Case cases[] = {
        {FixtureType::League, 70, 64, Preference::Default, Preference::Default},
        {FixtureType::League, 70, 63, Preference::RestPlayers, Preference::Default},
        {FixtureType::League, 63, 70, Preference::Default, Preference::RestPlayers},
        {FixtureType::DomCup, 70, 64, Preference::RestPlayers, Preference::Default},
        {FixtureType::Friendly, 70, 40, Preference::RaiseSharpness, Preference::RaiseSharpness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.homeRating) + "/" + std::to_string(c.awayRating));
        home->_clubRating = c.homeRating;
        away->_clubRating = c.awayRating;
        fixture->_fixtureType = c.type;
        // The club asked about comes before its opponent, so the two calls differ only in that
        // order.
        EXPECT_EQ(SquadController::GetMatchPreference(*fixture, *home, *away), c.home);
        EXPECT_EQ(SquadController::GetMatchPreference(*fixture, *away, *home), c.away);
    }
}

// Each drop reads the tags under the pointer: a marker over a zone swaps, a tagged zone alone
// moves, anything else sends the marker back.
TEST_F(TeamSelectionTest, DropsSwapOrMoveByTheTagsUnderThePointer)
{
    // Both markers are held by pointer before the drag, because afterwards the same list slots
    // give the other one.
    PlayerSelectMarker* starter = panel->_startingEleven[3];
    PlayerSelectMarker* sub = panel->_substitutes[0];
    DragTo(Middle(sub), Middle(starter));
    EXPECT_EQ(panel->_startingEleven[3], sub);
    EXPECT_EQ(panel->_substitutes[0], starter);
    EXPECT_EQ(sub->GetSelectionState(), SelectionState::StartingEleven);
    EXPECT_EQ(starter->GetSelectionState(), SelectionState::Substitute);
    EXPECT_EQ(Squad()._activePlayers[3], sub->GetPlayer()) << "the squad follows the screen";
    // Bench seat 0 must match reserve 0, and at() throws if the reserves have shrunk.
    EXPECT_EQ(Squad()._reserves.at(0), starter->GetPlayer());

    PlayerSelectMarker* leftOut = panel->_unselected.front();
    PlayerSelectMarker* fifth = panel->_startingEleven[5];
    DragTo(Middle(leftOut), Middle(fifth));
    EXPECT_EQ(panel->_startingEleven[5], leftOut) << "the player left out starts in the same slot";
    // A displaced starter joins the end of the left-out list, although the marker that replaced it
    // came from the front.
    EXPECT_EQ(panel->_unselected.back(), fifth);
    EXPECT_EQ(fifth->gameObject()->parent(), panel->_backupContainer->gameObject());
    EXPECT_EQ(fifth->GetSelectionState(), SelectionState::Unpicked);

    // Onto nothing tagged: back where it was.
    PlayerSelectMarker* keeper = panel->_startingEleven[0];
    DragTo(Middle(keeper), Middle(panel->_managerSpeech));
    EXPECT_EQ(keeper->gameObject()->parent(), panel->_activeElevenContainers[0]->gameObject());
    // The parent alone is not enough: a marker put back under its container must also lose the
    // offset of the drag.
    EXPECT_EQ(host::RectTransform::Of(keeper->gameObject())->localPosition(), (host::Vector2{0, 0}));
    EXPECT_EQ(panel->_startingEleven[0], keeper);

    // The opponent's markers stay where they are.
    PlayerSelectMarker* theirs = panel->_oppStartingEleven[4];
    // The opponent's markers are not interactable, so the drag must not begin even though it ends
    // on a valid home slot.
    DragTo(Middle(theirs), Middle(panel->_startingEleven[6]));
    EXPECT_EQ(theirs->gameObject()->parent(), panel->_oppActiveElevenContainers[4]->gameObject());
    EXPECT_EQ(panel->_startingEleven[6]->GetSelectionState(), SelectionState::StartingEleven);
    EXPECT_FALSE(theirs->dragging);

    // Onto the free part of the players left out: the slot is left empty.
    const host::Rect area = host::RectTransform::Of(host::GameObject::Find("Selection Unpicked"))->WorldRect();
    PlayerSelectMarker* seventh = panel->_startingEleven[7];
    DragTo(Middle(seventh), {area.xMax() - 20, area.yMin() + 20});
    // The slot holds null and the later starters do not move up, so code that walks either list
    // must expect gaps.
    EXPECT_EQ(panel->_startingEleven[7], nullptr);
    EXPECT_EQ(Squad()._activePlayers[7], nullptr);
    EXPECT_EQ(panel->_unselected.back(), seventh);

    // Onto the edge of a held zone, beside its marker: the two swap, no zone holds two.
    PlayerSelectMarker* benched = panel->_substitutes[2];
    PlayerSelectMarker* holder = panel->_startingEleven[8];
    const host::Rect zone = host::RectTransform::Of(panel->_activeElevenContainers[8]->gameObject())->WorldRect();
    // Two units in from the corner the pointer meets the zone but not the marker in its middle, so
    // the swap has to come from what the zone holds.
    DragTo(Middle(benched), {zone.xMin() + 2, zone.yMin() + 2});
    EXPECT_EQ(panel->_startingEleven[8], benched);
    EXPECT_EQ(panel->_substitutes[2], holder);
    // The displaced marker must also know its new zone, not just appear in the list.
    EXPECT_EQ(holder->GetDropZone(), panel->_subContainers[2]);
}

// Confirming needs eleven starters and three substitutes; a refusal says what is missing and
// keeps the screen.
TEST_F(TeamSelectionTest, ConfirmWaitsForElevenStartersAndThreeSubstitutes)
{
    auto* warning = dynamic_cast<WarningsPopUp*>(PanelManager::Instance->GetPanelByName("Warning PopUp"));
    ASSERT_NE(warning, nullptr);
    // Each refusal is dismissed and given frames to close, so the next check reads a fresh message
    // and not the one before.
    const auto expectRefused = [&](int starters, int subs) {
        panel->Confirm();
        host::App::RunFrames(5);
        EXPECT_FALSE(preview->IsActive());
        EXPECT_EQ(warning->ShownMessage(),
                  Utils::StringFormat(host::Localisation::Get("TeamSelectionIncomplete"), starters, subs));
        warning->Dismiss();
        host::App::RunFrames(5);
    };
    PlayerSelectMarker* starter = panel->_startingEleven[2];
    // Taking out one starter leaves 10 and does not touch the bench of 7. The marker goes back to
    // its slot below, so the next refusal is about substitutes alone.
    panel->MoveToUnpicked(starter);
    expectRefused(10, 7);
    panel->MoveToActive(starter, panel->_activeElevenContainers[2]);
    // Emptying from seat 2 upwards leaves seats 0 and 1 filled, one short of the three needed.
    for (int seat = 2; seat < TeamSelection_Panel::BenchCount; ++seat) panel->MoveToUnpicked(panel->_substitutes[static_cast<size_t>(seat)]);
    expectRefused(11, 2);

    // The marker most recently left out returns to seat 2, which makes 11 and 3, the smallest
    // selection that is accepted.
    panel->MoveToSubs(panel->_unselected.back(), panel->_subContainers[2]);
    panel->Confirm();
    host::App::RunFrames(30);
    auto* todays = dynamic_cast<TodaysFixturesPanel*>(PanelManager::Instance->GetPanelByName("Todays Fixtures Panel"));
    ASSERT_NE(todays, nullptr);
    EXPECT_TRUE(todays->IsActive()) << "a league match goes on to the day's other matches";
    todays->Continue();
    host::App::RunFrames(30);
    EXPECT_TRUE(preview->IsActive()) << "then to the previews";
    EXPECT_EQ(preview->Figures().size(), 11u);
    EXPECT_EQ(preview->BenchRows().size(), 3u);
    // A second confirmation refills the same figures and rows.
    panel->Confirm();
    // Still 11 figures and not 22: filling the preview again must reuse what it has.
    EXPECT_EQ(preview->Figures().size(), 11u);
    EXPECT_EQ(preview->BenchRows().size(), 3u);
    EXPECT_EQ(Squad()._reserves.size(), 3u);
}

// Both previews are filled on confirmation, each side in its own kit (the away side's inverted
// after the clash), the keepers in grey; every text of both sides is drawn whole.
TEST_F(TeamSelectionTest, ConfirmationFillsBothSidesPreviews)
{
    // The managers get a name and a club before confirming, since the previews are filled at that
    // moment and their manager text must not be empty.
    for (Club* club : {home, away}) {
        Staff* manager = club->GetStaffMember(StaffType::Manager);
        manager->_name = "Manager of " + club->_clubName;
        manager->_currentClub = club;
    }
    panel->Confirm();
    host::App::RunFrames(30);
    // The away side's panel sits inside the screen, shown with it.
    SquadPreviewPanel* awayPreview = nullptr;
    // The search also returns the panel it starts from, so the away side is the one that is not
    // preview itself.
    for (SquadPreviewPanel* side : preview->GetComponentsInChildren<SquadPreviewPanel>(true))
        if (side != preview) awayPreview = side;
    ASSERT_NE(awayPreview, nullptr);
    const struct {
        SquadPreviewPanel* preview;
        Club* club;
        const MatchKit& kit;
    } sides[] = {{preview, home, TeamSelection_Panel::GetHomeKit()}, {awayPreview, away, TeamSelection_Panel::GetAwayKit()}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.club->_clubName);
        SquadPreviewPanel& shown = *side.preview;
        EXPECT_EQ(shown._teamNameText->text(), side.club->_clubName);
        EXPECT_FALSE(shown._leaguePositionText->text().empty());
        EXPECT_FALSE(shown._managerNameText->text().empty());
        // A count below the text's length would mean that part of it was cut off in its box.
        for (host::Text* text : {shown._teamNameText, shown._leaguePositionText, shown._managerNameText, shown._matchHistoryText})
            EXPECT_EQ(text->VisibleCharacterCount(), static_cast<int>(text->text().size())) << text->text();
        ASSERT_EQ(shown.Figures().size(), 11u);
        const MatchSquad& squad = side.club->_squadController->GetMatchSquad();
        for (size_t i = 0; i < shown.Figures().size(); ++i) {
            // Grey goes by the player's own position and not by slot 0. Figures and active players
            // share their index.
            const bool keeper = squad._activePlayers[i]->_position == PlayingPosition::GK;
            ExpectColour(shown.Figures()[i]->_avatar->_clothes->color(), keeper ? host::Color(0.5f, 0.5f, 0.5f) : side.kit.color1);
        }
    }
    // Both clubs own the shirt FF0000, so the colours can differ only through the inversion to
    // 00FFFF.
    EXPECT_NE(TeamSelection_Panel::GetAwayKit().color1, TeamSelection_Panel::GetHomeKit().color1) << "the clash changes the away kit";
}

// A pick with more players than markers makes the markers it needs; a smaller one hides the rest.
TEST_F(TeamSelectionTest, AnAutomaticPickMakesTheMarkersItNeeds)
{
    const size_t before = panel->_allMarkers.size();
    AddWeakPlayers(6);
    const int errors = host::Log::Count(host::Log::Level::Error);
    panel->ActionButton1_Pressed();
    EXPECT_EQ(panel->_allMarkers.size(), before + 6);
    // The 4 players left out on arrival and the 6 new ones make 10, and the marker pool grows by
    // the same 6.
    EXPECT_EQ(panel->_unselected.size(), 10u);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), errors);

    std::vector<Player*>& players = home->_squad._allPlayers;
    // Taking 8 players off the squad list leaves 20: 11 starters, 7 substitutes and 2 left out.
    // The pool is now larger than the squad.
    players.erase(players.end() - 8, players.end());
    panel->ActionButton1_Pressed();
    EXPECT_EQ(panel->_allMarkers.size(), before + 6) << "kept for the next pick";
    EXPECT_EQ(panel->_unselected.size(), 2u);
    // Count skips hidden markers, so a spare one left showing would push the total past 20.
    EXPECT_EQ(Count(SelectionState::StartingEleven) + Count(SelectionState::Substitute) + Count(SelectionState::Unpicked), 20);
}

TEST_F(TeamSelectionTest, TheFormationButtonsStepOneFormationEachWay)
{
    // Value 15 is the last of the 16 formations, so the next step wraps to 0 and the step back
    // wraps to 15 again. Setting the drop-down also changes the squad's formation, as the next
    // check shows.
    panel->_formationDropdown->SetValue(15);
    EXPECT_EQ(Squad().GetFormation(true), FormationID::_541);
    panel->NextFormation();
    EXPECT_EQ(Squad().GetFormation(true), FormationID::_352);
    EXPECT_EQ(panel->_formationDropdown->value(), 0) << "the drop-down follows, so the display keeps the step";
    panel->PreviousFormation();
    EXPECT_EQ(Squad().GetFormation(true), FormationID::_541);
    panel->PreviousFormation();
    EXPECT_EQ(Squad().GetFormation(true), FormationID::_532);
    EXPECT_EQ(panel->_formationDropdown->value(), 14);
    // The pitch's slots move to the formation.
    const host::Vector2 slot = host::RectTransform::Of(panel->_activeElevenContainers[9]->gameObject())->anchoredPosition();
    panel->NextFormation();
    EXPECT_NE(host::RectTransform::Of(panel->_activeElevenContainers[9]->gameObject())->anchoredPosition(), slot);
}

// Outfield players are dressed by their place: plain white left out, the plain kit on the bench,
// the full kit on the pitch; a goalkeeper in grey and white everywhere.
TEST_F(TeamSelectionTest, MarkersAreDressedByState)
{
    // A second avatar dressed through SetPlayerClothes supplies the expected pattern, so the test
    // names no sprite.
    Avatar* reference = Avatar::Create(host::GameObject::Create("Reference"));
    const MatchKit& kit = TeamSelection_Panel::GetHomeKit();
    const auto expectKit = [&](PlayerSelectMarker* marker, int style) {
        reference->SetPlayerClothes(style, kit.color1, kit.color2);
        EXPECT_EQ(marker->_avatar->_clothesPattern->sprite(), reference->_clothesPattern->sprite());
        ExpectColour(marker->_avatar->_clothes->color(), kit.color1);
    };
    // The avatar's styles count from one above the kit's: the home kit's 3 is passed as 4, and the
    // bench's 1 is the first pattern, kit style 0.
    expectKit(panel->_startingEleven[5], kit.kitStyle + 1);
    expectKit(panel->_substitutes[1], 1);
    PlayerSelectMarker* leftOut = panel->_unselected.front();
    ExpectColour(leftOut->_avatar->_clothes->color(), host::Color::White());
    // Left-out players have the pattern object switched off, so a marker that returns to the squad
    // needs it switched on again.
    EXPECT_FALSE(leftOut->_avatar->_clothesPattern->gameObject()->activeSelf());

    PlayerSelectMarker* keeper = panel->_startingEleven[0];
    ASSERT_EQ(keeper->GetPlayer()->_position, PlayingPosition::GK);
    // Puts a goalkeeper on the bench and an outfield player in slot 0. The keeper stays grey and
    // the other wears the full kit, so dress follows the player's position first and the place
    // second.
    panel->SwitchMarkers(keeper, panel->_substitutes[1]);
    EXPECT_EQ(keeper->GetSelectionState(), SelectionState::Substitute);
    ExpectColour(keeper->_avatar->_clothes->color(), host::Color(0.5f, 0.5f, 0.5f));
    expectKit(panel->_startingEleven[0], kit.kitStyle + 1);
}
