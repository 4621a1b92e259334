#pragma once

#include <cstdint>
#include <string>

#include "model/Country.h"

class Club;
class Fixture;

// Common base of every competition: the registry finds the competition of a fixture's id and
// calls these four operations without asking which kind it is.
class Competition {
public:
    virtual ~Competition() = default;

    virtual void ReportMatchResult(Fixture& fixture);
    // result: 1 a win of the user's club, -1 a defeat; standings measured by the caller.
    virtual void CheckForCompetitionMessages(int32_t result, Fixture& fixture, int32_t ourStanding,
                                             Club* opponent, int32_t opponentStanding);
    virtual bool GoToExtraTime(const Fixture& fixture);
    // 0 the home club keeps the gate, 1 the gate is shared, 2 neutral venue.
    virtual int32_t GetRevenueType(const Fixture& fixture);

    const std::string& Name() const { return _displayName; }
    const std::string& ShortName() const { return _displayNameShort; }

    Country _country = static_cast<Country>(0);
    std::string _compID;
    std::string _displayName;
    std::string _displayNameShort;
    int32_t _tier = 0;
};
