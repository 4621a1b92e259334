/*
 * When enabled, the section takes its role from the card beside it and then writes the user's
 * club's income figures into the configured texts. Amounts pass through GetNumberString, so they
 * share one currency format. Nothing is cached, so a figure that changes while the section is open
 * appears at the next UpdateDisplayData.
 */
#include "screens/career/StaffDataCardCommercial.h"

#include "host/core/Mathf.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/SponsorshipType.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void StaffDataCardCommercial::OnEnable()
{
    UpdateCardData();
    UpdateDisplayData();
}

std::string StaffDataCardCommercial::GetNumberString(int64_t number) { return Utils::GetFormattedCurrency(number); }

void StaffDataCardCommercial::UpdateDisplayData()
{
    const Club* club = World::MyClub();
    if (!club) return;
    const FinanceController& books = club->GetFinanceController();
    SetText(sponsorshipRevenue, GetNumberString(books.GetSponsorshipRevenue(static_cast<int>(SponsorshipType::max), true)));
    // The weekly income is widened before the multiplication, so the yearly product is computed in
    // 64 bits: 50,000,000 a week gives 2,600,000,000, more than 32 signed bits hold.
    SetText(commercialRevenue, GetNumberString(static_cast<int64_t>(books.GetWeeklyCommercialIncome()) * 52));
    SetText(gateReciptsPerGame, GetNumberString(host::Mathf::RoundToInt(books.GetGateReceiptsPerGame())));
    SetText(merchRevenuePerGame, GetNumberString(host::Mathf::RoundToInt(books.GetMerchRevenuePerGame())));
    SetText(ticketPrice, GetNumberString(host::Mathf::RoundToInt(books.GetAverageTicketPrice())));
}
