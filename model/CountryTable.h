#pragma once

#include "model/Country.h"

#include <string_view>
#include <vector>

// The names of the Country enumeration, for walks over it in declaration order and for the
// enumeration's own names (error messages, term keys).
class CountryTable {
public:
    struct Entry {
        Country value;
        const char* name;
    };

    // All 238 names in declaration order (ascending values; a marker just before the country that
    // shares its number), region markers and Max included.
    static const std::vector<Entry>& Entries();
    // Every distinct number of the enumeration, ascending (a shared number once).
    static const std::vector<Country>& Values();
    // The enumeration's name of a number: for a number that a marker shares with a country, the
    // country ("AmericanSamoa" for 100); "SouthAmerica" for 0, "Max" for 910; empty for a number
    // the enumeration does not hold.
    static std::string_view Name(Country country);
    // A number that names a country: not 0, not Max, and in the enumeration (the nine countries
    // that share a marker's number count).
    static bool IsCountry(Country country);
};
