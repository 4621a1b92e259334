/*
 * Builds a pop-up with three drop-downs and applies the chosen formation and mentalities to a
 * staff member if his personality allows it. Create wires the widgets and buttons, Awake loads the
 * two mentality lists, and a managed BringIn puts them into their drop-downs. SetStaff must supply
 * the staff member before OnAccept, which otherwise only closes the pop-up. The drop-down
 * positions are stored directly as model values, so the order of the options matters.
 */
#include "screens/matchday/ForceTacticsPopUp.h"

#include "host/ui/Dropdown.h"
#include "model/FormationID.h"
#include "model/Staff.h"
#include "model/TickerTapePanelType.h"
#include "simulation/MoraleManager.h"
#include "model/Utils.h"
#include "screens/matchday/MatchChangesPanel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/GameHubScene.h"

using ui::At;
using ui::MakePart;
using ui::PartKind;

namespace {

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "Force Tactics Pop Up";
    layout.root = MakePart(PartKind::Image, "Force Tactics Pop Up", ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Force Tactics Card", At({0.5f, 0.5f}, {0, 0}, {900, 620})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Force Tactics Title", At({0.5f, 1}, {0, -30}, {820, 80})).Term("ManagerTactics").Style("Body"),
            MakePart(PartKind::Dropdown, "Force Tactics Formation", At({0.5f, 1}, {0, -140}, {600, 70})).Style("Field"),
            MakePart(PartKind::Dropdown, "Force Tactics Mentality", At({0.5f, 1}, {0, -230}, {600, 70})).Style("Field"),
            MakePart(PartKind::Dropdown, "Force Tactics Tactic", At({0.5f, 1}, {0, -320}, {600, 70})).Style("Field"),
            MakePart(PartKind::Button, "Force Tactics Cancel", At({0.25f, 0}, {0, 40}, {340, 100})).Term("Cancel").Sprite("RoundedPanel").Style("ButtonBlue"),
            MakePart(PartKind::Button, "Force Tactics Accept", At({0.75f, 0}, {0, 40}, {340, 100})).Term("MatchDayConfirm").Sprite("RoundedPanel").Style("ButtonGold"),
        }),
    });
    // Portrait replaces only the card's placement, growing it from 900 by 620 to 980 by 700. The
    // parts inside keep their anchors and sizes.
    layout.portrait = {{"Force Tactics Card", At({0.5f, 0.5f}, {0, 0}, {980, 700})}};
    // These names must match both the button parts above and the Bind calls in Create.
    layout.handlers = {"Force Tactics Cancel", "Force Tactics Accept"};
    return layout;
}

} // namespace

const ui::ScreenLayout& ForceTacticsPopUp::Layout()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void ForceTacticsPopUp::Register()
{
    ui::DeclaredScreens::Register(Layout());
    GameHubScene::RegisterScreen("ForceTactics", ui::ScreenKind::ForceTacticsPopUp,
                                 [](host::GameObject* parent, bool landscape) { return Create(parent, landscape); });
}

ForceTacticsPopUp* ForceTacticsPopUp::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<ForceTacticsPopUp>();
    popUp->formation = built.Get<host::Dropdown>("Force Tactics Formation");
    std::vector<std::string> formations;
    // Options are added in FormationID order from zero, so a drop-down position is also the enum
    // value. OnAccept relies on this when it casts the position back.
    for (int f = 0; f < MatchChangesPanel::Formations; ++f) formations.push_back(Utils::GetFormationString(static_cast<FormationID>(f)));
    popUp->formation->AddOptions(formations);
    popUp->inPosMentality = built.Get<host::Dropdown>("Force Tactics Mentality");
    popUp->outPosMentality = built.Get<host::Dropdown>("Force Tactics Tactic");
    built.Bind("Force Tactics Cancel", [popUp] { popUp->Dismiss(); });
    built.Bind("Force Tactics Accept", [popUp] { popUp->OnAccept(); });
    return popUp;
}

void ForceTacticsPopUp::Awake()
{
    BasePanel::Awake();
    inPosMentalityOpts = MatchChangesPanel::MentalityOptions();
    outPosMentalityOpts = MatchChangesPanel::TacticOptions();
}

void ForceTacticsPopUp::SetStaff(Staff* staffMember, std::function<void()> refreshCard)
{
    staff = staffMember;
    m_refreshCard = std::move(refreshCard);
}

void ForceTacticsPopUp::BringIn(bool calledByManager)
{
    // The options are in place before the base class brings the panel in.
    if (calledByManager) SetupOptions();
    BasePanel::BringIn(calledByManager);
}

void ForceTacticsPopUp::SetupOptions()
{
    // Filled only while empty, so opening the pop-up again does not append a second copy of the
    // options.
    if (inPosMentality && inPosMentality->options().empty()) inPosMentality->AddOptions(inPosMentalityOpts);
    if (outPosMentality && outPosMentality->options().empty()) outPosMentality->AddOptions(outPosMentalityOpts);
}

void ForceTacticsPopUp::OnAccept()
{
    if (staff) {
        // The limit itself counts as a refusal: with RefusesFrom at 4, personality 3 agrees and 4
        // refuses.
        const bool refuses = staff->_personality >= RefusesFrom;
        const auto kind = refuses ? TickerTapePanelType::ManagerForceTacticsDisagree : TickerTapePanelType::ManagerForceTacticsAgree;
        // The reply is shown whether he agrees or refuses; only the kind differs. Without a panel
        // manager the message is skipped, but the changes below still apply.
        if (PanelManager* manager = PanelManager::Instance.Get())
            manager->ShowTickerTapeMessage(staff, static_cast<int32_t>(kind), "", "ButtonOkay", -1, -1, -1, -1, false);
        if (!refuses) {
            if (inPosMentality) staff->_mentality = static_cast<int8_t>(inPosMentality->value());
            if (outPosMentality) staff->_tactic = static_cast<int8_t>(outPosMentality->value());
            if (formation) staff->_preferredFormation = static_cast<FormationID>(formation->value());
            // Runs after the new values are stored, and only when he agreed, so a refusal leaves
            // morale untouched here.
            MoraleManager::AdjustMoraleAfterForcingTactics(*staff);
            // The redraw comes last so that the card reads the updated staff member. The callback
            // may be empty.
            if (m_refreshCard) m_refreshCard();
        }
    }
    Dismiss();
}
