/*
 * Fills one row of the data editor's competition list and handles its two actions, editing the
 * name and opening the league. SetEntryInfo has to run first, since both handlers work from the id
 * and panel it stores.
 */
#include "screens/matchday/CompetitionEntry.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "screens/matchday/CompetitionDisplay_Panel.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/PanelManager.h"

void CompetitionEntry::SetEntryInfo(const std::string& compID, bool isLeague, CompetitionDisplay_Panel* editorPanel)
{
    m_compID = compID;
    leagueEditorPanel = editorPanel;
    if (competitionID) competitionID->SetText(compID);
    if (competitionName) competitionName->SetText(CompetitionManager::GetCompetitionName(compID));
    if (compBadge) compBadge->SetCompetition(compID);
    if (goToTeamsBtn) goToTeamsBtn->SetActive(isLeague);
}

void CompetitionEntry::OnEditName()
{
    if (PanelManager::Instance) PanelManager::Instance->ShowTextEntryPopUp(m_compID);
}

void CompetitionEntry::OnGoToLeague()
{
    League* league = CompetitionManager::GetLeagueByID(m_compID);
    if (!league || !leagueEditorPanel) return;
    // The viewer takes a club rather than a league id, so the table's first club stands for the
    // league; an empty table passes null. It is handed over before BringIn, so the panel already
    // holds it when it comes in.
    const std::vector<Club*> table = league->GetLeagueTable();
    leagueEditorPanel->SetStartLeague(table.empty() ? nullptr : table.front(), 0);
    leagueEditorPanel->BringIn();
}
