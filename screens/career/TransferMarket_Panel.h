#pragma once

#include "markets/transfers/TransferMarketRecords.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ManagedScrollList;
class Player;
class TransferFilter_Panel;
namespace host {
class Button;
class Text;
} // namespace host

// The player market: the players the user may sign under the filter, or every player whose name
// holds the searched text, best first; a row opens the player. The results stay between visits
// until a new search, a return to the hub or the transfer home, a refinement or a new day.
class TransferMarket_Panel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::TransferMarketPanel; }

    // The filter of the market and of both filter screens; a new screen starts a default one.
    static inline PlayerFilter _filter;

    host::Text* wageBudget = nullptr;
    host::Text* transferFunds = nullptr;
    host::Text* titleText = nullptr;
    host::GameObject* filterButton = nullptr;
    TransferFilter_Panel* filterPanel = nullptr;

    void RefineSearch();
    void FindPlayersWithSearchString();
    void SetPlayerSearchString(const std::string& s);
    void ClearSearchString();
    void ClearOnReturnHome();
    void BringInFilters();
    const std::string& SearchString() const { return searchString; }
    const std::vector<Player*>& ValidTargets() const { return _validTargets; }
    ManagedScrollList* List() const { return _targetDisplayList; }
    host::GameObject* EmptyNotice() const { return m_emptyNotice; }

    // Best first for sort order 0, else worst first; equal ratings keep their order.
    static void SortByRating(std::vector<Player*>& players, int32_t sortOrder);
    // Whether `name` holds `upperSearch` (already upper case), letters compared case-blind.
    static bool NameContains(std::string_view name, std::string_view upperSearch);

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static TransferMarket_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowTargets();
    void ClearTargets();

    ManagedScrollList* _targetDisplayList = nullptr;
    std::vector<Player*> _validTargets;
    std::string searchString;
    host::GameObject* m_emptyNotice = nullptr;
    std::vector<uint64_t> m_tokens;
    ui::BuiltLayout m_layout;
};
