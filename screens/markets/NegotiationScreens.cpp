/*
 * Registers the seven negotiation pop-ups, each with its layout and with a factory the hub can
 * call to create it.
 */
#include "screens/markets/NegotiationScreens.h"

#include "screens/markets/HireAgentPopUp.h"
#include "screens/markets/LoanAgreement_Popup.h"
#include "screens/markets/StaffAgreeCompensationPopUp.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/markets/StaffTerminateContractPopUp.h"
#include "screens/markets/TransferListPlayerPopUp.h"
#include "screens/markets/TransfersMakeOfferPopUp.h"
#include "ui/hub/GameHubScene.h"

namespace {

template <typename PopUp>
void RegisterPopUp()
{
    // A pop-up type needs a static Register, a GroupID and a Create taking parent and orientation.
    // The lambda captures nothing, so it stays valid after this function returns.
    PopUp::Register();
    GameHubScene::RegisterScreen(PopUp::GroupID,
                                 [](host::GameObject* parent, bool landscape) { return PopUp::Create(parent, landscape); });
}

} // namespace

void NegotiationScreens::Register()
{
    RegisterPopUp<TransfersMakeOfferPopUp>();
    RegisterPopUp<StaffRenewContractPopUp>();
    RegisterPopUp<TransferListPlayerPopUp>();
    RegisterPopUp<LoanAgreement_Popup>();
    RegisterPopUp<HireAgentPopUp>();
    RegisterPopUp<StaffAgreeCompensationPopUp>();
    RegisterPopUp<StaffTerminateContractPopUp>();
}
