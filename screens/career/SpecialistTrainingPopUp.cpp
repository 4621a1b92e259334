/*
 * Declares, builds and prices the pop-up that offers specialist training for coins. The layout and
 * the binding both go through CoinOfferCard and share one set of part names, and the price is read
 * from the store when the panel manager brings the pop-up in.
 */
#include "screens/career/SpecialistTrainingPopUp.h"

#include "screens/career/CoinOfferCard.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Utils.h"
#include "services/StoreManager.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

// Passed to both Layout and Bind. The three names must equal those of the price, accept and close
// parts declared in MakeLayout.
constexpr CoinOfferCard::Names kOffer{"Specialist Cost", "Specialist Accept", "Specialist Close"};

ui::ScreenLayout MakeLayout()
{
    return CoinOfferCard::Layout(
        "SpecialistTrainingPopUp", "Specialist Training", "Specialist Card",
        {
            CoinOfferCard::Title("Specialist Title", Between({0.03f, 0.78f}, {0.97f, 0.97f})).Term("SpecialistTraining"),
            MakePart(PartKind::Text, "Specialist Body", Between({0.03f, 0.4f}, {0.97f, 0.76f})).Term("SpecialistTrainingCost").Style("Body"),
            CoinOfferCard::Price("Specialist Cost", Between({0.4f, 0.28f}, {0.7f, 0.42f})),
            MakePart(PartKind::Button, "Specialist Accept", Between({0.03f, 0.04f}, {0.48f, 0.24f}, 2)).Term("Accept").Sprite("RoundedPanel").Style("ButtonGold"),
            MakePart(PartKind::Button, "Specialist Close", Between({0.52f, 0.04f}, {0.97f, 0.24f}, 2)).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
        },
        kOffer);
}

} // namespace

const ui::ScreenLayout& SpecialistTrainingPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void SpecialistTrainingPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

SpecialistTrainingPopUp* SpecialistTrainingPopUp::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<SpecialistTrainingPopUp>();
    // Bind hands back the price text, which BringIn fills later; accepting runs OnAccept on this
    // same pop-up.
    popUp->coinCost = CoinOfferCard::Bind(built, kOffer, popUp, [popUp] { popUp->OnAccept(); });
    return popUp;
}

void SpecialistTrainingPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The base class has already run by now; a call from elsewhere than the manager leaves the
    // price text as it was.
    if (!calledByManager || !coinCost) return;
    const int32_t price = StoreManager::GetBasePrice(StoreManager::PurchaseID::PlayerTraining);
    // A price of 5 is shown as "x 5".
    coinCost->SetText(Utils::StringFormat("x {0}", price));
}
