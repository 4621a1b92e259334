#pragma once

#include "model/TRVUser.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include "host/core/Component.h"

#include <cstdint>
#include <string>

class Club;
class ClubBadge;
class Player;
class ScrollList;
namespace host {
class Text;
}

// The parts of a loan row that show the player, filled the same way on both loan screens.
struct LoanPlayerPart {
    host::GameObject* avatarHolder = nullptr;
    host::Text* nameText = nullptr;
    host::Text* nationality = nullptr;
    host::Text* rating = nullptr;
    host::Text* positionText = nullptr;
    host::Text* fitness = nullptr;

    void Bind(const ui::BuiltLayout& built, const std::string& row);
    void Fill(const Player& player) const;
    // The row's player parts, named "<row> Face", "<row> Name" and so on, across its top half.
    static std::vector<ui::Part> Parts(const std::string& row);
};

// What the two loan screens share: the screen around the list, and the list.
namespace LoanScreens {
// "<screen> Top Bar", "<screen> Club" and the list "<screen> List".
ui::ScreenLayout Layout(const std::string& layoutName, const std::string& screen, const char* titleTerm, bool landscape);
void ShowClub(host::Text* teamName, ClubBadge* badge);
} // namespace LoanScreens

// The frame both loan screens share: the user's club above its list of rows, rebuilt at each
// bring-in.
class LoanListPanel : public BasePanel {
public:
    ScrollList* _playerList = nullptr;
    host::Text* teamName = nullptr;
    ClubBadge* _badge = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    virtual void PopulateLoanList() = 0;
    int RowCount() const;

protected:
    // Binds the frame's parts of the screen "<screen>" and keeps the built layout.
    void Attach(ui::BuiltLayout built, const std::string& screen, bool landscape);
    host::GameObject* RowObject(int index) const;

    bool m_landscape = true;

private:
    ui::BuiltLayout m_layout;
};

class LoanOffersPanel;

// One club's offer to take one of the user's players on loan.
class LoanOfferEntry : public host::Component {
public:
    LoanPlayerPart player;
    host::Text* offerClubName = nullptr;
    ClubBadge* offerClubBadge = nullptr;
    host::Text* offerWage = nullptr;
    host::Text* offerDuration = nullptr;
    host::Text* squadStatus = nullptr;
    host::Text* contractExp = nullptr;
    host::Text* wageText = nullptr;

    Player* loanee = nullptr;
    Club* offerClub = nullptr;
    int32_t loanExpiryMonth = 0;
    LoanOffersPanel* loanOffersPanel = nullptr;
    int32_t baseWage = 0;
    int32_t increments = 0;
    int32_t maxOffer = 0;

    void SetLoanOffer(TRVUser::LoanOffer& loanOffer, LoanOffersPanel* parentPanel);
    void OnAccept();
    void OnReject();
    void OnNegotiate();
    void OnSelectLoanOffer();
    void OnSelectPlayer();

    // Months from the game date's month to the loan's last month.
    static int MonthsOfLoan(int expiryMonth, int currentMonth);
    // The share as a whole percentage of the wage; none of no wage.
    static int32_t SharePercent(int32_t share, int32_t wage);
};

// The offers of other clubs for the user's players, with their answers.
class LoanOffersPanel : public LoanListPanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::LoanOffersPanel; }
    void RefreshPanel() { PopulateLoanList(); }
    void PopulateLoanList() override;
    LoanOfferEntry* Row(int index) const;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static LoanOffersPanel* Create(host::GameObject* parent, bool landscape);
};
