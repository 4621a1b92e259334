#pragma once

#include "host/core/Component.h"

#include <cstdint>
#include <string>

namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// One advertising place of the ground: a billboard, a premium partner or the naming rights; sold
// (its advertiser's logo and income), vacant (its push price or the word that offers are coming),
// or waiting for a larger stadium.
class StadiumAdvertisingTile : public host::Component {
public:
    host::Text* incomeAmount = nullptr;
    host::Text* infoText = nullptr;
    host::GameObject* adBackground = nullptr;
    host::Image* adLogo = nullptr;
    host::Image* mainBackground = nullptr;
    host::GameObject* costImage = nullptr;
    host::Text* costAmount = nullptr;
    // Each may be absent.
    host::Text* expiry = nullptr;
    host::Text* potentialIncome = nullptr;
    host::Text* logoInitials = nullptr;

    void SetAdvertiser(int32_t sponsor, int32_t amount, bool offersPending);
    void SetUnavailable();
    void SetPremiumAdvertiser(int32_t sponsor, int32_t amount, bool offersPending, int32_t basePrice,
                              int32_t possibleIncome, const std::string& expiryText);
    // Shown "StadiumUpgradeRequired": its press does nothing.
    bool IsUnavailable() const { return m_unavailable; }

private:
    bool m_unavailable = false;

    void ShowLogo(int32_t sponsor);
    void SetBackground(float r, float g, float b);
};
