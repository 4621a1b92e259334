/*
 * Shows the user's current managerial record, on the manager's card and while that post is filled.
 * In other cases the text is left as it was.
 */
#include "screens/career/StaffDataCardManagerRecord.h"

#include "host/ui/Text.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

void StaffDataCardManagerRecord::OnEnable()
{
    UpdateCardData();
    UpdateDisplayData();
}

void StaffDataCardManagerRecord::UpdateDisplayData()
{
    if (staffType != StaffType::Manager || !UserClubHolder() || !recordText) return;
    const TRVUser* user = World::CurrentUser();
    const bool hasRecord = user && user->_currentManagerRecords.has_value();
    // Without a record, an empty text replaces what stood there before.
    recordText->SetText(hasRecord ? Utils::GetRecordAsString(&*user->_currentManagerRecords) : "");
}
