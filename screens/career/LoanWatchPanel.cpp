/*
 * Lists the user's players who are out on loan, one row each, with their club, contract and
 * figures from the games played there. PopulateLoanList empties the list and builds it again from
 * the user's loan data, keeping the players that the squad controller still reports as loaned out.
 * Each row is laid out by RowLayout, wired by part name to a LoanPlayerInfoEntry and then filled
 * by SetLoanInfo, which adds up the match records through Count. The names in RowLayout and in
 * PopulateLoanList must therefore stay in step. The screen has a wide and a tall layout, which
 * share the same part names.
 */
#include "screens/career/LoanWatchPanel.h"

#include "screens/career/PlayerInfo_Panel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/NumberFormat.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <string>

namespace {

using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

Part Line(const std::string& name, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Text, name, Between(min, max)).Style("Line");
}

// The club, badge and contract continue the top half, beside the shared player parts, and the
// match figures fill the bottom half. Heights count upwards, so 0 to 0.5 is the lower half.
ui::ScreenLayout RowLayout(bool landscape)
{
    std::vector<Part> parts = LoanPlayerPart::Parts("Watch Row");
    for (const Part& part : {Line("Watch Row Club", {0.5f, 0.5f}, {0.76f, 1}),
                             MakePart(PartKind::Image, "Watch Row Club Badge", Between({0.76f, 0.55f}, {0.8f, 0.95f})),
                             Line("Watch Row Contract", {0.8f, 0.5f}, {0.99f, 1}), Line("Watch Row Games", {0.14f, 0}, {0.3f, 0.5f}),
                             Line("Watch Row Minutes", {0.3f, 0}, {0.44f, 0.5f}), Line("Watch Row Goals", {0.44f, 0}, {0.54f, 0.5f}),
                             Line("Watch Row Assists", {0.54f, 0}, {0.64f, 0.5f}), Line("Watch Row Stars", {0.64f, 0}, {0.74f, 0.5f}),
                             Line("Watch Row Form", {0.76f, 0}, {0.9f, 0.5f})})
        parts.push_back(part);
    ui::ScreenLayout layout;
    layout.name = "Watch Row";
    layout.root = MakePart(PartKind::Button, "Watch Row", ui::ListRow(landscape ? 96.0f : 150.0f)).Sprite("RoundedPanel").Style("Card").Children(std::move(parts));
    return layout;
}

// The games of the loan: how many, the minutes, goals, assists, star awards and the mean rating
// of the games he played in.
struct LoanRecord {
    int games = 0;
    // Counts just the games with minutes on the pitch. It is the divisor for the average rating,
    // while games includes the ones he sat out.
    int played = 0;
    int minutes = 0;
    int goals = 0;
    int assists = 0;
    int stars = 0;
    float ratingSum = 0.0f;
};

// For example, games of 90 minutes rated 7.0, 0 minutes, and 30 minutes rated 6.0 give games 3,
// played 2, minutes 120 and ratingSum 13.0, so the average shown is 6.5.
LoanRecord Count(const TRVUser::LoanedPlayerData& data)
{
    LoanRecord record;
    for (const TRVUser::LoanedPlayerMatchStats& game : data.matchStats) {
        ++record.games;
        record.minutes += game.minutesPlayed;
        record.goals += game.goals;
        record.assists += game.assists;
        if (game.startPlayer) ++record.stars;
        // The rating of a game without minutes is left out, as it would pull the average down.
        if (game.minutesPlayed > 0) {
            ++record.played;
            record.ratingSum += game.rating;
        }
    }
    return record;
}

} // namespace

// Needs the text fields bound beforehand. A null record or an unknown player returns early and
// leaves the row's texts as they were. The record is read during the call and no pointer to it is
// kept.
void LoanPlayerInfoEntry::SetLoanInfo(const TRVUser::LoanedPlayerData* loanPlayerData)
{
    if (!loanPlayerData) return;
    loanPlayer = World::PlayerByID(loanPlayerData->playerID);
    if (!loanPlayer) return;
    player.Fill(*loanPlayer);
    const Club* club = loanPlayer->GetClub();
    SetText(clubName, club ? club->_clubName : "");
    if (clubBadge) {
        // A player without a club hides the badge, so that no earlier crest stays beside the empty
        // club name.
        clubBadge->gameObject()->SetActive(club != nullptr);
        if (club) clubBadge->SetBadge(club);
    }
    SetText(contractStatus, host::Localisation::Get(loanPlayer->GetContractStatusString()));
    const LoanRecord record = Count(*loanPlayerData);
    SetText(lastGamesText, Utils::StringFormat(host::Localisation::Get("LastXGames"), std::to_string(record.games)));
    SetText(minutesPlayed, std::to_string(record.games * 90) + "/" + std::to_string(record.minutes));
    SetText(goalsScored, std::to_string(record.goals));
    SetText(assists, std::to_string(record.assists));
    SetText(starPlayerAwards, std::to_string(record.stars));
    // With no game played the average stays 0 instead of dividing by zero, and the text below is a
    // plain "0" without decimals.
    const float average = record.played > 0 ? record.ratingSum / static_cast<float>(record.played) : 0.0f;
    SetText(averageForm, record.played > 0 ? NumberFormat::Format(static_cast<double>(average), "F2") : "0");
    if (averageForm)
        if (auto* back = averageForm->gameObject()->GetComponent<host::Image>()) back->SetColor(Player::GetAverageMatchRatingColor(average));
}

void LoanPlayerInfoEntry::OnSelectPlayer() { PlayerInfo_Panel::Open(loanPlayer); }

const ui::ScreenLayout& LoanWatchPanel::Layout(bool landscape)
{
    // Both layouts are built on the first call, whichever is asked for, and the returned
    // references stay valid afterwards.
    static const ui::ScreenLayout wide = LoanScreens::Layout("LoanWatchPanel", "Loan Watch", "LoanWatch", true);
    static const ui::ScreenLayout tall = LoanScreens::Layout("LoanWatchPanelPort", "Loan Watch", "LoanWatch", false);
    return landscape ? wide : tall;
}

void LoanWatchPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

LoanWatchPanel* LoanWatchPanel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    // The root pointer is taken before the built layout is moved into Attach and is used again
    // after it.
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<LoanWatchPanel>();
    panel->Attach(std::move(built), "Loan Watch", landscape);
    root->SetActive(true);
    return panel;
}

void LoanWatchPanel::PopulateLoanList()
{
    if (!_playerList) return;
    // Clearing comes before the checks below, so a missing user or club leaves an empty list and
    // not the old rows.
    _playerList->ClearList(true);
    TRVUser* user = World::CurrentUser();
    Club* club = World::MyClub();
    if (!user || !club || !club->_squadController) return;
    const ui::ScreenLayout row = RowLayout(m_landscape);
    int index = 0;
    for (const TRVUser::LoanedPlayerData& data : user->GetLoanPlayerData()) {
        const Player* loanee = World::PlayerByID(data.playerID);
        // Records of players who are no longer out on loan from this club are skipped, not
        // deleted.
        if (!loanee || !club->_squadController->IsLoanedOutFromThisClub(loanee)) continue;
        const ui::BuiltLayout built = ui::LayoutBuilder::Build(row, _playerList->gameObject(), m_landscape);
        // The index advances only for rows that are built, so row names run on without gaps when
        // records are skipped.
        built.root()->SetName("Loan Watch Row " + std::to_string(index++));
        auto* entry = built.root()->AddComponent<LoanPlayerInfoEntry>();
        entry->player.Bind(built, "Watch Row");
        entry->clubName = built.Get<host::Text>("Watch Row Club");
        entry->clubBadge = built.Find("Watch Row Club Badge")->AddComponent<ClubBadge>();
        entry->contractStatus = built.Get<host::Text>("Watch Row Contract");
        entry->lastGamesText = built.Get<host::Text>("Watch Row Games");
        entry->minutesPlayed = built.Get<host::Text>("Watch Row Minutes");
        entry->goalsScored = built.Get<host::Text>("Watch Row Goals");
        entry->assists = built.Get<host::Text>("Watch Row Assists");
        entry->starPlayerAwards = built.Get<host::Text>("Watch Row Stars");
        entry->averageForm = built.Get<host::Text>("Watch Row Form");
        built.Bind("Watch Row", [entry] { entry->OnSelectPlayer(); });
        // Comes after the fields are bound, since it writes into them, and before FitTexts, which
        // then works on the final texts.
        entry->SetLoanInfo(&data);
        FitTexts(built.root());
        _playerList->AddItem(built.root());
    }
}

LoanPlayerInfoEntry* LoanWatchPanel::Row(int index) const
{
    host::GameObject* row = RowObject(index);
    return row ? row->GetComponent<LoanPlayerInfoEntry>() : nullptr;
}
