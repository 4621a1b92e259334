// The players' records after and during the match: the row icons, the columns of the records
// screen and its paging, the pitch markers, and the summary's way out through the post-match scene.
#include "match/MatchTestSupport.h"

#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/SceneID.h"
#include "screens/matchday/EndGameStats_Panel.h"
#include "screens/matchday/HTPlayerDisplay.h"
#include "screens/matchday/MatchDisplayPanel_Player.h"
#include "screens/matchday/MatchPlayerDisplay.h"
#include "screens/matchday/PostMatchSummary_Panel.h"
#include "simulation/GameController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The object is made without a parent, so hiding a row's visuals leaves the icon's own active flag
// as it was.
host::Image* Icon(const std::string& name)
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name);
    return rect->gameObject()->AddComponent<host::Image>();
}

host::Text* Label(const std::string& name) { return host::RectTransform::CreateObject(name)->gameObject()->AddComponent<host::Text>(); }

// Reads the icon's own flag, not that of its parents: an icon can count as shown while its row is
// hidden.
bool Shown(const host::Image* icon) { return icon->gameObject()->activeSelf(); }

class MatchRecordsTest : public MatchFixture {
protected:
    // The user's club is the home side by default; a test that needs the other view sets _myClub
    // again after this.
    void SetUp() override
    {
        MatchFixture::SetUp();
        GameController::Create();
        GameController::Instance->_myClub = &home.club;
        GameController::Instance->_todaysFixture = &fixture;
    }

    // Builds a row by hand with every icon and label the tests read. The component sits on the
    // visuals object itself, so hiding _visuals also deactivates the object that holds the row.
    // There are three goal icons, which caps what a row can show: five goals still light three.
    HTPlayerDisplay* Row(const std::string& name)
    {
        host::GameObject* visuals = host::GameObject::Create(name);
        auto* row = visuals->AddComponent<HTPlayerDisplay>();
        row->_visuals = visuals;
        row->_playerName = Label(name + " Name");
        row->_bookingIcon = Icon(name + " Booking");
        row->_redcardIcon = Icon(name + " Red");
        row->_subIcon = Icon(name + " Sub");
        row->_assistIcon = Icon(name + " Assist");
        row->starPlayerIcon = Icon(name + " Star");
        row->_matchRating = Label(name + " Rating");
        for (int k = 0; k < 3; ++k) row->_goalIcons.push_back(Icon(name + " Goal " + std::to_string(k)));
        return row;
    }

    // Rows are named by index, "Single 0" to "Single 3" for four rows, and keep that order, which
    // is the order Names reports.
    std::vector<HTPlayerDisplay*> Column(const std::string& name, int rows)
    {
        std::vector<HTPlayerDisplay*> column;
        for (int k = 0; k < rows; ++k) column.push_back(Row(name + " " + std::to_string(k)));
        return column;
    }

    // Two starters and two substitutes, of whom only the first came on.
    static void LastLineUp(MatchSide& side)
    {
        side.club._squad._lastStartingEleven = {side.slot(0), side.slot(1)};
        side.club._squad._lastStartingSubs = {side.squad()._reserves[0], side.squad()._reserves[1]};
        // The second substitute is given no start time here, and the records are expected to leave
        // him out.
        side.squad()._reserves[0]->_lastMatchStats._startTime = 600;
    }

    // Gives "-" for a row that is hidden or has no player, so a name left over in a hidden row
    // does not count as shown.
    static std::vector<std::string> Names(const std::vector<HTPlayerDisplay*>& column)
    {
        std::vector<std::string> names;
        for (const HTPlayerDisplay* row : column)
            names.push_back(row->_visuals->activeSelf() && row->GetPlayer() ? row->GetPlayer()->_playerName : "-");
        return names;
    }
};

TEST_F(MatchRecordsTest, ARowShowsTheMatchsBookingsGoalsAndSubstitution)
{
    const host::Color green{0.1f, 0.7f, 0.2f, 1.0f};
    const host::Color red{0.85f, 0.1f, 0.1f, 1.0f};
    // The first six numbers go into the player's stats, cameOn goes to SetPlayer, and booking,
    // redCard and sub are the icons expected. An end of -1 means the player was not taken off.
    struct Case {
        const char* what;
        int yellows, reds, start, end, assists, goals;
        bool cameOn, booking, redCard, sub;
        host::Color subColour;
    };
    // A lone yellow shows the booking icon, but two yellows with a red show the red card alone.
    // "came on at kick-off" has the same times as the starter and differs only in cameOn, so the
    // start time cannot decide the icon. With both a start of 3000 and an end of 5000, going off
    // wins and the icon is red.
    const Case cases[] = {
        {"a starter played through", 0, 0, 0, -1, 0, 0, false, false, false, false, green},
        {"one yellow card", 1, 0, 0, -1, 0, 0, false, true, false, false, green},
        {"two yellows and the red", 2, 1, 0, 700, 0, 0, false, false, true, true, red},
        {"came on", 0, 0, 3000, -1, 1, 2, true, false, false, true, green},
        {"came on at kick-off", 0, 0, 0, -1, 0, 0, true, false, false, true, green},
        {"came on and went off again", 0, 0, 3000, 5000, 0, 0, true, false, false, true, red},
        {"taken off", 0, 0, 0, 4000, 0, 5, false, false, false, true, red},
    };
    // One row and one player serve all the cases, so SetPlayer must also hide what the case before
    // had shown, such as the red card when "came on" follows it. Each case writes all six stats
    // for the same reason.
    HTPlayerDisplay* row = Row("Row");
    Player& player = *home.slot(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player._lastMatchStats._yellowCards = static_cast<uint8_t>(c.yellows);
        player._lastMatchStats._redCards = static_cast<uint8_t>(c.reds);
        player._lastMatchStats._startTime = static_cast<int16_t>(c.start);
        player._lastMatchStats._endTime = static_cast<int16_t>(c.end);
        player._lastMatchStats._assists = static_cast<uint16_t>(c.assists);
        player._lastMatchStats._goals = static_cast<uint8_t>(c.goals);
        row->SetPlayer(&player, false, c.cameOn);
        EXPECT_EQ(Shown(row->_bookingIcon), c.booking);
        EXPECT_EQ(Shown(row->_redcardIcon), c.redCard);
        EXPECT_EQ(Shown(row->_subIcon), c.sub);
        // The colour matters only while the icon is shown; in the cases without a substitution it
        // is a filler.
        if (c.sub) {
            EXPECT_EQ(row->_subIcon->color(), c.subColour);
        }
        EXPECT_EQ(Shown(row->_assistIcon), c.assists > 0);
        // Icons fill from the first: two goals show icons 0 and 1 and hide 2, and five goals show
        // all three.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Shown(row->_goalIcons[k]), k < c.goals) << k;
    }
    // Ratings are held in hundredths: 745 is 7.45 and is shown rounded up to one decimal, where
    // cutting it off would give 7.4.
    player._matchRating[0] = 745;
    row->SetPlayer(&player, true, false);
    EXPECT_EQ(row->_matchRating->text(), "7.5");
    EXPECT_TRUE(Shown(row->starPlayerIcon));
    row->SetPlayer(nullptr, false, false);
    EXPECT_FALSE(row->_visuals->activeSelf());
}

TEST_F(MatchRecordsTest, TheRecordsShowThoseWhoPlayedInOneColumnPageByPageOrSideBySide)
{
    for (MatchSide* side : {&home, &away}) {
        LastLineUp(*side);
        // Numbered through the side's whole player list: the eleven active players are P0 to P10,
        // so the first reserve is P11.
        for (size_t i = 0; i < side->players.size(); ++i) side->players[i]->_playerName = side->club._clubName + " P" + std::to_string(i);
    }
    away.slot(1)->_lastMatchStats._goals = 3;
    away.slot(1)->_matchRating[0] = 950;
    // The star icon checks below rest on this, so the test stops here if the goals and the rating
    // do not make him the star.
    ASSERT_EQ(fixture.GetStarPlayer(), away.slot(1));
    // Two starters and the one substitute who played; the fourth row has nobody left to show and
    // must be hidden.
    const std::vector<std::string> ours = {"Club 1 P0", "Club 1 P1", "Club 1 P11", "-"};
    const std::vector<std::string> theirs = {"Club 2 P0", "Club 2 P1", "Club 2 P11", "-"};

    auto* single = host::GameObject::Create("Records")->AddComponent<EndGameStats_Panel>();
    // With no _awayPlayers column, the two sides have to share these rows, one page each.
    single->_homePlayers = Column("Single", 4);
    single->BringIn(true);
    EXPECT_EQ(Names(single->_homePlayers), ours);
    single->Continue();
    EXPECT_EQ(single->page, 2);
    EXPECT_EQ(Names(single->_homePlayers), theirs);
    // Row 1 holds the away side's P1, the star, on this page; on the first page the same row held
    // a home player.
    EXPECT_TRUE(Shown(single->_homePlayers[1]->starPlayerIcon));
    EXPECT_FALSE(Shown(single->_homePlayers[0]->starPlayerIcon));

    EXPECT_FALSE(Shown(single->_homePlayers[1]->_subIcon)) << "a starter";
    EXPECT_TRUE(Shown(single->_homePlayers[2]->_subIcon)) << "the substitute";

    // A change made before kick-off comes on at 0:00, the starters' own time.
    home.squad()._reserves[0]->_lastMatchStats._startTime = 0;
    // Continue left the panel on page 2, the away side, so it is set back before the home side is
    // read again.
    single->page = 1;
    single->BringIn(true);
    ASSERT_EQ(Names(single->_homePlayers), ours);
    EXPECT_TRUE(Shown(single->_homePlayers[2]->_subIcon)) << "came on at kick-off";
    EXPECT_EQ(single->_homePlayers[2]->_subIcon->color(), host::Color(0.1f, 0.7f, 0.2f, 1.0f));
    // This starter also has a start time of 0, yet must get no icon: the line-up has to tell the
    // two apart.
    EXPECT_FALSE(Shown(single->_homePlayers[0]->_subIcon));

    auto* both = host::GameObject::Create("Both")->AddComponent<EndGameStats_Panel>();
    both->_homePlayers = Column("Home", 4);
    both->_awayPlayers = Column("Away", 4);
    // The user now manages the away side, which would swap the columns if they followed the user's
    // club instead of the fixture.
    GameController::Instance->_myClub = &away.club;
    both->BringIn(true);
    EXPECT_EQ(Names(both->_homePlayers), ours) << "the home side on the left whoever the user is";
    EXPECT_EQ(Names(both->_awayPlayers), theirs);
}

TEST_F(MatchRecordsTest, AMarkerHidesOnceItsPlayerIsSentOffAndShowsOneBookingOnly)
{
    MatchPlayerDisplay* marker = MatchPlayerDisplay::Create(host::GameObject::Create("Pitch"), "Marker");
    EXPECT_FALSE(marker->gameObject()->activeSelf()) << "no player yet";
    Player& player = *home.slot(3);
    marker->SetPlayer(&player);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(marker->_bookingIcon));
    player._lastMatchStats._yellowCards = 1;
    // The test changes the stats directly and calls UpdateDisplay after each change to bring the
    // marker up to date.
    marker->UpdateDisplay();
    EXPECT_TRUE(Shown(marker->_bookingIcon));
    player._lastMatchStats._yellowCards = 2;
    marker->UpdateDisplay();
    // The second yellow alone already takes the booking icon away; the marker itself goes only
    // with the red card below.
    EXPECT_FALSE(Shown(marker->_bookingIcon));
    player._lastMatchStats._redCards = 1;
    marker->UpdateDisplay();
    EXPECT_FALSE(marker->gameObject()->activeSelf());
}

TEST_F(MatchRecordsTest, ThePlayerPanelPlacesBothSidesAndFollowsSubstitutions)
{
    Attach();
    host::RectTransform* pitch = host::RectTransform::CreateObject("Player Pitch");
    auto* panel = pitch->gameObject()->AddComponent<MatchDisplayPanel_Player>();
    panel->_pitchDisplay = pitch;
    // At a scale of 1 the places checked below are the plain, unscaled ones.
    panel->hzScalar = panel->vtScalar = 1.0f;
    panel->SetEngine(engine);
    panel->PanelBringIn();
    // Index 0 is the home side and 1 the away side. Fatal, since slots 4 and 7 are read below.
    ASSERT_EQ(panel->_playerDisplays[0].size(), 11u);
    ASSERT_EQ(panel->_playerDisplays[1].size(), 11u);
    EXPECT_EQ(panel->_playerDisplays[1][4]->GetPlayer(), away.slot(4));
    // Own goal line at the left for the home side, at the right for the away side.
    EXPECT_EQ(panel->MarkerPlace(true, 10, 0), host::Vector2(-280.0f, 8.0f));
    // Only x changes sign between the sides; the same slot keeps its height of 8.
    EXPECT_EQ(panel->MarkerPlace(false, 10, 0), host::Vector2(280.0f, 8.0f));

    Player* bench = home.squad()._reserves[0];
    Player* off = home.slot(7);
    // The squad is changed by hand before the event is raised, so slot 7 already holds the new
    // player when the panel hears of it. The event takes the player coming on first, then the one
    // going off.
    home.squad()._activePlayers[7] = bench;
    engine->SubstitutionEvent.Invoke(bench, off);
    EXPECT_EQ(panel->_playerDisplays[0][7]->GetPlayer(), bench);
    panel->PanelDismiss();
}

TEST_F(MatchRecordsTest, TheSummaryLeavesThroughThePostMatchSceneAndReadsTheFixtureWithoutAnEngine)
{
    std::vector<std::string> built;
    for (const SceneID scene : {SceneID::PostMatch, SceneID::Hub, SceneID::Loading}) {
        const std::string name = SceneName(scene, true);
        // Each scene only records its name when built. The name is captured by value because it
        // ends with the loop pass, while built is captured by reference and must outlive any scene
        // change.
        host::SceneManager::RegisterScene(name, [&built, name] { built.push_back(name); });
    }
    // The scores include the penalties: 5 less 4 and 4 less 3 make it 1-1, which is why the away
    // label must read "1" and not "4".
    fixture._homeScore = 5;
    fixture._awayScore = 4;
    fixture._homePenalties = 4;
    fixture._awayPenalties = 3;
    auto* summary = host::GameObject::Create("Summary")->AddComponent<PostMatchSummary_Panel>();
    summary->_home.teamName = Label("Home Name");
    summary->_away.teamScore = Label("Away Score");
    summary->BringIn(true);
    EXPECT_EQ(summary->_home.teamName->text(), "Club 1");
    EXPECT_EQ(summary->_away.teamScore->text(), "1");
    summary->ContinuePressed();
    host::App::RunFrames(3);
    // Compares the whole list, so building the hub or loading scene as well, or the post-match
    // scene twice, would fail here.
    EXPECT_EQ(built, std::vector<std::string>{"Post Match"}) << "the hub only after the result is saved";
}

} // namespace
