#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <vector>

class MonthlyAwardEntry;

// The month's awards of the user's country: one card per league.
class MonthlyAwardsPanel : public BasePanel {
public:
    static constexpr const char* GroupID = "MonthlyAwardsPopUp";

    ui::ScreenKind Kind() const override { return ui::ScreenKind::MonthlyAwardsPanel; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static MonthlyAwardsPanel* Create(host::GameObject* parent, bool landscape);
    // The most leagues any country has.
    static int CardCount();

    const std::vector<MonthlyAwardEntry*>& AwardObjects() const { return awardObjects; }

private:
    ui::BuiltLayout m_layout;
    std::vector<MonthlyAwardEntry*> awardObjects;
};
