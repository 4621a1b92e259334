/*
 * Fills a summary header with the user's club, the game date and the stadium figures. Enabling it
 * subscribes to the date change and refreshes at once, so the texts follow each new day until
 * disabling ends the subscription. The refresh also notes whether there is a club, and the update
 * applies that note to the star.
 */
#include "ui/stadium/FacilitiesSnapshot.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "model/World.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"

namespace {

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

std::string Term(const char* term, const std::string& value) { return Utils::StringFormat(host::Localisation::Get(term), value); }

} // namespace

void FacilitiesSnapshot::OnEnable()
{
    // The token doubles as the subscribed flag, so a second enable adds no second handler.
    if (m_dateChanged == 0) m_dateChanged = DateManager::DateChanged.Subscribe([this] { RefeshPanel(); });
    RefeshPanel();
}

void FacilitiesSnapshot::OnDisable()
{
    // The handler captures this object, so it must not stay subscribed once the component is
    // disabled.
    if (m_dateChanged != 0) DateManager::DateChanged.Unsubscribe(m_dateChanged);
    m_dateChanged = 0;
}

void FacilitiesSnapshot::Update()
{
    if (reputationStar) reputationStar->SetActive(m_starShown);
}

void FacilitiesSnapshot::RefeshPanel()
{
    Club* club = World::MyClub();
    SetText(date, DateManager::gameDate.ToString("D"));
    m_starShown = club != nullptr;
    if (!club) {
        const std::string none = host::Localisation::Get("NotApplicable");
        SetText(clubName, "");
        SetText(stadiumLevel, Term("StadiumLevelWithLevel", none));
        SetText(capacity, Term("CapacityWithAmount", none));
        if (reputationStar) reputationStar->SetActive(false);
        return;
    }
    SetText(clubName, club->_clubName);
    SetText(stadiumLevel, Term("StadiumLevelWithLevel", std::to_string(club->GetStadiumTier())));
    SetText(capacity, Term("CapacityWithAmount", NumberFormat::Format(static_cast<int64_t>(club->GetCapacity(true)), "#,#")));
    // The text and the colour share this one whole number, so they cannot disagree.
    const int32_t attraction = static_cast<int32_t>(club->GetClubAttractiveness());
    SetText(reputation, std::to_string(attraction));
    if (reputationCol) reputationCol->SetRating(attraction);
    if (badge) badge->SetBadge(club);
}
