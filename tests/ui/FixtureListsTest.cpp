/*
 * Checks which fixtures a list keeps for a competition id, in what order and under which headings,
 * and how a row and the hub's strip write them out. A test puts fixtures into the shared game
 * state, drives a widget built on a bare object, and reads back the ids or texts it holds. Where
 * the result depends on the user's club, Employ is called before the list or strip is filled. Ids
 * are compared as whole vectors, so a wrong order fails as surely as a wrong fixture.
 */
#include "HubWorld.h"

#include "host/core/Log.h"
#include "host/ui/Text.h"
#include "screens/matchday/FixtureEntry.h"
#include "screens/matchday/FixtureList.h"
#include "ui/hub/FixtureEntryShort.h"
#include "ui/hub/FixturesSnapshotPanel.h"

#include <string>
#include <vector>

// Fixture lists and the hub's fixtures strip over a small English and French world.
class FixtureListsTest : public HubWorld {
protected:
    // The second-tier English pair forms a league of its own. The other three clubs are there to
    // give cup ties and friendlies sides from another tier or country.
    void SetUp() override
    {
        HubWorld::SetUp();
        DateManager::gameDate = today;
        CompetitionManager::InitialiseCups();
        mine = &AddClub(Country::England, 2);
        rival = &AddClub(Country::England, 2);
        topClub = &AddClub(Country::England, 1);
        french = &AddClub(Country::France, 1);
        frenchLow = &AddClub(Country::France, 2);
        AddBuiltInLeague(Country::England, 2, {mine, rival});
    }

    // The club is set before the controller is created, so the controller starts with the user
    // already in work. Tests that skip this call run without a club chosen here.
    void Employ()
    {
        SetMyClub(*mine);
        CreateController();
    }

    // No row widgets are attached, so these tests read Shown(), the list's data, and not anything
    // drawn.
    FixtureList& MakeList()
    {
        host::GameObject* object = host::RectTransform::CreateObject("Fixture List")->gameObject();
        return *object->AddComponent<FixtureList>();
    }

    // Headings are entries of Shown() too and come out as HeadingID, in their place among the real
    // ids.
    static std::vector<int> Ids(const FixtureList& list)
    {
        std::vector<int> ids;
        for (const Fixture* f : list.Shown()) ids.push_back(f->_gameID);
        return ids;
    }

    // A box of the hub's strip with every text it shows.
    FixtureEntryShort* MakeBox(host::GameObject* parent)
    {
        auto* box = parent->AddComponent<FixtureEntryShort>();
        auto text = [parent](const char* name) {
            return host::RectTransform::CreateObject(name, parent)->gameObject()->AddComponent<host::Text>();
        };
        box->oppName = text("Opponent");
        box->homeScore = text("Home Score");
        box->awayScore = text("Away Score");
        box->date = text("Date");
        return box;
    }

    // The strip test relies on this exact day: it expects "14/9" for today and "21/9" a week
    // later.
    const host::Date today{2020, 9, 14};
    Club* mine = nullptr;
    Club* rival = nullptr;
    Club* topClub = nullptr;
    Club* french = nullptr;
    Club* frenchLow = nullptr;
};

// The filter of each kind of id, with and without "your club only".
TEST_F(FixtureListsTest, EachKindOfIdKeepsItsOwnFixtures)
{
    Employ();
    // The number is copied out at once, so the expectations hold no reference into the fixture
    // store while more fixtures are added.
    const int league = ::AddFixture("E_2", *mine, *rival, today)._gameID;
    const int playoff = ::AddFixture("E_2_P", *rival, *mine, today.AddDays(1))._gameID;
    const int otherLeague = ::AddFixture("E_1", *topClub, *rival, today)._gameID;
    const int cupMine = ::AddFixture("E_1C", *mine, *topClub, today)._gameID;
    const int cupOthers = ::AddFixture("E_1C", *rival, *topClub, today.AddDays(2))._gameID;
    // One English side is enough for an English user to see a friendly. The all-French one added
    // next must not turn up in the "F" case.
    const int friendlyEnglish = ::AddFixture("F", *french, *rival, today)._gameID;
    ::AddFixture("F", *french, *frenchLow, today);

    struct Case {
        std::string id;
        bool yourClubOnly;
        std::vector<int> shown;
    };
    // A league id takes in its play-offs, but the play-off id does not take in the league. The
    // empty id gathers the club's matches of all competitions by date: league and cupMine are both
    // today, so playoff, a day later, comes last although it was added second.
    const std::vector<Case> cases = {
        {"E_2", false, {league, playoff}},
        {"E_2", true, {league, playoff}},
        {"E_2_P", false, {playoff}},
        {"E_1", false, {otherLeague}},
        {"E_1", true, {}},
        {"E_1C", false, {cupMine, cupOthers}},
        {"E_1C", true, {cupMine}},
        {"F", false, {friendlyEnglish}},
        {"", true, {league, cupMine, playoff}},
    };
    FixtureList& list = MakeList();
    // With dividers left on, the cup cases would also contain heading ids, as the next test shows.
    list._useDividers = false;
    // One list serves all the cases, so a row left over from the case before would fail the
    // comparison.
    for (const Case& c : cases) {
        list.OnChangeLeague(c.id, c.yourClubOnly);
        EXPECT_EQ(Ids(list), c.shown) << c.id << (c.yourClubOnly ? " (your club)" : "");
    }
}

TEST_F(FixtureListsTest, CupHeadingsPrecedeEachNewRoundEvenTheFirst)
{
    // The last argument is the round: two ties in round 1, then one in round 2.
    const int a = ::AddFixture("E_1C", *mine, *rival, today, 1)._gameID;
    const int b = ::AddFixture("E_1C", *topClub, *french, today, 1)._gameID;
    const int c = ::AddFixture("E_1C", *mine, *topClub, today.AddDays(20), 2)._gameID;
    FixtureList& list = MakeList();
    list.OnChangeLeague("E_1C", false);
    const int h = FixtureList::HeadingID;
    EXPECT_EQ(Ids(list), (std::vector<int>{h, a, b, h, c}));
    // Headings share one id, so they are told apart by place. Entry 3 is the second heading and
    // carries the round of the tie below it.
    EXPECT_EQ(list.Shown()[3]->_round, 2);

    // A league never gets headings.
    ::AddFixture("E_2", *mine, *rival, today);
    // The same list goes from five entries to one, so the cup's headings must go as well.
    list.OnChangeLeague("E_2", false);
    EXPECT_EQ(list.Shown().size(), 1u);
}

// The home club decides the place: its country first, then its tier. The fixtures are added in a
// different order from the one expected, so a list that kept the order of adding would fail.
TEST_F(FixtureListsTest, FriendliesOfAnEnglishUserAreEnglishOnesByCountryThenTier)
{
    Employ();
    Club& scot = AddClub(Country::Scotland, 1);
    // Country values: England before France before Scotland; tiers within a country.
    const int scottish = ::AddFixture("F", scot, *mine, today)._gameID;
    const int englishLow = ::AddFixture("F", *rival, *french, today)._gameID;
    const int frenchHome = ::AddFixture("F", *frenchLow, *topClub, today)._gameID;
    // This one is three days later than the others and still comes first, so country and tier
    // outrank the date.
    const int englishTop = ::AddFixture("F", *topClub, *french, today.AddDays(3))._gameID;
    ::AddFixture("F", *french, *frenchLow, today);
    // The expected order rests on the numeric order of the enum. If the countries are renumbered
    // the test stops here, before the list is blamed.
    ASSERT_LT(static_cast<int>(Country::England), static_cast<int>(Country::France));
    ASSERT_LT(static_cast<int>(Country::France), static_cast<int>(Country::Scotland));

    FixtureList& list = MakeList();
    list.OnChangeLeague("F", false);
    EXPECT_EQ(Ids(list), (std::vector<int>{englishTop, englishLow, frenchHome, scottish}));
}

// A fixture of a competition the game does not know is logged and left out; the list never throws.
TEST_F(FixtureListsTest, AnUnknownCompetitionIsLoggedAndLeftOut)
{
    Employ();
    const int known = ::AddFixture("E_2", *mine, *rival, today)._gameID;
    ::AddFixture("XX_9", *mine, *rival, today.AddDays(1));
    FixtureList& list = MakeList();
    // The count is taken before the first refresh because the log may already hold errors; what
    // matters below is the difference.
    const int errors = host::Log::Count(host::Log::Level::Error);

    EXPECT_NO_THROW(list.OnChangeLeague("", true));
    EXPECT_EQ(Ids(list), std::vector<int>{known});
    EXPECT_NO_THROW(list.OnChangeLeague("XX_9", false));
    EXPECT_TRUE(list.Shown().empty());
    // One error for each refresh: the empty id meets the unknown fixture among the club's own, and
    // "XX_9" asks for it directly.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), errors + 2);
    EXPECT_NE(host::Log::LastMessage(host::Log::Level::Error).find("XX_9"), std::string::npos);
}

// Setting the id does not fill the list by itself. It stays empty until a frame has run, and after
// that no update is left waiting.
TEST_F(FixtureListsTest, TheListRefreshesAtTheEndOfTheFrameOnceItsIdIsSetOrTheDateMoves)
{
    ::AddFixture("E_2", *mine, *rival, today);
    FixtureList& list = MakeList();
    list.SetCompetitionID("E_2");
    EXPECT_TRUE(list.Shown().empty());
    host::App::Step();
    EXPECT_EQ(list.Shown().size(), 1u);
    EXPECT_FALSE(list.AwaitingUpdate());

    ::AddFixture("E_2", *rival, *mine, today.AddDays(7));
    // The event is raised by hand and gameDate stays as it was, yet the next frame still picks up
    // the second fixture.
    DateManager::DateChanged.Invoke();
    host::App::Step();
    EXPECT_EQ(list.Shown().size(), 2u);
}

// 1-1 won 4-3 on penalties is stored 5-4: a list row shows the shoot-out goals in brackets.
TEST_F(FixtureListsTest, ARowShowsClubsDateAndShootOutGoals)
{
    // The stored score includes the shoot-out: 1 + 4 = 5 at home and 1 + 3 = 4 away.
    Fixture& tie = AddPlayedFixture("E_1C", *mine, *rival, today, 5, 4);
    tie._homePenalties = 4;
    tie._awayPenalties = 3;
    host::GameObject* object = host::RectTransform::CreateObject("Row")->gameObject();
    auto* row = object->AddComponent<FixtureEntry>();
    auto text = [object](const char* name) {
        return host::RectTransform::CreateObject(name, object)->gameObject()->AddComponent<host::Text>();
    };
    row->_homeTeam = text("Home");
    row->_awayTeam = text("Away");
    row->_homeScore = text("Home Score");
    row->_awayScore = text("Away Score");
    row->_date = text("Date");
    row->SetFixture(&tie);
    EXPECT_EQ(row->_homeTeam->text(), mine->_clubName);
    EXPECT_EQ(row->_homeScore->text(), "(4)");
    EXPECT_EQ(row->_awayScore->text(), "(3)");
    EXPECT_EQ(row->_date->text(), today.ToString());

    Fixture& unplayed = ::AddFixture("E_2", *mine, *rival, today);
    unplayed._awayTeam = nullptr;
    row->SetFixture(&unplayed);
    EXPECT_EQ(row->_awayTeam->text(), "???");
    EXPECT_EQ(row->_homeScore->text(), "");
}

// The strip: seven boxes, past matches oldest first, then coming ones.
TEST_F(FixtureListsTest, TheHubStripShowsResultsThenFixturesAndEmptiesBoxesBeyondThem)
{
    Employ();
    host::GameObject* object = host::RectTransform::CreateObject("Snapshot Fixtures")->gameObject();
    auto* strip = object->AddComponent<FixturesSnapshotPanel>();
    for (int i = 0; i < 7; ++i)
        strip->fixtures.push_back(MakeBox(host::RectTransform::CreateObject("Box", object)->gameObject()));
    // Joins opponent and home score, so a result reads "Name:2", a match to come "Name:" and an
    // empty box ":".
    auto opponentNames = [strip] {
        std::vector<std::string> names;
        for (FixtureEntryShort* box : strip->fixtures) names.push_back(box->oppName->text() + ":" + box->homeScore->text());
        return names;
    };

    // The start of a career: no result yet, a full season ahead.
    std::vector<Club*> opponents;
    // Nine weekly matches for seven boxes: the last two must not be shown.
    for (int i = 0; i < 9; ++i) {
        opponents.push_back(&AddClub(Country::England, 2));
        ::AddFixture("E_2", *mine, *opponents.back(), today.AddDays(7 * i));
    }
    strip->RefreshPanel();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(strip->fixtures[i]->oppName->text(), opponents[i]->_clubName) << i;
    EXPECT_EQ(strip->fixtures[0]->date->text(), "14/9");

    // The last weeks: seven results, two fixtures left.
    FixtureManager::SetFixtures({});
    // Match i lies 7 - i weeks back, from 49 days for the first to 7 for the last. Its home score
    // is i, which marks the result in the expected texts.
    for (int i = 0; i < 7; ++i) AddPlayedFixture("E_2", *mine, *opponents[i], today.AddDays(-7 * (7 - i)), i, 0);
    ::AddFixture("E_2", *mine, *opponents[7], today);
    ::AddFixture("E_2", *opponents[8], *mine, today.AddDays(7));
    strip->RefreshPanel();
    // The two fixtures left take two boxes and leave five for results, so the two oldest, 0 and 1,
    // drop out. In the last match the user's club plays away, and the opponent is then the home
    // side.
    EXPECT_EQ(opponentNames(), (std::vector<std::string>{
                                   opponents[2]->_clubName + ":2", opponents[3]->_clubName + ":3",
                                   opponents[4]->_clubName + ":4", opponents[5]->_clubName + ":5",
                                   opponents[6]->_clubName + ":6", opponents[7]->_clubName + ":",
                                   opponents[8]->_clubName + ":"}));
    EXPECT_EQ(strip->fixtures[6]->date->text(), "21/9");

    // Under seven matches in all: what there is, and empty boxes after it, never the old ones.
    FixtureManager::SetFixtures({});
    AddPlayedFixture("E_2", *mine, *opponents[0], today.AddDays(-7), 3, 1);
    ::AddFixture("E_2", *opponents[1], *mine, today);
    strip->RefreshPanel();
    // Five boxes held names and scores a moment ago; ":" shows that both texts were cleared.
    EXPECT_EQ(opponentNames(), (std::vector<std::string>{opponents[0]->_clubName + ":3", opponents[1]->_clubName + ":",
                                                         ":", ":", ":", ":", ":"}));
}
