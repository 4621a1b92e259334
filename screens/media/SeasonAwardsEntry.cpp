/*
 * Fills one award card. Both forms of SetCompetition have SeasonAwards write the card's data into
 * m_card, and Show then copies it to the widgets, skipping those that are not set.
 */
#include "screens/media/SeasonAwardsEntry.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/avatars/CompetitionBadge.h"

namespace {

// The text is written even when the line is hidden, so no words from an earlier award stay behind
// it.
void Line(host::GameObject* object, host::Text* text, const std::string& value, bool shown)
{
    if (text) text->SetText(value);
    if (object) object->SetActive(shown);
}

} // namespace

bool SeasonAwardsEntry::SetCompetition(const std::string& competitionID)
{
    // Returning here leaves the badge and the widgets untouched; the panel uses the false to keep
    // the card hidden.
    if (!SeasonAwards::SetCompetition(competitionID, m_card)) return false;
    if (competitionBadge) competitionBadge->SetCompetition(competitionID);
    Show();
    return true;
}

void SeasonAwardsEntry::SetCompetition(const std::string& name, const std::string& winner, const std::string& winnerClub)
{
    SeasonAwards::SetCompetition(name, winner, winnerClub, m_card);
    Show();
}

void SeasonAwardsEntry::Show()
{
    if (competitionBadge) competitionBadge->gameObject()->SetActive(m_card.badge);
    if (competitionName) competitionName->SetText(m_card.competitionName);
    if (trophyImage) AvatarManager::CreateInstance()->SetTrophy(m_card.trophyCountry, m_card.trophyLeague, m_card.trophyTier,
                                                                *trophyImage, trophyShadowImage);
    // The winner's line is shown for any award, the other four for leagues alone.
    Line(winnerObj, winnerTxt, m_card.winnerTxt, true);
    Line(managerOTYObj, managerOTYTxt, m_card.managerOTYTxt, m_card.league);
    Line(topScorerObj, topScorerTxt, m_card.topScorerTxt, m_card.league);
    Line(playerOTYObj, playerOTYTxt, m_card.playerOTYTxt, m_card.league);
    Line(youngPlayerOTYObj, youngPlayerOTYTxt, m_card.youngPlayerOTYTxt, m_card.league);
}
