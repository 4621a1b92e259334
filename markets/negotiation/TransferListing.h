#pragma once

#include <cstdint>
#include <string>

class Player;

// Putting one of the user's players on the transfer list at an asking price, or offering him to
// other clubs without listing him. The listing pop-up owns one and binds its buttons.
class TransferListing {
public:
    // A player on loan or not for sale is refused with the board's warning: false then.
    bool SetPlayer(Player* newPlayer, int32_t startValue);
    void Open();
    void OnIncreaseFee();
    void OnDecreaseFee();
    void OnAccept();
    void OnOfferToClubs();

    int32_t GetActualTransferFee() const;
    // The nearest multiple of 50, a half to the even one.
    static int32_t RoundTransferFee(int32_t fee);

    Player* player = nullptr;
    int32_t transferFee = 0;
    int32_t minFee = 0;
    int32_t maxFee = 0;
    int32_t valuation = 0;
    std::string recommendAskingPrice;
    // The notification pop-up's message when the listing went through; whether to leave.
    std::string listedText;
    bool dismissed = false;
};
