/*
 * Writes a currency amount or a free text to a text component and colours it to match, looking the
 * component up on first use if none is configured.
 */
#include "ui/framework/ProfitLossTextColour.h"

#include "host/ui/Text.h"
#include "model/Utils.h"

host::Text* ProfitLossTextColour::AmountText()
{
    if (!amountText) amountText = GetComponent<host::Text>();
    return amountText;
}

void ProfitLossTextColour::SetAmount(int32_t newAmount)
{
    host::Text* text = AmountText();
    if (!text) return;
    text->SetText(Utils::GetFormattedCurrency(newAmount));
    UpdateColour(newAmount);
}

void ProfitLossTextColour::SetText(const std::string& amountStr)
{
    host::Text* text = AmountText();
    if (!text) return;
    text->SetText(amountStr);
    text->SetColor(Utils::HexToColor("46566A"));
}

void ProfitLossTextColour::UpdateColour(int32_t amount)
{
    // Zero is not a loss: -1 is red, 0 and 1 are green.
    if (host::Text* text = AmountText()) text->SetColor(Utils::HexToColor(amount < 0 ? "CD0400" : "006F00"));
}
