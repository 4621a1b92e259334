/*
 * Checks what league rows, cup group rows and the hub's league block show for leagues and clubs
 * built in the test world. The helpers make leagues with known members and put the displays on
 * bare objects, wiring by hand the texts and images they write to. The tests then read back texts,
 * colours, rotations and club ids. A table is set up while inactive and filled once woken; a later
 * change of country waits for the next frame.
 */
#include "HubWorld.h"

#include "competitions/CupEntry.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "screens/matchday/CupGroup_Entry.h"
#include "screens/matchday/LeagueEntry.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "ui/hub/LeagueSnapshotPanel.h"

#include <string>
#include <vector>

// League tables, group tables and the hub's league block.
class LeagueTablesTest : public HubWorld {
protected:
    std::vector<Club*> Clubs(int count, Country country, int tier)
    {
        std::vector<Club*> clubs;
        for (int i = 0; i < count; ++i) clubs.push_back(&AddClub(country, tier));
        return clubs;
    }

    League& MakeLeague(Country country, int tier, int clubs, int promoted, int relegated, League::PlayoffType playoffs)
    {
        // Its clubs first: the league takes those of its country and tier.
        const std::vector<Club*> members = Clubs(clubs, country, tier);
        // The constructor takes the relegated count before the promoted one, the reverse of this
        // helper's parameters. Both are plain ints, so a swap would compile and only the zones
        // would show it.
        auto league = std::make_shared<League>("T" + std::to_string(tier), "Test", "T", country, tier, clubs, relegated,
                                               promoted, "", playoffs, false, false);
        // Set outright, so that the members are exactly the clubs made here, in the order they
        // were made; the tests rely on front() being the first.
        league->_teams = members;
        // The shared list keeps the league alive after the local pointer goes, which keeps the
        // returned reference valid.
        CompetitionManager::Leagues.push_back(league);
        return *league;
    }

    // A row with a background and every text, as the screen's template.
    LeagueEntry* MakeRow(const char* name, host::GameObject* parent = nullptr)
    {
        host::GameObject* object = host::RectTransform::CreateObject(name, parent)->gameObject();
        auto* row = object->AddComponent<LeagueEntry>();
        row->_background = object->AddComponent<host::Image>();
        auto text = [object](const char* part) {
            return host::RectTransform::CreateObject(part, object)->gameObject()->AddComponent<host::Text>();
        };
        row->_rank = text("Rank");
        row->_clubName = text("Name");
        row->_points = text("Points");
        row->_changeIcon = host::RectTransform::CreateObject("Arrow", object)->gameObject()->AddComponent<host::Image>();
        return row;
    }

    LeagueTable_Display* MakeTable(Country country, int tier)
    {
        host::GameObject* object = host::RectTransform::CreateObject("Table")->gameObject();
        // Inactive while it is wired, so that the table does not wake without its row template,
        // country and tier.
        object->SetActive(false);
        auto* table = object->AddComponent<LeagueTable_Display>();
        LeagueEntry* templ = MakeRow("Row Template");
        templ->gameObject()->SetActive(false);
        table->_rowTemplate = templ;
        // The country goes before the tier, because setting a country can send the tier back to 1.
        table->SetCountry(country);
        table->SetTier(tier);
        object->SetActive(true);
        return table;
    }

    // The zone of each row by letter: P promotion, O play-off, Q relegation play-off, R relegation, - none.
    static std::string Zones(const LeagueTable_Display& table)
    {
        // The first colour that matches gives the letter, so the table's zone colours must differ
        // from each other. A tint that matches none becomes '?' and fails the comparison.
        std::string zones;
        for (const LeagueEntry* row : table.Rows()) {
            const host::Color c = row->_background->color();
            zones += c == table._promotionColor           ? 'P'
                     : c == table._playoffColor           ? 'O'
                     : c == table._relegationPlayoffColor ? 'Q'
                     : c == table._relegationColor        ? 'R'
                     : c == host::Color::White()          ? '-'
                                                          : '?';
        }
        return zones;
    }
};

TEST_F(LeagueTablesTest, RowsAreTintedByTheLeaguesZones)
{
    struct Case {
        const char* what;
        Country country;
        int tier, clubs, promoted, relegated;
        League::PlayoffType playoffs;
        std::string zones;
    };
    using T = League::PlayoffType;
    // Each string has one letter per club. The 24 clubs are 2 promoted, 4 in play-offs, 15
    // untinted and 3 relegated; the 18 are 2, 1 play-off, 12 untinted, 1 relegation play-off and 2
    // relegated. The top tier is given 4 promoted and standard play-offs, yet tints only its last
    // 3, as there is no tier above.
    const std::vector<Case> cases = {
        {"second tier of 24, standard play-offs", Country::England, 2, 24, 2, 3, T::Standard,
         "PPOOOO" + std::string(15, '-') + "RRR"},
        {"OneDownOneUp of 18", Country::Germany, 2, 18, 2, 2, T::OneDownOneUp, "PPO" + std::string(12, '-') + "QRR"},
        {"a top tier", Country::Italy, 1, 20, 4, 3, T::Standard, std::string(17, '-') + "RRR"},
    };
    for (const Case& c : cases) {
        // The leagues of earlier cases stay in the list; each case has its own country, so its
        // table finds its own league.
        MakeLeague(c.country, c.tier, c.clubs, c.promoted, c.relegated, c.playoffs);
        LeagueTable_Display* table = MakeTable(c.country, c.tier);
        EXPECT_EQ(Zones(*table), c.zones) << c.what;
        EXPECT_EQ(table->Rows().size(), static_cast<size_t>(c.clubs)) << c.what;
    }
}

TEST_F(LeagueTablesTest, ATierAboveTheCountrysLeaguesFallsBackToTheFirst)
{
    for (int tier = 1; tier <= 5; ++tier) MakeLeague(Country::England, tier, 4, 1, 1, League::PlayoffType::None);
    // Three Scottish leagues.
    MakeLeague(Country::Scotland, 1, 4, 0, 1, League::PlayoffType::None);
    LeagueTable_Display* table = MakeTable(Country::England, 5);
    EXPECT_EQ(table->GetTier(), 5);
    table->SetCountry(Country::Scotland);
    // The tier falls back at once, while the rows are only marked as due and refilled in the next
    // frame.
    EXPECT_EQ(table->GetTier(), 1);
    EXPECT_TRUE(table->UpdateDue());
    host::App::Step();
    EXPECT_FALSE(table->UpdateDue());
    // The id of a Scottish club in the first row shows that the rows were refilled, not just the
    // tier number changed.
    EXPECT_EQ(table->Rows().front()->clubID, CompetitionManager::GetLeague(Country::Scotland, 1)->_teams.front()->_clubID);
}

TEST_F(LeagueTablesTest, ARowShowsTwoDigitRanksAndWhichWayTheClubMoved)
{
    Club& club = AddClub();
    LeagueInfo info;
    info.played = 2;
    info.points = 4;
    LeagueEntry* row = MakeRow("Row");
    struct Case {
        int played, oldRank, rank;
        host::Color color;
        float degrees;
    };
    // From 5 to 3 is a climb: green, turned 90 degrees. From 3 to 5 is a drop: red, turned -90. An
    // unchanged rank gives white and no turn, and so does 5 to 3 after a single match. One row
    // serves all the cases, so the white ones also show that the red and its turn are undone.
    for (const Case c : {Case{2, 5, 3, {0, 1, 0, 1}, 90}, Case{2, 3, 5, {1, 0, 0, 1}, -90},
                         Case{2, 4, 4, host::Color::White(), 0}, Case{1, 5, 3, host::Color::White(), 0}}) {
        info.played = c.played;
        club._oldRank = static_cast<int8_t>(c.oldRank);
        club._leagueRank = static_cast<int8_t>(c.rank);
        // The rank shown is the 9 passed in, padded to "09"; the club's own old and new ranks
        // decide only the arrow.
        row->SetEntryInfo(&club, info, 9);
        EXPECT_EQ(row->_rank->text(), "09");
        EXPECT_EQ(row->_changeIcon->color(), c.color) << c.oldRank << "->" << c.rank;
        EXPECT_EQ(host::RectTransform::Of(row->_changeIcon->gameObject())->localRotation(), c.degrees);
    }
    EXPECT_EQ(row->_points->text(), "4");
    EXPECT_EQ(row->clubID, club._clubID);
}

TEST_F(LeagueTablesTest, AGroupNotDrawnShowsFourEmptyRowsTheTopTwoTinted)
{
    host::GameObject* object = host::RectTransform::CreateObject("Group")->gameObject();
    auto* group = object->AddComponent<CupGroup_Entry>();
    for (LeagueEntry*& row : group->_entries) row = MakeRow("Group Row", object);
    Club& a = AddClub();
    const std::vector<CupEntry> three{CupEntry(&a), CupEntry(&a), CupEntry(&a)};
    const std::vector<CupEntry> firstMissing{CupEntry(nullptr), CupEntry(&a), CupEntry(&a), CupEntry(&a)};
    // A group counts as not drawn when there is no list, when it has fewer than four entries, or
    // when its first entry has no club. The cast gives the braced list one pointer type, which a
    // bare nullptr would not allow.
    for (const std::vector<CupEntry>* undrawn : {static_cast<const std::vector<CupEntry>*>(nullptr), &three, &firstMissing}) {
        group->SetGroup(undrawn);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(group->_entries[i]->_clubName->text(), "???");
            EXPECT_EQ(group->_entries[i]->_points->text(), "0");
            EXPECT_EQ(group->_entries[i]->clubID, -1);
            EXPECT_EQ(group->_entries[i]->_background->color(),
                      i < 2 ? host::Color(0.686f, 0.867f, 0.992f, 1) : host::Color::White());
        }
    }
    const std::vector<CupEntry> drawn{CupEntry(&a), CupEntry(&a), CupEntry(&a), CupEntry(&a)};
    group->SetGroup(&drawn);
    EXPECT_EQ(group->_entries[3]->_clubName->text(), a._clubName);
}

// The hub's block has more rows than a short league has clubs: the rows past its end are empty.
TEST_F(LeagueTablesTest, TheHubBlockOfAShortLeagueLeavesItsLastRowsEmpty)
{
    League& league = MakeLeague(Country::England, 1, 2, 0, 0, League::PlayoffType::None);
    SetMyClub(*league._teams.front());
    CreateController();
    // With 7 points against none the first club leads, so the rows follow the order of _teams.
    league._teams.front()->GetLeagueInfo().points = 7;
    host::GameObject* object = host::RectTransform::CreateObject("Snapshot League")->gameObject();
    auto* block = object->AddComponent<LeagueSnapshotPanel>();
    for (int i = 0; i < 4; ++i) {
        block->teamNames.push_back(host::RectTransform::CreateObject("Name", object)->gameObject()->AddComponent<host::Text>());
        block->teamPoints.push_back(host::RectTransform::CreateObject("Pts", object)->gameObject()->AddComponent<host::Text>());
        // Old text in every name, so that an empty one afterwards proves the refresh cleared it.
        block->teamNames.back()->SetText("stale");
    }
    // Four rows for two clubs: rows 2 and 3 have no club to read and must be blanked without
    // reaching past the league's end.
    EXPECT_NO_THROW(block->RefreshPanel());
    EXPECT_EQ(block->teamNames[0]->text(), league._teams[0]->_clubName);
    EXPECT_EQ(block->teamPoints[0]->text(), "7" + host::Localisation::Get("Pts"));
    EXPECT_EQ(block->teamNames[1]->text(), league._teams[1]->_clubName);
    EXPECT_EQ(block->teamNames[2]->text(), "");
    EXPECT_EQ(block->teamNames[3]->text(), "");
}
