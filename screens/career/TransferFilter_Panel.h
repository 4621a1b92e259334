#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <string>
#include <vector>

struct PlayerFilter;
namespace host {
class Dropdown;
}
namespace ui {
class BuiltLayout;
}

// The market's filter: position, age, contract, rating, play style, region and, where the layout
// has them, interest in the user's club, sort order and who shortlisted; its choices go into the
// market's shared filter. Driven by the market screen that holds it.
class TransferFilter_Panel : public BasePanel {
public:
    // Always present.
    host::Dropdown* _playerPosition = nullptr;
    host::Dropdown* _playerAge = nullptr;
    host::Dropdown* _contractStatus = nullptr;
    host::Dropdown* _playerRating = nullptr;
    host::Dropdown* _playStyle = nullptr;
    host::Dropdown* _region = nullptr;
    // Optional.
    host::Dropdown* _interestedInClub = nullptr;
    host::Dropdown* _sortOrder = nullptr;
    host::Dropdown* _shortlistedBy = nullptr;

    std::vector<std::string> posOptions, ageOptions, contractOptions, ratingsOptions, interestedOptions,
        playStyleOptions, regionOptions, sortOptions, shortlistedByOptions;

    void FilterAwake();
    void FilterBringIn();
    void FilternDestroy();
    void SetupOptionsStrings();
    void SetupOptions();
    void OnChangeLanguage();
    PlayerFilter& SetFilter();
    void UpdateSearch_Pressed();
    void RefineShortlistedPressed();
    void OnSearchByName() {}

    // The pane "Market Filter Pane" with its drop-downs and the button "Filter Apply" (bound by
    // the screen that holds it).
    static ui::Part MakePane(ui::Placement place);
    static TransferFilter_Panel* Bind(const ui::BuiltLayout& built);

private:
    uint64_t m_languageToken = 0;
};
