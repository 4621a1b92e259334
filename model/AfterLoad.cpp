/*
 * Mends the user, staff, clubs and players of a loaded world in place. Run hands each record to
 * its repair function, skipping null entries, and each function tests its fields one at a time and
 * changes just those that fail. Out-of-range values used as indexes are logged, while a missing
 * style or character trait is filled without a log line. Since some replacements are random draws,
 * the visiting order decides which record gets which number.
 */
#include "model/AfterLoad.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/MatchSpeed.h"
#include "model/PlayStyle.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int32_t kUltraSpeed = static_cast<int32_t>(MatchSpeed::Ultra);
// ActiveMatch_Panel::HighlightMode::Off, the last mode (a screen's enumeration).
constexpr int32_t kHighlightsOff = 2;
// Taken from the confidence table itself, so the accepted agent indexes, 0 to kAgents - 1, follow
// its size.
constexpr int kAgents = static_cast<int>(std::tuple_size_v<decltype(UserMoraleData::agentConfidenceInYou)>);

// The range test relies on GK being the lowest and None the highest enumerator. None itself
// passes, so a record that holds it is kept.
bool IsPosition(PlayingPosition position)
{
    const int value = static_cast<int>(position);
    return value >= static_cast<int>(PlayingPosition::GK) && value <= static_cast<int>(PlayingPosition::None);
}

void LogRepair(const std::string& what, int stored, int repaired)
{
    host::Log::Warning(what + " had " + std::to_string(stored) + ", repaired to " + std::to_string(repaired));
}

} // namespace

namespace AfterLoad {

void Run(World& world, TRVUser* user)
{
    if (user) RepairUser(*user);
    for (const auto& staff : world.StaffRecords())
        if (staff) RepairStaff(*staff);
    for (const auto& club : world.ClubRecords())
        if (club) RepairClub(*club);
    for (const auto& player : world.PlayerRecords())
        if (player) RepairPlayer(*player);
}

void RepairUser(TRVUser& user)
{
    if (user.PreferredPlaystyle == 0) user.PreferredPlaystyle = static_cast<uint8_t>(PlayStyle::Counter);
    if (user.currentAgent < -1 || user.currentAgent >= kAgents) {
        LogRepair("The user's agent", user.currentAgent, -1);
        user.currentAgent = -1;
    }
    // The live match's settings index its tables of speeds and highlight modes.
    if (user.matchSpeed < 0 || user.matchSpeed > kUltraSpeed) {
        LogRepair("The user's match speed", user.matchSpeed, 0);
        user.matchSpeed = 0;
    }
    if (user.highlightMode < 0 || user.highlightMode > kHighlightsOff) {
        LogRepair("The user's highlight mode", user.highlightMode, 0);
        user.highlightMode = 0;
    }
    auto& timers = user._retrainingTimers;
    // The predicate also writes the warning; remove_if calls it once per timer, so each dropped
    // retraining is logged once. The kept timers stay in their order.
    const auto bad = std::remove_if(timers.begin(), timers.end(), [](const PlayerRetrainingTimer& t) {
        if (IsPosition(t.newPos)) return false;
        host::Log::Warning("The retraining of player " + std::to_string(t.pID) + " names no position (" +
                           std::to_string(static_cast<int>(t.newPos)) + ") and is dropped");
        return true;
    });
    timers.erase(bad, timers.end());
}

void RepairStaff(Staff& staff)
{
    // The stored style is tested: a style forced by the user must not hide a missing one.
    if (staff.GetPreferredPlaystyle(true) == 0) staff._preferredPlaystyle(static_cast<int8_t>(PlayStyle::Counter));
    const int formation = static_cast<int>(staff._preferredFormation);
    if (formation < 0 || formation >= static_cast<int>(FormationID::Count)) {
        LogRepair("Staff " + std::to_string(staff._staffID) + "'s formation", formation, 0);
        staff._preferredFormation = FormationID::_352;
    }
}

void RepairClub(Club& club)
{
    if (club._boardType <= 0) club._boardType = static_cast<int8_t>(host::Random::Range(1, 6));
    club.GetFinanceController().RepairAfterLoad(club);
}

void RepairPlayer(Player& player)
{
    if (player._preferredPlaystyle == 0) player._preferredPlaystyle = static_cast<int8_t>(host::Random::Range(1, 5));
    // The order of these three repairs matters, because behaviour's upper limit comes from
    // personality and aggression's from behaviour. A drawn personality of 40 lets behaviour range
    // from 20 to 45; a behaviour of 30 then lets aggression range from 20 to 40, and the cap of
    // 100 applies once behaviour passes 90.
    if (player._personality <= 0.0f) player._personality = host::Random::Range(20.0f, 95.0f);
    if (player._behaviour <= 0.0f) player._behaviour = host::Random::Range(20.0f, player._personality + 5.0f);
    if (player._aggression <= 0.0f)
        player._aggression = host::Random::Range(20.0f, std::min(player._behaviour + 10.0f, 100.0f));
    if (!IsPosition(player._position)) {
        LogRepair("Player " + std::to_string(player._pID) + "'s position", static_cast<int>(player._position), 0);
        player._position = PlayingPosition::GK;
    }
}

} // namespace AfterLoad
