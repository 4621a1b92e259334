#pragma once

#include "screens/career/StaffDataCardExtraBase.h"

namespace host {
class Text;
}

// How the user's holder of the role manages and plays, and how that sits with the manager's and
// the user's own styles.
class StaffDataCardTactical : public StaffDataCardExtraBase {
public:
    host::Text* managementStyle = nullptr;
    host::Text* playingStyle = nullptr;
    host::Text* prefferedFormation = nullptr;
    host::Text* possesionMentality = nullptr;
    host::Text* defensiveStratergy = nullptr;
    host::Text* extraInfo = nullptr;
    host::Text* extraStyleText = nullptr;

    void UpdateDisplayData();

protected:
    void OnEnable() override;

private:
    void FillExtraInfo(const Staff& staff);
};
