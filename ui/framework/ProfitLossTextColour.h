#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include <cstdint>
#include <string>

namespace host {
class Text;
}

// An amount of money in green, or red below zero; a free text in grey.
class ProfitLossTextColour : public host::Component, public host::IReferenceRemap {
public:
    // Configured; the text on this object when not.
    host::Text* amountText = nullptr;

    void SetAmount(int32_t newAmount);
    void SetText(const std::string& amountStr);
    void UpdateColour(int32_t amount);

    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<ProfitLossTextColour>(*this); }
    void RemapReferences(const host::ReferenceMap& map) override { amountText = map.Map(amountText); }

private:
    host::Text* AmountText();
};
