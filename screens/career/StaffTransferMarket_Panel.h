#pragma once

#include "markets/staff/StaffTransferMarket.h"
#include "screens/career/StaffTransferMarket_ListItem.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include "host/core/Event.h"

#include <array>
#include <string>
#include <vector>

class ClubBadge;
class ManagedScrollList;
class Staff;
class StaffTransferFilter_Panel;
namespace host {
class GameObject;
class Text;
} // namespace host

// The staff market's list: other clubs' staff and free agents by the filter, or by a name.
class StaffTransferMarket_Panel : public BasePanel, public ui::StaffSearchScreen {
public:
    // Shared with the filter pane; a fresh default with every screen object.
    static inline StaffFilter filter;

    // Configured.
    host::Text* _wageRemaining = nullptr;
    ManagedScrollList* _targetDisplayList = nullptr;
    StaffTransferFilter_Panel* filterPanel = nullptr;
    host::GameObject* outOfSeasonBlock = nullptr;
    host::GameObject* emptyNotice = nullptr;
    std::string searchString;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::StaffTransferMarketPanel; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    void SetStaffSearchString(const std::string& search) override;
    void RefineSearch();
    void FilterWithSearchString();
    void ClearOnReturnHome();
    void ClearSearchString();
    const std::vector<Staff*>& ValidTargets() const { return _validTargets; }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static StaffTransferMarket_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearTargets();
    void ShowTargets();
    void NameRows();

    std::vector<Staff*> _validTargets;
    // The list's records of _validTargets, made again with each list.
    std::vector<StaffListRecord> m_records;
    std::vector<StaffListRecord*> m_shown;
    ClubBadge* m_badge = nullptr;
    ui::BuiltLayout m_layout;
    std::array<host::Event<>::Token, 2> m_tokens{};
};
