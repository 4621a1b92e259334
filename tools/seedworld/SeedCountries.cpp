#include "tools/seedworld/SeedCountries.h"

#include "model/CountryTable.h"

std::string SeedCountries::GetNationality(int country)
{
    // The nationality text is the country's term key: its enumeration name, "USA" for the US.
    const Country value = static_cast<Country>(country);
    if (!CountryTable::IsCountry(value))
        return std::string();
    return value == Country::US ? "USA" : std::string(CountryTable::Name(value));
}

Culture SeedCountries::GetCulture(int country)
{
    switch (country) {
    case England: case Scotland: case Wales: case NorthernIreland: case ROI: case 318: case US: case 101:
    case 600: case 601:
        return Culture::English;
    case Argentina: case Bolivia: case Chile: case Colombia: case Ecuador: case Paraguay: case Peru:
    case Uruguay: case Venezuela: case Mexico: case Spain: case 102: case 103: case 104: case 106: case 107:
    case 109: case 110:
        return Culture::Spanish;
    case Brazil: case Portugal: case 800: case 812: case 845:
        return Culture::Portuguese;
    case France: case Belgium: case Switzerland: case 322: case 311: case 315:
        return Culture::French;
    case Germany: case EuropeEU: case 209:
        return Culture::German;
    case Italy: case 323: case 217:
        return Culture::Italian;
    case Netherlands: case 316:
        return Culture::Dutch;
    case Turkey:
        return Culture::Turkish;
    case Russia: case Ukraine: case Croatia: case Czech_Republic: case Poland: case Serbia: case 302:
    case 333: case 334: case 202: case 203: case 212: case 214:
        return Culture::Slavic;
    case Norway: case Denmark: case Sweden: case 207: case 309: case 204:
        return Culture::Nordic;
    case Greece: case 304:
        return Culture::Greek;
    case Romania: case 211:
        return Culture::Romanian;
    default:
        break;
    }
    if (country >= 800 && country <= 899)
        return Culture::WestAfrican;
    if ((country >= 400 && country <= 499) || (country >= 700 && country <= 799))
        return Culture::Arabic;
    if (country >= 500 && country <= 599)
        return Culture::EastAsian;
    return Culture::Other;
}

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

const std::vector<int>& SeedCountries::EuropeanPool()
{
    // Tournament favourites (Belgium, Croatia) appear more often so their squads fill up.
    static const std::vector<int> pool = {
        Belgium, Belgium, Belgium, Croatia, Croatia, Croatia, France, Germany, Spain, Italy, Netherlands,
        Portugal, England, Scotland, Wales, ROI, Denmark, Sweden, Poland, Czech_Republic, Serbia, Romania,
        Greece, Switzerland, EuropeEU, 302, 308, 309, 317, 320, 321, 333, 334};
    return pool;
}

const std::vector<int>& SeedCountries::SouthAmericanPool()
{
    static const std::vector<int> pool = {
        Uruguay, Uruguay, Colombia, Colombia, Chile, Chile, Argentina, Brazil, Paraguay, Peru, Ecuador,
        Venezuela, Bolivia};
    return pool;
}

const std::vector<int>& SeedCountries::AfricanPool()
{
    // Mostly the tournament favourites, whose national squads need players of their own.
    static const std::vector<int> pool = {
        Cameroon, Egypt, Ghana, IvoryCoast, Morocco, Nigeria, Senegal, Tunisia, 401, 842};
    return pool;
}

const std::vector<int>& SeedCountries::OtherPool()
{
    static const std::vector<int> pool = {
        US, Mexico, 101, 102, 107, 511, 513, 506, 600, 601, 701, 711, 200, 202, 206, 207, 212, 215, 216,
        218, 219};
    return pool;
}
