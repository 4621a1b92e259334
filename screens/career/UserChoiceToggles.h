#pragma once

#include "host/core/Component.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace host {
class Toggle;
}

namespace ui {

// A row of toggles, one per value of a choice kept in the user record, the toggle of the stored
// value on. Only a toggle the user turns on stores its value: the toggles' own changes while they
// are set up are not his.
class UserChoiceToggles : public host::Component {
public:
    std::vector<host::Toggle*> toggles;
    bool initialising = false;

    // Listens to the toggles' changes.
    void Attach(std::vector<host::Toggle*> rowOfToggles);
    void OnToggleChanged(int index);

protected:
    // The stored choice; none without a user.
    virtual int32_t* Choice() const = 0;
    void SetUpToggles();
    void OnEnable() override { SetUpToggles(); }
};

} // namespace ui
