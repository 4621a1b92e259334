#pragma once

#include "host/core/Date.h"

#include <cstdint>

class Player;
class Staff;

// The negotiation rules that the market, the clubs and the mail screen use without any pop-up
// open: the years an agent accepts, the rounding of wages and fees, and a loan's end. They live
// here once for every user.
class AgentTerms {
public:
    // The years an agent asks for in a deal the computer makes: young people with their contract
    // still running a while are offered shorter terms more often.
    static int GetRandomAgentTerm(int age, int monthsRemaining);
    static int GetRandomAgentTerm(Staff& contractStaff);
    // No draw: academy youth 2, under 28 3, older 3 from another club and 2 otherwise.
    static int GetRandomAgentTerm(Player& contractPlayer);
    // The nearest multiple of 50 (a half to the even one), never below 50.
    static int32_t RoundWage(float wage);
    static int32_t RoundTransferFee(int32_t transferFee);
    // The last day of the game date's month, that many months on (the day capped at the target
    // month's last).
    static host::Date GetLoanEndDate(int32_t months);
};
