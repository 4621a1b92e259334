#include "SeasonStaff.h"

#include "model/DateManager.h"

#include <cstdio>

std::string SeasonStaff::Season::Line() const
{
    std::string line = "season=" + std::to_string(season) + " caretakers=";
    for (size_t role = 0; role < counts.caretakers.size(); ++role)
        line += (role ? "/" : "") + std::to_string(counts.caretakers[role]);
    line += " managersSacked=" + std::to_string(counts.managersSackedByComputerClubs);
    line += " staffRetired=" + std::to_string(counts.staffRetired);
    return line;
}

SeasonStaff::SeasonStaff() : m_season(DateManager::GetSeasonYear(DateManager::gameDate)), m_start(StaffController::tally) {}

SeasonStaff::Season SeasonStaff::Current() const
{
    const StaffController::Tally& now = StaffController::tally;
    Season season{m_season, {}};
    for (size_t role = 0; role < now.caretakers.size(); ++role)
        season.counts.caretakers[role] = now.caretakers[role] - m_start.caretakers[role];
    season.counts.managersSackedByComputerClubs = now.managersSackedByComputerClubs - m_start.managersSackedByComputerClubs;
    season.counts.staffRetired = now.staffRetired - m_start.staffRetired;
    return season;
}

void SeasonStaff::CloseSeason()
{
    m_closed.push_back(Current());
    if (std::string fault = StaffController::CheckWorldPosts(); !fault.empty())
        m_faults.push_back(std::to_string(m_season) + ": " + fault);
    ++m_season;
    m_start = StaffController::tally;
}

std::vector<SeasonStaff::Season> SeasonStaff::Seasons() const
{
    std::vector<Season> seasons = m_closed;
    seasons.push_back(Current());
    return seasons;
}
