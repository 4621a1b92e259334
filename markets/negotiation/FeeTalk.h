#pragma once

#include "markets/negotiation/Speech.h"

#include <cstdint>
#include <string>

class Club;
class Player;

// The talk with a selling club's manager about a player's fee. The club answers each submission at
// once; an agreed fee becomes the user's bid in the market's book and goes on to the player's agent,
// who answers by mail. The fee pop-up owns one, shows its texts and binds its buttons.
class FeeTalk {
public:
    enum class TransferOfferState : int32_t {
        makeInitialOffer,
        improveOffer,
        finalOffer,
        ultimatum,
        ultimatumStarPlayer,
        feeAgreed,
        agentRejected,
        waitToDismiss,
    };

    // A player on loan or not for sale cannot be approached: the board warns and false comes back.
    bool SetPlayer(Player* newplayer, int32_t startValue);
    void Open();
    // Words the speech of the state entered; a submission leaves it to the screen or the next
    // Update, so that judging a fee builds no text.
    void ComposeSpeech();
    void Update(float deltaTime);

    void IncreaseOffer();
    void DecreaseOffer();
    void OnAccept();
    void OnBack();
    void OnClickThrough();

    int32_t GetActualOffer() const;
    int32_t GetFinalOfferAmount(int32_t lastOffer) const;
    int32_t GetMinUltimatumFee() const;
    int32_t GetMinUltimatumStarPlayerFee() const;
    // The user's remaining transfer funds and what the board lets him bid (1 % over them).
    static int32_t GetAvailableFunds();
    static int32_t GetBoardLimit();

    // An agreed fee goes to the player's side: his agent's interest, or his refusal and the board's
    // note that the deal failed. The bid is recorded either way; true when he is willing.
    static bool SendAcceptableOffer(Player& player, int32_t actualOffer, bool firstBid);

    TransferOfferState currentState = TransferOfferState::makeInitialOffer;
    Speech speech;
    bool feeButtonsShown = false;
    std::string backButtonKey;
    std::string acceptButtonKey;
    std::string managerName;
    std::string clubName;
    int32_t managerAvatar = -1;
    // The board's note for the notification pop-up, and whether the pop-up should leave.
    bool noticeGiven = false;
    bool dismissed = false;

    Player* player = nullptr;
    int32_t offer = 0;
    int32_t minOffer = 0;
    int32_t maxOffer = 0;
    // The selling club's figures: valuation V, the least it accepts M, and a star's ultimatum.
    int32_t valuation = 0;
    int32_t minimumFee = 0;
    bool starPlayer = false;

private:
    void SetState(TransferOfferState newState);
    std::string SpeechText() const;
    void ProcessOffer();
    void ProcessFirstOffer(int32_t actual, int32_t limit);
    void ProcessImprovedOffer(int32_t actual, int32_t limit);
    void Agree(int32_t actual, bool firstBid, bool withNotice);
    void TooLow(int32_t limit);
    void BoardBlock(int32_t actual, bool newBid);
};
