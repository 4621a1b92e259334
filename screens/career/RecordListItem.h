#pragma once

#include "host/core/Component.h"
#include "model/TRVUserClubRecord.h"

#include <cstdint>
#include <string>

class Avatar;
class Club;
class ClubBadge;
namespace host {
class Image;
class Text;
}

// One record of the user's record book and the club where it was set.
class RecordListItem : public host::Component {
public:
    enum class RecordType : int32_t {
        HighestAttendance = 0,
        RecordWin = 1,
        RecordLoss = 2,
        LeadingScorer = 3,
        HighestGoalsScored = 4,
        LowestGoalsConceded = 5,
        HighestAppearances = 6,
        LongestServingManager = 7,
        RecordSigning = 8,
        RecordSale = 9,
        RecordWinningStreak = 10,
        RecordUnbeatenStreak = 11,
        MostSuccessfulManager = 12,
        Max = 13
    };

    // Configured.
    host::Text* recordName = nullptr;
    Avatar* recordAvatar = nullptr;
    host::Image* recordImage = nullptr;
    host::Text* recordValue = nullptr;
    host::Image* recordValueBackground = nullptr;
    host::Text* recordExtraInfo = nullptr;
    host::Text* clubName = nullptr;
    ClubBadge* clubBadge = nullptr;

    // No record (none, or none of that type set) shows the empty row.
    void SetRecord(RecordType type, const TRVUserClubRecord* history);
    void SetClubInfo(const Club* club);
    void SetEmpty(const std::string& title, bool showAvatar);

    // The row's title term, as the records screen names the type.
    static const char* TitleTerm(RecordType type);

private:
    void ShowSet(const std::string& title, int32_t faceSeed, bool face, const std::string& value, const std::string& extra);
};
