#pragma once

#include "screens/career/LoanOffersPanel.h"

// One of the user's players out on loan: where, and his games there.
class LoanPlayerInfoEntry : public host::Component {
public:
    LoanPlayerPart player;
    host::Text* clubName = nullptr;
    ClubBadge* clubBadge = nullptr;
    host::Text* contractStatus = nullptr;
    host::Text* averageForm = nullptr;
    host::Text* lastGamesText = nullptr;
    host::Text* minutesPlayed = nullptr;
    host::Text* goalsScored = nullptr;
    host::Text* assists = nullptr;
    host::Text* starPlayerAwards = nullptr;
    Player* loanPlayer = nullptr;

    void SetLoanInfo(const TRVUser::LoanedPlayerData* loanPlayerData);
    void OnSelectPlayer();
};

// The user's players out on loan.
class LoanWatchPanel : public BasePanel {
public:
    ScrollList* _playerList = nullptr;
    host::Text* teamName = nullptr;
    ClubBadge* _badge = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void PopulateLoanList();
    int RowCount() const;
    LoanPlayerInfoEntry* Row(int index) const;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static LoanWatchPanel* Create(host::GameObject* parent, bool landscape);

private:
    ui::BuiltLayout m_layout;
    bool m_landscape = true;
};
