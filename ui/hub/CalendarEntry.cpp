/*
 * Shows one day in a cell and moves or resizes that cell for the strip that owns it. Both SetDate
 * overloads look up the opponent of the user's club on that day, one in the whole fixture store
 * and one in a list gathered beforehand, and pass it to Show, which rewrites every part. A cell is
 * reused for later days, so Show also has to clear what the previous day left.
 */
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
    // Looked up once and kept, since each frame of a step moves every cell.
    if (!_rect) _rect = host::RectTransform::Of(gameObject());
    return _rect;
}

void CalendarEntry::SetPosition(host::Vector2 newPosition) { Rect()->SetAnchoredPosition(newPosition); }

host::Vector2 CalendarEntry::GetPosition() { return Rect()->anchoredPosition(); }

void CalendarEntry::Move(host::Vector2 moveAmount) { Rect()->SetAnchoredPosition(Rect()->anchoredPosition() + moveAmount); }

void CalendarEntry::SetSize(host::Vector2 newSize) { Rect()->SetSizeDelta(newSize); }

host::Vector2 CalendarEntry::GetSize() { return Rect()->sizeDelta(); }

namespace {

const Club* MyClub() { return GameController::Instance ? GameController::Instance->GetMyClub() : nullptr; }

// The other club of the first fixture of `club` on that day among `fixtures`, played or not.
template <class Fixtures>
const Club* OpponentIn(const Fixtures& fixtures, const Club* club, const host::Date& date)
{
    // Without a game controller or a club there is no opponent, and the cell shows the day alone.
    if (!club) return nullptr;
    for (const auto& fixture : fixtures)
        if (fixture->InvolvesClub(club) && fixture->_matchDate == date)
            return fixture->_homeTeam == club ? fixture->_awayTeam : fixture->_homeTeam;
    return nullptr;
}

} // namespace

// The store in order, without the list of the club's fixtures: one cell is refilled every game day.
void CalendarEntry::SetDate(const host::Date& newDate)
{
    Show(newDate, OpponentIn(FixtureManager::GetAllFixtures(), MyClub(), newDate));
}

void CalendarEntry::SetDate(const host::Date& newDate, const std::vector<Fixture*>& clubFixtures)
{
    Show(newDate, OpponentIn(clubFixtures, MyClub(), newDate));
}

void CalendarEntry::Show(const host::Date& newDate, const Club* opponent)
{
    _date = newDate;
    if (_dateText) _dateText->SetText(newDate.ToString("ddd dd"));
    const int month = newDate.Month();
    // The mark depends on the month alone: 31 August shows it and 1 September hides it.
    if (_transferActive) _transferActive->SetActive(month == 7 || month == 8 || month == 1);
    if (_badge) {
        // A day without a match hides the badge rather than leaving the last opponent's, and the
        // name below is emptied for the same reason.
        _badge->gameObject()->SetActive(opponent != nullptr);
        if (opponent) _badge->SetBadge(opponent);
    }
    if (_opponentText) _opponentText->SetText(opponent ? opponent->_clubName : std::string());
}
