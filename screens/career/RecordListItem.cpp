/*
 * Shows one entry of a record book as a row: title, face or picture, value, extra line and club.
 * SetRecord picks the fields for the record type, decides whether that record was ever set, and
 * passes on to either ShowSet with SetClubInfo or to SetEmpty. Rows are reused when the records
 * screen switches views, so both paths set the visibility of every part. Parts that were not
 * configured are skipped.
 */
#include "screens/career/RecordListItem.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "model/NumberFormat.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "ui/hub/ClubBadge.h"

#include <array>

namespace {

using Type = RecordListItem::RecordType;
using Record = TRVUserClubRecord;

// The fixed facts of a record type, looked up by the type's number.
struct Row {
    const char* title;
    // Whether a face (rather than the picture) stands for the record, set or empty.
    bool face;
};
// The order must follow RecordType, since the enum value is the index. A new type needs an entry
// here, a case in SetRecord and a rule in the records panel.
const std::array<Row, 13> kRows = {{{"HighestAttendance", false},
                                    {"RecordWin", false},
                                    {"RecordLoss", false},
                                    {"LeadingScorer", true},
                                    {"HighestGoalsScored", false},
                                    {"LowestGoalsConceded", false},
                                    {"HighestAppearances", true},
                                    {"LongestServingManager", true},
                                    {"RecordSigning", true},
                                    {"RecordSale", true},
                                    {"RecordWinningStreak", false},
                                    {"RecordUnbeatenStreak", false},
                                    {"MostSuccessfulManager", true}}};

// A template because the avatar, images, texts and badge share no type used here, only a
// gameObject call.
template <typename T>
void Shown(T* part, bool shown)
{
    if (part) part->gameObject()->SetActive(shown);
}

void Write(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// "2021, v Opponent"; empty when the opponent club is gone.
std::string Against(int32_t season, int32_t opponentID)
{
    const Club* opponent = World::ClubByID(opponentID);
    return opponent ? std::to_string(season) + ", v " + opponent->_clubName : "";
}

std::string Score(int32_t home, int32_t away) { return std::to_string(home) + " - " + std::to_string(away); }

} // namespace

const char* RecordListItem::TitleTerm(RecordType type)
{
    // A negative type turns into a very large index here, so the single upper bound test also
    // rejects it.
    const auto index = static_cast<size_t>(type);
    return index < kRows.size() ? kRows[index].title : "";
}

void RecordListItem::SetRecord(RecordType type, const TRVUserClubRecord* history)
{
    const auto index = static_cast<size_t>(type);
    // A type out of range, Max included, leaves the row untouched rather than emptying it.
    if (index >= kRows.size()) return;
    const std::string title = host::Localisation::Get(kRows[index].title);
    // A negative club id means no club; the record can still be shown, with the club parts hidden.
    const Club* club = history && history->_clubID >= 0 ? World::ClubByID(history->_clubID) : nullptr;
    if (!history) {
        SetEmpty(title, kRows[index].face);
        return;
    }
    const Record& r = *history;
    // The arguments are evaluated before `isSet` is tested, so the value and extra texts are built
    // even for an unset record and then dropped. They must therefore be harmless to build from
    // unset fields.
    auto set = [&](bool isSet, int32_t seed, const std::string& value, const std::string& extra) {
        if (!isSet) {
            SetEmpty(title, kRows[index].face);
            return;
        }
        ShowSet(title, seed, kRows[index].face, value, extra);
        SetClubInfo(club);
    };
    // Each case names the field that tells whether its record is set: a season, an opponent or an
    // avatar that is not -1. Types shown with a picture pass 0 as the face seed, which ShowSet
    // then ignores.
    switch (type) {
    case Type::HighestAttendance:
        set(r.highestAttendanceSeason != -1, 0, std::to_string(r.highestAttendanceAmount),
            Against(r.highestAttendanceSeason, r.highestAttendanceOpponent));
        break;
    case Type::RecordWin:
        set(r.recordWinOpponent != -1, 0, Score(r.recordWinHomeScore, r.recordWinAwayScore), Against(r.recordWinSeason, r.recordWinOpponent));
        break;
    case Type::RecordLoss:
        set(r.recordLossOpponent != -1, 0, Score(r.recordLossHomeScore, r.recordLossAwayScore), Against(r.recordLossSeason, r.recordLossOpponent));
        break;
    case Type::LeadingScorer:
        set(r.leadingScorerSeason != -1, r.leadingScorerAvatar, std::to_string(r.leadingScorerGoals), r.leadingScorerName);
        break;
    case Type::HighestGoalsScored:
        set(r.mostGoalsScoredSeason != -1, 0, std::to_string(r.mostGoalsScoredAmount), std::to_string(r.mostGoalsScoredSeason));
        break;
    case Type::LowestGoalsConceded:
        set(r.leastGoalsConceededSeason != -1, 0, std::to_string(r.leastGoalsConceededAmount), std::to_string(r.leastGoalsConceededSeason));
        break;
    case Type::HighestAppearances:
        set(r.mostPlayedGamesAvatar != -1, r.mostPlayedGamesAvatar, std::to_string(r.mostPlayedGamesAmount), r.mostPlayedGamesName);
        break;
    case Type::LongestServingManager:
        set(r.longestManagerAvatar != -1, r.longestManagerAvatar, std::to_string(r.longestManagerGames), r.longestManagerName);
        break;
    case Type::RecordSigning:
        set(r.recordSigningAvatar != -1, r.recordSigningAvatar, Utils::GetFormattedCurrency(r.recordSigningFee), r.recordSigningName);
        break;
    case Type::RecordSale:
        set(r.recordSaleAvatar != -1, r.recordSaleAvatar, Utils::GetFormattedCurrency(r.recordSaleFee), r.recordSaleName);
        break;
    case Type::RecordWinningStreak:
        set(r.longestwinningStreakSeason != -1, 0, std::to_string(r.longestwinningStreak), std::to_string(r.longestwinningStreakSeason));
        break;
    case Type::RecordUnbeatenStreak:
        set(r.longestUnbeatenStreakSeason != -1, 0, std::to_string(r.longestUnbeatenStreak),
            std::to_string(r.longestUnbeatenStreakSeason));
        break;
    case Type::MostSuccessfulManager: {
        // This test is for above 0, unlike the -1 tests above, so an avatar of 0 also leads to the
        // fallback below.
        if (r.mostSuccessfulManagerAvatar > 0) {
            set(true, r.mostSuccessfulManagerAvatar, NumberFormat::Format(static_cast<double>(r.mostSuccessfulManagerPtsPerGame), "F2"), r.mostSuccessfulManagerName);
            break;
        }
        // No stored face: the manager working under the user now, on this record's average.
        Club* mine = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
        const Staff* manager = mine ? mine->GetStaffMember(StaffType::Manager) : nullptr;
        // The average needs at least one game, which also keeps the division below from dividing
        // by zero. With 45 points from 30 games the value reads 1.50; with no manager or no games
        // the row is empty.
        const bool fromManager = manager && r._played > 0;
        set(fromManager, manager ? manager->_avatarID : 0,
            fromManager ? NumberFormat::Format(static_cast<double>(r._points) / r._played, "F2") : "", manager ? manager->_name : "");
        break;
    }
    // Not reached, since the range test above returns for it; it keeps the switch complete for the
    // enum.
    case Type::Max: break;
    }
}

// Leaves the club parts alone, so SetClubInfo has to follow it or a reused row would keep the
// previous club.
void RecordListItem::ShowSet(const std::string& title, int32_t faceSeed, bool face, const std::string& value,
                             const std::string& extra)
{
    Write(recordName, title);
    Shown(recordAvatar, face);
    // The seed matters only for types with a face; the picture takes its place for the others.
    if (face && recordAvatar) recordAvatar->SetFromSeed(faceSeed);
    Shown(recordImage, !face);
    Shown(recordValue, true);
    Shown(recordValueBackground, true);
    Shown(recordExtraInfo, true);
    Write(recordValue, value);
    Write(recordExtraInfo, extra);
}

// A null club hides the name and badge instead of leaving the old ones in view.
void RecordListItem::SetClubInfo(const Club* club)
{
    Shown(clubName, club != nullptr);
    Shown(clubBadge, club != nullptr);
    if (!club) return;
    Write(clubName, club->_clubName);
    if (clubBadge) clubBadge->SetBadge(club);
}

// Keeps the title and the choice between face and picture, so an empty row still tells which
// record it stands for. Everything that ShowSet and SetClubInfo can show is hidden here.
void RecordListItem::SetEmpty(const std::string& title, bool showAvatar)
{
    Write(recordName, title);
    Shown(recordAvatar, showAvatar);
    // The avatar is reset as well, or a reused row would show the face of its previous record.
    if (showAvatar && recordAvatar) recordAvatar->SetNullAvatar();
    Shown(recordImage, !showAvatar);
    Shown(recordValue, false);
    Shown(recordValueBackground, false);
    Shown(recordExtraInfo, false);
    Shown(clubName, false);
    Shown(clubBadge, false);
}
