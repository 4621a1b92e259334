/*
 * Checks the pop-up in which the user haggles over a sponsor's offer, and the panel that lists the
 * current deals. An offer is loaded into the pop-up, wage and term are stepped up or down, and
 * OnAccept either writes the deal into the club's finances or answers by mail, so the tests read
 * the finance controller and MailManager as well as the texts. The overview panel is tested the
 * other way round: a deal is put into the finances first and the panel is then brought in to show
 * it.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/SponsorshipType.h"
#include "model/Utils.h"
#include "ui/stadium/CommercialSponsorshipPanel.h"
#include "ui/stadium/SponsorshipContractPopUp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The user's club and a counter-offer pop-up with its texts, for a kit sponsor's offer.
class SponsorshipScreensTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        ScreenRequests::SetServer(nullptr);
        club = &AddClub();
        club->_fanbase = 1000000;
        club->GetFinanceController().Initialise(club);
        SetMyClub(*club);
        World::SetMyClub(club);
        // Contract ends are counted from this date: a two-year deal made on 20 July 2020 is
        // expected to run to 30 June 2022.
        DateManager::SetDate({2020, 7, 20});
        popUp = host::GameObject::Create("Sponsor Offer PopUp")->AddComponent<SponsorshipContractPopUp>();
        popUp->wageOffer = Text("Amount");
        popUp->termOffer = Text("Term");
    }
    void TearDown() override
    {
        World::SetMyClub(nullptr);
        SimulationWorld::TearDown();
    }

    static host::Text* Text(const std::string& name) { return host::GameObject::Create(name)->AddComponent<host::Text>(); }

    // Loads an offer from sponsor 5 for slot 0, with a weekly amount and a term of two years, and
    // then opens the pop-up. The terms go in before BringIn, so the texts can be read right after
    // the call.
    void Offer(int32_t weekly)
    {
        popUp->SetSponsorshipType(0, 5, weekly, 2, &offerMail, nullptr, 3);
        popUp->BringIn(true);
    }

    FinanceController& Books() { return club->GetFinanceController(); }

    Club* club = nullptr;
    SponsorshipContractPopUp* popUp = nullptr;
    // The pop-up is given a pointer to this mail, so it is a member and lives as long as the test.
    // The fixture does not add it to MailManager; a mail of this type found there must have been
    // posted by the pop-up.
    Mail offerMail{MailType::SponsorOfferYesOrNo, "Agent", 7};
};

TEST_F(SponsorshipScreensTest, TheAskRunsFromTheOfferToTwiceItInTenths)
{
    Offer(10000);
    // The wage is held per week but shown per year: 10,000 x 52 = 520,000.
    EXPECT_EQ(popUp->wageOffer->text(), Utils::GetFormattedCurrency(520000));
    // The offer itself is the floor, so a decrease straight away changes nothing.
    popUp->DecreaseWage();
    EXPECT_EQ(popUp->wage, 10000);
    popUp->IncreaseWage();
    EXPECT_EQ(popUp->wage, 11000);
    // Twelve more steps of 1,000 from 11,000 would give 23,000; the ask has to stop at twice the
    // offer, 20,000, which is shown as 1,040,000 a year.
    for (int i = 0; i < 12; ++i) popUp->IncreaseWage();
    EXPECT_EQ(popUp->wage, 20000);
    EXPECT_EQ(popUp->wageOffer->text(), Utils::GetFormattedCurrency(1040000));
}

TEST_F(SponsorshipScreensTest, TheTermStaysWithinOneToThreeYears)
{
    Offer(10000);
    EXPECT_EQ(popUp->termOffer->text(), "2 years");
    // Starting from two years, three increases would reach five and are held at three; four
    // decreases from there would fall below zero and are held at one.
    for (int i = 0; i < 3; ++i) popUp->IncreaseTerm();
    EXPECT_EQ(popUp->term, 3);
    for (int i = 0; i < 4; ++i) popUp->DecreaseTerm();
    EXPECT_EQ(popUp->term, 1);
}

TEST_F(SponsorshipScreensTest, AnAskWithinAFifthAboveTheBaseIsAgreed)
{
    const int32_t base = Books().GetBaseAmountForNewContract(0);
    // The highest ask that is still agreed, cut down to a multiple of ten. With a base of 1,238,
    // 1.2 times it is 1,485.6, which is cut to 1,485 and then to 1,480.
    const int32_t highest = static_cast<int32_t>(base * 1.2) / 10 * 10;
    Offer(highest);
    popUp->OnAccept();
    EXPECT_EQ(Books().GetSponsor(0), 5);
    EXPECT_EQ(Books().GetSponsorExpiry(0), host::Date(2022, 6, 30));
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::SponsorOfferAgreed));
    EXPECT_FALSE(MailManager::DoesMailExist(MailType::SponsorOfferYesOrNo));
}

TEST_F(SponsorshipScreensTest, AnAskAboveItBringsTheFirstTermsBackByMail)
{
    const int32_t base = Books().GetBaseAmountForNewContract(0);
    // One step of ten above the highest agreed ask, and so just over the limit: for a base of
    // 1,238 that is 1,490 against 1,485.6.
    Offer(static_cast<int32_t>(base * 1.2) / 10 * 10 + 10);
    popUp->IncreaseTerm();
    popUp->OnAccept();
    // A slot without a sponsor reads -1, so the refused ask has left it vacant.
    EXPECT_EQ(Books().GetSponsor(0), -1);
    EXPECT_TRUE(MailManager::DoesMailExist(MailType::SponsorOfferYesOrNo));
    EXPECT_FALSE(MailManager::DoesMailExist(MailType::SponsorOfferAgreed));
}

TEST_F(SponsorshipScreensTest, AcceptingWithoutAnOfferDoesNothing)
{
    // Opened without SetSponsorshipType, the pop-up has no terms to act on, so accepting must
    // neither post a mail nor fill the slot.
    popUp->BringIn(true);
    popUp->OnAccept();
    EXPECT_FALSE(MailManager::DoesMailExist(MailType::SponsorOfferYesOrNo));
    EXPECT_FALSE(MailManager::DoesMailExist(MailType::SponsorOfferAgreed));
    EXPECT_EQ(Books().GetSponsor(0), -1);
}

TEST_F(SponsorshipScreensTest, TheOverviewShowsEachSlotAndLeavesAVacantOneBlank)
{
    auto* panel = host::GameObject::Create("Commercial Sponsors")->AddComponent<CommercialSponsorshipPanel>();
    panel->kitSponsorRevenue = Text("Kit Revenue");
    panel->kitSponsorExpiry = Text("Kit Expiry");
    panel->kitSponsorImage = host::GameObject::Create("Kit Logo")->AddComponent<host::Image>();
    panel->shirtSponsorRevenue = Text("Shirt Revenue");
    panel->shirtSponsorExpiry = Text("Shirt Expiry");
    panel->shirtSponsorImage = host::GameObject::Create("Shirt Logo")->AddComponent<host::Image>();
    panel->mainSponsorsRevenue = Text("Main");
    // Written before BringIn, because the panel takes its figures from the finances when it opens.
    Books().UpdateSponsorship(static_cast<int>(SponsorshipType::ShirtS), 9, 2022, 10000);
    panel->BringIn(true);
    // A vacant slot still shows an amount, zero; only its expiry is blank and its logo hidden.
    EXPECT_EQ(panel->kitSponsorRevenue->text(), Utils::GetFormattedCurrency(0));
    EXPECT_EQ(panel->kitSponsorExpiry->text(), "");
    EXPECT_FALSE(panel->kitSponsorImage->gameObject()->activeSelf());
    EXPECT_EQ(panel->shirtSponsorRevenue->text(), Utils::GetFormattedCurrency(520000));
    // Only the year 2022 was given for the deal; the day is the 30 June on which contracts end,
    // written month first.
    EXPECT_EQ(panel->shirtSponsorExpiry->text(), "6/30/2022");
    EXPECT_TRUE(panel->shirtSponsorImage->gameObject()->activeSelf());
    // The total adds the slots up: 0 for the kit and 520,000 for the shirt.
    EXPECT_EQ(panel->mainSponsorsRevenue->text(), Utils::GetFormattedCurrency(520000));
    panel->SetSponsorInfo(5, 9, "x", 1); // naming rights have no row here
    panel->SetSponsorInfo(-1, 9, "x", 1);
    // The kit row is the first one, so it would show a stray write from an index that was not
    // rejected.
    EXPECT_EQ(panel->kitSponsorExpiry->text(), "");
}

} // namespace
