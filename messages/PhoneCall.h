#pragma once

#include "model/ScreenRequests.h"

#include <cstdint>
#include <string>

class Club;
class Player;
class Staff;

// One phone call to the user: another club's manager who wants to borrow a player, a sponsor's
// agent with a deal, or the chairman who sacks him. The call rings, is answered or hung up, and
// the caller's words follow each answer. The pop-up shows it and the headless runner answers it;
// both go through this one set of rules. The records are kept by id: a call outlives no load.
class PhoneCall {
public:
    enum class Type : int32_t { None, NegotateLoan, NegotiateSponsor, SackedByBoard, Max };
    enum class LoanState : int32_t { intro, loanAgreed, reOffer, pullOut };
    enum class SponsorState : int32_t { bestOffer, offerAccepted, increasedOffer, pullOut, ultimatum, increasedOffer2, increasedOffer3 };

    static constexpr float timeToNextLetter = 0.015f;
    // A caller hung up on before the call was answered rings once more.
    static constexpr int callbacks = 1;
    // The last words stay this long before the window closes by itself.
    static constexpr float dismissAfterSeconds = 2.0f;

    // Who is on the line, as both views show him.
    struct Caller {
        std::string clubName;
        // The badge's club (-1: no badge) or the sponsor whose image shows (-1: none).
        int32_t badgeClubID = -1;
        int32_t sponsor = -1;
        std::string name;
        int32_t avatarSeed = -1;
    };

    // The request's call begins: the day loop halts and the phone rings. False, with nothing
    // changed, while a call is in progress, for a type outside the calls, or when the call lacks
    // what it needs (the user's club, a caller with a club, a commercial manager).
    bool Start(const ScreenRequest::PhoneCall& request);
    void Answer();
    void Agree();
    void Disagree();
    // The user hangs up: the window closes.
    void HangUp();
    // The window has closed: true when the phone is to ring again; otherwise the call is over.
    bool Closed();

    Type GetType() const { return m_type; }
    LoanState GetLoanState() const { return m_negState; }
    SponsorState GetSponsorState() const { return m_sponsorNegState; }
    const Caller& GetCaller() const { return m_caller; }
    const std::string& Text() const { return m_displayText; }
    bool Answered() const { return m_answered; }
    // The agree and disagree buttons; a chairman's call has no disagree.
    bool AgreeShown() const { return m_answered && !m_dismissAfterText; }
    bool DisagreeShown() const { return AgreeShown() && m_type != Type::SackedByBoard; }
    // The window closes by itself once the words are typed and have stood a while.
    bool DismissAfterText() const { return m_dismissAfterText; }
    // The agreement of the sacking closes the window at once.
    bool DismissNow() const { return m_dismissNow; }
    int32_t TimesCalledBack() const { return m_timesCalledBack; }
    int32_t WeeklyLoanFee() const { return m_weeklyLoanFee; }
    int32_t OfferNumber() const { return m_offerNumber; }
    int32_t RemainingOffers() const { return m_remainingOffers; }
    int32_t BestOffer() const { return m_bestOffer; }
    int32_t CurrentOffer() const { return m_currentOffer; }
    // The offer on the table rounded as the user sees it, a year's worth when annual.
    int32_t GetActualSponsorshipOffer(bool annual) const;

    // A raise of a sponsor's weekly offer that always changes its rounded amount.
    static int32_t GetNewSponsorshipOffer(int32_t start);

private:
    void StartChairman();
    bool StartStaffCall(const ScreenRequest::PhoneCall& request);
    bool StartSponsorCall(const ScreenRequest::PhoneCall& request);
    void SetCallText();
    std::string LoanIntroText() const;
    std::string ReofferKey() const;
    void AgreeSponsor();
    void AgreeLoan();
    void LoanPlayer(Player& player, Club& callerClub);
    void DisagreeSponsor();
    void DisagreeLoan();
    void SetDismissAfterDialog(bool success);
    Player* CallPlayer() const;
    Club* CallerClub() const;

    Type m_type = Type::None;
    LoanState m_negState = LoanState::intro;
    SponsorState m_sponsorNegState = SponsorState::bestOffer;
    Caller m_caller;
    int32_t m_staffCallerID = -1;
    int32_t m_callerClubID = -1;
    int32_t m_playerID = -1;
    int32_t m_timesCalledBack = 0;
    bool m_answered = false;
    std::string m_displayText;
    int32_t m_weeklyLoanFee = 0;
    int32_t m_feeIncrements = 0;
    int32_t m_maxFeeOffer = 0;
    int32_t m_offerNumber = 0;
    int32_t m_callerArgument = -1;
    int32_t m_sponsorType = 0;
    int32_t m_term = 0;
    int32_t m_remainingOffers = 0;
    int32_t m_bestOffer = 0;
    int32_t m_currentOffer = 0;
    bool m_dismissAfterText = false;
    bool m_dismissNow = false;
};
