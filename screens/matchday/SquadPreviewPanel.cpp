/*
 * Draws one club's picked match squad: the eleven as figures on a pitch, the reserves as rows,
 * with manager, badge, league place and history around them. SetTeam must come first, since it
 * stores the squad that InitialiseDisplay reads. Figures and rows are kept between fills and
 * hidden when not needed. Beginning the match leads to the press panel or straight to the match
 * panel.
 */
#include "screens/matchday/SquadPreviewPanel.h"

#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "media/MatchDayPrePressConference.h"
#include "model/Club.h"
#include "model/FormationManager.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "screens/matchday/PlayerPreview.h"
#include "screens/matchday/SubPreview.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/NewsBar.h"

// The club must have both its staff and squad controllers, which are used here without a check.
void SquadPreviewPanel::SetTeam(Club& club)
{
    Staff* manager = club._staffController->GetStaffMember(StaffType::Manager);
    if (_manager && manager) _manager->SetFromSeed(manager->_avatarID);
    // Points at the club's own squad, which must outlive this panel's use of it; a changed pick
    // appears after the next InitialiseDisplay.
    _matchSquad = &club._squadController->GetMatchSquad();
    if (_badge) _badge->SetBadge(&club);
    if (_leaguePositionText) _leaguePositionText->SetText(club.GetCurrentPositionString());
    if (_matchHistoryText) _matchHistoryText->SetText(club.GetMatchHistory(6));
    if (newsBar) newsBar->Startup();
    InitialiseDisplay();
}

void SquadPreviewPanel::InitialiseDisplay()
{
    if (!_matchSquad) return;
    const Staff* manager = _matchSquad->_manager;
    // The club is reached through the squad's manager, so a squad without one shows an empty team
    // name as well.
    const Club* club = manager ? manager->GetClub() : nullptr;
    if (_teamNameText) _teamNameText->SetText(club ? club->_clubName : std::string());
    if (_managerNameText) _managerNameText->SetText(manager ? manager->_name : std::string());
    if (!_pitchDisplay || !_subContainer) return;

    const float w = _pitchDisplay->rect().width;
    const float h = _pitchDisplay->rect().height;
    const FormationID formation = _matchSquad->GetFormation(true);
    while (m_figures.size() < MatchSquad::SlotCount) m_figures.push_back(PlayerPreview::Create(_pitchDisplay->gameObject()));
    for (int i = 0; i < MatchSquad::SlotCount; ++i) {
        PlayerPreview* figure = m_figures[static_cast<size_t>(i)];
        const Player* player = _matchSquad->_activePlayers[static_cast<size_t>(i)];
        // Figure i belongs to slot i, so an empty slot hides its figure and the others keep their
        // places.
        figure->gameObject()->SetActive(player != nullptr);
        if (!player) continue;
        figure->SetPlayer(*player);
        const PitchCoord at = FormationManager::GetPositionOrigin(formation, i);
        host::RectTransform* rect = host::RectTransform::Of(figure->gameObject());
        // From the pitch's centre.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Column 10 and row 11.5 are the centre of a 21 by 23 grid, with the width drawn in to
        // 85%. On a pitch 420 wide and 460 high, column 14 and row 3 give 4 * 20 * 0.85 = 68 and
        // 8.5 * 20 = 170.
        rect->SetAnchoredPosition({(static_cast<float>(at.x) - 10.0f) * w / 21.0f * 0.85f, (11.5f - static_cast<float>(at.y)) * h / 23.0f});
        rect->SetLocalScale({0.75f, 0.75f});
    }
    const std::vector<Player*>& reserves = _matchSquad->_reserves;
    while (m_rows.size() < reserves.size()) m_rows.push_back(SubPreview::Create(_subContainer->gameObject()));
    // Runs over all rows made so far, not just the reserves, so that rows left from a longer bench
    // are hidden.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const bool shown = i < reserves.size() && reserves[i];
        m_rows[i]->gameObject()->SetActive(shown);
        if (shown) m_rows[i]->SetPlayer(*reserves[i]);
    }
}

void SquadPreviewPanel::OnBeginMatch()
{
    Fixture* fixture = GameController::Instance ? GameController::Instance->_todaysFixture : nullptr;
    // The press conference is asked last, once both press objects exist; its answer decides
    // between the press panel and the match.
    if (preMatchPress && pressConference && pressConference->ShowPressConference(fixture)) {
        preMatchPress->BringIn();
        return;
    }
    if (activeMatchPanel) activeMatchPanel->BringIn();
}
