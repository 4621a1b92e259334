#pragma once

#include "host/core/RandomGenerator.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The headless run's user at his inbox: every mail that waits for him is opened and answered as
// the mail display would, by a button drawn among those it shows (from a source of its own, so
// the world's draws stay where they were).
class ScriptedMail {
public:
    struct Tally {
        int64_t answers = 0;
        // Mail type -> presses of the left and the right button.
        std::map<int, std::pair<int64_t, int64_t>> perType;

        // One "mail_answer type=T left=L right=R" line per type.
        std::vector<std::string> Lines() const;
    };

    explicit ScriptedMail(uint64_t seed) : m_source(seed) {}
    void AnswerWaiting();
    const Tally& GetTally() const { return m_tally; }

private:
    host::RandomGenerator m_source;
    Tally m_tally;
};
