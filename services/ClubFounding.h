#pragma once

#include "host/core/Color.h"
#include "model/Country.h"

#include <cstdint>
#include <string>

class Club;

// Founding a club: the new club takes the place of the weakest club of the chosen country's
// bottom league, which is renamed, recoloured and rebuilt at the lowest levels with a fresh squad
// and staff. The screens collect the choices; the user's move to the club is theirs.
class ClubFounding {
public:
    struct ClubCreationData {
        Country country = Country::England;
        std::string clubName;
        std::string groundName;
        host::Color kitColor1 = host::Color(1, 0, 0, 1);
        host::Color kitColor2 = host::Color::White();
        // The screens' choice, counted from 1.
        int32_t kitStyle = 1;
        int32_t badge = 0;
    };

    // The club founding replaces: the lowest-rated club of the country's bottom league, the first
    // in store order on ties; -1 when that league has none.
    static int32_t GetCustomClubID(Country country);
    static int32_t GetCustomClubID(const Club& club);
    // The country selector's positions 1 to 14; any other keeps the current country.
    static Country CountryAt(int32_t index, Country current);
    // A club keeps its pattern 0 to 7; the screens count their choices from 1.
    static int8_t StoredKitStyle(int32_t choice);
    static int32_t ChoiceOfKitStyle(int8_t stored) { return stored + 1; }

    // Why founding cannot go ahead with these choices; empty when it can.
    static std::string Refusal(const ClubCreationData& data);
    // The club rebuilt for the user and his chosen badge, or none (with nothing changed) when
    // refused. The user is not moved to it.
    static Club* Create(const ClubCreationData& data);
};
