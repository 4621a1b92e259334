/*
 * Reads the morale and confidence values of the user and his club straight from the model and
 * keeps no state between calls. Check tests them against the range 0 to 100 and stops at the first
 * kind of value that fails, while Take condenses the same values into one row. Both get the five
 * confidence values and the staff through the same helpers, so they look at the same set.
 */
#include "SeasonMorale.h"

#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Both bounds are valid: 0 and 100 pass, 100.5 and NaN fail.
bool InRange(float value) { return !std::isnan(value) && value >= 0.0f && value <= 100.0f; }

std::array<float, 5> Confidence(const UserMoraleData& data)
{
    return {data.FansConfidenceInYou(), data.FansConfidenceInManager(), data.BoardConfidenceInYou(),
            data.BoardConfidenceInFinances(), data.BoardConfidenceInManager()};
}

// The club's posts that are held: its own array, so that a read makes no caretaker.
template <typename Fn> void ForEachHolder(const Club& club, Fn&& fn)
{
    for (const Staff* staff : club._allStaff)
        if (staff) fn(*staff);
}

} // namespace

std::string SeasonMorale::Season::Line() const
{
    char line[192];
    std::snprintf(line, sizeof line,
                  "season=%d staff_morale=%.2f player_morale=%.2f confidence_low=%.2f confidence_high=%.2f "
                  "board_morale=%.2f",
                  season, staffMorale, playerMorale, lowestConfidence, highestConfidence, boardMorale);
    return line;
}

// The text is written only on failure. The user's values are tested before the club's, so they are
// covered even when he has no club.
bool SeasonMorale::Check(std::string& problem)
{
    const TRVUser* user = World::CurrentUser();
    const Club* club = World::MyClub();
    if (!user) return true;
    char text[96];
    for (float value : Confidence(user->userMoraleData)) {
        if (InRange(value)) continue;
        std::snprintf(text, sizeof text, "morale_out_of_range confidence=%.3f", value);
        problem = text;
        return false;
    }
    if (!InRange(user->userMoraleData.BoardMorale())) {
        problem = "morale_out_of_range board";
        return false;
    }
    if (!club) return true;
    bool ok = true;
    // Once one value fails, ok stays false through the remaining staff and players, and the text
    // names the club rather than the person.
    ForEachHolder(*club, [&](const Staff& staff) { ok = ok && InRange(staff._morale); });
    for (const Player* player : club->_squad._allPlayers) ok = ok && (!player || InRange(player->_morale));
    if (!ok) problem = "morale_out_of_range person at " + club->_clubName;
    return ok;
}

// What cannot be read stays 0: the confidence and board figures without a user, the two means
// without a club.
SeasonMorale::Season SeasonMorale::Take(int32_t season)
{
    Season row;
    row.season = season;
    const TRVUser* user = World::CurrentUser();
    const Club* club = World::MyClub();
    if (user) {
        const std::array<float, 5> values = Confidence(user->userMoraleData);
        row.lowestConfidence = *std::min_element(values.begin(), values.end());
        row.highestConfidence = *std::max_element(values.begin(), values.end());
        row.boardMorale = user->userMoraleData.BoardMorale();
    }
    if (!club) return row;
    double sum = 0.0;
    int count = 0;
    ForEachHolder(*club, [&](const Staff& staff) {
        sum += staff._morale;
        ++count;
    });
    // Staff at 60, 70 and 80 give 70; with no staff the mean is 0 instead of a division by zero.
    row.staffMorale = count > 0 ? sum / count : 0.0;
    // Reset so that the staff do not leak into the players' mean.
    sum = 0.0;
    count = 0;
    for (const Player* player : club->_squad._allPlayers) {
        if (!player) continue;
        sum += player->_morale;
        ++count;
    }
    row.playerMorale = count > 0 ? sum / count : 0.0;
    return row;
}
