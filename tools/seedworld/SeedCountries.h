#pragma once

#include "model/Country.h"

#include <string>
#include <vector>

// Name cultures: which syllable tables a country's people, towns and clubs are made from.
enum class Culture {
    English, Spanish, Portuguese, French, German, Italian, Dutch, Turkish, Slavic, Nordic,
    Greek, Romanian, WestAfrican, Arabic, EastAsian, Other, Count
};

// The countries the world plan names, their nationality texts and the name culture of each,
// with the pools foreign players are drawn from.
class SeedCountries {
public:
    // Country numbers the world plan refers to by name, as the game numbers them.
    enum Id {
        Argentina = static_cast<int>(Country::Argentina),
        Bolivia = static_cast<int>(Country::Bolivia),
        Brazil = static_cast<int>(Country::Brazil),
        Chile = static_cast<int>(Country::Chile),
        Colombia = static_cast<int>(Country::Colombia),
        Ecuador = static_cast<int>(Country::Ecuador),
        Paraguay = static_cast<int>(Country::Paraguay),
        Peru = static_cast<int>(Country::Peru),
        Uruguay = static_cast<int>(Country::Uruguay),
        Venezuela = static_cast<int>(Country::Venezuela),
        Mexico = static_cast<int>(Country::Mexico),
        US = static_cast<int>(Country::US),
        Norway = static_cast<int>(Country::Norway),
        Russia = static_cast<int>(Country::Russia),
        Turkey = static_cast<int>(Country::Turkey),
        Ukraine = static_cast<int>(Country::Ukraine),
        EuropeEU = static_cast<int>(Country::EuropeEU),
        Belgium = static_cast<int>(Country::Belgium),
        Croatia = static_cast<int>(Country::Croatia),
        Czech_Republic = static_cast<int>(Country::Czech_Republic),
        Denmark = static_cast<int>(Country::Denmark),
        England = static_cast<int>(Country::England),
        France = static_cast<int>(Country::France),
        Germany = static_cast<int>(Country::Germany),
        Greece = static_cast<int>(Country::Greece),
        Italy = static_cast<int>(Country::Italy),
        Netherlands = static_cast<int>(Country::Netherlands),
        NorthernIreland = static_cast<int>(Country::NorthernIreland),
        Poland = static_cast<int>(Country::Poland),
        Portugal = static_cast<int>(Country::Portugal),
        ROI = static_cast<int>(Country::ROI),
        Romania = static_cast<int>(Country::Romania),
        Scotland = static_cast<int>(Country::Scotland),
        Serbia = static_cast<int>(Country::Serbia),
        Spain = static_cast<int>(Country::Spain),
        Sweden = static_cast<int>(Country::Sweden),
        Switzerland = static_cast<int>(Country::Switzerland),
        Wales = static_cast<int>(Country::Wales),
        Morocco = static_cast<int>(Country::Morocco),
        Tunisia = static_cast<int>(Country::Tunisia),
        Egypt = static_cast<int>(Country::Egypt),
        Cameroon = static_cast<int>(Country::Cameroon),
        Ghana = static_cast<int>(Country::Ghana),
        IvoryCoast = static_cast<int>(Country::IvoryCoast),
        Nigeria = static_cast<int>(Country::Nigeria),
        Senegal = static_cast<int>(Country::Senegal),
    };

    // The nationality text of a country: its term key, "USA" for 111; empty when unknown.
    static std::string GetNationality(int country);
    static Culture GetCulture(int country);
    static bool IsEU(int country) { return country >= 300 && country <= 399; }
    static bool IsAfrican(int country) { return (country >= 400 && country <= 499) || (country >= 800 && country <= 899); }
    // Overall rating a player of the country must beat for a work permit in England and Scotland.
    static int WorkPermitRating(int country);

    // Countries foreign players come from, by region, weighted by repetition.
    static const std::vector<int>& EuropeanPool();
    static const std::vector<int>& SouthAmericanPool();
    static const std::vector<int>& AfricanPool();
    static const std::vector<int>& OtherPool();
};
