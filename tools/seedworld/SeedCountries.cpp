#include "tools/seedworld/SeedCountries.h"

#include <map>

namespace {

struct Block {
    int first;
    std::vector<const char*> names;
};

// The country list, block by block, each numbered from its first value.
const std::vector<Block>& Blocks()
{
    static const std::vector<Block> blocks = {
        {1, {"Argentina", "Bolivia", "Brazil", "Chile", "Colombia", "Ecuador", "Paraguay", "Peru", "Uruguay", "Venezuela"}},
        {100, {"AmericanSamoa", "Canada", "CostaRica", "Cuba", "ElSalvador", "Guam", "Guatemala", "Honduras", "Mexico",
               "Nicaragua", "Panama", "USA", "USVirginIslands"}},
        {200, {"Albania", "Andorra", "Belarus", "BosniaAndHerzegovina", "FaroeIslands", "FYRMacedonia", "Georgia", "Iceland",
               "Kosovo", "Liechtenstein", "Macedonia", "Moldova", "Montenegro", "NewCaledonia", "NorthMacedonia", "Norway",
               "Russia", "SanMarino", "Turkey", "Ukraine"}},
        {300, {"Austria", "Belgium", "Bulgaria", "Croatia", "Cyprus", "Czech_Republic", "Denmark", "England", "Estonia",
               "Finland", "France", "FrenchGuiana", "Germany", "Gibraltar", "Greece", "Guadeloupe", "Holland", "Hungary",
               "Ireland", "Italy", "Latvia", "Lithuania", "Luxembourg", "Malta", "Mayotte", "Netherlands", "NorthernIreland",
               "Poland", "Portugal", "ROI", "Romania", "Scotland", "Serbia", "Slovakia", "Slovenia", "Spain", "Sweden",
               "Switzerland", "Syria", "Wales", "NewCaledonian"}},
        {400, {"Libya", "Algeria", "Morocco", "Tunisia", "Egypt"}},
        {500, {"Afghanistan", "Armenia", "Azerbaijan", "Bangladesh", "Bhutan", "BruneiDarussalam", "China", "EastTimor",
               "HongKong", "India", "Indonesia", "Japan", "KoreaDPR", "KoreaRepublic", "Kyrgyzstan", "Laos", "Macau",
               "Malaysia", "Maldives", "Mongolia", "Myanmar", "Nepal", "NorthKorea", "Pakistan", "Philippines", "Singapore",
               "SouthKorea", "SriLanka", "Tajikistan", "Thailand", "TimorLeste", "Turkmenistan", "Uzbekistan", "Vietnam"}},
        {600, {"Australia", "NewZealand"}},
        {700, {"Bahrain", "Iran", "Iraq", "Israel", "Jordan", "Kazakhstan", "Kuwait", "Lebanon", "Oman", "Palestine", "Qatar",
               "SaudiArabia", "UnitedArabEmirates", "Yemen"}},
        {800, {"Angola", "Antigua", "AntiguaAndBarbuda", "Bahamas", "Barbados", "Belize", "Benin", "Botswana", "BurkinaFaso",
               "Burundi", "Cambodia", "Cameroon", "CapeVerde", "CaymanIslands", "CentralAfricanRepublic", "Chad", "Comoros",
               "Congo", "CookIslands", "CoteDIvoire", "Djibouti", "DominicanRepublic", "DRCongo", "EquatorialGuinea",
               "Eritrea", "Ethiopia", "Fiji", "Gabon", "Gambia", "Ghana", "Grenada", "Guinea", "GuineaBissau", "Guyana",
               "Haiti", "IvoryCoast", "Jamaica", "Kenya", "Lesotho", "Liberia", "Madagascar", "Malawi", "Mali", "Martinica",
               "Mauritius", "Mozambique", "Namibia", "Niger", "Nigeria", "PapuaNewGuinea", "Rwanda", "SaintKittsAndNevis",
               "SaintLucia", "Samoa", "SaoTomeEPrincipe", "Senegal", "Seychelles", "SierraLeone", "SolomonIslands",
               "Somalia", "SouthAfrica", "SouthSudan", "StKittsAndNevis", "StLucia", "StVincentAndTheGrenadines", "Sudan",
               "Suriname", "Swaziland", "Tanzania", "Togo", "Tonga", "TrinidadAndTobago", "Uganda", "Vanuatu", "Zambia",
               "Zimbabwe", "Mauritania", "SaoTomeAndPrincipe"}},
        {900, {"Anguilla", "Aruba", "Bermuda", "BritishVirginIslands", "Curacao", "Greenland", "Montserrat", "PuertoRico",
               "Tahiti", "TurksAndCaicosIslands"}},
    };
    return blocks;
}

const std::map<int, std::string>& Names()
{
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> m;
        for (const Block& block : Blocks())
            for (size_t i = 0; i < block.names.size(); ++i)
                m[block.first + static_cast<int>(i)] = block.names[i];
        return m;
    }();
    return names;
}

} // namespace

const std::string& SeedCountries::GetNationality(int country)
{
    static const std::string empty;
    auto it = Names().find(country);
    return it == Names().end() ? empty : it->second;
}

bool SeedCountries::IsKnown(int country)
{
    return Names().count(country) != 0;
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
    static const std::vector<int> pool = {
        Cameroon, Egypt, Ghana, IvoryCoast, Morocco, Nigeria, Senegal, Tunisia, 401, 842, 837, 806, 800};
    return pool;
}

const std::vector<int>& SeedCountries::OtherPool()
{
    static const std::vector<int> pool = {
        US, Mexico, 101, 102, 107, 511, 513, 506, 600, 601, 701, 711, 200, 202, 206, 207, 212, 215, 216,
        218, 219};
    return pool;
}
