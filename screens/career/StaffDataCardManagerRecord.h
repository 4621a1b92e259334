#pragma once

#include "screens/career/StaffDataCardExtraBase.h"

namespace host {
class Text;
}

// The user's record in his current job, on his manager's card.
class StaffDataCardManagerRecord : public StaffDataCardExtraBase {
public:
    host::Text* recordText = nullptr;

    void UpdateDisplayData();

protected:
    void OnEnable() override;
};
