#include "markets/StaffRenewContractPopUp.h"

#include "host/core/Random.h"

// Young staff are offered shorter terms more often while their contract still runs a while.
int StaffRenewContractPopUp::GetRandomAgentTerm(int age, int monthsRemaining)
{
    if (age > 21) return 2;
    const int limit = monthsRemaining < 13 ? 40 : 60;
    return host::Random::Range(0, 100) <= limit ? 1 : 2;
}
