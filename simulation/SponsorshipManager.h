#pragma once

#include "simulation/Sponsor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Club;

// The sponsor catalogue; a sponsor id is an index into it, -1 meaning none. One instance lives for
// the whole run and holds the catalogue; the operations are static and read it.
class SponsorshipManager {
public:
    // The number of advertising boards a stadium can have.
    static constexpr int stadiumAdvertisers = 8;
    // The catalogue must be larger than the 16 sponsors one club can hold at once.
    static constexpr int CatalogueSize = 48;

    std::vector<Sponsor> sponsors;

    // The one catalogue, made on first use.
    static SponsorshipManager& Instance();
    void Initialise() {}
    // The built-in catalogue, the same in every run.
    static std::vector<Sponsor> BuildCatalogue();

    // None / empty / 0 for an id outside the catalogue.
    static std::optional<uint32_t> GetSponsorImage(int32_t sponsor);
    static std::string GetSponsorName(int32_t sponsor);
    static std::string GetSponsorAgentName(int32_t sponsor);
    static int32_t GetSponsorAgentAvatar(int32_t sponsor);
    static std::string GetSponsorShipTypeString(int sponsorshipType);
    static std::string GetPremiumAdTypeString(int premiumAdvertisingType);

    // A random catalogue sponsor the club holds in none of its slots, boards and partners.
    static int32_t GenerateRandomSponsor(const Club& club);
    // A random catalogue sponsor not in the list; -1 when every one is excluded.
    static int32_t GenerateRandomSponsor(const std::vector<int32_t>& excludeList);
    // The 1st to 3rd sponsor after lastSponsor (wrapping) that the club does not hold; -1 when the
    // club holds every catalogue sponsor.
    static int32_t GetNextRandomSponsor(const Club& club, int32_t lastSponsor);

private:
    static std::vector<int32_t> HeldBy(const Club& club);
};
