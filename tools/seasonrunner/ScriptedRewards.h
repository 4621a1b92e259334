#pragma once

#include "ServerInFront.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The headless run's user at the reward pop-ups: each reward handed to the screens is claimed at
// once, for the coins it shows. Every other request goes on to the screens installed before.
class ScriptedRewards final : public ServerInFront {
public:
    struct Tally {
        int64_t shown = 0;
        int64_t claimed = 0;
        int64_t coins = 0;
        // By kind: rewards shown and the coins they paid.
        std::array<std::pair<int64_t, int64_t>, Reward::KindCount> perKind{};

        // One "reward type=T n=N coins=C" line per kind shown.
        std::vector<std::string> Lines() const;
    };

    // In front of the server installed now, until the object goes.
    ScriptedRewards();
    ~ScriptedRewards() override;
    ScriptedRewards(const ScriptedRewards&) = delete;
    ScriptedRewards& operator=(const ScriptedRewards&) = delete;

    void Serve(const ScreenRequestVariant& request) override;

    const Tally& GetTally() const { return m_tally; }

private:
    Tally m_tally;
};
