/*
 * Works out the time in the current job and carries out a resignation through the GameController;
 * the waiting period is checked by CanResign, which Resign does not call.
 */
#include "media/Resignation.h"

#include "host/core/Date.h"
#include "host/core/Log.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "simulation/GameController.h"

std::optional<int> Resignation::DaysInJob(const TRVUser& user)
{
    if (!user._currentClubRecords) return std::nullopt;
    const std::optional<host::Date> start = host::Date::Parse(user._currentClubRecords->_startDate);
    if (!start) return std::nullopt;
    return host::Date::DaysBetween(*start, DateManager::gameDate);
}

bool Resignation::CanResign(const TRVUser& user)
{
    const std::optional<int> days = DaysInJob(user);
    if (!days) {
        host::Log::Warning("No readable start date of the current job: the user may resign");
        return true;
    }
    // The limit itself passes: 89 days refuse and 90 allow.
    return *days >= DaysBeforeResigning;
}

Resignation::Outcome Resignation::Resign(TRVUser& user, Club* target)
{
    GameController* controller = GameController::Instance;
    if (target) {
        // Tested before SetClub, so a refused user keeps his present club.
        if (!user.CanApplyForJob(target)) return Outcome::BadgeCheck;
        if (controller) controller->SetClub(target, false, false, false);
        return Outcome::Joined;
    }
    // Marks the departure as no sacking before the club is given up.
    user.SetFiredFromJob(false);
    if (controller) controller->SetClub(nullptr, false, false, false);
    return Outcome::Unemployed;
}
