#pragma once

#include "host/core/Event.h"
#include "simulation/Job.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Club;

// The manager jobs open in the world: twelve slots, refilled whenever one is empty. Never saved;
// rebuilt on first use after a load.
class JobManager {
public:
    static constexpr int32_t EXPIRY_INTERVAL = 7;
    static constexpr int32_t JobCount = 12;
    using Slots = std::array<std::unique_ptr<Job>, JobCount>;

    static inline host::Event<> JobsUpdated;

    // Start-up: the vacancies' part of the data store's reset.
    static void Install();
    static void HardReset();
    static void ClearJobs();
    // The live slots after a clean-up; empty slots hold nothing.
    static const Slots& GetJobs();
    static void GenerateVacancies();
    // One day of vacancy time.
    static void UpdateJobs();
    static int32_t GetLastJobIndex() { return s_latestJob; }
    static void Load() {}
    static void Save() {}

private:
    static std::vector<Club*> GetCandidates(const Club* myClub);
    static bool IsInSlot(const Club* club);
    static bool HasLeague(const Club* club);
    static void FillSlot(int slot, std::vector<Club*>& candidates, int index, int32_t closingTime);

    static inline Slots _currentJobs;
    static inline int32_t s_latestJob = 0;
};
