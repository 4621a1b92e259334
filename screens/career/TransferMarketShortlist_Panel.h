#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <cstdint>
#include <vector>

class ManagedScrollList;
class Player;
class ShortlistFilterPanel;
struct PlayerFilter;
namespace host {
class Text;
}

// The players the user, his manager or his scouts have shortlisted, as they were listed; the
// shortlist's filter refines and sorts them.
class TransferMarketShortlist_Panel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::TransferMarketShortlistPanel; }

    host::Text* transferFunds = nullptr;
    host::Text* wageBudgetAvailable = nullptr;
    ShortlistFilterPanel* filterPanel = nullptr;

    void PopulateTransfers();
    static std::vector<Player*> GetShortlistedPlayers();
    // The shortlisted players the filter's contract status keeps, through the market's filter;
    // the whole shortlist for no filter.
    static std::vector<Player*> GetAvailablePlayers(const PlayerFilter* filter);
    void RefineList(const PlayerFilter* filter);
    void ClearOnReturnHome();
    const std::vector<Player*>& Shown() const { return m_shown; }
    ManagedScrollList* List() const { return shortlist; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static TransferMarketShortlist_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(std::vector<Player*> players);

    ManagedScrollList* shortlist = nullptr;
    std::vector<Player*> m_shown;
    host::GameObject* m_emptyNotice = nullptr;
    uint64_t m_homeToken = 0;
    ui::BuiltLayout m_layout;
};
