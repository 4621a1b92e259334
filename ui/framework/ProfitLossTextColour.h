#pragma once

#include "host/core/Component.h"

#include <cstdint>
#include <string>

namespace host {
class Text;
}

// An amount of money in green, or red below zero; a free text in grey.
class ProfitLossTextColour : public host::Component {
public:
    // Configured; the text on this object when not.
    host::Text* amountText = nullptr;

    void SetAmount(int32_t newAmount);
    void SetText(const std::string& amountStr);
    void UpdateColour(int32_t amount);

private:
    host::Text* AmountText();
};
