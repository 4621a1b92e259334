#pragma once

// The contract pop-up's rules that the market logic and the clubs use without any pop-up open.
class StaffRenewContractPopUp {
public:
    // The years an agent asks for in a deal the computer makes.
    static int GetRandomAgentTerm(int age, int monthsRemaining);
};
