#pragma once

#include "host/core/Date.h"
#include "markets/negotiation/Speech.h"
#include "model/StaffType.h"

#include <cstdint>
#include <string>

class Club;
class Player;
class Staff;

// The talk with a person's agent about a weekly wage, a signing-on fee and a term in years: a
// renewal of the user's own people, or a new contract for a free agent, an academy youth or another
// club's person whose fee or compensation the user has agreed. The contract pop-up owns one, shows
// its texts and binds its buttons; every rule and effect is here.
class ContractTalk {
public:
    enum class WageOfferState : int32_t {
        agentIntro,
        otherBidsIntro,
        makeInitialOffer,
        consideringBids,
        improveWageOffer,
        improveSignOnFeeOffer,
        increaseTerm,
        decreaseTerm,
        finalOffer,
        ultimatum,
        ultimatumThreshold,
        feeAgreed,
    };

    enum class FreeAgentBidResponse : int32_t {
        None,
        RejectOffer,
        RejectOfferForOtherBids,
        RejectOfferThreshold,
        ConsideringOffer,
        ImproveWageOffer,
        ImproveSignOnFeeOffer,
        TermTooShort,
        TermTooLong,
        FinalOffer,
        AcceptOffer,
        BoardBlockOffer,
        StaffPositionFilled,
    };

    // How an offer measures against what the agent asks for.
    enum class OfferQuality { Awful, Failed, Close, Full };

    // The agent's package for the current term, against the offer.
    struct Package {
        int32_t demandedWage = 0;
        int64_t demandedPay = 0;
        int32_t demandedFee = 0;
        int64_t demanded = 0;
        int64_t offered = 0;
    };

    // What the screen shows around the values.
    struct Costs {
        int64_t annualWage = 0;
        int32_t agentsFee = 0;
        int32_t signingFee = 0;
        int64_t year1Cost = 0;
        int64_t totalContractCost = 0;
    };

    // A board message for the screen's notification pop-up.
    struct Notice {
        bool shown = false;
        std::string title;
        std::string text;
    };

    // The user's club's holder of the role.
    void SetStaffType(StaffType newStaffType);
    // A new contract with another club's person needs an agreed fee or compensation: without one the
    // person is not set, the refusal is logged and the board warns; false then.
    bool SetStaffMember(Staff* newStaffMember, int32_t compensationFee);
    bool SetPlayer(Player* newplayer, int32_t transferFee);

    // The arrival: every negotiated value afresh and the dialogue's first state, worded.
    void Open();
    // Words the speech of the state the dialogue entered; a verdict leaves it to the screen, or to
    // the next Update, so that judging an offer builds no text.
    void ComposeSpeech();
    void Update(float deltaTime);

    void IncreaseWage();
    void DecreaseWage();
    void IncreaseSigningFee();
    void DecreaseSigningFee();
    void IncreaseTerm();
    void DecreaseTerm();
    void OnAccept();
    void OnDecline();

    int32_t GetActualWageOffer() const;
    int32_t GetMinSigningOnFee() const;
    int32_t GetMaxSigningOnFee() const;
    Package GetPackage() const;
    OfferQuality GetOfferQuality() const;
    bool IsRenewal() const;
    Costs GetCosts() const;
    host::Date GetExpiryDate() const;
    // 0 (very happy) to 4; 2 with nobody set.
    int GetMoraleIndex() const;

    // The renewal's effects, also used by the ticker tape's accept (a fee of -1: the default).
    static void AcceptContractOffer(Staff& staffMember, int32_t wageOffer, int32_t term, int32_t withAlternateSigningOnFee);
    static void AcceptContractOffer(Player& player, int32_t wageOffer, int32_t term, int32_t withAlternateSigningOnFee);

    // The dialogue as the screen shows it.
    WageOfferState currentState = WageOfferState::agentIntro;
    Speech speech;
    bool adjustButtonsShown = false;
    std::string backButtonKey;
    std::string acceptButtonKey;
    std::string titleKey;
    std::string agentName;
    int32_t agentAvatar = -1;
    std::string agentDemandsText;
    std::string boardRecommendation;
    Notice notice;
    // Set when the pop-up should leave, and whether the home screen follows.
    bool dismissed = false;
    bool homeScreenRequested = false;

    Staff* staff = nullptr;
    Player* player = nullptr;
    int32_t wage = 0;
    int32_t startingWage = 0;
    int32_t minWage = 0;
    int32_t maxWage = 0;
    int32_t startingSigningOnFee = 0;
    int32_t signingOnFeeAmount = 0;
    int32_t term = 1;
    int32_t startingTerm = 1;
    int32_t minTerm = 1;
    int32_t maxTerm = 5;
    int32_t minDesiredTerm = 1;
    int32_t maxDesiredTerm = 5;
    int32_t fee = 0;
    int32_t agentDemands = 0;
    // The agent's minimum wage, the base of the demanded package.
    int32_t agentMinimumWage = 0;
    bool otherBids = false;
    // The agent's last verdict on a new contract.
    FreeAgentBidResponse lastVerdict = FreeAgentBidResponse::None;

private:
    void SetDesiredTerms(Club& club);
    void SetDesiredStaffTerms(const Staff& member, int clubRating);
    void SetDesiredPlayerTerms(Player& person, const Club& club, int clubRating);
    void OpenForStaff(Club& club);
    void OpenForPlayer(Club& club);
    void SetUpValues();
    void SetState(WageOfferState newState);
    void StateButtons(WageOfferState newState);
    std::string SpeechText() const;
    void MoveToFinalOffer();
    void MoveToUltimatum();
    void ForceSigningOnFeeToMinimum();
    std::string StaffIntroSpeech() const;
    void ProcessContractOffer(Club& club);
    void ProcessOffer(Club& club);
    FreeAgentBidResponse WillStaffAcceptOffer(Staff& member, Club& club, int32_t wageOffer);
    FreeAgentBidResponse WillPlayerAcceptOffer(Player& person, Club& club, int32_t wageOffer);
    FreeAgentBidResponse JudgeQuality(bool withOtherBids, bool closeIsConsidered);
    void PlaceOffer(Club& club, int32_t wageOffer);
    void HireStaff(Staff& member, Club& club, int32_t wageOffer);
    void HirePlayer(Player& person, Club& club, int32_t wageOffer);
    void WarnRoleFilled(const Club& club);
    void HandleBoardBlockOffer();
    bool PersonOfAnotherClub() const;
    int32_t CurrentWage() const;
    float Confidence() const;
    void AdjustConfidence(float change);
};
