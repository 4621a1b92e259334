// Value ranges of the club and finance records and the strength of each level of the pyramid.
#include "tools/LoadedSeed.h"

#include "competitions/CompetitionManager.h"
#include "model/Country.h"
#include "tools/seedworld/ClubBuilder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

namespace {

// The tests here read one shared instance. Its const does not reach through the unique_ptrs to the
// clubs, so a test that wrote to a club would change it for the tests after it.
const LoadedSeed& Seed() { return LoadedSeed::Installed(); }

bool IsHexColour(const std::string& text)
{
    // Exactly six characters with no leading '#', and capitals only: "1A2B3C" passes, "1a2b3c"
    // does not.
    if (text.size() != 6)
        return false;
    // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F'))
            return false;
    return true;
}

int LeagueCount(int country)
{
    // The tests below take a count of 0 as a country without leagues: its clubs get no television
    // money and are left out of the tier comparison.
    return CompetitionManager::GetLeagueCountForCountry(static_cast<Country>(country));
}

} // namespace

TEST(SeedClubs, FieldsLieInTheRangesTheGameReads)
{
    // One row per field: a label for the failure message, a reader that brings the field to int,
    // and bounds that both belong to the range. Equal bounds pin a single value, as the 0, 0 rows
    // do for a season not yet begun.
    struct Range {
        const char* field;
        int (*read)(const Club&);
        int low, high;
    };
    const Range ranges[] = {
        {"_tier", [](const Club& c) { return int(c._tier); }, 1, 8},
        {"_boardStyle", [](const Club& c) { return int(c._boardStyle); }, 1, 5},
        {"_boardType", [](const Club& c) { return int(c._boardType); }, 1, 5},
        {"_playingStyle", [](const Club& c) { return int(c._playingStyle); }, 1, 4},
        {"_stadiumLevel", [](const Club& c) { return int(c._stadiumLevel); }, 1, 35},
        {"_facilitiesLevel", [](const Club& c) { return int(c._facilitiesLevel); }, 1, 6},
        {"_trainingLevel", [](const Club& c) { return int(c._trainingLevel); }, 1, 6},
        {"_youthLevel", [](const Club& c) { return int(c._youthLevel); }, 1, 6},
        {"_fitnessLevel", [](const Club& c) { return int(c._fitnessLevel); }, 1, 6},
        {"_medicalLevel", [](const Club& c) { return int(c._medicalLevel); }, 1, 6},
        {"_kitStyle", [](const Club& c) { return int(c._kitStyle); }, 1, 7},
        {"_fanbase", [](const Club& c) { return int(c._fanbase); }, Club::minFanbase, Club::maxFanbase},
        {"_oldRank", [](const Club& c) { return int(c._oldRank); }, 0, 0},
        {"season played", [](const Club& c) { return int(c._seasonStats.played); }, 0, 0},
        {"_financialHealth", [](const Club& c) { return int(c.GetFinanceController()._financialHealth); }, 1, 5},
    };
    for (const auto& club : Seed().clubs) {
        for (const Range& r : ranges) {
            const int value = r.read(*club);
            EXPECT_TRUE(value >= r.low && value <= r.high) << "club " << club->_clubID << " " << r.field << " = " << value;
        }
        EXPECT_EQ(club->_lastTier, club->_tier);
        // Ticket demand over capacity: the ground rates "Excellent" from 0.9 to below 2.
        const double demand = static_cast<int>(0.0225 * club->_fanbase);
        // The demand has already lost its fraction: a fanbase of 10100 gives 227, not 227.25. Held
        // as a double, it still makes this a real division.
        const double ratio = demand / ClubBuilder::Capacity(club->_stadiumLevel);
        EXPECT_TRUE(ratio >= 0.9 && ratio < 2) << "club " << club->_clubID << " demand over capacity " << ratio;
        EXPECT_TRUE(club->_seasonStats.goalsScored.empty());
        EXPECT_TRUE(IsHexColour(club->_color1) && IsHexColour(club->_color2) && club->_color1 != club->_color2)
            << club->_clubID << " " << club->_color1 << " " << club->_color2;
    }
}

TEST(SeedClubs, NamesAndGroundsAreFilledAndClubNamesUnique)
{
    std::set<std::string> names;
    for (const auto& club : Seed().clubs) {
        EXPECT_FALSE(club->_clubName.empty());
        EXPECT_FALSE(club->_ground.empty());
        // insert reports false when the set already holds the name. The comparison is exact, so
        // names that differ only in case count as different.
        EXPECT_TRUE(names.insert(club->_clubName).second) << "duplicate name " << club->_clubName;
    }
}

TEST(SeedClubs, HealthMatchesTheBalanceAndSponsorSlotsStartEmpty)
{
    for (const auto& club : Seed().clubs) {
        const FinanceController& f = club->GetFinanceController();
        // The yardstick for the balance is the fanbase times 20 in tier 1 and times 5 in the tiers
        // below: 10000 fans give 200000 or 50000.
        const int64_t t = int64_t(club->_fanbase) * (std::min<int>(club->_tier, 5) == 1 ? 20 : 5);
        const int64_t b = f._balance;
        // With t = 50000, a balance above 150000 is health 1, above 75000 is 2, above -75000 is 3,
        // above -150000 is 4, and the rest is 5. A balance exactly on a limit falls to the poorer
        // side, so 150000 gives 2.
        const int health = b > 3 * t ? 1 : b > 3 * t / 2 ? 2 : b > -3 * t / 2 ? 3 : b > -3 * t ? 4 : 5;
        EXPECT_EQ(f._financialHealth, health) << club->_clubID;
        // Only a poor club starts in debt: a new manager's "Okay" club has money in the bank.
        if (health <= 3) {
            // Stricter than the band itself: health 3 reaches below zero, so a balance of -10000
            // with t = 50000 would match its health and still fail here.
            EXPECT_GE(b, 0) << club->_clubID;
        }
        EXPECT_LE(std::abs(b), 999999999);
        EXPECT_GT(f._wageBudget, 0);
        EXPECT_EQ(f._wageBudget % 52, 0);
        EXPECT_GE(f._transferBudget, 0);
        for (int i = 0; i < FinanceController::SponsorshipSlots; ++i) {
            // An empty slot has -1 as its id and expiry year but 0 as its revenue.
            EXPECT_EQ(f._sponsorshipIds[i], -1);
            EXPECT_EQ(f._sponsorshipExpiryYears[i], -1);
            EXPECT_EQ(f._sponsorshipRevenueWeekly[i], 0);
        }
        for (int i = 0; i < FinanceController::AdvertisingSlots; ++i) {
            EXPECT_EQ(f._stadiumAdvertisingIds[i], -1);
            EXPECT_EQ(f._stadiumAdvertisingRevenue[i], 0);
        }
        // Comparing the two conditions checks both directions: a league country must have the
        // money, and a country without leagues must not.
        EXPECT_EQ(f._tvMoney == 0, LeagueCount(CountryOf(*club)) == 0) << "television money only for league countries";
    }
}

TEST(SeedClubs, RatingsFallFromEachTierToTheNextAndBottomLeaguesHaveOneWeakestClub)
{
    // country -> tier -> ratings
    std::map<int, std::map<int, std::vector<int>>> ratings;
    for (const auto& club : Seed().clubs)
        if (LeagueCount(CountryOf(*club)) > 0)
            ratings[CountryOf(*club)][club->_tier].push_back(Seed().ClubRating(club->_clubID));
    for (const auto& [country, tiers] : ratings) {
        // The maps iterate in key order, so tier 1 comes first. The start value of 1000 lets it
        // pass with nothing above it.
        double previous = 1000, levelAbove = 1000;
        for (const auto& [tier, list] : tiers) {
            double sum = 0;
            for (int r : list)
                sum += r;
            const double mean = sum / list.size();
            // England's two lowest leagues are parallel halves of one level.
            const bool secondHalf = country == 307 && tier == 7;
            EXPECT_LT(mean, secondHalf ? levelAbove : previous) << "country " << country << " tier " << tier;
            // Must run before `previous` is overwritten. With means of 58, 54 and 55 in England's
            // tiers 5, 6 and 7, tier 7 is compared with 58 rather than 54, and the larger half,
            // 55, becomes the mean a further tier must stay under.
            levelAbove = secondHalf ? levelAbove : previous;
            previous = secondHalf ? std::max(previous, mean) : mean;
        }
        // A founded club takes over the weakest club of the bottom league: it must be unambiguous.
        for (int tier = LeagueCount(country) - (country == 307 ? 1 : 0); tier <= LeagueCount(country); ++tier) {
            // A copy, because sorting would reorder the const list. at() throws if a league tier
            // has no clubs. England has its last two tiers checked, other countries only the last.
            std::vector<int> bottom = tiers.at(tier);
            std::sort(bottom.begin(), bottom.end());
            // Reads two entries, so the league needs at least two clubs. Ratings 50, 50, 53 fail
            // and 50, 51, 53 pass.
            EXPECT_LT(bottom[0], bottom[1]) << "country " << country << " tier " << tier;
        }
    }
}

TEST(SeedClubs, TopLeaguesHoldTheStrongestClubs)
{
    struct Band {
        int country, tier, low, high;
    };
    // Bands may overlap: a club rated 70 fits both of England's top two tiers.
    const Band bands[] = {{307, 1, 70, 85}, {335, 1, 70, 85}, {312, 1, 70, 85}, {319, 1, 70, 85}, {310, 1, 69, 83},
                          {325, 1, 68, 80}, {328, 1, 68, 80}, {218, 1, 68, 80}, {1, 1, 68, 80},   {3, 1, 68, 80},
                          {108, 1, 68, 76}, {111, 1, 66, 74}, {216, 1, 67, 77}, {331, 1, 62, 76}, {307, 2, 65, 71},
                          {307, 8, 48, 53}, {301, 1, 64, 76}, {219, 1, 64, 76}};
    for (const Band& band : bands) {
        for (const auto& club : Seed().clubs) {
            if (CountryOf(*club) != band.country || club->_tier != band.tier)
                continue;
            const int rating = Seed().ClubRating(club->_clubID);
            // Each club must lie in the band by itself; a league's mean would hide one weak club.
            EXPECT_TRUE(rating >= band.low && rating <= band.high)
                << "club " << club->_clubID << " of " << band.country << " tier " << band.tier << " rated " << rating;
        }
    }
}
