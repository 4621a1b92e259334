#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>

class Mail;
namespace host {
class GameObject;
class Text;
} // namespace host

// A counter-offer to one sponsor's offer: the weekly amount between the offer and twice it, in
// tenths of the offer, and a term of one to three years. Within a fifth above the club's base
// amount the sponsor agrees; otherwise it answers with its first terms again by mail.
class SponsorshipContractPopUp : public BasePanel {
public:
    // May be absent.
    host::Text* memberName = nullptr;
    host::Text* wageOffer = nullptr;
    host::Text* termOffer = nullptr;
    int32_t sponsorType = 0;
    int32_t wage = 0;
    int32_t startingWage = 0;
    int32_t minWage = 0;
    int32_t maxWage = 0;
    int32_t wageInterval = 0;
    int32_t term = 1;
    int32_t initialTerm = 1;
    int32_t sponsor = -1;
    Mail* contractMail = nullptr;
    int32_t offersRemaining = 0;
    // The mailbox screen to go back to; may be absent.
    BasePanel* mainMailBoxPanel = nullptr;

    void SetSponsorshipType(int32_t type, int32_t sponsorOffering, int32_t startingAmount, int32_t startingTerm, Mail* mail,
                            BasePanel* mailBoxPanel, int32_t contractOffersRemaining);
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void IncreaseWage();
    void DecreaseWage();
    void IncreaseTerm();
    void DecreaseTerm();
    void OnAccept();
    // To the nearest ten, halves to even.
    static int32_t RoundWage(int32_t wage);
    int32_t GetActualWageOffer() const { return RoundWage(wage); }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static SponsorshipContractPopUp* Create(host::GameObject* parent, bool landscape);

private:
    void UpdateWageText();
    void UpdateTermText();
    void ProcessOffer();
};
