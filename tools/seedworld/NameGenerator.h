#pragma once

#include "tools/seedworld/SeedCountries.h"
#include "tools/seedworld/SeedRandom.h"

#include <string>

// Fictional names made from syllables, per culture: surnames, towns, clubs and grounds.
// Nothing here comes from a list of real people or places; a name is a random join of parts.
class NameGenerator {
public:
    explicit NameGenerator(SeedRandom& random) : m_random(random) {}

    std::string Surname(Culture culture);
    // "X.Surname": an initial drawn A to Z, a point and a surname, no space between.
    std::string PersonName(Culture culture);
    std::string TownName(Culture culture);
    // A club of the town in the culture's naming pattern ("{town} Rovers", "Sportivo {town}").
    std::string ClubName(Culture culture, const std::string& town);
    std::string GroundName(Culture culture, const std::string& town);

private:
    SeedRandom& m_random;
};
