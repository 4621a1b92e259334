#include "ui/hub/CalendarEntry.h"

#include "ui/hub/ClubBadge.h"

#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "simulation/GameController.h"

host::RectTransform* CalendarEntry::Rect()
{
    if (!_rect) _rect = host::RectTransform::Of(gameObject());
    return _rect;
}

void CalendarEntry::SetPosition(host::Vector2 newPosition) { Rect()->SetAnchoredPosition(newPosition); }

host::Vector2 CalendarEntry::GetPosition() { return Rect()->anchoredPosition(); }

void CalendarEntry::Move(host::Vector2 moveAmount) { Rect()->SetAnchoredPosition(Rect()->anchoredPosition() + moveAmount); }

void CalendarEntry::SetSize(host::Vector2 newSize) { Rect()->SetSizeDelta(newSize); }

host::Vector2 CalendarEntry::GetSize() { return Rect()->sizeDelta(); }

namespace {

// The other club of the first fixture of `club` on that day, played or not.
const Club* OpponentOn(const Club* club, const host::Date& date)
{
    if (!club) return nullptr;
    // The store in order, without the list of the club's fixtures: a cell is refilled every game day.
    for (const auto& fixture : FixtureManager::GetAllFixtures())
        if (fixture->InvolvesClub(club) && fixture->_matchDate == date)
            return fixture->_homeTeam == club ? fixture->_awayTeam : fixture->_homeTeam;
    return nullptr;
}

} // namespace

void CalendarEntry::SetDate(const host::Date& newDate)
{
    _date = newDate;
    if (_dateText) _dateText->SetText(newDate.ToString("ddd dd"));
    const int month = newDate.Month();
    if (_transferActive) _transferActive->SetActive(month == 7 || month == 8 || month == 1);
    const Club* myClub = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    const Club* opponent = OpponentOn(myClub, newDate);
    if (_badge) {
        _badge->gameObject()->SetActive(opponent != nullptr);
        if (opponent) _badge->SetBadge(opponent);
    }
    if (_opponentText) _opponentText->SetText(opponent ? opponent->_clubName : std::string());
}
