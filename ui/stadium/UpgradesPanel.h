#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

namespace host {
class Button;
class GameObject;
} // namespace host

// The coin offers of the finance screen: the squad's rehabilitation, the outside investors and
// free coins.
class UpgradesPanel : public BasePanel {
public:
    host::Button* squadRehabButton = nullptr;
    host::Button* investmentButton = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void OnFreeCoins();
    void OnSquadRehabilitation();
    // Investors are not taken from May to 8 June, while the season's books close.
    static bool InvestmentOpen();
    static bool AnyPlayerInjured();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static UpgradesPanel* Create(host::GameObject* parent, bool landscape);
};
