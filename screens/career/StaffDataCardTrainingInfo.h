#pragma once

#include "host/core/Component.h"

namespace host {
class Slider;
class Text;
} // namespace host

// The squad's injuries, sharpness and condition on the fitness staff's card.
class StaffDataCardTrainingInfo : public host::Component {
public:
    host::Text* injuredPlayers = nullptr;
    host::Slider* sharpness = nullptr;
    host::Slider* condition = nullptr;

    void SetupTrainingInfo();

protected:
    void OnEnable() override { SetupTrainingInfo(); }
};
