#pragma once

#include "ui/hub/PlaceholderPanel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Player;
class Staff;

// The transfer screens until they are built: the market's available players (the listed ones
// before the free agents) and the user's own, a page at a time, each row with the buttons that open the negotiation pop-ups after the checks
// those screens make. A button is named by its action and its number among the rows that offer
// it: "Approach 0" is the first player to approach, "Renew Player 3" and "Terminate Player 3" the squad's fourth player,
// "Renew Staff 0" the first of his staff, "Contract Staff 0" the first of another club's staff whose
// compensation was agreed.
class TransfersPlaceholder : public PlaceholderPanel {
public:
    static constexpr int MarketRows = 4;
    static constexpr int SquadRows = 4;

    enum class Action { None, Approach, Contract, Loan, Renew, List, Terminate, RenewStaff, ContractStaff };

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    // The lists as they stand now.
    void Refresh();
    // The next page of both lists, back to the first after the last.
    void NextPage();
    // The names of the row buttons shown, in order.
    std::vector<std::string> ShownButtons() const;
    // Runs a row button's action on that player or staff member, as its press does.
    void Act(Action action, Player& player);
    void Act(Action action, Staff& member);
    void HireAgent();

    static const ui::ScreenLayout& RowLayout();
    static const ui::ScreenLayout& PagesLayout();
    static void Register();
    static TransfersPlaceholder* Create(host::GameObject* parent, bool landscape);

protected:
    // A talk that closes may have changed the lists: they are shown afresh.
    void Update() override;

private:
    struct Button {
        host::GameObject* object = nullptr;
        Action action = Action::None;
        int32_t personID = -1;
    };
    struct Row {
        host::GameObject* object = nullptr;
        host::GameObject* label = nullptr;
        std::array<Button, 3> buttons;
    };

    // A row's button: its action and its number among the rows with that action.
    struct Choice {
        Action action = Action::None;
        int n = 0;
    };
    // A row's person, a player or a staff member, and his buttons.
    struct Entry {
        Player* player = nullptr;
        Staff* staff = nullptr;
        std::array<Choice, 3> buttons;
    };

    std::vector<Entry> MarketEntries() const;
    std::vector<Entry> SquadEntries() const;
    void ShowPage(const std::vector<Entry>& entries, size_t firstRow, size_t rows);
    void Show(Row& row, const Entry& entry);
    void Press(const Button& button);

    std::vector<Row> m_rows;
    int m_page = 0;
    bool m_popUpShown = false;
};
