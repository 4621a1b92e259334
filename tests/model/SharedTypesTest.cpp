/*
 * Pins down plain values that other code depends on: distances on the pitch grid, the numbers
 * behind the country and sound enumerations, and the table that turns a country number into a
 * name. Each test walks a small table of expected results, so a failure names the entry that
 * moved. The country tests belong together: the first fixes numbers, the second checks that the
 * table's entries, distinct values and name lookup agree with them.
 */
#include "model/CountryTable.h"
#include "model/Korvel_Enums.h"
#include "model/PitchCoord.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(PitchCoord, DistanceCountsCrossStepsHalf)
{
    const PitchCoord from(10, 4);
    struct Case {
        PitchCoord to;
        int distance;
    };
    // The x difference counts half, rounded down, and the y difference in full: (13,4) gives 3/2 =
    // 1, (7,1) gives 1 + 3 = 4 and (11,4) gives 1/2 = 0.
    const Case cases[] = {{{13, 4}, 1}, {{10, 7}, 3}, {{7, 1}, 4}, {{11, 4}, 0}, {{10, 4}, 0}};
    for (const auto& c : cases) EXPECT_EQ(from.Distance(c.to), c.distance) << c.to.x << "," << c.to.y;
}

TEST(Country, NumbersTheSaveFilesRelyOn)
{
    struct Case {
        Country value;
        int number;
    };
    const Case cases[] = {
        {Country::SouthAmerica, 0}, {Country::Argentina, 1},   {Country::Brazil, 3},       {Country::Venezuela, 10},
        {Country::NorthAmerica, 100}, {Country::AmericanSamoa, 100}, {Country::Mexico, 108}, {Country::US, 111},
        {Country::Russia, 216},     {Country::Turkey, 218},    {Country::Ukraine, 219},    {Country::Austria, 300},
        {Country::England, 307},    {Country::France, 310},    {Country::Germany, 312},    {Country::Italy, 319},
        {Country::Netherlands, 325}, {Country::Portugal, 328}, {Country::Scotland, 331},   {Country::Spain, 335},
        {Country::Wales, 339},      {Country::NewCaledonian, 340}, {Country::Egypt, 404},  {Country::Vietnam, 533},
        {Country::NewZealand, 601}, {Country::Yemen, 713},     {Country::SaoTomeAndPrincipe, 877},
        {Country::Other, 900},      {Country::TurksAndCaicosIslands, 909}, {Country::Max, 910},
    };
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.value), c.number);
    EXPECT_EQ(static_cast<int>(Korvel_Enums::SFX::WindSwoosh), 26);
    EXPECT_EQ(static_cast<int>(Korvel_Enums::SFX::COUNT), 27);
}

TEST(Country, TableHoldsEveryNameOnceInDeclarationOrder)
{
    const auto& entries = CountryTable::Entries();
    ASSERT_EQ(entries.size(), 238u);
    std::set<std::string> names;
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_TRUE(names.insert(entries[i].name).second) << entries[i].name;
        if (i > 0) {
            // Equal neighbours are allowed because a region marker may share its number with a
            // country, as NorthAmerica and AmericanSamoa share 100.
            EXPECT_LE(static_cast<int>(entries[i - 1].value), static_cast<int>(entries[i].value));
        }
    }
    // Nine markers share their number with a country; 0 and Max name no country.
    EXPECT_EQ(CountryTable::Values().size(), 238u - 9u);
    int countries = 0;
    for (Country c : CountryTable::Values()) countries += CountryTable::IsCountry(c) ? 1 : 0;
    // The 229 distinct values less SouthAmerica (0) and Max (910).
    EXPECT_EQ(countries, 227);

    EXPECT_EQ(CountryTable::Name(Country::England), "England");
    EXPECT_EQ(CountryTable::Name(Country::US), "US");
    // For a shared number the country's name wins over the marker's.
    EXPECT_EQ(CountryTable::Name(Country::NorthAmerica), "AmericanSamoa");
    EXPECT_EQ(CountryTable::Name(Country::SouthAmerica), "SouthAmerica");
    EXPECT_EQ(CountryTable::Name(Country::Max), "Max");
    // 150 lies in a gap inside the range, -3 and 5000 outside it; each gives an empty name.
    EXPECT_EQ(CountryTable::Name(static_cast<Country>(150)), "");
    EXPECT_EQ(CountryTable::Name(static_cast<Country>(-3)), "");
    EXPECT_EQ(CountryTable::Name(static_cast<Country>(5000)), "");
    EXPECT_FALSE(CountryTable::IsCountry(Country::SouthAmerica));
    EXPECT_FALSE(CountryTable::IsCountry(Country::Max));
    EXPECT_FALSE(CountryTable::IsCountry(static_cast<Country>(150)));
    EXPECT_TRUE(CountryTable::IsCountry(Country::EuropeEU));  // Austria
}
