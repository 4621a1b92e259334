/*
 * Counts injuries and retirements through two player events into the running season, which
 * CloseSeason files away.
 */
#include "SeasonPeople.h"

#include "model/DateManager.h"
#include "model/Player.h"

#include <cstdio>

std::string SeasonPeople::Season::Line() const
{
    char line[128];
    std::snprintf(line, sizeof line, "season=%d injuries=%lld retirements=%lld", season,
                  static_cast<long long>(injuries), static_cast<long long>(retirements));
    return line;
}

SeasonPeople::SeasonPeople()
{
    // Read once, so the game date must be set before construction; later seasons are counted up
    // from here.
    m_current.season = DateManager::GetSeasonYear(DateManager::gameDate);
    m_injured = Player::Injured.Subscribe([this](const Player&) { ++m_current.injuries; });
    m_retired = Player::Retired.Subscribe([this](const Player&) { ++m_current.retirements; });
}

SeasonPeople::~SeasonPeople()
{
    Player::Injured.Unsubscribe(m_injured);
    Player::Retired.Unsubscribe(m_retired);
}

void SeasonPeople::CloseSeason()
{
    m_closed.push_back(m_current);
    // Call this once per turnover, or the season numbers drift from the game's.
    m_current = Season{m_current.season + 1};
}

std::vector<SeasonPeople::Season> SeasonPeople::Seasons() const
{
    std::vector<Season> seasons = m_closed;
    // A running season without events is left out, while closed ones stay even at zero.
    if (m_current.injuries > 0 || m_current.retirements > 0) seasons.push_back(m_current);
    return seasons;
}
