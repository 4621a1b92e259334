#pragma once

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
    // Country numbers the world plan refers to by name.
    enum Id {
        Argentina = 1, Bolivia = 2, Brazil = 3, Chile = 4, Colombia = 5, Ecuador = 6,
        Paraguay = 7, Peru = 8, Uruguay = 9, Venezuela = 10,
        Mexico = 108, US = 111,
        Norway = 215, Russia = 216, Turkey = 218, Ukraine = 219,
        EuropeEU = 300, Belgium = 301, Croatia = 303, Czech_Republic = 305, Denmark = 306,
        England = 307, France = 310, Germany = 312, Greece = 314, Italy = 319,
        Netherlands = 325, NorthernIreland = 326, Poland = 327, Portugal = 328, ROI = 329,
        Romania = 330, Scotland = 331, Serbia = 332, Spain = 335, Sweden = 336,
        Switzerland = 337, Wales = 339,
        Morocco = 402, Tunisia = 403, Egypt = 404,
        Cameroon = 811, Ghana = 829, IvoryCoast = 835, Nigeria = 848, Senegal = 855,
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
