#pragma once

#include "simulation/JobManager.h"

#include <cstdint>
#include <memory>
#include <vector>

class Club;
class League;
class TRVUser;

// Which clubs the jobs screen lists, in which order and how many, for each of its modes. Kept apart
// from the screen so the lists are a function of the world, the user and the random source.
class JobLists {
public:
    enum class GameMode : int32_t { Career = 0, AnyClub = 1 };
    enum class CareerModeSelection : int32_t {
        Standard = 0,
        Easy = 1,
        Hard = 2,
        CashStrapped = 3,
        StrongSquad = 4,
        ErraticBoards = 5,
        SupportiveBoards = 6,
        HighestPaid = 7,
        GoodFacilities = 8,
        AgentSearch = 9,
    };

    struct Request {
        GameMode gameMode = GameMode::Career;
        CareerModeSelection careerModeSelection = CareerModeSelection::Standard;
        bool agentSearchHigherRated = false;
        bool agentSearchPrefferedCountry = false;
        // Out-of-reach clubs after the vacancies (the standard list only).
        bool fakeJobs = true;
        // The any-club mode's league; none lists nothing.
        const League* anyClubLeague = nullptr;
    };

    // The clubs to make rows for, in row order; every one has a league. Only the standard list's
    // out-of-reach clubs and the two board lists draw on host::Random.
    static std::vector<Club*> PopulateJobsList(const Request& request, const std::vector<std::unique_ptr<Club>>& clubs,
                                               const JobManager::Slots& jobs, TRVUser& user, const Club* myClub);

    // The thematic lists' merge: 8, 4, 8 and 4 from the fronts of the groups, then turns until 24.
    // Empties the groups it takes from.
    static std::vector<Club*> GetJobsFromLists(std::vector<Club*>& clubsCanApplyPrefCountry,
                                               std::vector<Club*>& clubsCanApplyNotPrefCountry,
                                               std::vector<Club*>& clubsCannotApplyPrefCountry,
                                               std::vector<Club*>& clubsCannotApplyNotPrefCountry);

    // The no-club hub's vacancy rows: the filled slots from the latest filled one on, each club once.
    static std::vector<Club*> RotatedVacancies(const JobManager::Slots& jobs, int32_t latestJob);
    // Up to `count` clubs of the preferred country with a league that the user cannot apply for,
    // none listed already, drawn at random and added to `listed`.
    static void AddOutOfReachClubs(std::vector<Club*>& listed, const std::vector<std::unique_ptr<Club>>& clubs, TRVUser& user,
                                   const Club* myClub, int count);

    static constexpr int kOutOfReachJobs = 12;
    static constexpr int kHubOutOfReachJobs = 8;
    static constexpr int kMergeTarget = 24;
    static constexpr int kAgentPreferredTopUp = 12;
    static constexpr int kAgentHigherRows = 30;
    static constexpr int kAgentLowerRows = 31;
};
