#include "screens/career/ScoutSpeedupPurchase_Popup.h"

#include "screens/career/CoinOfferCard.h"
#include "services/Avatar.h"
#include "services/StoreManager.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/World.h"

#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

constexpr CoinOfferCard::Names kOffer{"Speed Up Cost", "Speed Up Buy", "Speed Up Close"};

ui::ScreenLayout MakeLayout()
{
    return CoinOfferCard::Layout(
        "ScoutSpeedupPurchase_Popup", ScoutSpeedupPurchase_Popup::ScreenName, "Speed Up Card",
        {
            MakePart(PartKind::Text, "Speed Up Title", Between({0.03f, 0.8f}, {0.97f, 0.97f})).Term("QuickSearch").Style("Body"),
            MakePart(PartKind::Rect, "Speed Up Face", Between({0.03f, 0.3f}, {0.25f, 0.8f})),
            MakePart(PartKind::Text, "Speed Up Body", Between({0.27f, 0.5f}, {0.97f, 0.8f})).Term("ScoutSpeedUpOffer").Style("Body"),
            MakePart(PartKind::Text, "Speed Up Cost", Between({0.27f, 0.3f}, {0.97f, 0.5f})).Style("Body"),
            ClubScreenParts::Button("Speed Up Buy", "Buy", {0.03f, 0.04f}, {0.48f, 0.27f}, "ButtonGold"),
            ClubScreenParts::Button("Speed Up Close", "Back", {0.52f, 0.04f}, {0.97f, 0.27f}),
        },
        kOffer);
}

} // namespace

const ui::ScreenLayout& ScoutSpeedupPurchase_Popup::Layout()
{
    // Built once and shared by Register and Create.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void ScoutSpeedupPurchase_Popup::Register() { ui::DeclaredScreens::Register(Layout()); }

ScoutSpeedupPurchase_Popup* ScoutSpeedupPurchase_Popup::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<ScoutSpeedupPurchase_Popup>();
    popUp->_scoutAvatar = Avatar::Create(built.Find("Speed Up Face"), 90.0f);
    popUp->_costText = CoinOfferCard::Bind(built, kOffer, popUp, [popUp] { popUp->PurchasePressed(); });
    FitTexts(built.root());
    return popUp;
}

void ScoutSpeedupPurchase_Popup::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Face and price are refreshed only when the manager brings the panel in.
    if (!calledByManager) return;
    Club* club = World::MyClub();
    const Staff* scout = club ? club->GetStaffMember(StaffType::Scout) : nullptr;
    if (_scoutAvatar) {
        // Without a club or a chief scout the face is hidden, so no earlier scout's avatar stays
        // on show.
        _scoutAvatar->gameObject()->SetActive(scout != nullptr);
        if (scout) _scoutAvatar->SetFromSeed(scout->_avatarID);
    }
    // Read from the store on each showing rather than kept from Create.
    if (_costText) _costText->SetText(std::to_string(StoreManager::GetBasePrice(StoreManager::PurchaseID::SpeedUpScout)));
}

void ScoutSpeedupPurchase_Popup::PurchasePressed()
{
    const auto position = static_cast<PlayingPosition>(searchPos);
    // The search may have ended or been cancelled since the offer opened: no coins for nothing.
    if (!TransferMarket::DoesScoutSearchAlreadyExist(position)) {
        host::Log::Warning("Scout speed-up: no search of that position is running");
        Dismiss();
        return;
    }
    if (TransferMarket::s_scoutSearches.find(position)->second->expedited) {
        host::Log::Warning("Scout speed-up: that search is sped up already");
        Dismiss();
        return;
    }
    if (StoreManager::PurchaseExpeditedScoutSearch(searchPos)) {
        Dismiss();
        return;
    }
    if (PanelManager::Instance) PanelManager::Instance->ShowBuyCoinsPanel(true);
}
