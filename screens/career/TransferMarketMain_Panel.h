#pragma once

#include "host/core/Event.h"
#include "markets/transfers/TransferMarketRecords.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <cstdint>
#include <vector>

class ManagedScrollList;
namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// The transfer area's home: the user's completed transfers with the fees paid and received, the
// ways into the market, the shortlist and the name search, and the agent to hire.
class TransferMarketMain_Panel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::TransfersPanel; }

    // Raised each time the home is shown.
    static inline host::Event<> OnReturnToTransferMarketHome;

    host::Text* feesPaid = nullptr;
    host::Text* feesRecieved = nullptr;
    std::vector<host::Button*> _transferActivityButtons;
    host::GameObject* _unavailableDisplay = nullptr;

    void PopulateTransfers();
    void ClearOnReturnHome();
    // The sums shown: what the user's club paid and received.
    int64_t FeesPaid() const { return m_paid; }
    int64_t FeesReceived() const { return m_received; }
    ManagedScrollList* List() const { return transferHistory; }

    void OpenMarket();
    void OpenShortlist();
    void OpenLoanOffers();
    void OpenLoanWatch();
    void OpenNameSearch();
    void HireAgent();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static TransferMarketMain_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ManagedScrollList* transferHistory = nullptr;
    // The rows' records: a copy of the history as it was shown.
    std::vector<TransferHistory> m_history;
    int64_t m_paid = 0;
    int64_t m_received = 0;
    uint64_t m_homeToken = 0;
    ui::BuiltLayout m_layout;
};
