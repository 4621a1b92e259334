#pragma once

#include "model/StaffType.h"

#include "host/core/Component.h"
#include "host/core/Event.h"

class Avatar;

// The face of the user club's holder of one role, drawn on the avatar of its own object.
class StaffAvatar : public host::Component {
public:
    StaffType _staffType = StaffType::Manager;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    host::Event<>::Token m_roleChanged = 0;
};
