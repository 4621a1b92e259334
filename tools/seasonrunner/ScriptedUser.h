#pragma once

#include "host/core/Event.h"

#include <cstdint>

// The headless run's manager, who wants to stay in the game: he accepts the board's renewal of his
// contract, leaves when the board dismisses him or lets his contract run out, and while he has
// no club takes the first job the game offers him (an offer in his inbox, else the first vacancy
// open to him). In a run without a user club he never takes one.
class ScriptedUser {
public:
    explicit ScriptedUser(bool staysUnemployed);
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // Between two advances: a user without a club looks for a job.
    void BetweenDays();
    int64_t JobsTaken() const { return m_jobsTaken; }

private:
    void AnswerBoard(int32_t kind);
    void TakeFirstJob();

    bool m_staysUnemployed = false;
    bool m_leaving = false;
    int64_t m_jobsTaken = 0;
    host::Event<int32_t>::Token m_decided = 0;
};
