/*
 * Holds a scene's panel groups and finds its screens for callers. Awake publishes the manager that
 * the static calls reach through Current, and Start ties the panels to their group and position. A
 * screen comes from its slot in m_screens first; for most kinds an empty slot is filled from an
 * index built by one walk over the panels below. The notice and save calls end at the notification
 * pop-up, and a save still runs when there is a manager but no pop-up.
 */
#include "ui/framework/PanelManager.h"

#include "ui/framework/BasePanel.h"
#include "ui/framework/NotificationPopUp.h"
#include "ui/framework/PanelBackground.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WarningPopUpList.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "model/DataManager.h"
#include "messages/ShownPopUps.h"
#include "model/PrefKeys.h"

#include <algorithm>
#include <cctype>

namespace {

// Whether `id` contains `word` (upper case) in any letter case; no copy, as the hub asks every frame.
bool ContainsUpperCased(std::string_view id, std::string_view word)
{
    // std::search passes the id's character first, so only that side is raised: "ResignPopUp"
    // matches "POPUP", but a word with lower-case letters would not match. The cast is needed
    // because std::toupper is undefined for negative char values.
    const auto same = [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; };
    return std::search(id.begin(), id.end(), word.begin(), word.end(), same) != id.end();
}

// The frame of the last back-key snapshot and what it saw.
int s_snapshotFrame = -1;
bool s_popUpInFront = false;

// A position counted from 0 in the "MainNav" group, so that group needs at least 37 panels and
// their order matters.
constexpr int SquadListEditorIndex = 36;

} // namespace

void PanelManager::Awake()
{
    Instance = this;
    // A snapshot belongs to the scene it was taken in.
    s_snapshotFrame = -1;
}

void PanelManager::Start()
{
    for (PanelGroup& group : m_panelGroups) {
        group.m_activePanelIndex = -1;
        // PanelGroup compares these positions with m_activePanelIndex, so a group's list must keep
        // its order from here on. Groups added after Start get neither parent nor position from
        // it.
        for (size_t i = 0; i < group.m_panels.size(); ++i) group.m_panels[i]->SetParentGroup(&group, static_cast<int>(i));
        if (group.m_background && group.IsPanelActive()) group.m_background->Show();
    }
    // Warnings that waited for a scene with the pop-up come now.
    WarningPopUpList::ShowNextWarning();
}

PanelManager* PanelManager::Current() { return Instance.Get(); }

// A slot set here is used before any search; Cached looks further only once it is empty.
void PanelManager::SetScreen(ui::ScreenKind kind, BasePanel* panel) { m_screens[static_cast<size_t>(kind)] = panel; }

void PanelManager::AddPanelGroup(std::string id, std::vector<BasePanel*> panels)
{
    PanelGroup group;
    group.m_groupID = std::move(id);
    group.m_panels = std::move(panels);
    m_panelGroups.push_back(std::move(group));
}

PanelGroup* PanelManager::GetPanelGroup(std::string_view id)
{
    for (PanelGroup& group : m_panelGroups)
        if (group.m_groupID == id) return &group;
    return nullptr;
}

PanelGroup* PanelManager::GetGroupContainingPanel(const BasePanel* panel)
{
    for (PanelGroup& group : m_panelGroups)
        if (std::find(group.m_panels.begin(), group.m_panels.end(), panel) != group.m_panels.end()) return &group;
    return nullptr;
}

void PanelManager::MoveToLastPanel(std::string_view groupID)
{
    if (PanelGroup* group = GetPanelGroup(groupID)) group->PreviousPanel();
}

void PanelManager::MoveToNextPanel(std::string_view groupID)
{
    if (PanelGroup* group = GetPanelGroup(groupID)) group->NextPanel();
}

// Matches part of the object's name, in exact case, and returns the first hit in group order; a
// panel in no group is not found.
BasePanel* PanelManager::GetPanelByName(std::string_view panelName)
{
    for (const PanelGroup& group : m_panelGroups)
        for (BasePanel* panel : group.m_panels)
            if (panel && panel->gameObject()->name().find(panelName) != std::string::npos) return panel;
    return nullptr;
}

bool PanelManager::IsPopUpGroup(std::string_view groupID) { return ContainsUpperCased(groupID, "POPUP"); }

bool PanelManager::IsUserCreationWarningGroup(std::string_view groupID) { return ContainsUpperCased(groupID, "IAP"); }

bool PanelManager::IsPopUpActive() const
{
    return std::any_of(m_panelGroups.begin(), m_panelGroups.end(),
                       [](const PanelGroup& g) { return g.IsPanelActive() && IsPopUpGroup(g.m_groupID); });
}

bool PanelManager::IsUserCreationWarningActive() const
{
    return std::any_of(m_panelGroups.begin(), m_panelGroups.end(),
                       [](const PanelGroup& g) { return g.IsPanelActive() && IsUserCreationWarningGroup(g.m_groupID); });
}

bool PanelManager::PopUpInFront()
{
    // The first caller in a frame fixes the answer for that frame. If a pop-up is up at the first
    // call in frame 120 and then closes, a later caller in frame 120 still gets true, so one key
    // press need not act on the screen behind as well; frame 121 looks again.
    if (s_snapshotFrame != host::Time::frameCount) {
        s_snapshotFrame = host::Time::frameCount;
        const PanelManager* manager = Current();
        s_popUpInFront = manager && manager->IsPopUpActive();
    }
    return s_popUpInFront;
}

BasePanel* PanelManager::FindBelow(ui::ScreenKind kind, std::string_view nameContains) const
{
    for (BasePanel* panel : GetComponentsInChildren<BasePanel>(true))
        if (panel->Kind() == kind && panel->gameObject()->name().find(nameContains) != std::string::npos) return panel;
    return nullptr;
}

// The hub holds thousands of objects: one walk indexes the first screen of every kind and the
// newspapers, so later misses are look-ups. A kind whose screen has gone walks again; a kind the
// walk found none of walks again only once a screen has been made since (the pop-up checks ask
// every frame).
void PanelManager::IndexBelow()
{
    for (host::ObjectRef<BasePanel>& ref : m_firstBelow) ref.Reset();
    m_paperRefs.clear();
    m_papers.clear();
    for (BasePanel* panel : GetComponentsInChildren<BasePanel>(true)) {
        host::ObjectRef<BasePanel>& ref = m_firstBelow[static_cast<size_t>(panel->Kind())];
        if (!ref) ref = panel;
        if (panel->Kind() != ui::ScreenKind::Newspaper) continue;
        m_paperRefs.emplace_back(panel);
        m_papers.push_back(panel);
    }
    // Absence is recorded together with the count of screens made. If a walk at count 500 finds no
    // screen of a kind, IndexedBelow returns null for it without walking while the count stays
    // 500.
    for (size_t i = 0; i < m_firstBelow.size(); ++i) m_absentBelow[i] = !m_firstBelow[i];
    m_indexedAt = BasePanel::MadeCount();
}

BasePanel* PanelManager::IndexedBelow(ui::ScreenKind kind)
{
    const size_t k = static_cast<size_t>(kind);
    if (m_firstBelow[k]) return m_firstBelow[k].Get();
    if (m_absentBelow[k] && m_indexedAt == BasePanel::MadeCount()) return nullptr;
    IndexBelow();
    return m_firstBelow[k].Get();
}

BasePanel* PanelManager::Cached(ui::ScreenKind kind, std::string_view missing)
{
    // A reference, so what is found is stored for the next call; a slot whose panel has gone is
    // empty again and is searched anew.
    host::ObjectRef<BasePanel>& slot = m_screens[static_cast<size_t>(kind)];
    if (!slot) slot = IndexedBelow(kind);
    // An empty `missing` marks a screen the caller can do without: its absence is not logged.
    if (!slot && !missing.empty()) host::Log::Error(missing);
    return slot.Get();
}

// Looks at the panel's own object, not below it. Null in gives null out, so a failed
// GetPanelByName can be passed straight in.
BasePanel* PanelManager::KindOn(const BasePanel* panel, ui::ScreenKind kind)
{
    if (!panel) return nullptr;
    for (BasePanel* component : panel->gameObject()->GetComponents<BasePanel>())
        if (component->Kind() == kind) return component;
    return nullptr;
}

BasePanel* PanelManager::GetSquadListPanel()
{
    host::ObjectRef<BasePanel>& slot = m_screens[static_cast<size_t>(ui::ScreenKind::SquadListPanel)];
    // Found by object name because the editor's panel has the same kind, and a search by kind
    // alone would return whichever comes first.
    if (!slot) slot = KindOn(GetPanelByName("Team Main"), ui::ScreenKind::SquadListPanel);
    return slot.Get();
}

BasePanel* PanelManager::GetStaffPanel()
{
    host::ObjectRef<BasePanel>& slot = m_screens[static_cast<size_t>(ui::ScreenKind::StaffPanel)];
    if (!slot) slot = KindOn(GetPanelByName("Staff Main"), ui::ScreenKind::StaffPanel);
    return slot.Get();
}

BasePanel* PanelManager::GetSquadListEditorPanel()
{
    if (m_squadListPanelEditor) return m_squadListPanelEditor.Get();
    const PanelGroup* nav = GetPanelGroup("MainNav");
    if (!nav || nav->m_panels.size() <= static_cast<size_t>(SquadListEditorIndex)) {
        host::Log::Error("Squad list editor panel does not exist");
        return nullptr;
    }
    // Stays empty if the panel at that position has no squad list component; nothing is logged
    // then, and the next call tries again.
    m_squadListPanelEditor = KindOn(nav->m_panels[SquadListEditorIndex], ui::ScreenKind::SquadListPanel);
    return m_squadListPanelEditor.Get();
}

const std::vector<BasePanel*>& PanelManager::GetNewsPapers()
{
    // m_papers holds plain pointers; its weak twin m_paperRefs shows whether one has been
    // destroyed. A new screen of any kind also forces a walk, since it may be a newspaper.
    // IndexBelow clears and refills the returned list, and a look-up through Cached can trigger
    // that too, so don't hold the list across such calls.
    const bool allLive = std::all_of(m_paperRefs.begin(), m_paperRefs.end(),
                                     [](const host::ObjectRef<BasePanel>& ref) { return static_cast<bool>(ref); });
    if (!allLive || m_indexedAt != BasePanel::MadeCount()) IndexBelow();
    return m_papers;
}

void PanelManager::EnableNavButtons(bool enable)
{
    if (auto* home = dynamic_cast<ui::HomeNavigation*>(Cached(ui::ScreenKind::HomeScreen))) home->EnableNavButtons(enable);
}

void PanelManager::GoToHomeScreenPanel()
{
    if (BasePanel* home = Cached(ui::ScreenKind::HomeScreen, "Home Screen Panel does not exist")) home->BringIn();
}

void PanelManager::GoToLoginPanel()
{
    if (BasePanel* login = Cached(ui::ScreenKind::LoginPanel, "Login Panel does not exist")) login->BringIn();
}

ui::NotificationScreen* PanelManager::Notice()
{
    PanelManager* manager = Current();
    return manager ? manager->Opener<ui::NotificationScreen>(ui::ScreenKind::NotificationPopUp,
                                                             "Notification Pop Up does not exist")
                   : nullptr;
}

void PanelManager::DoNotifiedSave()
{
    PanelManager* manager = Current();
    if (!manager) return;
    // No notice pop-up is no fault here: the save is then written without it.
    if (auto* notice = dynamic_cast<ui::NotificationScreen*>(manager->Cached(ui::ScreenKind::NotificationPopUp))) {
        notice->DoNotificationSave();
        return;
    }
    // Without the pop-up the save is still written, spread over frames: the day loop waits for it.
    ui::NotificationPopUp::StartNotifiedSave();
}

bool PanelManager::NotifiedSavePending()
{
    // The store does not yet know of a save the notice has accepted but not begun: for those first
    // 0.5 s only SavePending reports it.
    if (DataManager::Instance && DataManager::Instance->SaveOverFramesRunning()) return true;
    PanelManager* manager = Current();
    if (!manager) return false;
    auto* notice = dynamic_cast<ui::NotificationScreen*>(manager->Cached(ui::ScreenKind::NotificationPopUp));
    return notice && notice->SavePending();
}

void PanelManager::ShowProcessingMessage()
{
    if (ui::NotificationScreen* notice = Current() ? Notice() : nullptr) notice->ShowProcessingMessage();
}

void PanelManager::ShowImportingMessage()
{
    if (ui::NotificationScreen* notice = Current() ? Notice() : nullptr) notice->ShowImportingMessage();
}

void PanelManager::ShowExportingMessage()
{
    if (ui::NotificationScreen* notice = Current() ? Notice() : nullptr) notice->ShowExportingMessage();
}

// Ends the wait that the processing and importing notices are shown with; the exporting notice
// leaves by itself after 1.5 s.
void PanelManager::DismissProcessingMessage()
{
    if (ui::NotificationScreen* notice = Current() ? Notice() : nullptr) notice->DismissProcessingMessage();
}

// Does nothing and logs nothing when the slot is empty.
void PanelManager::ShowProcessingPanel()
{
    // Configured in the scene only, never searched for.
    if (BasePanel* processing = m_screens[static_cast<size_t>(ui::ScreenKind::ProcessingPanel)].Get()) processing->BringIn();
}
