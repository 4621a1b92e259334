#pragma once

#include "host/core/Event.h"
#include "model/Utils.h"

#include <array>
#include <cstdint>
#include <string>

// The user picks his own agent, paying coins. The agent pop-up owns one, one slot per agent.
class AgentChoice {
public:
    struct Slot {
        int32_t avatar = 0;
        std::string name;
        std::string cost;
        std::string repBoost;
        bool enabled = true;
    };

    static inline host::Event<> AgentChangedEvent;

    void Open();
    // The agent the user has already is not chosen again; too few coins open the coin pop-up.
    void OnAgentSelected(int agent);

    std::array<Slot, Utils::AgentCount> slots;
    bool dismissed = false;
};
