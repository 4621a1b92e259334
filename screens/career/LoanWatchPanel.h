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
class LoanWatchPanel : public LoanListPanel {
public:
    void PopulateLoanList() override;
    LoanPlayerInfoEntry* Row(int index) const;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static LoanWatchPanel* Create(host::GameObject* parent, bool landscape);
};
