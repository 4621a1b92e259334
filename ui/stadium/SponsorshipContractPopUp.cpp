/*
 * Lets the user haggle over a sponsor's offer and settles the answer at once. SetSponsorshipType
 * has to hand over the offer before the manager's BringIn, which derives the wage range from it.
 * The buttons then move wage and term within their limits and rewrite the texts. Accepting
 * compares the rounded wage with the club's base amount, either signs the contract or mails the
 * first terms again, and finally destroys the mail that carried the offer.
 */
#include "ui/stadium/SponsorshipContractPopUp.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/ui/Text.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SponsorshipManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include <algorithm>

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

namespace {

// Position is left at zero because the buttons made here sit in horizontal groups, with the
// group's spacing between them.
ui::Part Button(const char* name, const char* term, const char* style)
{
    return MakePart(PartKind::Button, name, At({0.5f, 0.5f}, {0, 0}, {200, 90})).Term(term).Sprite("RoundedPanel").Style(style);
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "SponsorshipContractPopUp";
    layout.root = MakePart(PartKind::Image, "Sponsor Offer PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Sponsor Offer Card", At({0.5f, 0.5f}, {0, 0}, {1000, 700})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Sponsor Offer Name", At({0.5f, 1}, {0, -24}, {920, 80})).Style("Body"),
            MakePart(PartKind::Text, "Sponsor Offer Amount", At({0.5f, 1}, {0, -150}, {600, 90})).Style("Heading"),
            MakePart(PartKind::HorizontalGroup, "Sponsor Offer Amount Buttons", At({0.5f, 1}, {0, -260}, {440, 90})).Spacing(20).Children({
                Button("Sponsor Offer Amount Down", "SponsorOfferLess", "ButtonBlue"),
                Button("Sponsor Offer Amount Up", "SponsorOfferMore", "ButtonBlue"),
            }),
            MakePart(PartKind::Text, "Sponsor Offer Term", At({0.5f, 1}, {0, -380}, {600, 80})).Style("Body"),
            MakePart(PartKind::HorizontalGroup, "Sponsor Offer Term Buttons", At({0.5f, 1}, {0, -470}, {440, 90})).Spacing(20).Children({
                Button("Sponsor Offer Term Down", "SponsorOfferShorter", "ButtonBlue"),
                Button("Sponsor Offer Term Up", "SponsorOfferLonger", "ButtonBlue"),
            }),
            MakePart(PartKind::Button, "Sponsor Offer Accept", At({0.5f, 0}, {0, 30}, {360, 100})).Term("ButtonConfirm").Sprite("RoundedPanel").Style("ButtonGold"),
        }),
    });
    // Only the card differs in portrait, so one layout serves both orientations.
    layout.portrait = {{"Sponsor Offer Card", At({0.5f, 0.5f}, {0, 0}, {1040, 800})}};
    // These names have to match the button parts above and the names bound in Create.
    layout.handlers = {"Sponsor Offer Amount Down", "Sponsor Offer Amount Up", "Sponsor Offer Term Down", "Sponsor Offer Term Up",
                       "Sponsor Offer Accept"};
    return layout;
}

} // namespace

// Built on the first call and shared afterwards, so Register and Create work from the same
// description.
const ui::ScreenLayout& SponsorshipContractPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void SponsorshipContractPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

SponsorshipContractPopUp* SponsorshipContractPopUp::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until the component has its texts and the buttons have their
    // handlers, so nothing runs on a half-wired pop-up.
    root->SetActive(false);
    auto* popUp = root->AddComponent<SponsorshipContractPopUp>();
    popUp->memberName = built.Get<host::Text>("Sponsor Offer Name");
    popUp->wageOffer = built.Get<host::Text>("Sponsor Offer Amount");
    popUp->termOffer = built.Get<host::Text>("Sponsor Offer Term");
    built.Bind("Sponsor Offer Amount Down", [popUp] { popUp->DecreaseWage(); });
    built.Bind("Sponsor Offer Amount Up", [popUp] { popUp->IncreaseWage(); });
    built.Bind("Sponsor Offer Term Down", [popUp] { popUp->DecreaseTerm(); });
    built.Bind("Sponsor Offer Term Up", [popUp] { popUp->IncreaseTerm(); });
    built.Bind("Sponsor Offer Accept", [popUp] { popUp->OnAccept(); });
    root->SetActive(true);
    return popUp;
}

// Only stores the offer; nothing on screen changes until BringIn. The mail pointer is kept because
// ProcessOffer destroys that mail once the offer is answered.
void SponsorshipContractPopUp::SetSponsorshipType(int32_t type, int32_t sponsorOffering, int32_t startingAmount, int32_t startingTerm,
                                                  Mail* mail, BasePanel* mailBoxPanel, int32_t contractOffersRemaining)
{
    sponsor = sponsorOffering;
    sponsorType = type;
    contractMail = mail;
    startingWage = startingAmount;
    // The term moves with the buttons, while the initial term stays put so that a refusal can
    // repeat the sponsor's own figure.
    term = initialTerm = startingTerm;
    offersRemaining = contractOffersRemaining;
    mainMailBoxPanel = mailBoxPanel;
}

void SponsorshipContractPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The wage is reset only when the manager brings the panel in; any other call leaves the
    // user's choice as it was.
    if (!calledByManager) return;
    if (memberName) memberName->SetText(SponsorshipManager::GetSponsorName(sponsor));
    if (wageOffer) {
        // An offer of 1250 gives a range of 1250 to 2500 in steps of 125, so ten presses go from
        // bottom to top.
        wage = minWage = startingWage;
        maxWage = 2 * startingWage;
        // Integer division drops the remainder: 1255 also steps by 125, so ten presses reach 2505
        // and the eleventh is cut to the maximum of 2510.
        wageInterval = startingWage / 10;
    }
    UpdateWageText();
    UpdateTermText();
}

// Dividing by 10.0 keeps the fraction for the rounding: 1245 becomes 124.5 and then 1240, while
// 1255 becomes 125.5 and then 1260.
int32_t SponsorshipContractPopUp::RoundWage(int32_t amount) { return host::Mathf::RoundToInt(amount / 10.0) * 10; }

void SponsorshipContractPopUp::UpdateWageText()
{
    // The wage is weekly but is shown per year: 1250 reads as 65,000. It is widened to 64 bits
    // before the multiplication so that a large wage does not overflow.
    if (wageOffer) wageOffer->SetText(Utils::GetFormattedCurrency(static_cast<int64_t>(RoundWage(wage)) * 52));
}

void SponsorshipContractPopUp::UpdateTermText()
{
    if (termOffer) termOffer->SetText(Utils::StringFormat(host::Localisation::Get("NumYears"), term));
}

void SponsorshipContractPopUp::IncreaseWage()
{
    // The unrounded wage is what gets stepped; rounding happens only for display and on
    // acceptance, so rounding errors don't add up over several presses.
    wage = std::min(wage + wageInterval, maxWage);
    UpdateWageText();
}

void SponsorshipContractPopUp::DecreaseWage()
{
    wage = std::max(wage - wageInterval, minWage);
    UpdateWageText();
}

void SponsorshipContractPopUp::IncreaseTerm()
{
    // The term stops at three years here and at one year in DecreaseTerm, so further presses have
    // no effect.
    term = std::min(term + 1, 3);
    UpdateTermText();
}

void SponsorshipContractPopUp::DecreaseTerm()
{
    term = std::max(term - 1, 1);
    UpdateTermText();
}

void SponsorshipContractPopUp::OnAccept() { ProcessOffer(); }

// Takes one of two paths, agreement or refusal, and both end by using up the offer mail and
// closing the pop-up. The early return does neither.
void SponsorshipContractPopUp::ProcessOffer()
{
    Club* club = World::MyClub();
    // Nothing to answer: no offer was handed over, or there is no club to sign for.
    if (!club || !contractMail) {
        host::Log::Warning("Sponsor offer accepted without an offer; nothing done");
        return;
    }
    Staff* manager = club->GetStaffMember(StaffType::CommercialManager);
    // A club without a commercial manager still gets its answer, signed with the localised job
    // title.
    const std::string sender = manager ? manager->_name : host::Localisation::Get("Commercial_Manager");
    FinanceController& books = club->GetFinanceController();
    // Rounded the same way as the text, so the sponsor judges the figure the user saw.
    const int32_t asked = RoundWage(wage);
    const int32_t base = books.GetBaseAmountForNewContract(sponsorType);
    // The limit itself still passes: with a base of 1000, asking 1200 is agreed and 1210 is
    // refused.
    if (static_cast<double>(base) * 1.2 >= asked) {
        // The contract's end is given as a year, the current game year plus the chosen term.
        books.UpdateSponsorship(sponsorType, sponsor, DateManager::gameDate.Year() + term, asked);
        MailManager::AddMail(MailType::SponsorOfferAgreed, sender, 7, 1, -1, nullptr, nullptr, club, sponsorType, std::nullopt,
                             sponsor, asked, term);
        // The board writes only when the agreed wage is above what it expected; an equal wage
        // brings no mail.
        if (books.GetBoardSponsorshipExpectations(sponsorType, false) < asked)
            MailManager::AddMail(MailType::BoardLikesSponsorDeal, host::Localisation::Get("The_Board"), 7, 1, -2, nullptr, nullptr,
                                 club, sponsorType, std::nullopt, sponsor);
    } else {
        // The refusal carries the starting wage and term, not the asked ones, along with the count
        // of offers left as it was handed in.
        MailManager::AddMail(MailType::SponsorOfferYesOrNo, sender, 2, 1, 0, nullptr, nullptr, club, sponsorType, std::nullopt,
                             sponsor, startingWage, initialTerm, offersRemaining);
    }
    MailManager::DestroyMail(contractMail);
    // Clearing the pointer makes a second press of accept stop at the guard above, so one offer
    // can't be signed twice or its mail destroyed twice.
    contractMail = nullptr;
    Dismiss();
    // The mailbox comes back only if it still belongs to a panel group.
    if (mainMailBoxPanel && mainMailBoxPanel->HasParentGroup()) mainMailBoxPanel->BringIn();
}
