/*
 * Builds a fixed catalogue of invented sponsors and picks from it for clubs. The catalogue is made
 * once, on first use of Instance, and the lookups and draws all read that one copy by index.
 * Lookups go through Find, which turns a bad id into a null pointer and so into an empty answer.
 * The draws first collect what a club already holds with HeldBy and then choose among the rest,
 * returning -1 when nothing is left.
 */
#include "simulation/SponsorshipManager.h"

#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Utils.h"

#include <algorithm>
#include <array>

namespace {

// Null for a negative id, such as the -1 for no sponsor, and for one past the end. The pointer
// leads into the catalogue's vector, so it holds only while that vector is left unchanged.
const Sponsor* Find(int32_t sponsor)
{
    const std::vector<Sponsor>& all = SponsorshipManager::Instance().sponsors;
    if (sponsor < 0 || static_cast<size_t>(sponsor) >= all.size()) return nullptr;
    return &all[static_cast<size_t>(sponsor)];
}

// FNV-1a: a seed that depends only on the text.
uint32_t Seed(const std::string& text)
{
    // The product wraps modulo 2 to the 32nd, which is defined for unsigned numbers. Reading the
    // text as unsigned char keeps bytes above 127 from being sign-extended, so the seed is the
    // same on every platform.
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string Term(const char* key) { return Utils::StringFormat(host::Localisation::Get(key)); }

} // namespace

SponsorshipManager& SponsorshipManager::Instance()
{
    static SponsorshipManager instance{BuildCatalogue()};
    return instance;
}

std::vector<Sponsor> SponsorshipManager::BuildCatalogue()
{
    static constexpr std::array<const char*, 12> firsts = {"Aldwick", "Bramble", "Corvane", "Duskfield", "Elmere", "Fairholt",
                                                          "Greystow", "Harrow",  "Ivel",    "Juniper",   "Kestrel", "Larkspur"};
    static constexpr std::array<const char*, 4> trades = {"Motors", "Insurance", "Brewing", "Telecom"};
    static constexpr std::array<const char*, 8> given = {"Alys", "Bram", "Cora", "Dafydd", "Edith", "Fenn", "Greta", "Hollis"};
    static constexpr std::array<const char*, 6> family = {"Ashdown", "Penrose", "Quill", "Rowe", "Tamsin", "Vance"};
    std::vector<Sponsor> catalogue;
    catalogue.reserve(CatalogueSize);
    // Twelve first words times four trades give exactly 48 names, so a larger CatalogueSize would
    // read past the end of trades.
    for (int i = 0; i < CatalogueSize; ++i) {
        Sponsor sponsor;
        // Stepping the lists at different strides keeps every name and contact distinct.
        sponsor.name = std::string(firsts[static_cast<size_t>(i % 12)]) + " " + trades[static_cast<size_t>(i / 12)];
        // Entries 8 apart share a given name, but their family index moves by 41, which is 5
        // modulo 6, so six such entries get six different family names. For i = 13 the name is
        // Bramble Insurance and the contact is given[5] with family[(65 + 1) % 6], Fenn Ashdown.
        sponsor.agentName = std::string(given[static_cast<size_t>(i % 8)]) + " " + family[static_cast<size_t>((i * 5 + i / 8) % 6)];
        sponsor.logo = Seed(sponsor.name);
        // The mask clears the top bit, so the avatar seed is never negative as a signed number.
        sponsor.agentAvatar = static_cast<int32_t>(Seed(sponsor.agentName) & 0x7fffffff);
        catalogue.push_back(std::move(sponsor));
    }
    return catalogue;
}

std::optional<uint32_t> SponsorshipManager::GetSponsorImage(int32_t sponsor)
{
    if (const Sponsor* s = Find(sponsor)) return s->logo;
    return std::nullopt;
}

std::string SponsorshipManager::GetSponsorName(int32_t sponsor)
{
    const Sponsor* s = Find(sponsor);
    return s ? s->name : std::string();
}

std::string SponsorshipManager::GetSponsorAgentName(int32_t sponsor)
{
    const Sponsor* s = Find(sponsor);
    return s ? s->agentName : std::string();
}

int32_t SponsorshipManager::GetSponsorAgentAvatar(int32_t sponsor)
{
    const Sponsor* s = Find(sponsor);
    return s ? s->agentAvatar : 0;
}

std::string SponsorshipManager::GetSponsorShipTypeString(int sponsorshipType)
{
    static constexpr std::array<const char*, 6> terms = {"KitSponsor",       "ShirtSponsor",    "PrimaryPartner",
                                                         "SecondaryPartner", "RegionalPartner", "StadiumNamingRights"};
    // The order of the terms is the meaning of the type number; a number outside 0 to 5 gives an
    // empty text.
    if (sponsorshipType < 0 || sponsorshipType >= 6) return {};
    return Term(terms[static_cast<size_t>(sponsorshipType)]);
}

std::string SponsorshipManager::GetPremiumAdTypeString(int premiumAdvertisingType)
{
    if (premiumAdvertisingType == 0) return Term("scoreboardPartner");
    if (premiumAdvertisingType == 1) return Term("digitalSponsor");
    return {};
}

std::vector<int32_t> SponsorshipManager::HeldBy(const Club& club)
{
    const FinanceController& finance = club.GetFinanceController();
    // Joins the sponsorship slots and the stadium boards. Ids outside the catalogue may be in the
    // list, and both draws cope with them.
    std::vector<int32_t> held(finance.sponsorshipIds->begin(), finance.sponsorshipIds->end());
    held.insert(held.end(), finance._stadiumAdvertisingIds.begin(), finance._stadiumAdvertisingIds.end());
    return held;
}

int32_t SponsorshipManager::GenerateRandomSponsor(const Club& club) { return GenerateRandomSponsor(HeldBy(club)); }

int32_t SponsorshipManager::GenerateRandomSponsor(const std::vector<int32_t>& excludeList)
{
    const size_t count = Instance().sponsors.size();
    std::vector<bool> available(count, true);
    // Ids outside the catalogue are skipped, and duplicates do no harm because each only clears a
    // flag; that is why the free ones are counted afterwards and not by subtraction.
    for (int32_t id : excludeList)
        if (id >= 0 && static_cast<size_t>(id) < count) available[static_cast<size_t>(id)] = false;
    const int free = static_cast<int>(std::count(available.begin(), available.end(), true));
    if (free == 0) return -1;
    // Draws a position among the free sponsors, so each has the same chance. With 0 and 2 excluded
    // and r = 1, id 1 uses up the one and id 3 is returned.
    int r = host::Random::Range(0, free);
    for (size_t id = 0; id < count; ++id)
        if (available[id] && r-- == 0) return static_cast<int32_t>(id);
    return -1;
}

int32_t SponsorshipManager::GetNextRandomSponsor(const Club& club, int32_t lastSponsor)
{
    const int32_t count = static_cast<int32_t>(Instance().sponsors.size());
    const std::vector<int32_t> held = HeldBy(club);
    auto isFree = [&](int32_t id) { return std::find(held.begin(), held.end(), id) == held.end(); };
    int32_t free = 0;
    for (int32_t id = 0; id < count; ++id)
        if (isFree(id)) ++free;
    // Without a free sponsor the walk below would never end.
    if (free == 0) return -1;
    // The upper bound is exclusive: n is 1, 2 or 3.
    int n = host::Random::Range(1, 4);
    // An unknown last sponsor is treated as the final entry, so the first step of the walk lands
    // on id 0.
    int32_t id = lastSponsor >= 0 && lastSponsor < count ? lastSponsor : count - 1;
    for (;;) {
        id = (id + 1) % count;
        // Only free sponsors count down n. From 46 with 47 held and n = 2, the walk skips 47,
        // counts 0 and returns 1. With few free sponsors it can go round and count the same one
        // again, even lastSponsor.
        if (isFree(id) && --n == 0) return id;
    }
}
