/*
 * Points the toggles at the user's own TrainingFocus, so a write through the pointer changes the
 * user directly; null without a user.
 */
#include "screens/career/StaffDataCardTrainingFocus.h"

#include "model/TRVUser.h"
#include "model/World.h"

namespace ui {

int32_t* StaffDataCardTrainingFocus::Choice() const
{
    TRVUser* user = World::CurrentUser();
    return user ? &user->TrainingFocus : nullptr;
}

} // namespace ui
