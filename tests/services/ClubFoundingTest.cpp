/*
 * Exercises the founding of a user's own club: which existing club makes way, how it is rebuilt
 * from the typed data, which entries are refused and how screen choices become stored values. The
 * fixture supplies a bottom league and a valid ClubCreationData, which the tests then extend or
 * spoil. Create rewrites the chosen club in place and returns it, or returns nullptr and leaves
 * club and user as they were.
 */
#include "simulation/SimulationWorld.h"

#include "model/Utils.h"
#include "services/ClubFounding.h"

namespace {

class ClubFoundingTest : public SimulationWorld {
protected:
    // The clubs of the country's bottom league, rated as given, in store order.
    std::vector<Club*> BottomLeague(Country country, int tier, const std::vector<int>& ratings)
    {
        std::vector<Club*> clubs;
        for (int rating : ratings) clubs.push_back(&AddClub(country, tier, rating));
        League& league = AddBuiltInLeague(country, tier, clubs);
        // The league is built from the clubs, so the link from club to league can be set only once
        // it exists.
        for (Club* club : clubs) club->SetCurrentLeague(&league);
        return clubs;
    }

    ClubFounding::ClubCreationData Data(Country country)
    {
        ClubFounding::ClubCreationData data;
        data.country = country;
        // The surrounding spaces are deliberate: a successful founding must store the name as
        // "Harbour Rovers".
        data.clubName = "  Harbour Rovers ";
        data.groundName = "Quay Park";
        data.badge = 4;
        return data;
    }
};

TEST_F(ClubFoundingTest, TheWeakestClubOfTheBottomLeagueMakesWayFirstOnTies)
{
    // Scotland's top league holds a weaker club, which is not in the bottom league.
    BottomLeague(Country::Scotland, 1, {40});
    // The second and third clubs tie at 50, and the earlier one in store order has to win. Asking
    // through the strongest club of the league, rated 61, must give the same answer. Wales has no
    // league in this world and yields -1.
    const std::vector<Club*> bottom = BottomLeague(Country::Scotland, 3, {55, 50, 50, 61});
    EXPECT_EQ(ClubFounding::GetCustomClubID(Country::Scotland), bottom[1]->_clubID);
    EXPECT_EQ(ClubFounding::GetCustomClubID(*bottom[3]), bottom[1]->_clubID);
    EXPECT_EQ(ClubFounding::GetCustomClubID(Country::Wales), -1);
}

TEST_F(ClubFoundingTest, AFrenchClubIsRebuiltWithTheTypedNamesAndAFreshSquad)
{
    const std::vector<Club*> bottom = BottomLeague(Country::France, 3, {58, 57});
    Club& club = *bottom[1];
    // These levels start above the ones expected afterwards, so the checks show that founding
    // lowers them: stadium 12 to 6, facilities 5 to 2, medical 4 to 1.
    club._stadiumLevel = 12;
    club._facilitiesLevel = 5;
    club._medicalLevel = 4;
    // The old following must not count: the result of 157,500 is 150,000 plus 5 percent, whatever
    // stood here before.
    club._fanbase = 900000;
    Player& old = AddPlayer(&club);
    AddStaff(club, StaffType::Manager, 70);
    std::vector<Player*> inBand;
    // Candidates on both sides of the band from 52 to 60, limits included. Those at 50 and 61 must
    // not turn up in the new squad.
    for (float overall : {50.0f, 52.0f, 56.0f, 60.0f, 61.0f}) {
        Player& p = AddPlayer(nullptr);
        p._overall = overall;
        p._countryID = Country::France;
        p._position = PlayingPosition::CM;
        if (overall >= 52.0f && overall <= 60.0f) inBand.push_back(&p);
    }

    ClubFounding::ClubCreationData data = Data(Country::France);
    data.kitColor1 = host::Color(1, 0, 0, 1);
    data.kitColor2 = host::Color(1, 1, 1, 1);
    data.kitStyle = 8;
    ASSERT_EQ(ClubFounding::Create(data), &club);
    EXPECT_EQ(club._clubName, "Harbour Rovers");
    EXPECT_EQ(club._ground, "Quay Park");
    // Colours are stored as six hex digits without the alpha part, so (1, 0, 0, 1) becomes FF0000.
    EXPECT_EQ(club._color1, "FF0000");
    EXPECT_EQ(club._color2, "FFFFFF");
    EXPECT_EQ(club._kitStyle, 7) << "the eighth choice is the last pattern";
    EXPECT_EQ(club._stadiumLevel, 6);
    EXPECT_EQ(club._facilitiesLevel, 2);
    EXPECT_EQ(club._trainingLevel, 1);
    EXPECT_EQ(club._medicalLevel, 1);
    // 150,000 fans, grown by the stadium's second tier.
    EXPECT_EQ(club._fanbase, 157500);
    EXPECT_EQ(club.GetFinanceController()._balance, 0);
    EXPECT_EQ(user()._clubBadge, 4);
    EXPECT_NE(old._clubID, club._clubID) << "the old squad is released";
    for (Player* p : club._squad._allPlayers) EXPECT_TRUE(p->_overall >= 52.0f && p->_overall <= 60.0f) << p->_overall;
    // The old manager was rated 70, so a different rating tells the new one from him. The ASSERT
    // guards the dereference that follows.
    ASSERT_NE(club.GetStaffMember(StaffType::Manager), nullptr);
    EXPECT_NE(club.GetStaffMember(StaffType::Manager)->_rating, 70) << "a first staff is hired";
    EXPECT_EQ(user()._club, TRVUser::Unemployed) << "moving the user is the screens' step";
}

TEST_F(ClubFoundingTest, RefusedFoundingsChangeNothing)
{
    const std::vector<Club*> bottom = BottomLeague(Country::England, 5, {50});
    // A copy, because a founding that went through would overwrite the name in the club itself.
    const std::string name = bottom[0]->_clubName;
    // Spoil breaks one field of otherwise valid data, so a refusal can come only from that field.
    // The last member is a fragment that the refusal text must contain.
    struct Case {
        const char* what;
        std::function<void(ClubFounding::ClubCreationData&)> spoil;
        const char* says;
    };
    // The byte 0xC3 opens a two-byte UTF-8 sequence that never gets its second byte. In "\x01Park"
    // the escape ends at the P, which is no hex digit. Wales is refused because only England has a
    // league here.
    const std::vector<Case> cases = {
        {"a country without a bottom league", [](auto& d) { d.country = Country::Wales; }, "bottom league"},
        {"a blank name", [](auto& d) { d.clubName = "   "; }, "club's name"},
        {"a control character", [](auto& d) { d.groundName = "Quay\x01Park"; }, "ground's name"},
        {"65 bytes", [](auto& d) { d.clubName = std::string(65, 'a'); }, "club's name"},
        {"broken UTF-8", [](auto& d) { d.groundName = "Quay \xC3"; }, "ground's name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClubFounding::ClubCreationData data = Data(Country::England);
        c.spoil(data);
        EXPECT_NE(ClubFounding::Refusal(data).find(c.says), std::string::npos) << ClubFounding::Refusal(data);
        EXPECT_EQ(ClubFounding::Create(data), nullptr);
        EXPECT_EQ(bottom[0]->_clubName, name);
        EXPECT_EQ(user()._clubBadge, 0);
    }
}

TEST_F(ClubFoundingTest, SelectorPositionsAndKitChoicesMapToTheStoredValues)
{
    struct Country_ {
        int index;
        Country want;
    };
    // Positions count from 1. Both 0 and 15 lie outside the selector and return the fallback
    // passed in, here Italy.
    for (const Country_ c : {Country_{1, Country::England}, Country_{2, Country::France}, Country_{10, Country::Scotland},
                             Country_{14, Country::US}, Country_{0, Country::Italy}, Country_{15, Country::Italy}})
        EXPECT_EQ(ClubFounding::CountryAt(c.index, Country::Italy), c.want) << c.index;
    struct Kit {
        int choice;
        int stored;
    };
    // The stored style is the choice minus one, held within 0 to 7: 3 gives 2, 9 gives 7 and -4
    // gives 0.
    for (const Kit k : {Kit{1, 0}, Kit{3, 2}, Kit{8, 7}, Kit{9, 7}, Kit{0, 0}, Kit{-4, 0}}) {
        EXPECT_EQ(ClubFounding::StoredKitStyle(k.choice), k.stored) << k.choice;
    }
    // The round trip starts from the stored value because choices 8 and 9 both store 7, so the way
    // back from a choice is not unique.
    for (int8_t stored = 0; stored <= DataManager::MaxKitStyle; ++stored)
        EXPECT_EQ(ClubFounding::StoredKitStyle(ClubFounding::ChoiceOfKitStyle(stored)), stored);
}

} // namespace
