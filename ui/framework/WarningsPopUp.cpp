/*
 * Declares, builds and drives the warning panel. Create builds the widgets from the layout and
 * binds the buttons; ShowWarning fills them and opens the panel. Both ways of closing end in
 * DismissCompleteEvent, and m_showNextOnClose tells it whether to pull the next warning from
 * WarningPopUpList. The bribe button leaves that flag false and posts a ticker message about the
 * person instead.
 */
#include "ui/framework/WarningsPopUp.h"

#include "ui/framework/WarningPopUpList.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"

#include <utility>

namespace {

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

ui::Part Button(const char* name, ui::Placement rect, const char* term)
{
    return MakePart(PartKind::Button, name, rect).Term(term).Sprite("RoundedPanel").Style("ButtonGold");
}

// The part names are the keys that tie everything together: the portrait placements, the handler
// list and the lookups in Create use the same strings, so a rename must be made in all of them.
ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "WarningsPopUp";
    layout.root = MakePart(PartKind::Image, "Warning PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Warning Card", At({0.5f, 0.5f}, {0, 0}, {1100, 600}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Text, "Warning Title", At({0.5f, 1}, {0, -30}, {1020, 90})).Style("Body"),
                MakePart(PartKind::Rect, "Warning Face", At({0, 0.5f}, {150, 30}, {220, 220})),
                MakePart(PartKind::Text, "Warning Text", At({0.5f, 0.5f}, {190, 20}, {660, 280})).Style("Body"),
                Button("Warning Okay", At({0.5f, 0}, {0, 30}, {320, 100}), "ButtonOkay"),
                Button("Warning Upgrade", At({0.5f, 0}, {-350, 30}, {320, 100}), "WarningUpgradeTier"),
                Button("Warning Bribe", At({0.5f, 0}, {350, 30}, {320, 100}), "WarningBribeAgent"),
            }),
    });
    // The narrower card needs tighter buttons: three of 300 placed 320 apart span 940 of its 1000,
    // while the landscape row spans 1020 of 1100.
    layout.portrait = {{"Warning Card", At({0.5f, 0.5f}, {0, 0}, {1000, 900})},
                       {"Warning Face", At({0.5f, 1}, {0, -250}, {220, 220})},
                       {"Warning Text", At({0.5f, 0.5f}, {0, -150}, {900, 280})},
                       {"Warning Okay", At({0.5f, 0}, {0, 30}, {300, 100})},
                       {"Warning Upgrade", At({0.5f, 0}, {-320, 30}, {300, 100})},
                       {"Warning Bribe", At({0.5f, 0}, {320, 30}, {300, 100})}};
    layout.handlers = {"Warning Okay", "Warning Upgrade", "Warning Bribe"};
    return layout;
}

// Text that is not a known term is shown as it stands, so callers can pass finished sentences.
std::string Words(const std::string& keyOrText)
{
    return host::Localisation::HasTerm(keyOrText) ? host::Localisation::Get(keyOrText) : keyOrText;
}

void Show(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

// Built on the first call and kept, so the returned reference stays valid for the rest of the run.
const ui::ScreenLayout& WarningsPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void WarningsPopUp::Register()
{
    ui::DeclaredScreens::Register(Layout());
    WarningPopUpList::Register();
}

WarningsPopUp* WarningsPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<WarningsPopUp>();
    built.Bind("Warning Okay", [popUp] { popUp->OnDismiss(); });
    // What the upgrade offers is the screen's to decide: it closes the warning for now.
    built.Bind("Warning Upgrade", [popUp] { popUp->OnDismiss(); });
    built.Bind("Warning Bribe", [popUp] { popUp->OnWarningBypass(); });
    popUp->titleText = built.Get<host::Text>("Warning Title");
    popUp->bodyText = built.Get<host::Text>("Warning Text");
    popUp->upgradeTierBtn = built.Find("Warning Upgrade");
    popUp->bribeButton = built.Find("Warning Bribe");
    // The size matches the 220 x 220 face rectangle, which is the same in both orientations.
    popUp->warningAvatar = Avatar::Create(built.Find("Warning Face"), 220.0f);
    // Moved last, because the lookups above still read from it.
    popUp->m_layout = std::move(built);
    return popUp;
}

void WarningsPopUp::ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                                bool offerTierUpgrade, Player* player, Staff* staff)
{
    if (GameController::Instance) GameController::Instance->HaltAdvance();
    m_shownTitle = title;
    m_shownMessage = message;
    // Cleared for each warning, so only its own close button can ask for the next one.
    m_showNextOnClose = false;
    if (titleText) titleText->SetText(Words(title));
    if (bodyText) bodyText->SetText(Words(message));
    if (warningAvatar) {
        Show(warningAvatar->gameObject(), avatar != -1);
        if (avatar != -1) {
            warningAvatar->SetFromSeed(avatar);
            // The club's colours are applied only for the user's side and only when a club exists.
            if (Club* club = isPlayer ? World::MyClub() : nullptr)
                warningAvatar->SetPlayerClothes(1, Utils::HexToColor(club->_color1), Utils::HexToColor(club->_color2));
        }
    }
    Show(upgradeTierBtn, offerTierUpgrade);
    // Overwritten even with null, so the bribe button cannot act on the person of an earlier
    // warning.
    paramPlayer = player;
    paramStaff = staff;
    Show(bribeButton, player || staff);
    // Opened last, when the texts, face and buttons already belong to this warning.
    BasePanel::BringIn();
}

void WarningsPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only an opening through the manager switches the navigation buttons off;
    // DismissCompleteEvent switches them on after either kind.
    if (!calledByManager) return;
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(false);
}

void WarningsPopUp::OnDismiss()
{
    // Set before Dismiss, so the flag is in place even if the dismissal completes within that
    // call.
    m_showNextOnClose = true;
    Dismiss();
}

void WarningsPopUp::OnWarningBypass()
{
    Dismiss();
    int32_t agent = -1;
    int32_t subject = -1;
    // The second parameter tells a staff member's id from a player's.
    int32_t isStaff = -1;
    // A player takes precedence if both are set. The stored number less one is passed as the
    // agent, so 3 becomes 2, and 0 becomes -1, the same as the initial value.
    if (paramPlayer) {
        agent = paramPlayer->_preferredPlaystyle - 1;
        subject = paramPlayer->_pID;
    } else if (paramStaff) {
        agent = paramStaff->_preferredPlaystyle() - 1;
        subject = paramStaff->_staffID;
        isStaff = 1;
    } else {
        // With no person there is nobody to bribe; the warning is still dismissed.
        return;
    }
    if (PanelManager* manager = PanelManager::Instance.Get())
        manager->ShowTickerTapeMessage(agent, static_cast<int32_t>(TickerTapePanelType::AgentBribe), "BtnNo", "BtnYes", -1,
                                       subject, isStaff, -1, false);
}

// The order matters: the base class finishes closing and the shown texts are cleared before the
// next warning is requested, since ShowWarning may run inside that request and set them anew. The
// navigation buttons come back first for the same reason, as the next warning may switch them off
// again.
void WarningsPopUp::DismissCompleteEvent()
{
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(true);
    BasePanel::DismissCompleteEvent();
    m_shownTitle.clear();
    m_shownMessage.clear();
    // Closed by the bribe button the queue waits for the next warning posted.
    if (std::exchange(m_showNextOnClose, false)) WarningPopUpList::ShowNextWarning();
}
