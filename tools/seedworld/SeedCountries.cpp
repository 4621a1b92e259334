/*
 * Answers questions about a country from its number: its nationality text, the culture its names
 * come from, and the rating a work permit asks for. Cultures are looked up by named country first
 * and by number block second. The four pools are lists of country numbers in which a repeated
 * entry raises the chance of an even pick. Each is built on first use and then shared by
 * reference, so the order and length of a list affect what a given seed produces.
 */
#include "tools/seedworld/SeedCountries.h"

#include "model/CountryTable.h"

#include <initializer_list>

namespace {

// Pools hold plain ints because players and clubs hand their country around as an int.
std::vector<int> Numbers(std::initializer_list<Country> countries)
{
    std::vector<int> numbers;
    for (Country c : countries)
        numbers.push_back(static_cast<int>(c));
    return numbers;
}

} // namespace

std::string SeedCountries::GetNationality(int country)
{
    // The nationality text is the country's term key: its enumeration name, "USA" for the US.
    const Country value = static_cast<Country>(country);
    // Checked before the name lookup, so a number that is no country gives an empty text.
    if (!CountryTable::IsCountry(value))
        return std::string();
    return value == Country::US ? "USA" : std::string(CountryTable::Name(value));
}

Culture SeedCountries::GetCulture(int country)
{
    // Named countries are matched before the number blocks below, so a name here overrides its
    // block: Angola gets Portuguese names whatever block its number lies in.
    switch (static_cast<Country>(country)) {
    case Country::England: case Country::Scotland: case Country::Wales: case Country::NorthernIreland:
    case Country::ROI: case Country::Ireland: case Country::US: case Country::Canada: case Country::Australia:
    case Country::NewZealand:
        return Culture::English;
    case Country::Argentina: case Country::Bolivia: case Country::Chile: case Country::Colombia:
    case Country::Ecuador: case Country::Paraguay: case Country::Peru: case Country::Uruguay:
    case Country::Venezuela: case Country::Mexico: case Country::Spain: case Country::CostaRica:
    case Country::Cuba: case Country::ElSalvador: case Country::Guatemala: case Country::Honduras:
    case Country::Nicaragua: case Country::Panama:
        return Culture::Spanish;
    case Country::Brazil: case Country::Portugal: case Country::Angola: case Country::CapeVerde:
    case Country::Mozambique:
        return Culture::Portuguese;
    case Country::France: case Country::Belgium: case Country::Switzerland: case Country::Luxembourg:
    case Country::FrenchGuiana: case Country::Guadeloupe:
        return Culture::French;
    case Country::Germany: case Country::EuropeEU: case Country::Liechtenstein:
        return Culture::German;
    case Country::Italy: case Country::Malta: case Country::SanMarino:
        return Culture::Italian;
    case Country::Netherlands: case Country::Holland:
        return Culture::Dutch;
    case Country::Turkey:
        return Culture::Turkish;
    case Country::Russia: case Country::Ukraine: case Country::Croatia: case Country::Czech_Republic:
    case Country::Poland: case Country::Serbia: case Country::Bulgaria: case Country::Slovakia:
    case Country::Slovenia: case Country::Belarus: case Country::BosniaAndHerzegovina: case Country::Montenegro:
    case Country::NorthMacedonia:
        return Culture::Slavic;
    case Country::Norway: case Country::Denmark: case Country::Sweden: case Country::Iceland:
    case Country::Finland: case Country::FaroeIslands:
        return Culture::Nordic;
    case Country::Greece: case Country::Cyprus:
        return Culture::Greek;
    case Country::Romania: case Country::Moldova:
        return Culture::Romanian;
    default:
        break;
    }
    // The blocks catch countries not named above, with both ends included: an unnamed 850 is West
    // African.
    if (country >= 800 && country <= 899)
        return Culture::WestAfrican;
    // The 400 block also counts as African in IsAfrican, while the 700 block does not; sharing a
    // name culture says nothing about league rules.
    if ((country >= 400 && country <= 499) || (country >= 700 && country <= 799))
        return Culture::Arabic;
    if (country >= 500 && country <= 599)
        return Culture::EastAsian;
    // There is no failure value: a number that matches nothing still gets a culture, so a caller
    // can make a name for it.
    return Culture::Other;
}

// The default covers every number not listed, so a country without its own case needs more than
// 69, against more than 78 for Brazil.
int SeedCountries::WorkPermitRating(int country)
{
    switch (country) {
    case Argentina: return 77;
    case Brazil: return 78;
    case Uruguay: case Mexico: case Turkey: return 74;
    case Norway: case Russia: case Denmark: case Sweden: return 72;
    default: return 69;
    }
}

// With 33 entries, Belgium and Croatia come up 3 times in 33 each on an even pick, the other
// countries once in 33.
const std::vector<int>& SeedCountries::EuropeanPool()
{
    // Tournament favourites (Belgium, Croatia) appear more often so their squads fill up.
    static const std::vector<int> pool = Numbers({
        Country::Belgium, Country::Belgium, Country::Belgium, Country::Croatia, Country::Croatia, Country::Croatia,
        Country::France, Country::Germany, Country::Spain, Country::Italy, Country::Netherlands, Country::Portugal,
        Country::England, Country::Scotland, Country::Wales, Country::ROI, Country::Denmark, Country::Sweden,
        Country::Poland, Country::Czech_Republic, Country::Serbia, Country::Romania, Country::Greece,
        Country::Switzerland, Country::EuropeEU, Country::Bulgaria, Country::Estonia, Country::Finland,
        Country::Hungary, Country::Latvia, Country::Lithuania, Country::Slovakia, Country::Slovenia});
    return pool;
}

// Uruguay, Colombia and Chile, the South American favourites of NationalTeamBalancer, are entered
// twice: 2 chances in 13 each, against 1 in 13 for Brazil.
const std::vector<int>& SeedCountries::SouthAmericanPool()
{
    static const std::vector<int> pool = Numbers({
        Country::Uruguay, Country::Uruguay, Country::Colombia, Country::Colombia, Country::Chile, Country::Chile,
        Country::Argentina, Country::Brazil, Country::Paraguay, Country::Peru, Country::Ecuador, Country::Venezuela,
        Country::Bolivia});
    return pool;
}

// Nothing is repeated here; the weight comes from the selection, since 8 of the 10 entries are
// favourites and only Algeria and Mali are not.
const std::vector<int>& SeedCountries::AfricanPool()
{
    // Mostly the tournament favourites, whose national squads need players of their own.
    static const std::vector<int> pool = Numbers({
        Country::Cameroon, Country::Egypt, Country::Ghana, Country::IvoryCoast, Country::Morocco, Country::Nigeria,
        Country::Senegal, Country::Tunisia, Country::Algeria, Country::Mali});
    return pool;
}

// Each of the 21 countries appears once and none is a favourite. European countries absent from
// EuropeanPool, such as Norway and Ukraine, are found here.
const std::vector<int>& SeedCountries::OtherPool()
{
    static const std::vector<int> pool = Numbers({
        Country::US, Country::Mexico, Country::Canada, Country::CostaRica, Country::Honduras, Country::Japan,
        Country::KoreaRepublic, Country::China, Country::Australia, Country::NewZealand, Country::Iran,
        Country::SaudiArabia, Country::Albania, Country::Belarus, Country::Georgia, Country::Iceland,
        Country::Montenegro, Country::Norway, Country::Russia, Country::Turkey, Country::Ukraine});
    return pool;
}
