#pragma once

#include "model/Club.h"

#include <memory>
#include <vector>

// A club's place among others ordered by rating, highest first, counted from 1; clubs of equal
// rating keep their list order. 0 when the club is not among them. One pass, no sorted copy.
namespace TargetsPlace {

inline Club* ClubOf(Club* club) { return club; }
inline Club* ClubOf(const std::unique_ptr<Club>& club) { return club.get(); }

template <class Clubs, class Keep>
int ByRating(const Clubs& clubs, Club& club, Keep keep)
{
    const int32_t rating = club.GetClubRating();
    int ahead = 0;
    bool found = false;
    for (const auto& entry : clubs) {
        Club* other = ClubOf(entry);
        if (!other || !keep(*other)) continue;
        if (other == &club) {
            found = true;
            continue;
        }
        const int32_t otherRating = other->GetClubRating();
        if (otherRating > rating || (otherRating == rating && !found)) ++ahead;
    }
    return found ? ahead + 1 : 0;
}

inline int ByRating(const std::vector<Club*>& clubs, Club& club)
{
    return ByRating(clubs, club, [](const Club&) { return true; });
}

// Among the clubs of the store in the club's country.
template <class Clubs>
int ByRatingInCountry(const Clubs& clubs, Club& club)
{
    return ByRating(clubs, club, [&](const Club& other) { return other._countryID == club._countryID; });
}

inline bool Contains(const std::vector<Club*>& clubs, const Club& club)
{
    for (const Club* other : clubs)
        if (other == &club) return true;
    return false;
}

} // namespace TargetsPlace
