/*
 * Resolves a competition id to its country, tier and kind, and uses that to put the right trophy
 * on an image. The continental ids skip the lookup and go to the avatar manager by number.
 */
#include "screens/matchday/CompetitionLookup.h"

#include "competitions/Competition.h"
#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "ui/avatars/AvatarManager.h"

#include <array>
#include <stdexcept>

namespace {

// The order matters: position plus one is the number SetTrophy receives, so "UEFA_2" is passed as
// 2.
const std::array<const char*, 3> kContinentalIDs = {"UEFA_1", "UEFA_2", "COPA_1"};

} // namespace

// Leagues are searched first, so a play-off id gives its league's country and tier with isLeague
// true. The check for an empty play-off id stops an empty compID from matching a league that has
// none.
FoundCompetition FindCompetition(const std::string& compID)
{
    FoundCompetition result;
    for (const auto& league : CompetitionManager::Leagues)
        if (league->_compID == compID || (!league->_playoffID.empty() && league->_playoffID == compID)) {
            result = {true, true, league->_country, league->_tier};
            return result;
        }
    try {
        const auto competition = CompetitionManager::GetCompetition(compID);
        if (!competition) {
            host::Log::Error("Competition not found");
            return result;
        }
        result = {true, false, competition->_country, competition->_tier};
    } catch (const std::runtime_error& error) {
        // A screen shows what it showed before rather than failing on a name it was handed.
        host::Log::Error(error.what());
    }
    return result;
}

void SetCompetitionTrophy(const std::string& compID, host::Image* trophy, host::Image* shadow)
{
    if (!trophy) return;
    for (size_t i = 0; i < kContinentalIDs.size(); ++i)
        if (compID == kContinentalIDs[i]) {
            AvatarManager::CreateInstance()->SetTrophy(Country::Max, false, static_cast<int32_t>(i) + 1, *trophy, shadow);
            return;
        }
    const FoundCompetition found = FindCompetition(compID);
    // Returning here leaves the images with the trophy they had.
    if (!found.found) return;
    AvatarManager::CreateInstance()->SetTrophy(found.country, found.isLeague, found.tier, *trophy, shadow);
}
