/*
 * Asks the user to confirm the end of a contract and carries it out. One of the setters picks a
 * staff member or a player, BringIn fills in the agent, the wage, the months left and the
 * severance, and OnAccept applies the termination and leaves for the home screen. At most one of
 * the two pointers is set at a time, and the code branches on which one it is. The amount display
 * and its buttons come from AmountPopUp.
 */
#include "screens/markets/StaffTerminateContractPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/Localisation.h"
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
using ui::At;

// Handed both to AmountLayout and to Attach, which have to agree on it for the parts to be found
// by name.
constexpr const char* kPrefix = "Termination";

ui::ScreenLayout MakeLayout()
{
    return AmountPopUp::AmountLayout("StaffTerminateContractPopUp", kPrefix,
                                     {
                                         Label("agentName", At({0.5f, 1}, {120, -70}, {1100, 60})),
                                         Label("memberName", At({0.5f, 1}, {120, -140}, {1100, 70})),
                                         Label("memberWages", At({0.5f, 1}, {120, -220}, {1100, 60})),
                                         Label("talkText", At({0.5f, 0.5f}, {0, -10}, {1400, 180})),
                                     },
                                     {
                                         {"agentName", At({0.5f, 1}, {0, -420}, {940, 60})},
                                         {"memberName", At({0.5f, 1}, {0, -490}, {940, 70})},
                                         {"memberWages", At({0.5f, 1}, {0, -570}, {940, 60})},
                                         {"talkText", At({0.5f, 0.5f}, {0, -120}, {940, 300})},
                                     });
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
    // The base class takes over the built parts here, so built is empty afterwards. The last
    // argument names the text part that carries the speech.
    popUp->Attach(std::move(built), kPrefix, "talkText");
    return popUp;
}

void StaffTerminateContractPopUp::SetStaffType(StaffType role)
{
    const Club* club = World::MyClub();
    // The person is looked up when the role is set, not when the panel shows. Without a club there
    // is nobody, and BringIn then fills in nothing.
    staff = club ? club->_allStaff[static_cast<size_t>(role)] : nullptr;
    player = nullptr;
}

void StaffTerminateContractPopUp::SetPlayer(Player* newPlayer)
{
    player = newPlayer;
    // Clearing the other pointer matters because BringIn and OnAccept test staff first: a leftover
    // staff member would be the one dismissed.
    staff = nullptr;
}

void StaffTerminateContractPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // Both branches fill the same parts, but the default severance comes from StaffController for
    // staff and from SquadController for players. With neither set, the parts keep what they
    // showed before.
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
    StartLine(Utils::StringFormat(host::Localisation::Get("TerminateClientContract"), months));
    // The amount has to be stored before its text is updated, and OnAccept later reads the same
    // stored amount for staff.
    compensation = StaffContractRules::SeveranceOf(severance);
    UpdateCompensationText();
    // The board pays the default severance: it cannot be changed on screen.
    HideChangeButtons();
    avatar->SetFromSeed(agentAvatar);
    TalkView::SetText(m_layout, "agentName", agentName);
}

void StaffTerminateContractPopUp::OnAccept()
{
    Club* myClub = World::MyClub();
    // The staff rule is given the amount held by the panel; the player rule is given the player
    // and the club alone. Without a club no contract ends, yet the panel still closes.
    if (myClub && staff) StaffContractRules::TerminateStaff(*staff, compensation.amount, *myClub);
    else if (myClub && player) StaffContractRules::TerminatePlayer(*player, *myClub);
    // Forgotten before the panel closes, so a second accept finds nobody to act on. The next
    // showing needs a setter call first.
    staff = nullptr;
    player = nullptr;
    Dismiss();
    // A home screen set by the owner comes first, and the panel manager is the fallback. With
    // neither, the pop-up just closes.
    if (homeScreen) homeScreen->BringIn();
    else if (PanelManager::Instance) PanelManager::Instance->GoToHomeScreenPanel();
    Notify("ReceivedRequest");
}
