#pragma once

#include "screens/career/UserChoiceToggles.h"

namespace ui {

// The staff card's training intensity toggles, indexed as the model's intensity values
// (TRVUser::trainingIntensity).
class StaffDataCardTrainingIntensity : public UserChoiceToggles {
public:
    void SetupTrainingFocus() { SetUpToggles(); }

protected:
    int32_t* Choice() const override;
};

} // namespace ui
