/*
 * Shows the club's sponsorship, commercial, gate, merchandise and ticket figures as currency
 * texts, refilled on each enabling. The text pointers may stay null: filling skips a figure that
 * has no widget.
 */
#pragma once

#include "screens/career/StaffDataCardExtraBase.h"

#include <cstdint>
#include <string>

namespace host {
class Text;
}

// The commercial manager's figures of the user's club.
class StaffDataCardCommercial : public StaffDataCardExtraBase {
public:
    host::Text* sponsorshipRevenue = nullptr;
    host::Text* commercialRevenue = nullptr;
    host::Text* gateReciptsPerGame = nullptr;
    host::Text* merchRevenuePerGame = nullptr;
    host::Text* ticketPrice = nullptr;
    host::Text* extraInfo = nullptr;

    void UpdateDisplayData();
    static std::string GetNumberString(int64_t number);

protected:
    void OnEnable() override;
};
