/*
 * Shows the compensation for one staff member as a fixed amount and sends the offer when the user
 * accepts. The staff member must be set, by role or directly, before BringIn, which works out the
 * amount and fills the texts from him. Accepting hands that same amount to StaffContractRules,
 * forgets the staff member, closes the panel and brings in a notice. Typing, buttons and layout
 * frame come from AmountPopUp.
 */
#include "screens/markets/StaffAgreeCompensationPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/Localisation.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"

namespace {

using TalkView::Label;
using ui::At;

// Used for both the layout and Attach, giving names such as "Compensation Accept". If the two
// differed, the buttons and the face would not be found.
constexpr const char* kPrefix = "Compensation";

ui::ScreenLayout MakeLayout()
{
    return AmountPopUp::AmountLayout("StaffAgreeCompensationPopUp", kPrefix,
                                     {
                                         Label("memberName", At({0.5f, 1}, {120, -70}, {1100, 70})),
                                         Label("clubName", At({0.5f, 1}, {120, -150}, {1100, 60})),
                                         Label("agentText1", At({0.5f, 0.5f}, {0, 20}, {1400, 200})),
                                     },
                                     {
                                         {"memberName", At({0.5f, 1}, {0, -420}, {940, 70})},
                                         {"clubName", At({0.5f, 1}, {0, -500}, {940, 60})},
                                         {"agentText1", At({0.5f, 0.5f}, {0, -100}, {940, 340})},
                                     });
}

} // namespace

const ui::ScreenLayout& StaffAgreeCompensationPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void StaffAgreeCompensationPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

StaffAgreeCompensationPopUp* StaffAgreeCompensationPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<StaffAgreeCompensationPopUp>();
    popUp->Attach(std::move(built), kPrefix, "agentText1");
    return popUp;
}

void StaffAgreeCompensationPopUp::SetStaffType(StaffType role)
{
    const Club* club = World::MyClub();
    // Takes the member from the user's own club, with the role as index into its staff list.
    // Without a club the staff member is cleared.
    staff = club ? club->_allStaff[static_cast<size_t>(role)] : nullptr;
}

void StaffAgreeCompensationPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    Club* myClub = World::MyClub();
    if (!calledByManager || !staff || !myClub) return;
    // The amount is the club's asking price: it cannot be changed on screen.
    HideChangeButtons();
    StartLine(host::Localisation::Get("StaffUnderContractDiscussedCompensation"));
    // The face speaking is that of the user's own board, not the staff member's.
    avatar->SetFromSeed(Avatar::GetSeedForBoard(myClub));
    TalkView::SetText(m_layout, "memberName", Utils::StringFormat(host::Localisation::Get("ForHeader"), staff->_name));
    const Club* club = staff->GetClub();
    // A staff member without a club leaves the club line empty.
    TalkView::SetText(m_layout, "clubName", club ? club->_clubName : std::string());
    // Must precede the text update, which prints the stored amount.
    compensation = StaffContractRules::CompensationFor(*staff, *myClub);
    UpdateCompensationText();
}

void StaffAgreeCompensationPopUp::ProcessOffer()
{
    Club* myClub = World::MyClub();
    if (staff && myClub) StaffContractRules::OfferCompensation(*staff, compensation.amount, *myClub);
    // Cleared after the offer, so a second accept cannot send it again.
    staff = nullptr;
    Dismiss();
    Notify("Offerreceived");
}
