#pragma once

#include <memory>
#include <utility>
#include <string>

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "competitions/FixturesPart.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "model/World.h"

// A clean registry and a data store holding a synthetic world: exactly the clubs every built-in
// league needs, plus whatever a test adds.
class CompetitionsTestWorld {
public:
    CompetitionsTestWorld() : user(*(m_store.CurrentUser = std::make_unique<TRVUser>()))
    {
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        DataManager::Instance = &m_store;
        FixturesPart::Register();
        // Week 1 of the first season: no cup round has begun.
        DateManager::HardReset();
        DateManager::SetDate(host::Date(2020, 7, 1));
    }
    ~CompetitionsTestWorld()
    {
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        DataManager::Instance = nullptr;
    }

    Club& AddClub(Country country, int tier, std::string name = {})
    {
        auto club = std::make_unique<Club>();
        club->_clubID = static_cast<int16_t>(++m_lastID);
        club->_clubName = name.empty() ? "Club " + std::to_string(m_lastID) : std::move(name);
        club->_countryID = country;
        club->_tier = static_cast<int8_t>(tier);
        return *m_store.world.AddClub(std::move(club));
    }

    // Every built-in league's clubs, with the one left out where asked.
    void AddLeagueClubs(const std::string& shortOfOne = {})
    {
        for (const auto& row : BuiltInCompetitions::LeagueRows()) {
            const int count = row.teamCount - (row.id == shortOfOne ? 1 : 0);
            for (int i = 0; i < count; ++i)
                AddClub(row.country, row.tier);
        }
    }

    // Clubs below each country's lowest league, as the cups' first rounds take some.
    void AddBelowLeagueClubs(int perCountry = 8)
    {
        for (const auto& row : BuiltInCompetitions::LeagueRows()) {
            const int below = CompetitionManager::GetLeagueCountForCountry(row.country) + 1;
            if (row.tier == below - 1)
                for (int i = 0; i < perCountry; ++i) AddClub(row.country, below);
        }
    }

    // The clubs of the countries that enter continental competitions without a league of their
    // own: the Copa's league-less countries and Europe's filler countries.
    void AddContinentalClubs(int perCountry = 4)
    {
        for (Country country : {Country::Colombia, Country::Bolivia, Country::Ecuador, Country::Paraguay, Country::Peru,
                                Country::Uruguay, Country::Venezuela, Country::Chile, Country::Ukraine, Country::Belgium,
                                Country::ROI, Country::Wales, Country::Greece, Country::EuropeEU, Country::Poland,
                                Country::Serbia, Country::Croatia, Country::Czech_Republic, Country::Sweden,
                                Country::Romania, Country::Switzerland, Country::Denmark})
            for (int i = 0; i < perCountry; ++i) {
                Club& club = AddClub(country, 1);
                club._lastSeasonRank = static_cast<int8_t>(i + 1);
            }
    }

    // The next club added takes this id, and the ones after it count on from there.
    void SetNextID(int id) { m_lastID = id - 1; }

    DataManager& Store() { return m_store; }
    void SetMyClub(Club* club) { World::SetMyClub(club); }

private:
    DataManager m_store;

public:
    // The career the registry and the leagues see as the current one: the store's user.
    TRVUser& user;

private:
    int m_lastID = 0;
};
