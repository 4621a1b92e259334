#pragma once

#include "screens/career/StaffDataCardExtraBase.h"

namespace host {
class Text;
}

// The coach's or the assistant manager's word on the dressing room.
class CoachAssiantInfoPanel : public StaffDataCardExtraBase {
public:
    host::Text* infoText = nullptr;
    host::Text* extraInfoText = nullptr;

    void UpdateDisplayData();

protected:
    void OnEnable() override;
};
