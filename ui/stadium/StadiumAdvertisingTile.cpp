/*
 * Draws one advertising place in its current state: vacant, sold or not yet available. The panel
 * calls one of the three setters on each refresh, and the setter shows, hides and fills the tile's
 * parts and picks the background colour. Tiles are reused from one refresh to the next, so a
 * setter also has to hide what an earlier state may have left showing.
 */
#include "ui/stadium/StadiumAdvertisingTile.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Utils.h"
#include "services/StoreManager.h"
#include "ui/stadium/SponsorLogo.h"

namespace {

// Accepts null, so the setters can name parts that a kind of tile doesn't have.
void Show(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void Show(host::Component* component, bool shown)
{
    if (component) component->gameObject()->SetActive(shown);
}

void Write(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void StadiumAdvertisingTile::SetBackground(float r, float g, float b)
{
    if (mainBackground) mainBackground->SetColor(host::Color(r, g, b, 1));
}

// An id outside the catalogue hides the logo, so a previous sponsor's picture doesn't stay on the
// tile.
void StadiumAdvertisingTile::ShowLogo(int32_t sponsor)
{
    const bool drawn = SponsorLogo::Show(adLogo, logoInitials, sponsor);
    Show(adLogo, drawn);
}

// Fills a billboard tile. An id of -1 means vacant, and the amount is then ignored.
void StadiumAdvertisingTile::SetAdvertiser(int32_t sponsor, int32_t amount, bool offersPending)
{
    m_unavailable = false;
    if (sponsor == -1) {
        // A vacant place shows either the available text, while offers are due, or the price of a
        // push, never both.
        Show(infoText, offersPending);
        Show(costImage, !offersPending);
        if (!offersPending)
            Write(costAmount, std::to_string(StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumAdvertisingPush)));
        Write(incomeAmount, Utils::GetFormattedCurrency(0));
        Write(infoText, host::Localisation::Get("Available"));
        Show(adBackground, false);
        Show(adLogo, false);
        // Green marks a vacant place, white a sold one and grey one that needs an upgrade.
        SetBackground(0, 137.0f / 255.0f, 4.0f / 255.0f);
        return;
    }
    Write(incomeAmount, Utils::GetFormattedCurrency(amount));
    Show(infoText, false);
    Show(costImage, false);
    Show(adBackground, true);
    ShowLogo(sponsor);
    SetBackground(1, 1, 1);
}

void StadiumAdvertisingTile::SetUnavailable()
{
    // SetAdvertiser and SetPremiumAdvertiser clear this again, so the tile recovers once the
    // ground has room for it.
    m_unavailable = true;
    Write(incomeAmount, host::Localisation::Get("NotApplicable"));
    Show(infoText, true);
    Write(infoText, host::Localisation::Get("StadiumUpgradeRequired"));
    Show(adBackground, false);
    Show(adLogo, false);
    Show(costImage, false);
    SetBackground(185.0f / 255.0f, 185.0f / 255.0f, 185.0f / 255.0f);
}

// Fills a partner or naming rights tile. The price and possible income matter only while the place
// is vacant, the amount and expiry only once it is sold.
void StadiumAdvertisingTile::SetPremiumAdvertiser(int32_t sponsor, int32_t amount, bool offersPending, int32_t basePrice,
                                                  int32_t possibleIncome, const std::string& expiryText)
{
    m_unavailable = false;
    // Taken as an object pointer so that a tile without an expiry text passes null to Show.
    host::GameObject* expiryRow = expiry ? expiry->gameObject() : nullptr;
    if (sponsor == -1) {
        Show(costImage, !offersPending);
        if (!offersPending) Write(costAmount, std::to_string(basePrice));
        // Income and price are alternatives here: with no offers due the price stands alone,
        // without a zero income beside it.
        Show(incomeAmount, offersPending);
        Show(infoText, offersPending);
        Write(incomeAmount, Utils::GetFormattedCurrency(0));
        Show(adLogo, false);
        Show(expiryRow, false);
        if (potentialIncome)
            potentialIncome->SetText(Utils::StringFormat(host::Localisation::Get("PotentialIncome"),
                                                         Utils::GetFormattedCurrency(possibleIncome)));
        SetBackground(0, 137.0f / 255.0f, 4.0f / 255.0f);
        return;
    }
    Show(costImage, false);
    Show(incomeAmount, true);
    Write(incomeAmount, Utils::GetFormattedCurrency(amount));
    ShowLogo(sponsor);
    Show(infoText, true);
    // The row needs both a text to show and a part to show it in; an empty expiry hides the row.
    const bool dated = !expiryText.empty() && expiry;
    Show(expiryRow, dated);
    if (dated) expiry->SetText(expiryText);
    SetBackground(1, 1, 1);
}
