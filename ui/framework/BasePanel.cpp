/*
 * Moves a panel on and off the screen on behalf of its PanelGroup. A request made with
 * calledByManager false goes to the group; the call with true does the work: it ends a running
 * transition, takes the input lock, plays the move and finishes in a complete event. That event
 * gives the lock back, so locks and completions must stay paired. SetParentGroup has to come
 * before BringIn, which throws without a group. The back key is polled in Update and ends in
 * either a dismissal or a step back through the group.
 */
#include "ui/framework/BasePanel.h"

#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/UIManager.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "simulation/GameController.h"

#include <stdexcept>


void BasePanel::Awake()
{
    m_transitionManager = GetComponent<TransitionManager>();
    m_canvas = GetComponent<host::Canvas>();
    ColourTitleBar();
}

// Looks again while the cached pointer is null, so a call made before Awake, or before the
// component was added, still finds it later.
TransitionManager* BasePanel::Transitions()
{
    if (!m_transitionManager) m_transitionManager = GetComponent<TransitionManager>();
    return m_transitionManager;
}

// The error is logged but null is still returned, so callers have to check the result.
PanelGroup* BasePanel::GetParentGroup()
{
    if (!m_parentGroup) host::Log::Error(gameObject()->name() + " has not been assigned to a panel group");
    return m_parentGroup;
}

void BasePanel::ShowObject(bool shown)
{
    // With m_hideInactive off, the object and canvas are left alone and m_bActive alone tells
    // whether the panel is shown.
    if (!m_hideInactive) return;
    if (shown) {
        gameObject()->SetActive(true);
        if (m_canvas) m_canvas->SetEnabled(true);
    } else {
        gameObject()->SetActive(false);
        if (m_canvas) m_canvas->SetEnabled(false);
    }
}

void BasePanel::SetParentGroup(PanelGroup* parent, int index)
{
    m_parentGroup = parent;
    m_panelIndex = index;
    // The starting state is set directly, with no transition, lock or event. The first panel with
    // m_startActive claims the group's active index; a later one finds it at 0 or above, logs a
    // warning and does not become active.
    if (!m_startActive) {
        ShowObject(false);
        return;
    }
    if (parent->m_activePanelIndex >= 0) {
        host::Log::Warning("Multiple panels in same group set to start active, Group ID: " + parent->m_groupID);
        return;
    }
    parent->m_activePanelIndex = index;
    m_bActive = true;
    ShowObject(true);
}

void BasePanel::BringIn()
{
    ColourTitleBar();
    if (!m_parentGroup) throw std::runtime_error("Panel has no parent group on " + gameObject()->name());
    m_parentGroup->ShowPanel(this, true);
}

void BasePanel::BringIn(bool calledByManager)
{
    if (!calledByManager) {
        if (!m_parentGroup) throw std::runtime_error("Panel has no parent group on " + gameObject()->name());
        m_parentGroup->ShowPanel(this, true);
        return;
    }
    TransitionManager* transitions = Transitions();
    // An interrupted departure completes first: its lock is released and the object hidden.
    if (transitions && transitions->IsTransitioning()) transitions->ForceEndTransitions();
    ShowObject(true);
    m_bActive = true;
    Animate(TransitionPlacement::BringIn, &BasePanel::BringInCompleteEvent);
}

// The member pointer names a virtual method, so the call reaches a subclass's override, such as
// the one in AdvancingPopUp. An override has to end up in the base version, or the lock taken here
// is never released. Without a TransitionManager, the completion runs before this method returns.
void BasePanel::Animate(TransitionPlacement placement, void (BasePanel::*complete)())
{
    // One lock from the start of the move to its completion.
    UIManager::Lock();
    if (TransitionManager* transitions = Transitions())
        transitions->PlayTransition(placement, [this, complete] { (this->*complete)(); });
    else
        (this->*complete)();
}

void BasePanel::BringInCompleteEvent()
{
    // Released before the event, so listeners run without this panel's lock and may start another
    // move.
    UIManager::Unlock();
    BringInComplete.Invoke();
}

void BasePanel::Dismiss() { Dismiss(false); }

void BasePanel::Dismiss(bool calledByManager)
{
    if (!calledByManager) {
        // Without a group this does nothing, whereas BringIn throws.
        if (m_parentGroup) m_parentGroup->HidePanel(this, true);
        return;
    }
    TransitionManager* transitions = Transitions();
    if (transitions && transitions->IsTransitioning()) {
        host::Log::Info("Panel already transitioning");
        // The running move is ended before Animate takes a new lock, so two moves of one panel do
        // not overlap.
        transitions->ForceEndTransitions();
    }
    Animate(TransitionPlacement::Dismiss, &BasePanel::DismissCompleteEvent);
}

void BasePanel::DismissCompleteEvent()
{
    UIManager::Unlock();
    // The listeners still see the panel as shown.
    DismissComplete.Invoke();
    m_bActive = false;
    ShowObject(false);
}

void BasePanel::Toggle()
{
    if (!m_parentGroup) {
        host::Log::Warning("Panel has no parent group " + gameObject()->name());
        return;
    }
    m_parentGroup->TogglePanel(this);
}

bool BasePanel::IsTransitioning()
{
    TransitionManager* transitions = Transitions();
    return transitions && transitions->IsTransitioning();
}

void BasePanel::GoToLastPanel()
{
    if (m_parentGroup) m_parentGroup->PreviousPanel();
}

void BasePanel::Update() { HandleBackKey(); }

void BasePanel::HandleBackKey()
{
    if (!m_allowBackOnEsc || !m_parentGroup || !host::Input::GetKeyUp(host::KeyCode::Escape)) return;
    // Taken before anything acts on this press, so one press acts on one layer only.
    const bool popUpInFront = PanelManager::PopUpInFront();
    // A press during this panel's own transition is dropped without consuming the key.
    if (IsTransitioning()) return;
    // Panels in these groups answer the key themselves through OnBackKeyInPopUp, which dismisses
    // unless overridden. This comes before the popUpInFront test, which would otherwise stop the
    // pop-up from closing itself.
    if (PanelManager::IsPopUpGroup(m_parentGroup->m_groupID) ||
        PanelManager::IsUserCreationWarningGroup(m_parentGroup->m_groupID)) {
        host::Log::Info("Dismiss");
        OnBackKeyInPopUp();
        return;
    }
    // One step back a press: the screen returned to may run its hook later in this frame.
    if (popUpInFront || !host::Input::ConsumeBackKey()) return;
    host::Log::Info("Go Back");
    m_parentGroup->PreviousPanel();
}

void BasePanel::ColourTitleBar()
{
    const GameController* controller = GameController::Instance;
    const Club* club = controller ? controller->GetMyClub() : nullptr;
    // Before a club is chosen the configured colours stay. Awake and the BringIn without arguments
    // both come through here, so a club picked later is taken up on the next such call.
    if (!club) return;
    if (primaryColTitleBarImage) {
        const host::Color colour = Utils::HexToColor(club->_color1);
        // Colours are compared first, so an unchanged bar or text is not written again.
        if (primaryColTitleBarImage->color() != colour) primaryColTitleBarImage->SetColor(colour);
    }
    const host::Color second = Utils::HexToColor(club->_color2);
    for (host::Text* text : secondaryColText)
        if (text && text->color() != second) text->SetColor(second);
}
