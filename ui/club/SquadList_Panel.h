#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <vector>

class Avatar;
class Club;
class ClubBadge;
class Player;
class RatingColour;
class ScrollList;
class SquadInfoPanel;
namespace host {
class GameObject;
class Text;
}

// Any club's players as a list with a summary of the squad: numbers by role, value and wages,
// averages, the best eleven and the depth behind it, morale, who is available and the under-23
// manager.
class SquadList_Panel : public BasePanel, public ui::SquadListScreen {
public:
    enum class SquadList { FirstTeam = 0, All = 1, U23 = 2 };
    // Rows of a list, and again of the loaned-out players for `All`.
    static constexpr int kMaxRows = 50;

    // Configured.
    ScrollList* _playerList = nullptr;
    ClubBadge* _badge = nullptr;
    host::Text* teamName = nullptr;
    host::Text* goalKeepersText = nullptr;
    host::Text* defendersText = nullptr;
    host::Text* midfieldersText = nullptr;
    host::Text* attackersText = nullptr;
    host::Text* totalPlayersText = nullptr;
    host::Text* squadValueText = nullptr;
    host::Text* squadWageText = nullptr;
    host::Text* avarageWageText = nullptr;
    host::Text* averageText = nullptr;
    host::Text* TopBaroverallSquadRating = nullptr;
    host::Text* TopBaroverallSquadFitnessText = nullptr;
    host::Text* best11Rating = nullptr;
    host::Text* depthRating = nullptr;
    host::GameObject* depthRatingMsg = nullptr;
    host::Text* playersInjured = nullptr;
    host::Text* playersSuspended = nullptr;
    host::Text* playersLoanedOut = nullptr;
    host::Text* playersAvailable = nullptr;
    host::GameObject* playerAvailabilityMsg = nullptr;
    host::Text* maxSquadSizeText = nullptr;
    host::Text* u23Rating = nullptr;
    host::Text* u23Personality = nullptr;
    host::Text* u23Formation = nullptr;
    host::Text* u23Playstyle = nullptr;
    RatingColour* TopBaroverallSquadColourRating = nullptr;
    RatingColour* best11ColourRating = nullptr;
    RatingColour* u23RatingCol = nullptr;
    Avatar* u23ManagerAvatar = nullptr;
    host::GameObject* managersReportBtn = nullptr;
    host::GameObject* mainSquadInfo = nullptr;
    host::GameObject* u23SquadInfo = nullptr;
    host::GameObject* squadButtonBar = nullptr;
    std::vector<host::GameObject*> squadMoraleStates;
    std::vector<host::GameObject*> squadSelectionBtns;
    // May be absent.
    SquadInfoPanel* squadInfoPanel = nullptr;

    Club* showClub = nullptr;
    int32_t europeanLeagueTeam = 0;
    SquadList squadList = SquadList::All;
    bool runAsEditor = false;

      ui::ScreenKind Kind() const override { return ui::ScreenKind::SquadListPanel; }

    void SetClub(Club* showDetailsForClub, int32_t rechedViaEuropeanLeague) override;
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void BringInCompleteEvent() override;
    void UpdateSummaryDetails();
    void PopulateList();
    void OnShowFirstTeamSquad() { Show(SquadList::FirstTeam); }
    void OnShowAllSquad() { Show(SquadList::All); }
    void OnShowU23Squad() { Show(SquadList::U23); }
    void UpdatePlayerDetails();
    void OnPlayerAvatarChanged() { RefreshRows(); }
    void ClearOnReturnHome();
    void OnGoToLastPanel();
    void GoToSquadInfoPanel();
    bool RunAsEditor() const;

    // The players of the current kind, in the list's order.
    std::vector<Player*> ListedPlayers() const;
    int RowCount() const;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static SquadList_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(SquadList kind);
    // The opening's choice of kind: the first team when an under-23 manager keeps the rest.
    void ChooseKind();
    void ShowInfoBlocks();
    void ShowU23Manager();
    void RefreshRows();
    void AddRows(const std::vector<Player*>& players);

    bool m_landscape = true;
    uint64_t m_returnHome = 0;
    uint64_t m_avatarChanged = 0;
};
