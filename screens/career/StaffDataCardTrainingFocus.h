#pragma once

#include "screens/career/UserChoiceToggles.h"

namespace ui {

// The staff card's training focus toggles, indexed as the model's focus values (TRVUser::TrainingFocus).
class StaffDataCardTrainingFocus : public UserChoiceToggles {
public:
    void SetupTrainingFocus() { SetUpToggles(); }

protected:
    int32_t* Choice() const override;
};

} // namespace ui
