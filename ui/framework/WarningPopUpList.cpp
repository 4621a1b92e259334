/*
 * Queues warnings and hands them to the scene's pop-up one at a time. A new warning opens the
 * pop-up only if it is inactive; otherwise the pop-up asks for the next one after its close button
 * was used. The Player and Staff pointers are kept as given and not owned.
 */
#include "ui/framework/WarningPopUpList.h"

#include "ui/framework/WarningsPopUp.h"
#include "ui/framework/PanelManager.h"

#include "model/SavedPart.h"
#include "model/SavedParts.h"

void WarningPopUpList::Initialise()
{
    if (initialised) return;
    warnings.clear();
    popUp = {};
    initialised = true;
}

WarningsPopUp* WarningPopUpList::PopUp()
{
    if (!popUp) {
        PanelManager* manager = PanelManager::Instance.Get();
        if (auto* found = manager ? dynamic_cast<WarningsPopUp*>(manager->GetWarningPopUp()) : nullptr) popUp = found;
    }
    return popUp.Get();
}

void WarningPopUpList::NewWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                                  bool offerTierUpgrade, Player* player, Staff* staff)
{
    // Must come before the push, since the first call after a reset clears the queue.
    Initialise();
    warnings.push_back({title, message, avatar, isPlayer, offerTierUpgrade, player, staff});
    WarningsPopUp* shown = PopUp();
    // Shows the front of the queue, which may be an older warning than the one just added.
    if (shown && !shown->IsActive()) ShowNextWarning();
}

void WarningPopUpList::ShowNextWarning()
{
    if (!initialised || warnings.empty()) return;
    WarningsPopUp* shown = PopUp();
    // No pop-up in this scene: the warning waits for one that has it.
    if (!shown || !shown->HasParentGroup()) return;
    // Copied, because pop_front destroys the element the call below reads from.
    const WarningEntry entry = warnings.front();
    warnings.pop_front();
    shown->ShowWarning(entry.titleText, entry.messageText, entry.avatarSeed, entry.isPlayer, entry.willOfferTierUpgrade,
                       entry.player, entry.staff);
}

void WarningPopUpList::HardReset()
{
    warnings.clear();
    popUp = {};
    initialised = false;
}

void WarningPopUpList::Register()
{
    static ResetOnlyPart part("WarningPopUps", &WarningPopUpList::HardReset);
    if (!SavedParts::Find("WarningPopUps")) SavedParts::Register(part);
}
