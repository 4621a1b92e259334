#pragma once

#include <string>

// Calendar arithmetic on day numbers and the "en-US" texts "M/d/yyyy" the records store.
// The seed world starts on 7 June 2020.
class SeedDate {
public:
    int year = 2020, month = 6, day = 7;

    static SeedDate Start() { return {}; }
    static SeedDate FromDays(long days);
    long ToDays() const;
    SeedDate AddDays(long days) const { return FromDays(ToDays() + days); }
    std::string ToText() const;   // "M/d/yyyy", no leading zeros
};
