/*
 * Shows today's fixture and, on continuing, has both line-ups picked and passes them to the two
 * preview panels. The fixture is stored when it is shown, and continuing works from that stored
 * pointer, so the fixture must outlive the panel's use of it.
 */
#include "screens/matchday/PrematchPanel.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "screens/matchday/SquadPreviewPanel.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/hub/ClubBadge.h"

void PrematchPanel::BringIn(bool calledByManager)
{
    // Texts and badges are filled before the base class brings the panel in. Without a fixture
    // today, the earlier content stays.
    if (Fixture* today = GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr)
        SetFixture(*today);
    BasePanel::BringIn(calledByManager);
}

void PrematchPanel::SetFixture(Fixture& fixture)
{
    m_fixture = &fixture;
    if (_competitionText) _competitionText->SetText(CompetitionManager::GetCompetitionName(fixture._compID));
    if (_competitionBadge) _competitionBadge->SetCompetition(fixture._compID);
    // A missing club leaves the old name standing, while the badges below are handed the null
    // club.
    if (_homeName && fixture._homeTeam) _homeName->SetText(fixture._homeTeam->_clubName);
    if (_awayName && fixture._awayTeam) _awayName->SetText(fixture._awayTeam->_clubName);
    if (_homeBadge) _homeBadge->SetBadge(fixture._homeTeam);
    if (_awayBadge) _awayBadge->SetBadge(fixture._awayTeam);
    if (_dateText) _dateText->SetText(fixture._matchDate.ToString("D"));
}

void PrematchPanel::OnContinue()
{
    if (!m_fixture || !m_fixture->_homeTeam || !m_fixture->_awayTeam) return;
    // Until team selection exists, both sides take the line-ups the clubs would pick.
    SquadController::PickSidesForFixture(*m_fixture);
    // The previews are filled after the picking, because SetTeam draws the players that are in the
    // club's match squad at that moment.
    if (homePreview) homePreview->SetTeam(*m_fixture->_homeTeam);
    if (awayPreview) awayPreview->SetTeam(*m_fixture->_awayTeam);
    const bool friendly = m_fixture->_fixtureType == FixtureType::Friendly || m_fixture->_fixtureType == FixtureType::U23;
    // Friendly and U23 matches skip the day's fixtures, as does a panel without that screen.
    if (todaysFixtures && !friendly)
        todaysFixtures->BringIn();
    else if (homePreview)
        homePreview->BringIn();
}
