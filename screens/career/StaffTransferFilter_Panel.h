#pragma once

#include "host/core/Event.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <string>
#include <vector>

struct StaffFilter;
namespace host {
class Dropdown;
}
namespace ui {
class BuiltLayout;
}

// The staff market's filter pane: six drop-downs written into the list screen's filter on apply.
class StaffTransferFilter_Panel : public BasePanel {
public:
    // Configured; a missing drop-down leaves its field as it was.
    host::Dropdown* _staffPosition = nullptr;
    host::Dropdown* _contractStatus = nullptr;
    host::Dropdown* _staffRating = nullptr;
    host::Dropdown* _interestedInClub = nullptr;
    host::Dropdown* _playStyle = nullptr;
    host::Dropdown* _sortValues = nullptr;

    std::vector<std::string> positionOptions;
    std::vector<std::string> contractOptions;
    std::vector<std::string> ratingsOptions;
    std::vector<std::string> interestedOptions;
    std::vector<std::string> playStyleOptions;
    std::vector<std::string> sortOptions;

    void FilterAwake();
    void FilterDestroy();
    void SetupOptionsStrings();
    void FilterBringIn() { SetupOptions(); }
    void SetupOptions();
    void OnChangeLanguage();
    // Writes the choices into the filter and rebuilds the list screen's list.
    void UpdateSearch_Pressed();
    // The choices written into `filter` (fields of missing drop-downs unchanged).
    void WriteFilter(StaffFilter& filter) const;

    static ui::Part MakePane(ui::Placement place);
    static StaffTransferFilter_Panel* Bind(const ui::BuiltLayout& built);

private:
    host::Event<>::Token m_languageToken = 0;
};
