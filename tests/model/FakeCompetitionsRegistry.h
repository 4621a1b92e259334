/*
 * Stands in for the competitions registry with a fixed world held in memory. A table of country,
 * id prefix and counts is expanded into two maps, one for leagues and one for cups, from id to
 * country and tier. Lookups by id read those maps directly, while lookups by country and tier
 * search them in reverse. A small guard class installs such a registry for a scope and removes it
 * afterwards.
 */
#pragma once

#include "model/CompetitionsRegistry.h"

#include <map>
#include <stdexcept>
#include <string>

// The built-in world's competition counts and ids, for tests of the model without the
// competitions folder: 38 leagues and 17 domestic cups in 14 countries.
class FakeCompetitionsRegistry : public CompetitionsRegistry {
public:
    struct CountryCompetitions {
        // The pointer is stored, not the text, so pass a literal or something that outlives the
        // registry.
        const char* prefix;  // league ids prefix + tier ("E_1"); Scotland's "SC" + tier
        int leagues;
        int cups;
    };

    FakeCompetitionsRegistry()
    {
        const std::pair<Country, CountryCompetitions> world[] = {
            {Country::Argentina, {"A_", 2, 1}}, {Country::Brazil, {"B_", 2, 1}}, {Country::Mexico, {"M_", 2, 1}},
            {Country::US, {"U_", 2, 1}}, {Country::Russia, {"R_", 2, 1}}, {Country::Turkey, {"T_", 2, 1}},
            {Country::England, {"E_", 7, 4}}, {Country::France, {"F_", 3, 1}}, {Country::Germany, {"G_", 3, 1}},
            {Country::Italy, {"I_", 3, 1}}, {Country::Netherlands, {"N_", 2, 1}}, {Country::Portugal, {"P_", 2, 1}},
            {Country::Scotland, {"SC", 3, 1}}, {Country::Spain, {"S_", 3, 1}},
        };
        for (const auto& [country, c] : world) Add(country, c);
    }

    // Replaces the whole world by one country (small fixtures).
    void OnlyCountry(Country country, const CountryCompetitions& c)
    {
        // Add only inserts, so without clearing first the ids of the old world would still be
        // found.
        m_counts.clear();
        m_leagues.clear();
        m_cups.clear();
        Add(country, c);
    }

    int GetLeagueCountForCountry(Country country) override { return Find(country).leagues; }
    int GetCupCountForCountry(Country country) override { return Find(country).cups; }

    // An unknown id, or the id of a cup, gives an empty result here, whereas
    // CompetitionManagerGetCompetition throws for an id it cannot place.
    std::optional<CompetitionPlace> CompetitionManagerGetLeagueByID(const std::string& id) override
    {
        auto it = m_leagues.find(id);
        if (it == m_leagues.end()) return std::nullopt;
        return it->second;
    }

    std::optional<CompetitionPlace> CompetitionManagerGetCompetition(const std::string& id) override
    {
        if (auto it = m_cups.find(id); it != m_cups.end()) return it->second;
        if (auto it = m_leagues.find(id); it != m_leagues.end()) return it->second;
        // Answered outside the maps, so it still works after OnlyCountry.
        if (id == "ES") return CompetitionPlace{Country::SouthAmerica, 1};  // a winners' cup: no country of its own
        throw std::runtime_error("Competition not found for id: " + id);
    }

    std::string CompetitionManagerGetLeagueID(Country country, int tier) override { return IdOf(m_leagues, country, tier); }
    std::string CompetitionManagerGetCupID(Country country, int tier) override { return IdOf(m_cups, country, tier); }

private:
    // For England this gives leagues E_1 to E_7, the main cup E_1C and further cups E_C2 to E_C4.
    // The main cup has tier 1, and a count of zero adds nothing.
    void Add(Country country, const CountryCompetitions& c)
    {
        m_counts[country] = c;
        const std::string prefix = c.prefix;
        for (int tier = 1; tier <= c.leagues; ++tier) m_leagues[prefix + std::to_string(tier)] = {country, tier};
        const std::string mainCup = prefix == "SC" ? "SC1C" : prefix + "1C";
        if (c.cups >= 1) m_cups[mainCup] = {country, 1};
        for (int tier = 2; tier <= c.cups; ++tier) m_cups[prefix + "C" + std::to_string(tier)] = {country, tier};
    }

    // A country that was never added yields zero counts instead of an error.
    CountryCompetitions Find(Country country) const
    {
        auto it = m_counts.find(country);
        return it == m_counts.end() ? CountryCompetitions{"", 0, 0} : it->second;
    }

    // Scans in id order and returns the first match, or an empty string if the country has no such
    // tier.
    static std::string IdOf(const std::map<std::string, CompetitionPlace>& ids, Country country, int tier)
    {
        for (const auto& [id, place] : ids)
            if (place.country == country && place.tier == tier) return id;
        return {};
    }

    std::map<Country, CountryCompetitions> m_counts;
    std::map<std::string, CompetitionPlace> m_leagues;
    std::map<std::string, CompetitionPlace> m_cups;
};

// Installs a fake for the lifetime of a test.
class ScopedCompetitionsRegistry {
public:
    explicit ScopedCompetitionsRegistry(CompetitionsRegistry& registry) { CompetitionsRegistry::Set(&registry); }
    ~ScopedCompetitionsRegistry() { CompetitionsRegistry::Set(nullptr); }
};
