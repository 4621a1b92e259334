/*
 * Builds inbox messages, finds the people and clubs they refer to, and handles their reading,
 * removal and saving. The constructor keeps an id beside each pointer, and the getters use that id
 * to look a record up again when the pointer is empty. A staff member whose id is -1 is stored as
 * a code for his club and role instead, so the mail follows the post rather than the man. The save
 * turns that code into a real id once a regular holder is in the post.
 */
#include "messages/Mail.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <cstdio>
#include <stdexcept>

Mail::Mail(MailType emailType, std::string sender, int32_t mailExpiry, int32_t requiresAction, int32_t mailDelay,
           Player* player, Staff* staff, Club* club, int32_t value1, std::optional<std::string> data, int32_t value2,
           int32_t value3, int32_t value4, int32_t value5)
    : _mailID(MailManager::GetNewMailID()), _sender(std::move(sender)), _requiresAction(requiresAction),
      _mailExpiry(mailExpiry), _playerID(-1), _staffID(-1), _clubID(-1), _fixedString1(std::move(data)),
      _value1(value1), _value2(value2), _value3(value3), _value4(value4), _value5(value5), _mailType(emailType)
{
    _appearDate = DateManager::gameDate.AddDays(mailDelay);
    // The date shown follows the delayed appear date, not the day the mail was made: a delay of 3
    // on 7 June gives 10 June.
    _sendDate = _appearDate.ToString("D");
    if (player) {
        _player = player;
        _playerID = player->_pID;
    }
    if (staff) {
        _staff = staff;
        _staffID = staff->_staffID;
        if (_staffID == -1) {
            const int32_t clubID = staff->_clubID == kPoolClubID ? staff->_lastClub : staff->_clubID;
            // Club 12 and role 3 give -120 - 3 - 1000 = -1123; decoding takes role 3 from the last
            // digit, then (3 - 1123) / -10 - 100 = 12.
            _staffID = CaretakerCode(clubID, static_cast<int32_t>(staff->_position));
        }
    }
    if (club) {
        _club = club;
        _clubID = club->_clubID;
    }
}

Player* Mail::GetPlayer()
{
    // A failed lookup leaves the pointer null, so the next call tries again.
    if (!_player) _player = World::PlayerByID(_playerID);
    return _player;
}

Club* Mail::GetClub()
{
    if (!_club && _clubID >= 0) _club = World::ClubByID(_clubID);
    return _club;
}

Staff* Mail::GetStaff()
{
    // A caretaker lives only while he stands in the post, and the next hire ends him: the mail
    // follows the post each time and never keeps him.
    if (IsCaretakerCode(_staffID)) {
        // Here a missing club and an empty post mean the same, no staff member, so the flag is not
        // looked at.
        bool clubFound = false;
        return CaretakerHolder(clubFound);
    }
    if (!_staff && _staffID >= 0) _staff = World::StaffByID(_staffID);
    return _staff;
}

Staff* Mail::CaretakerHolder(bool& clubFound) const
{
    const auto role = static_cast<StaffType>(CaretakerRole(_staffID));
    const int32_t clubID = CaretakerClub(_staffID);
    if (clubID == kPoolClubID) {
        // Only a member of the pool itself, never whoever else holds that role somewhere.
        clubFound = true;
        for (const auto& staff : World::StaffList())
            if (staff->_clubID == kPoolClubID && staff->_position == role) return staff.get();
        return nullptr;
    }
    Club* club = World::ClubByID(clubID);
    // Both a missing club and a vacant post return null; the flag tells them apart, so that
    // RevertCaretakerID throws only for the missing club.
    clubFound = club != nullptr;
    return club ? club->GetStaffMember(role) : nullptr;
}

void Mail::RevertCaretakerID()
{
    if (!IsCaretakerCode(_staffID)) return;
    bool clubFound = false;
    Staff* holder = CaretakerHolder(clubFound);
    if (!clubFound)
        throw std::runtime_error("Caretaker ID reversion failed, club with id: " + std::to_string(CaretakerClub(_staffID)) +
                                 " does not exist");
    _staff = holder;
    // A vacant post or another caretaker leaves the code in place, and the mail goes on following
    // the role.
    if (holder && holder->_staffID != -1) {
        host::Log::Warning("Mail staff reference is no longer a caretaker");
        _staffID = holder->_staffID;
    }
}

void Mail::SetRead()
{
    _read = true;
    MailManager::ReadMail();
}

void Mail::OnDestroy()
{
    using enum ::MailType;
    TickerTapePanelType kind;
    switch (_mailType) {
    case ManagerSigningReqReserve:
    case ManagerSigningReqReserveUpgrade: kind = TickerTapePanelType::ManagerDisapointedNoSigning; break;
    case ManagerSigningReq1stString:
    case ManagerSigningReq1stStringUpgrade: kind = TickerTapePanelType::ManagerUnhappyNoSigning; break;
    default: return;
    }
    // The draw comes before the checks below, so a random number is used even when there is no
    // club or manager to speak; draws of 40 or less end without a message.
    if (host::Random::Range(0, 100) < 41) return;
    Club* myClub = World::MyClub();
    TRVUser* user = World::CurrentUser();
    if (!myClub || (user && user->PlayingInManagerRole)) return;
    Staff* manager = myClub->GetStaffMember(StaffType::Manager);
    Player* player = GetPlayer();
    // A player who is already at the user's club means the signing was made, so the manager has
    // nothing to complain of.
    if (!manager || !player || player->_currentClub == myClub) return;
    TickerTapeList::NewMessage(manager, kind, std::nullopt, std::string("ButtonOkay"), 0, player->_pID, -1, -1, false);
}

// The writer's form of a date and time, "2020-06-07T00:00:00"; game dates fall at midnight.
std::string Mail::AppearDateText() const
{
    // An unset date is written as empty text, and SetAppearDateText leaves the date alone for
    // empty text, so it stays unset through a save and a load.
    if (_appearDate == host::Date()) return {};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT00:00:00", _appearDate.Year(), _appearDate.Month(), _appearDate.Day());
    return text;
}

void Mail::SetAppearDateText(const std::string& text)
{
    if (text.empty()) return;
    int year = 0, month = 0, day = 0;
    char tail = 0;
    // The last field catches the character after the day: "2020-06-07T00:00:00" reads four fields
    // with the tail 'T', a bare date reads three, and "2020-06-071" is refused for its tail '1'.
    // Text after the 'T' is not looked at.
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail);
    if (read < 3 || (read == 4 && tail != 'T') || !host::Date::IsValid(year, month, day))
        throw std::runtime_error("the appear date '" + text + "' is no date");
    _appearDate = host::Date(year, month, day);
}
