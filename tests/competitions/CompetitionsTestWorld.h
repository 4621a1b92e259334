#pragma once

#include <memory>
#include <string>

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"

// A clean registry and a data store holding a synthetic world: exactly the clubs every built-in
// league needs, plus whatever a test adds.
class CompetitionsTestWorld {
public:
    CompetitionsTestWorld()
    {
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        for (int i = 0; i < CompetitionManager::CompetitionNameSlots; ++i)
            CompetitionManager::SetCompetitionName(IdAtIndex(i), "");
        DataManager::Instance = &m_store;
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
        club->_countryID = static_cast<int32_t>(country);
        club->_tier = static_cast<int8_t>(tier);
        m_store.Clubs.push_back(std::move(club));
        return *m_store.Clubs.back();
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

    DataManager& Store() { return m_store; }

private:
    // Blank names are cleared by id; an index past the used ones names nothing.
    static std::string IdAtIndex(int index)
    {
        for (const char* id : {"UEFA_1", "UEFA_2", "COPA_1"}) {
            if (CompetitionManager::GetCompetitionIndex(id) == index)
                return id;
        }
        for (const auto& row : BuiltInCompetitions::LeagueRows()) {
            if (CompetitionManager::GetCompetitionIndex(row.id) == index)
                return std::string(row.id);
        }
        for (const auto& row : BuiltInCompetitions::CupRows()) {
            if (CompetitionManager::GetCompetitionIndex(row.id) == index)
                return std::string(row.id);
        }
        return {};
    }

    DataManager m_store;
    int m_lastID = 0;
};
