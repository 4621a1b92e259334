#include "screens/markets/StaffAgreeCompensationPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/Localisation.h"
#include "host/core/Time.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

constexpr float kFaceWidth = 200.0f;

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts = {
        ui::MakePart(ui::PartKind::Rect, "Compensation Face", At({0, 1}, {80, -60}, {220, 260})),
        Label("memberName", At({0.5f, 1}, {120, -70}, {1100, 70})),
        Label("clubName", At({0.5f, 1}, {120, -150}, {1100, 60})),
        Label("agentText1", At({0.5f, 0.5f}, {0, 20}, {1400, 200})),
        Label("compensationText", At({0.5f, 0}, {0, 200}, {420, 70})),
        TalkView::Adjust("decreaseBtn", At({0.5f, 0}, {-320, 195}, {100, 80}), false),
        TalkView::Adjust("increaseBtn", At({0.5f, 0}, {320, 195}, {100, 80}), true),
        Press("Compensation Cancel", At({0.5f, 0}, {-300, 50}, {420, 100}), "Cancel", "ButtonBlue"),
        Press("Compensation Accept", At({0.5f, 0}, {300, 50}, {420, 100}), "Accept"),
    };
    std::vector<ui::PartOverride> portrait = {
        {"Compensation Face", At({0.5f, 1}, {0, -50}, {220, 260})},
        {"memberName", At({0.5f, 1}, {0, -420}, {940, 70})},
        {"clubName", At({0.5f, 1}, {0, -500}, {940, 60})},
        {"agentText1", At({0.5f, 0.5f}, {0, -100}, {940, 340})},
        {"compensationText", At({0.5f, 0}, {0, 260}, {420, 70})},
        {"decreaseBtn", At({0.5f, 0}, {-300, 255}, {100, 80})},
        {"increaseBtn", At({0.5f, 0}, {300, 255}, {100, 80})},
        {"Compensation Cancel", At({0.5f, 0}, {-240, 50}, {420, 100})},
        {"Compensation Accept", At({0.5f, 0}, {240, 50}, {420, 100})},
    };
    return TalkView::TalkLayout("StaffAgreeCompensationPopUp", std::move(parts), std::move(portrait),
                                {"decreaseBtn", "increaseBtn", "Compensation Cancel", "Compensation Accept"});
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
    popUp->avatar = Avatar::Create(built.Find("Compensation Face"), kFaceWidth);
    built.Bind("decreaseBtn", [popUp] { popUp->OnDecrease(); });
    built.Bind("increaseBtn", [popUp] { popUp->OnIncrease(); });
    built.Bind("Compensation Cancel", [popUp] { popUp->Dismiss(); });
    built.Bind("Compensation Accept", [popUp] { popUp->OnAccept(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

void StaffAgreeCompensationPopUp::SetStaffType(StaffType role)
{
    const Club* club = World::MyClub();
    staff = club ? club->_allStaff[static_cast<size_t>(role)] : nullptr;
}

void StaffAgreeCompensationPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    Club* myClub = World::MyClub();
    if (!calledByManager || !staff || !myClub) return;
    // The amount is the club's asking price: it cannot be changed on screen.
    TalkView::Show(m_layout, "decreaseBtn", false);
    TalkView::Show(m_layout, "increaseBtn", false);
    typewriter.Start(host::Localisation::Get("StaffUnderContractDiscussedCompensation"));
    TalkView::ShowTyped(m_layout, "agentText1", typewriter);
    avatar->SetFromSeed(Avatar::GetSeedForBoard(myClub));
    TalkView::SetText(m_layout, "memberName", Utils::StringFormat(host::Localisation::Get("ForHeader"), staff->_name));
    const Club* club = staff->GetClub();
    TalkView::SetText(m_layout, "clubName", club ? club->_clubName : std::string());
    compensation = StaffContractRules::CompensationFor(*staff, *myClub);
    UpdateCompensationText();
}

void StaffAgreeCompensationPopUp::UpdateCompensationText()
{
    TalkView::SetText(m_layout, "compensationText", Utils::GetFormattedCurrency(compensation.amount));
}

void StaffAgreeCompensationPopUp::OnIncrease()
{
    compensation.Increase();
    UpdateCompensationText();
}

void StaffAgreeCompensationPopUp::OnDecrease()
{
    compensation.Decrease();
    UpdateCompensationText();
}

void StaffAgreeCompensationPopUp::ProcessOffer()
{
    Club* myClub = World::MyClub();
    if (staff && myClub) StaffContractRules::OfferCompensation(*staff, compensation.amount, *myClub);
    staff = nullptr;
    Dismiss();
    TalkView::Notify(notification, "Offerreceived");
}

void StaffAgreeCompensationPopUp::Update()
{
    BasePanel::Update();
    if (!IsActive() || !typewriter.Speaking()) return;
    typewriter.Advance(host::Time::deltaTime);
    TalkView::ShowTyped(m_layout, "agentText1", typewriter);
}
