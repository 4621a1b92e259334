#pragma once

#include "host/core/Date.h"
#include "host/core/Event.h"
#include "markets/negotiation/Speech.h"

#include <cstdint>
#include <string>

class Player;

// Another club's manager (or his assistant) offers the user two ways of borrowing one of his
// players. The loan pop-up owns one, shows its speech and options and binds its buttons.
class LoanTalk {
public:
    enum class LoanNegState : int32_t { intro, showOffers, loanAgreed };
    enum class PlayerLoanType : int32_t { prospect, unwanted };

    // One way of taking the player: the weekly wage the user pays, recall and buy, the end.
    struct Option {
        bool offered = false;
        int32_t wage = 0;
        bool canRecall = false;
        bool canBuy = false;
        host::Date expiry;
    };

    static inline host::Event<> OnLoanAgreed;

    // A player on loan or not for sale is refused with the board's warning: false then.
    bool SetPlayer(Player* newPlayer);
    void Open();
    void SetState(LoanNegState state);
    PlayerLoanType GetLoanType() const;
    void SetupTerms();
    void Update(float deltaTime);
    void OnAcceptOption1();
    void OnAcceptOption2();
    void OnRejectOptions();

    Player* player = nullptr;
    LoanNegState negState = LoanNegState::intro;
    Speech speech;
    std::string managersName;
    int32_t managersAvatar = -1;
    int32_t budgetRemaining = 0;
    Option option1;
    Option option2;
    bool dismissed = false;

private:
    void Accept(const Option& option);
};
