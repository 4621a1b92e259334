/*
 * Reads the target slots of the current user at a season's end and files one row of counts;
 * without a user the row is still added, with zeros.
 */
#include "SeasonTargets.h"

#include "model/TRVUser.h"
#include "model/TargetsController.h"
#include "model/World.h"

#include <cstdio>

std::string SeasonTargets::Season::Line() const
{
    char line[128];
    std::snprintf(line, sizeof line, "season=%d targets_set=%d targets_met=%d targets_repeated=%d targets_unknown=%d",
                  season, set, met, repeated, unknown);
    return line;
}

void SeasonTargets::SeasonEnd(int32_t season)
{
    using T = TargetsController::TargetType;
    Season figures{season};
    const TRVUser* user = World::CurrentUser();
    if (user) {
        const TargetsController& targets = user->targets;
        for (int slot = 0; slot < TargetsController::maxSlots; ++slot) {
            const T type = targets.GetTarget(slot);
            if (type == T::None) continue;
            ++figures.set;
            if (static_cast<int>(type) < 0 || type >= T::Max) ++figures.unknown;
            // Each slot is compared with all earlier ones, so this counts pairs: two slots of one
            // type add 1, three add 0 + 1 + 2 = 3.
            for (int earlier = 0; earlier < slot; ++earlier)
                if (targets.GetTarget(earlier) == type) ++figures.repeated;
            if (targets.HasHitTarget(slot).complete) ++figures.met;
        }
    }
    m_seasons.push_back(figures);
}
