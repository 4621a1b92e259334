/*
 * Points the toggles at the user's own trainingIntensity, so a write through the pointer changes
 * the user directly; null without a user.
 */
#include "screens/career/StaffDataCardTrainingIntensity.h"

#include "model/TRVUser.h"
#include "model/World.h"

namespace ui {

int32_t* StaffDataCardTrainingIntensity::Choice() const
{
    TRVUser* user = World::CurrentUser();
    return user ? &user->trainingIntensity : nullptr;
}

} // namespace ui
