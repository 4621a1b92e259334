#include "screens/markets/StaffTerminateContractPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/Localisation.h"
#include "host/core/Time.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

constexpr float kFaceWidth = 200.0f;

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts = {
        ui::MakePart(ui::PartKind::Rect, "Termination Face", At({0, 1}, {80, -60}, {220, 260})),
        Label("agentName", At({0.5f, 1}, {120, -70}, {1100, 60})),
        Label("memberName", At({0.5f, 1}, {120, -140}, {1100, 70})),
        Label("memberWages", At({0.5f, 1}, {120, -220}, {1100, 60})),
        Label("talkText", At({0.5f, 0.5f}, {0, -10}, {1400, 180})),
        Label("compensationText", At({0.5f, 0}, {0, 200}, {420, 70})),
        TalkView::Adjust("decreaseBtn", At({0.5f, 0}, {-320, 195}, {100, 80}), false),
        TalkView::Adjust("increaseBtn", At({0.5f, 0}, {320, 195}, {100, 80}), true),
        Press("Termination Cancel", At({0.5f, 0}, {-300, 50}, {420, 100}), "Cancel", "ButtonBlue"),
        Press("Termination Accept", At({0.5f, 0}, {300, 50}, {420, 100}), "Accept"),
    };
    std::vector<ui::PartOverride> portrait = {
        {"Termination Face", At({0.5f, 1}, {0, -50}, {220, 260})},
        {"agentName", At({0.5f, 1}, {0, -420}, {940, 60})},
        {"memberName", At({0.5f, 1}, {0, -490}, {940, 70})},
        {"memberWages", At({0.5f, 1}, {0, -570}, {940, 60})},
        {"talkText", At({0.5f, 0.5f}, {0, -120}, {940, 300})},
        {"compensationText", At({0.5f, 0}, {0, 260}, {420, 70})},
        {"decreaseBtn", At({0.5f, 0}, {-300, 255}, {100, 80})},
        {"increaseBtn", At({0.5f, 0}, {300, 255}, {100, 80})},
        {"Termination Cancel", At({0.5f, 0}, {-240, 50}, {420, 100})},
        {"Termination Accept", At({0.5f, 0}, {240, 50}, {420, 100})},
    };
    return TalkView::TalkLayout("StaffTerminateContractPopUp", std::move(parts), std::move(portrait),
                                {"decreaseBtn", "increaseBtn", "Termination Cancel", "Termination Accept"});
}

} // namespace

const ui::ScreenLayout& StaffTerminateContractPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void StaffTerminateContractPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

StaffTerminateContractPopUp* StaffTerminateContractPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<StaffTerminateContractPopUp>();
    popUp->avatar = Avatar::Create(built.Find("Termination Face"), kFaceWidth);
    built.Bind("decreaseBtn", [popUp] { popUp->OnDecrease(); });
    built.Bind("increaseBtn", [popUp] { popUp->OnIncrease(); });
    built.Bind("Termination Cancel", [popUp] { popUp->Dismiss(); });
    built.Bind("Termination Accept", [popUp] { popUp->OnAccept(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

void StaffTerminateContractPopUp::SetStaffType(StaffType role)
{
    const Club* club = World::MyClub();
    staff = club ? club->_allStaff[static_cast<size_t>(role)] : nullptr;
    player = nullptr;
}

void StaffTerminateContractPopUp::SetPlayer(Player* newPlayer)
{
    player = newPlayer;
    staff = nullptr;
}

void StaffTerminateContractPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    if (staff)
        Fill(staff->_name, Utils::GetAgentAvatar(*staff, false), Utils::GetAgentName(*staff, false), staff->_wage(),
             staff->GetRemainingContractMonths(), StaffController::GetDefaultSeverence(*staff));
    else if (player)
        Fill(player->_playerName, Utils::GetAgentAvatar(*player, false), Utils::GetAgentName(*player, false),
             player->_wage(), player->GetRemainingContractMonths(), SquadController::GetDefaultSeverence(player));
}

void StaffTerminateContractPopUp::Fill(const std::string& name, int32_t agentAvatar, const char* agentName, int32_t wage,
                                       int months, int32_t severance)
{
    TalkView::SetText(m_layout, "memberName", name);
    TalkView::SetText(m_layout, "memberWages",
                      Utils::StringFormat(host::Localisation::Get("WageHeader"), Utils::GetFormattedCurrency(wage)));
    typewriter.Start(Utils::StringFormat(host::Localisation::Get("TerminateClientContract"), months));
    TalkView::ShowTyped(m_layout, "talkText", typewriter);
    compensation = StaffContractRules::SeveranceOf(severance);
    UpdateCompensationText();
    // The board pays the default severance: it cannot be changed on screen.
    TalkView::Show(m_layout, "decreaseBtn", false);
    TalkView::Show(m_layout, "increaseBtn", false);
    avatar->SetFromSeed(agentAvatar);
    TalkView::SetText(m_layout, "agentName", agentName);
}

void StaffTerminateContractPopUp::UpdateCompensationText()
{
    TalkView::SetText(m_layout, "compensationText",
                      Utils::StringFormat("{0}", Utils::GetFormattedCurrency(compensation.amount)));
}

void StaffTerminateContractPopUp::OnIncrease()
{
    compensation.Increase();
    UpdateCompensationText();
}

void StaffTerminateContractPopUp::OnDecrease()
{
    compensation.Decrease();
    UpdateCompensationText();
}

void StaffTerminateContractPopUp::OnAccept()
{
    Club* myClub = World::MyClub();
    if (myClub && staff) StaffContractRules::TerminateStaff(*staff, compensation.amount, *myClub);
    else if (myClub && player) StaffContractRules::TerminatePlayer(*player, *myClub);
    staff = nullptr;
    player = nullptr;
    Dismiss();
    if (homeScreen) homeScreen->BringIn();
    else if (PanelManager::Instance) PanelManager::Instance->GoToHomeScreenPanel();
    TalkView::Notify(notification, "ReceivedRequest");
}

void StaffTerminateContractPopUp::Update()
{
    BasePanel::Update();
    if (!IsActive() || !typewriter.Speaking()) return;
    typewriter.Advance(host::Time::deltaTime);
    TalkView::ShowTyped(m_layout, "talkText", typewriter);
}
