#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <string>
#include <vector>

class TransferMarketShortlist_Panel;
struct PlayerFilter;
namespace host {
class Dropdown;
}
namespace ui {
class BuiltLayout;
}

// The shortlist's own filter: position, contract, play style and, where the layout has them,
// interest in the user's club, sort order and who shortlisted. It writes the market's shared
// filter for the shortlist's refinement.
class ShortlistFilterPanel : public BasePanel {
public:
    TransferMarketShortlist_Panel* shortlistPanel = nullptr;
    // Always present.
    host::Dropdown* _playerPosition = nullptr;
    host::Dropdown* _contractStatus = nullptr;
    host::Dropdown* _playStyle = nullptr;
    // Optional.
    host::Dropdown* _interestedInClub = nullptr;
    host::Dropdown* _sortOrder = nullptr;
    host::Dropdown* _shortlistedBy = nullptr;

    std::vector<std::string> posOptions, contractOptions, interestedOptions, playStyleOptions, sortOptions, shortlistedByOptions;

    void FilterAwake();
    void FilterBringIn();
    void FilternDestroy();
    void SetupOptionsStrings();
    void SetupOptions();
    void OnChangeLanguage();
    PlayerFilter& SetFilter();
    void UpdateSearch_Pressed();

    // The pane "Shortlist Filter Pane" with its drop-downs and the button "Shortlist Filter Apply".
    static ui::Part MakePane(ui::Placement place);
    static ShortlistFilterPanel* Bind(const ui::BuiltLayout& built);

private:
    uint64_t m_languageToken = 0;
};
