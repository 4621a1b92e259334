#pragma once

#include "ui/framework/BasePanel.h"

namespace host {
class Text;
} // namespace host

// The ground's capacity now and after its next works, with their cost.
class StadiumDisplay : public BasePanel {
public:
    host::Text* _costText = nullptr;
    host::Text* _durationText = nullptr;  // not filled
    host::Text* _currentCapacityText = nullptr;
    host::Text* _newCapacityText = nullptr;

    void BringIn(bool calledByManager) override;
    using BasePanel::BringIn;

private:
    void Fill();
};
