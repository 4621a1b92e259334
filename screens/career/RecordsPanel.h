#pragma once

#include "screens/career/RecordListItem.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <optional>

class Avatar;
class Club;
class RatingColour;
class TRVUser;
namespace host {
class GameObject;
class Text;
}

// The records of the user's whole career, or of one spell at one club.
class RecordsPanel : public BasePanel {
public:
    // Configured; every one optional.
    Avatar* yourAvatar = nullptr;
    host::Text* yourName = nullptr;
    host::Text* yourNationality = nullptr;
    RatingColour* yourRating = nullptr;
    host::Text* played = nullptr;
    host::Text* won = nullptr;
    host::Text* drawn = nullptr;
    host::Text* lost = nullptr;
    host::Text* goalsFor = nullptr;
    host::Text* goalsAgainst = nullptr;
    host::Text* goalDiff = nullptr;
    host::Text* points = nullptr;
    host::Text* pointsPerGame = nullptr;
    host::Text* trasfersIn = nullptr;
    host::Text* transfersOut = nullptr;
    host::Text* transferProfitLoss = nullptr;
    host::Text* leagueTitles = nullptr;
    host::Text* cupWins = nullptr;
    host::Text* promotions = nullptr;
    host::Text* relegations = nullptr;
    host::GameObject* toggleHistoryBtn = nullptr;
    host::Text* toggleBtnText = nullptr;
    host::Text* titleText = nullptr;
    host::GameObject* recordsHolder = nullptr;
    std::array<RecordListItem*, 13> recordLists{};

    // The spell to show; none for the whole career. Kept after the screen goes.
    std::optional<TRVUserClubRecord> clubHistory;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::RecordsPanel; }

    void SetClubHistory(std::optional<TRVUserClubRecord> history) { clubHistory = std::move(history); }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void OnToggleClub();
    void UpdateHistory();
    bool ShowingClubHistory() const { return showingClubHistory; }

    // The record book holding the career best of that type; none when no spell qualifies.
    static const TRVUserClubRecord* GetHistoryRecord(const TRVUser& user, RecordListItem::RecordType type);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static RecordsPanel* Create(host::GameObject* parent, bool landscape);

private:
    void ShowFigures(const TRVUserClubRecord& record);

    bool showingClubHistory = false;
    const Club* historyClub = nullptr;
};
