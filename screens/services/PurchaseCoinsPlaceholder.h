#pragma once

#include "ui/hub/PlaceholderPanel.h"

// The coins pop-up until it is built: found by its kind, it records whether it was opened for too
// few coins and comes in.
class PurchaseCoinsPlaceholder : public PlaceholderPanel, public ui::PurchaseCoinsScreen {
public:
    static PurchaseCoinsPlaceholder* Create(host::GameObject* parent, bool landscape);

    void ShowPurchaseCoins(bool notEnoughCoinsError) override;
    bool NotEnoughCoins() const { return m_notEnoughCoins; }

private:
    bool m_notEnoughCoins = false;
};
