/*
 * Shows a user's career figures and thirteen records, either for one club spell or for the whole
 * career. BringIn fills in the user, chooses the starting view and calls UpdateHistory, which
 * redraws everything; the toggle button flips the view and calls it again. The club view reads all
 * its data from one spell. The career view adds the spells up for the figures, but asks
 * GetHistoryRecord for the best spell for each record. Layout names, figure order and record order
 * tie the tables, the layout and Create together.
 */
#include "screens/career/RecordsPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "model/NumberFormat.h"
#include "services/Avatar.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"

#include <array>
#include <cstdlib>
#include <functional>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;
using Type = RecordListItem::RecordType;
using Record = TRVUserClubRecord;

// What makes one spell's record of a type the career best.
struct Best {
    // The figure compared between spells; the larger one wins unless `smallerIsBetter` is set.
    std::function<double(const Record&)> value;
    // Tested before `value` counts, so a spell without this record cannot win on a default number.
    std::function<bool(const Record&)> qualifies;
    bool smallerIsBetter = false;
};

// Takes a double so that counts and transfer fees can share it.
bool AtLeastOne(double v) { return v >= 1; }

// One rule for each record type, in the order of RecordType, since GetHistoryRecord uses the
// type's number as the index.
const std::array<Best, 13>& BestRules()
{
    // Wins and losses are ranked by goal margin, so 4-0 (margin 4) beats 5-2 (margin 3), and a
    // level score does not qualify. Fewest goals conceded is the only rule where smaller is
    // better; it qualifies by season, because 0 conceded is a valid record. The manager's average
    // needs only to be above 0, since an average such as 0.80 would fail the test for at least
    // one.
    static const std::array<Best, 13> rules = {{
        {[](const Record& r) { return r.highestAttendanceAmount; }, [](const Record& r) { return AtLeastOne(r.highestAttendanceAmount); }},
        {[](const Record& r) { return std::abs(r.recordWinHomeScore - r.recordWinAwayScore); },
         [](const Record& r) { return r.recordWinHomeScore != r.recordWinAwayScore; }},
        {[](const Record& r) { return std::abs(r.recordLossHomeScore - r.recordLossAwayScore); },
         [](const Record& r) { return r.recordLossHomeScore != r.recordLossAwayScore; }},
        {[](const Record& r) { return r.leadingScorerGoals; }, [](const Record& r) { return AtLeastOne(r.leadingScorerGoals); }},
        {[](const Record& r) { return r.mostGoalsScoredAmount; }, [](const Record& r) { return AtLeastOne(r.mostGoalsScoredAmount); }},
        {[](const Record& r) { return r.leastGoalsConceededAmount; }, [](const Record& r) { return r.leastGoalsConceededSeason >= 0; }, true},
        {[](const Record& r) { return r.mostPlayedGamesAmount; }, [](const Record& r) { return AtLeastOne(r.mostPlayedGamesAmount); }},
        {[](const Record& r) { return r.longestManagerGames; }, [](const Record& r) { return AtLeastOne(r.longestManagerGames); }},
        {[](const Record& r) { return r.recordSigningFee; }, [](const Record& r) { return AtLeastOne(r.recordSigningFee); }},
        {[](const Record& r) { return r.recordSaleFee; }, [](const Record& r) { return AtLeastOne(r.recordSaleFee); }},
        {[](const Record& r) { return r.longestwinningStreak; }, [](const Record& r) { return AtLeastOne(r.longestwinningStreak); }},
        {[](const Record& r) { return r.longestUnbeatenStreak; }, [](const Record& r) { return AtLeastOne(r.longestUnbeatenStreak); }},
        {[](const Record& r) { return r.mostSuccessfulManagerPtsPerGame; }, [](const Record& r) { return r.mostSuccessfulManagerPtsPerGame > 0; }},
    }};
    return rules;
}

void Write(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// One line of the career card: `part` names the text that holds the value, and `term` is the
// caption of its label, which is named `part` plus " Label".
struct Figure {
    const char* part;
    const char* term;
};
// The order sets the lines from top to bottom and must match the list of members in Create.
const std::array<Figure, 16> kFigures = {{{"Records Played", "Played"},
                                          {"Records Won", "Won"},
                                          {"Records Drawn", "Drawn"},
                                          {"Records Lost", "Lost"},
                                          {"Records For", "GoalsFor"},
                                          {"Records Against", "GoalsAgainst"},
                                          {"Records Difference", "GoalDifference"},
                                          {"Records Points", "Points"},
                                          {"Records Per Game", "PointsPerGame"},
                                          {"Records Transfers In", "TransfersIn"},
                                          {"Records Transfers Out", "TransfersOut"},
                                          {"Records Transfer Net", "TransferProfitLoss"},
                                          {"Records League Titles", "LeagueTitles"},
                                          {"Records Cup Wins", "CupWins"},
                                          {"Records Promotions", "Promotions"},
                                          {"Records Relegations", "Relegations"}}};

// The layout and Create both build part names from this, so they cannot drift apart.
std::string RowName(size_t i) { return "Record Row " + std::to_string(i); }

// Each child name starts with the row's name, which keeps the names unique across the thirteen
// rows and lets Create find the parts of one row. Face and picture share the same spot, as
// RecordListItem shows one of them at a time.
Part RecordRow(size_t i)
{
    const std::string name = RowName(i);
    ui::Placement place;
    // The height of 40 is read back in BringIn to size the whole list.
    place.size = {0, 40};
    return MakePart(PartKind::Image, name, place).Style("Card").Children({
        MakePart(PartKind::Rect, name + " Face", Between({0.01f, 0.05f}, {0.07f, 0.95f})),
        MakePart(PartKind::Image, name + " Picture", Between({0.01f, 0.1f}, {0.06f, 0.9f})).Sprite("IconPlay"),
        MakePart(PartKind::Text, name + " Title", Between({0.08f, 0.5f}, {0.45f, 1})).Style("Body"),
        MakePart(PartKind::Text, name + " Extra", Between({0.08f, 0}, {0.45f, 0.5f})).Style("Body"),
        MakePart(PartKind::Image, name + " Value Back", Between({0.46f, 0.1f}, {0.62f, 0.9f})).Sprite("RoundedPanel").Style("Paper"),
        MakePart(PartKind::Text, name + " Value", Between({0.46f, 0}, {0.62f, 1})).Style("Body"),
        MakePart(PartKind::Image, name + " Badge", Between({0.64f, 0.1f}, {0.69f, 0.9f})),
        MakePart(PartKind::Text, name + " Club", Between({0.7f, 0}, {0.99f, 1})).Style("Body"),
    });
}

// The two orientations are full layouts with names of their own, rather than one layout with
// portrait overrides.
ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "Records" : "RecordsPort";
    const float barBottom = landscape ? 0.88f : 0.92f;
    // In landscape the card fills the left side up to 0.36 and the rows start at 0.38, both ending
    // at 0.86 below the bar. In portrait the card lies on top, from 0.55 to 0.90, with the rows
    // below it up to 0.54.
    const host::Vector2 cardMax = landscape ? host::Vector2{0.36f, barBottom - 0.02f} : host::Vector2{0.98f, barBottom - 0.02f};
    const host::Vector2 cardMin = landscape ? host::Vector2{0.02f, 0.02f} : host::Vector2{0.02f, 0.55f};
    const host::Vector2 rowsMin = landscape ? host::Vector2{0.38f, 0.02f} : host::Vector2{0.02f, 0.02f};
    const host::Vector2 rowsMax = landscape ? host::Vector2{0.98f, barBottom - 0.02f} : host::Vector2{0.98f, 0.54f};
    Part card = MakePart(PartKind::Image, "Records Card", Between(cardMin, cardMax)).Sprite("RoundedPanel").Style("Paper").Children({
        MakePart(PartKind::Rect, "Records Face", Between({0.02f, 0.84f}, {0.2f, 0.99f})),
        MakePart(PartKind::Text, "Records Name", Between({0.22f, 0.92f}, {0.8f, 0.99f})).Style("Body"),
        MakePart(PartKind::Text, "Records Nationality", Between({0.22f, 0.85f}, {0.8f, 0.92f})).Style("Body"),
        MakePart(PartKind::Image, "Records Rating", Between({0.82f, 0.86f}, {0.98f, 0.98f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, "Records Rating Text", ui::Fill()).Style("Body"),
        }),
    });
    // Sixteen lines share 0.7 of the card's height, 0.04375 each. The first runs from 0.83 down to
    // 0.78625 and the last ends at 0.13, just above the toggle button, whose top is at 0.11. More
    // figures make the lines thinner instead of running into the button.
    const float rowHeight = 0.7f / static_cast<float>(kFigures.size());
    for (size_t i = 0; i < kFigures.size(); ++i) {
        const float top = 0.83f - rowHeight * static_cast<float>(i);
        card.children.push_back(MakePart(PartKind::Text, std::string(kFigures[i].part) + " Label", Between({0.04f, top - rowHeight}, {0.6f, top}))
                                    .Term(kFigures[i].term)
                                    .Style("Body"));
        card.children.push_back(MakePart(PartKind::Text, kFigures[i].part, Between({0.6f, top - rowHeight}, {0.96f, top})).Style("Body"));
    }
    card.children.push_back(MakePart(PartKind::Button, "OnToggleClub", Between({0.1f, 0.01f}, {0.9f, 0.11f})).Sprite("RoundedPanel").Style("ButtonBlue").Children({
        MakePart(PartKind::Text, "Records Toggle Text", ui::Fill()).Style("Body"),
    }));
    Part rows = MakePart(PartKind::VerticalGroup, "Records Rows", Between(rowsMin, rowsMax)).Spacing(2);
    // Must give at least as many rows as `recordLists` has entries, because Create looks up a row
    // for each of them.
    for (size_t i = 0; i < 13; ++i) rows.children.push_back(RecordRow(i));
    layout.root = MakePart(PartKind::Image, "Records", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Records Top Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Text, "Records Title", Between({0.02f, 0}, {0.8f, 1})).Style("Title"),
            MakePart(PartKind::Button, "Records Back", Between({0.82f, 0.1f}, {0.98f, 0.9f})).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
        }),
        card,
        rows,
    });
    // Both names need a Bind in Create.
    layout.handlers = {"Records Back", "OnToggleClub"};
    return layout;
}

// Whether `candidate` takes the place of `best` for a rule: strictly better only.
bool Beats(const Best& rule, const Record& candidate, const Record* best)
{
    // Only qualifying spells get past this, so `best` is known to qualify whenever it is set.
    if (!rule.qualifies(candidate)) return false;
    if (!best) return true;
    // The comparison is strict both ways, so a tie leaves the current holder in place.
    return rule.smallerIsBetter ? rule.value(candidate) < rule.value(*best) : rule.value(candidate) > rule.value(*best);
}

} // namespace

// Both layouts are built on the first call, whichever is asked for, and live as long as the
// program.
const ui::ScreenLayout& RecordsPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void RecordsPanel::Register()
{
    // Both are registered, since the orientation is not known until Create.
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

RecordsPanel* RecordsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root is switched off while its parts are wired and on again after the bindings, so the
    // panel is not active half set up.
    root->SetActive(false);
    auto* panel = root->AddComponent<RecordsPanel>();
    panel->yourAvatar = Avatar::Create(built.Find("Records Face"), 70.0f);
    panel->yourName = built.Get<host::Text>("Records Name");
    panel->yourNationality = built.Get<host::Text>("Records Nationality");
    // The rating component is added here, as the layout declares only its background and text; it
    // needs the text before SetRating is called.
    panel->yourRating = built.Find("Records Rating")->AddComponent<RatingColour>();
    panel->yourRating->rating = built.Get<host::Text>("Records Rating Text");
    // Addresses of the text members, in the order of kFigures. Swapping two entries in just one of
    // the lists would put a figure beside the wrong label.
    std::array<host::Text**, 16> figures = {&panel->played, &panel->won, &panel->drawn, &panel->lost, &panel->goalsFor,
                                            &panel->goalsAgainst, &panel->goalDiff, &panel->points, &panel->pointsPerGame,
                                            &panel->trasfersIn, &panel->transfersOut, &panel->transferProfitLoss,
                                            &panel->leagueTitles, &panel->cupWins, &panel->promotions, &panel->relegations};
    for (size_t i = 0; i < figures.size(); ++i) *figures[i] = built.Get<host::Text>(kFigures[i].part);
    panel->toggleHistoryBtn = built.Find("OnToggleClub");
    panel->toggleBtnText = built.Get<host::Text>("Records Toggle Text");
    panel->titleText = built.Get<host::Text>("Records Title");
    panel->recordsHolder = built.Find("Records Rows");
    // The group must not control or stretch the heights, so that the rows keep their own 40 and
    // the list height worked out in BringIn fits them.
    if (auto* group = panel->recordsHolder->GetComponent<host::VerticalLayoutGroup>()) {
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        group->childAlignment = host::TextAnchor::UpperCenter;
    }
    for (size_t i = 0; i < panel->recordLists.size(); ++i) {
        const std::string name = RowName(i);
        auto* row = built.Find(name)->AddComponent<RecordListItem>();
        row->recordName = built.Get<host::Text>(name + " Title");
        // The face part covers 0.05 to 0.95 of a row 40 high, which is these 36 units.
        row->recordAvatar = Avatar::Create(built.Find(name + " Face"), 36.0f);
        row->recordImage = built.Get<host::Image>(name + " Picture");
        row->recordValue = built.Get<host::Text>(name + " Value");
        row->recordValueBackground = built.Get<host::Image>(name + " Value Back");
        row->recordExtraInfo = built.Get<host::Text>(name + " Extra");
        row->clubName = built.Get<host::Text>(name + " Club");
        row->clubBadge = built.Find(name + " Badge")->AddComponent<ClubBadge>();
        // The slot number is later cast to a RecordType, so the row at index `i` always shows the
        // type with that number.
        panel->recordLists[i] = row;
    }
    built.Bind("Records Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("OnToggleClub", [panel] { panel->OnToggleClub(); });
    root->SetActive(true);
    return panel;
}

void RecordsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The base class runs in any case, but the contents are refreshed only when the manager makes
    // the call and a user is loaded.
    if (!calledByManager || !DataManager::Instance || !DataManager::Instance->CurrentUser) return;
    TRVUser& user = *DataManager::Instance->CurrentUser;
    if (yourAvatar) yourAvatar->SetFromSeed(user._avatar);
    Write(yourName, user.GetFormalName());
    Write(yourNationality, user._nationality);
    if (yourRating) yourRating->SetRating(static_cast<int32_t>(user.GetRating()));
    // The panel opens on the club view whenever a club history was set, so it has to be set before
    // the panel comes in.
    showingClubHistory = clubHistory.has_value();
    // Without a club history the career is the only view, so the toggle is hidden.
    if (toggleHistoryBtn) toggleHistoryBtn->SetActive(showingClubHistory);
    historyClub = clubHistory ? World::ClubByID(clubHistory->_clubID) : nullptr;
    // Comes after the view flag and the club, because UpdateHistory reads both.
    UpdateHistory();
    if (!recordsHolder || !recordLists[0]) return;
    auto* holder = host::RectTransform::Of(recordsHolder);
    // Read from the first row, as the rows all come from the same layout part.
    const float rowHeight = host::RectTransform::Of(recordLists[0]->gameObject())->sizeDelta().y;
    const auto* group = recordsHolder->GetComponent<host::VerticalLayoutGroup>();
    // Thirteen rows have twelve gaps between them: with a height of 40 and a spacing of 2 the list
    // becomes 13 * 40 + 12 * 2 = 544 high. Both counts must change along with the number of rows.
    holder->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Vertical,
                                      13.0f * rowHeight + (group ? 12.0f * group->spacing : 0.0f));
}

void RecordsPanel::OnToggleClub()
{
    // Guards the case of no club history, where the club view would have nothing to show.
    if (!clubHistory) return;
    showingClubHistory = !showingClubHistory;
    UpdateHistory();
}

// Used for a single spell and for the career total alike, so derived figures are worked out from
// the record passed in.
void RecordsPanel::ShowFigures(const TRVUserClubRecord& r)
{
    Write(played, std::to_string(r._played));
    Write(won, std::to_string(r._won));
    Write(drawn, std::to_string(r._drawn));
    Write(lost, std::to_string(r._lost));
    Write(goalsFor, std::to_string(r._goalsFor));
    Write(goalsAgainst, std::to_string(r._goalsAgainst));
    Write(goalDiff, std::to_string(r._goalsFor - r._goalsAgainst));
    Write(points, std::to_string(r._points));
    // A spell without games shows 0 instead of dividing by zero. Otherwise 50 points from 32 games
    // read as 1.56.
    Write(pointsPerGame, r._played < 1 ? "0" : NumberFormat::Format(static_cast<double>(r._points) / r._played, "F2"));
    Write(trasfersIn, Utils::GetFormattedCurrency(r.transfersInValue));
    Write(transfersOut, Utils::GetFormattedCurrency(r.transfersOutValue));
    // Out minus in, so money gained is positive: 5,000,000 out and 8,000,000 in give -3,000,000.
    // The cast widens the sum to 64 bits before subtracting.
    Write(transferProfitLoss, Utils::GetFormattedCurrency(static_cast<int64_t>(r.transfersOutValue) - r.transfersInValue));
    Write(leagueTitles, std::to_string(r.leagueTitles));
    Write(cupWins, std::to_string(r.cupWins));
    Write(promotions, std::to_string(r.promotions));
    Write(relegations, std::to_string(r.relegations));
}

// Redraws the figures, captions and rows for the current view. It changes no state of the panel,
// so it can be called again after any change to the view flag or the history.
void RecordsPanel::UpdateHistory()
{
    if (!DataManager::Instance || !DataManager::Instance->CurrentUser) return;
    const TRVUser& user = *DataManager::Instance->CurrentUser;
    if (showingClubHistory && clubHistory) {
        ShowFigures(*clubHistory);
        // The caption names the view that a press leads to, not the one on screen; the career
        // branch below does the same with the club's name.
        Write(toggleBtnText, host::Localisation::Get("DirectorRecords"));
        Write(titleText, historyClub ? historyClub->_clubName : "");
        for (size_t k = 0; k < recordLists.size(); ++k)
            if (recordLists[k]) recordLists[k]->SetRecord(static_cast<Type>(k), &*clubHistory);
        return;
    }
    // The whole career: the current spell with every finished one added.
    TRVUserClubRecord total;
    // The current spell starts the total and the finished ones are added to it. With neither
    // present, the figures come from a newly made record.
    if (user._currentClubRecords) total.SetFromRecord(*user._currentClubRecords);
    if (user._playerClubRecords)
        for (const TRVUserClubRecord& spell : *user._playerClubRecords) total.AddToRecord(spell);
    // The total serves only the summed figures; a record such as the biggest win cannot be added
    // up, so the rows below take the best spell instead.
    ShowFigures(total);
    // If the club cannot be found there is no name for the caption, so it is left empty.
    Write(toggleBtnText, historyClub ? Utils::StringFormat(host::Localisation::Get("ClubRecords"), historyClub->_clubName) : "");
    Write(titleText, host::Localisation::Get("TotalCareer"));
    for (size_t k = 0; k < recordLists.size(); ++k)
        if (recordLists[k]) recordLists[k]->SetRecord(static_cast<Type>(k), GetHistoryRecord(user, static_cast<Type>(k)));
}

// Returns the spell that holds the career best for one record type, or null if none qualifies,
// which SetRecord shows as an empty row. The pointer leads into the user's own records and is not
// a copy, so it should not be kept once those records may change.
const TRVUserClubRecord* RecordsPanel::GetHistoryRecord(const TRVUser& user, RecordListItem::RecordType type)
{
    const auto index = static_cast<size_t>(type);
    // Max, or any other type without a rule, has no record.
    if (index >= BestRules().size()) return nullptr;
    const Best& rule = BestRules()[index];
    const TRVUserClubRecord* best = nullptr;
    // Absent record books read as none; equal values keep the earlier spell.
    if (user._playerClubRecords)
        for (const TRVUserClubRecord& spell : *user._playerClubRecords)
            if (Beats(rule, spell, best)) best = &spell;
    // The current spell is tried last, so on a tie the finished spell keeps the record. It counts
    // only while it belongs to a club.
    if (user._currentClubRecords && user._currentClubRecords->_clubID >= 0 && Beats(rule, *user._currentClubRecords, best))
        best = &*user._currentClubRecords;
    // The running manager record is judged by its live average, since its stored best may not be
    // filled in yet.
    if (type == Type::MostSuccessfulManager && user._currentManagerRecords && user._currentManagerRecords->_played > 0) {
        const TRVUserClubRecord& current = *user._currentManagerRecords;
        const double average = static_cast<double>(current._points) / current._played;
        // With 40 points from 20 games the average is 2.00, which takes the place of a stored best
        // of 1.80. With no stored best, any average above 0 is enough; on a tie the stored one
        // stays.
        if ((average > 0 && !best) || (best && average > best->mostSuccessfulManagerPtsPerGame)) return &current;
    }
    return best;
}
