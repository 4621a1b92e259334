// Sponsorship slots, stadium advertising boards, premium partners and naming rights of a club.
#include "model/FinanceController.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "messages/Newspaper.h"
#include "model/DateManager.h"
#include "model/FinanceMoney.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/PremiumAdvertisingType.h"
#include "model/ScreenRequests.h"
#include "model/SponsorshipType.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "services/AchievementManager.h"
#include "services/StoreManager.h"
#include "simulation/SponsorshipManager.h"

#include <algorithm>

using namespace FinanceMoney;

namespace {

// Prices a club's commercial deals, stores them and turns them into income and mail. Fanbase,
// financial tier and stadium tier give a base amount, the commercial manager's rating bends it for
// new contracts, and a random spread makes the offer that goes out by mail. Accepted deals land in
// parallel arrays that share one index for sponsor, expiry and revenue, with sponsor -1 marking a
// vacant place. Weekly slots, season-long boards and the naming-rights deal hold amounts over
// different periods, so any total has to convert them first. The daily checks read the game date,
// and the season start has to clear the boards before new ones are let.
constexpr int kNaming = static_cast<int>(SponsorshipType::NamingRights);
constexpr int kAllSlots = static_cast<int>(SponsorshipType::max);
// Premium partners sit behind the boards in the same arrays, so partner type 0 is element 8 and
// type 1 is element 9.
constexpr int kPremiumFirst = FinanceController::StadiumBoards;

// Types arrive as plain integers, so this range test is what keeps them inside the six-element
// arrays.
bool IsSlot(int type) { return type >= 0 && type < FinanceController::SponsorshipSlots; }
bool IsPremium(int type) { return type >= 0 && type < static_cast<int>(PremiumAdvertisingType::max); }

Staff* CommercialManager(Club* club) { return club ? club->GetStaffMember(StaffType::CommercialManager) : nullptr; }
// A vacant post rates 0, so the formulas below treat a club without a commercial manager as having
// the weakest one possible.
int32_t Rating(const Staff* staff) { return staff ? staff->_rating : 0; }

// A mail in the commercial manager's name.
NewMail FromCommercialManager(Club* club, MailType type, int32_t expiry, int32_t actionFlag,
                                          bool withClub = true)
{
    NewMail mail;
    mail.mailType = type;
    mail.expiry = expiry;
    mail.actionFlag = actionFlag;
    // Without a commercial manager the sender and staff id keep the defaults of NewMail, and the
    // mail still goes out.
    if (const Staff* manager = CommercialManager(club)) {
        mail.sender = manager->_name;
        mail.staffID = manager->_staffID;
    }
    if (club && withClub) mail.clubID = club->_clubID;
    return mail;
}

// Without a club the result is -1, the same value that marks a vacant slot.
int32_t RandomSponsor(const Club* club) { return club ? SponsorshipManager::GenerateRandomSponsor(*club) : -1; }

int32_t CurrentYear() { return DateManager::gameDate.Year(); }

// The years a naming-rights deal still runs after the current season's end.
int32_t NamingRightsYearsLeft(int32_t expiryYear) { return expiryYear - DateManager::GetEndOfSeasonDate().Year(); }

} // namespace

int32_t FinanceController::GetSponsor(int type) const { return IsSlot(type) ? (*sponsorshipIds)[type] : -1; }

host::Date FinanceController::GetSponsorExpiry(int type) const
{
    // A type outside the slots is given year 0. Any year that cannot form a valid 30 June returns
    // a default-constructed date, so callers get a value rather than a failure.
    const int32_t year = IsSlot(type) ? (*sponsorshipExpiryYears)[type] : 0;
    return host::Date::IsValid(year, 6, 30) ? host::Date(year, 6, 30) : host::Date();
}

int32_t FinanceController::RoundSponsorship(float sponsorship)
{
    const double x = Finite(sponsorship);
    // The step grows with the amount to keep offers looking like round figures: 437 uses steps of
    // 50 and becomes 450, while 1,234 uses steps of 100 and becomes 1,200.
    const double step = x < 200.0 ? 10.0 : x < 1000.0 ? 50.0 : 100.0;
    return ToMoney(host::Mathf::Round(x / step) * step);
}

void FinanceController::CheckForSponsorshipAchievements(int64_t totalRevenue)
{
    // The two tests are independent, so a deal of 100 million unlocks both achievements in one
    // call.
    if (totalRevenue >= 10000000) AchievementManager::UnlockAchievement(Achievement::Sign10MillSponsorshipDeal);
    if (totalRevenue > 99999999) AchievementManager::UnlockAchievement(Achievement::Sign100MillSponsorshipDeal);
}

// Every change to a slot's three arrays in this code goes through here, which keeps sponsor,
// expiry and revenue in step. Passing sponsor -1 vacates the slot and stops before achievements
// and headlines.
void FinanceController::UpdateSponsorship(int type, int32_t sponsor, int32_t expiryYear, int32_t revenue)
{
    if (!IsSlot(type)) return;
    (*sponsorshipIds)[type] = sponsor;
    (*sponsorshipExpiryYears)[type] = expiryYear;
    (*sponsorshipRevenueWeekly)[type] = revenue;
    if (sponsor == -1) return;
    int64_t value = revenue;
    // Weekly slots are scaled to a year before comparison; the naming-rights figure already covers
    // the whole deal and must not be multiplied. Of the weekly slots only two types go on to the
    // headline test, and the naming-rights deal skips the achievement check.
    if (type != kNaming) {
        value = static_cast<int64_t>(revenue) * 52;
        CheckForSponsorshipAchievements(value);
        if (type != static_cast<int>(SponsorshipType::Kit) && type != static_cast<int>(SponsorshipType::ShirtS)) return;
    }
    // A headline needs a deal strictly above the club's annual base amount for that slot, so one
    // that merely equals it passes quietly.
    if (GetBaseSponsorshipAmount(type, true) < value) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::MajorSponorshipDeal, type, std::nullopt, Clamp32(value), -1, 1);
    }
}

// Adds up amounts held over different periods. Weekly slots are summed first and multiplied by 52
// for a year, then the naming-rights third and the boards are added unscaled. The order matters:
// adding either before the multiplication would count it 52 times. The weekly form leaves out
// naming rights and boards altogether.
int32_t FinanceController::GetSponsorshipRevenue(int type, bool annual) const
{
    const SponsorshipArray& weekly = *sponsorshipRevenueWeekly;
    int64_t base = 0;
    if (type == kAllSlots) {
        for (int slot = 0; slot < kNaming; ++slot) base += weekly[slot];
    } else if (type >= 0 && type < kNaming) {
        base = weekly[type];
    }
    if (!annual) return Clamp32(base);
    if (base > 0) base *= 52;
    if (type == kNaming || type == kAllSlots) {
        // A third of the deal for each of the two seasons after the one it was signed in; the
        // signing season's third is paid on acceptance.
        const int32_t left = NamingRightsYearsLeft((*sponsorshipExpiryYears)[kNaming]);
        if ((*sponsorshipIds)[kNaming] != -1 && (left == 1 || left == 2)) base += weekly[kNaming] / 3;
    }
    // Board and premium partner amounts were already multiplied by the weeks left in the season
    // when they were let, so they join the annual total as they stand.
    if (type == kAllSlots)
        for (int32_t revenue : _stadiumAdvertisingRevenue) base += revenue;
    return Clamp32(base);
}

// Gives the going rate of a slot before any negotiation. Types from 0 up to naming rights take
// their share of the club's total; a type beyond naming rights, such as the all-slots value, gets
// the undivided total, which the board offers rely on.
int32_t FinanceController::GetBaseSponsorshipAmount(int type, bool annual) const
{
    if (!_parentClub) return 0;
    if (type == kNaming) return GetPremiumSponsorshipAmount(static_cast<int>(PremiumAdvertisingType::max), annual);
    Club& club = *_parentClub;
    const float fans = static_cast<float>(Fanbase(club));
    const float f = static_cast<float>(FinancialTierDivisor(club));
    const float s = static_cast<float>(club.GetStadiumTier());
    // With 100,000 fans, stadium tier 2 and financial tier 1 this is 2,000 + 40,000 = 42,000 a
    // week; at financial tier 2 the second part shrinks to about 3,333, giving 5,333. The divisor
    // helper never returns less than 1, which keeps f - 0.5 above zero.
    const float e = fans / 50.0f + fans / f / ((f - 0.5f) * 5.0f) / f * (s * 0.5f);
    // Other clubs are scaled by their commercial level here. The user's club is not, because its
    // commercial manager's rating enters later, when a new contract or a board offer is priced.
    double base = IsUsersClub(&club) ? ToMoney(e) : GetCommercialLevel() * static_cast<float>(ToMoney(e));
    if (annual) base *= 52.0;
    static constexpr float shares[] = {0.2f, 0.3f, 0.12f, 0.1f, 0.08f};
    // On the 42,000 above, slot 0 takes 0.2 and comes to 8,400 a week.
    if (type >= 0 && type < kNaming) base *= shares[type];
    return RoundSponsorship(static_cast<float>(base));
}

int32_t FinanceController::GetPremiumSponsorshipAmount(int type, bool annual) const
{
    if (!_parentClub) return 0;
    Club& club = *_parentClub;
    const double s = club.GetStadiumTier();
    // With 100,000 fans, tier 1 and stadium tier 2 this is 300,000 x 1.6 x 7 x 1 = 3,360,000 a
    // year. The scoreboard partner is then worth 504,000 and the digital partner 336,000; any
    // other type, including the max used for naming rights, keeps the full figure.
    double b = (static_cast<double>(Fanbase(club)) + 200000.0) * 1.6 * (8 - club.GetTier(false)) * (s * 0.5);
    if (!annual) b /= 52.0;
    if (type == static_cast<int>(PremiumAdvertisingType::ScoreboardPartner)) b *= 0.15;
    else if (type == static_cast<int>(PremiumAdvertisingType::DigitalPartner)) b *= 0.1;
    return RoundSponsorship(static_cast<float>(b));
}

// Bends the weekly base amount by how far the commercial manager outrates the club. Each rating
// point is worth 2 percent, capped at 25 either way: a manager of 80 at a club of 70 gives a
// factor of 1.2, so a base of 8,400 becomes 10,080.
int32_t FinanceController::GetBaseAmountForNewContract(int type) const
{
    const float difference = _parentClub ? static_cast<float>(Rating(CommercialManager(_parentClub)) - _parentClub->GetClubRating())
                                         : 0.0f;
    const float factor = (std::clamp(difference * 2.0f, -25.0f, 25.0f) + 100.0f) / 100.0f;
    return ToMoney(static_cast<double>(factor) * GetBaseSponsorshipAmount(type, false));
}

float FinanceController::GetBoardExpectations(int type) const
{
    // The 1.15 matches the limit CreateSponsorOffer uses to tell a good offer from a lesser one,
    // so the two need to change together.
    return 1.15f * static_cast<float>(GetBaseAmountForNewContract(type));
}

int32_t FinanceController::GetBoardSponsorshipExpectations(int type, bool annual) const
{
    // Unlike GetBoardExpectations, this starts from the plain base amount, so the commercial
    // manager's rating does not raise or lower the bar for the user's club.
    return RoundSponsorship(1.2f * static_cast<float>(GetBaseSponsorshipAmount(type, annual)));
}

// Fills the five weekly slots with random sponsors at the base amount and deals the expiry years
// out in random order, so the deals do not all run out together. The naming-rights slot is left
// untouched.
void FinanceController::SetSponsorsForNewManager()
{
    const int32_t y = CurrentYear();
    // Deals end on 30 June, so from June onwards the earliest expiry is moved to the next year;
    // otherwise a new deal could be over within days or already past its end.
    const bool secondHalf = DateManager::gameDate.Month() >= 6;
    std::array<int32_t, 5> years = secondHalf ? std::array<int32_t, 5>{y + 1, y + 1, y + 1, y + 1, y + 2}
                                              : std::array<int32_t, 5>{y, y, y, y + 1, y + 1};
    std::array<bool, 5> used{};
    for (int slot = 0; slot < 5; ++slot) {
        int r = host::Random::Range(0, 5 - slot);
        int pick = 0;
        // Counts r unused entries forward to find the pick. Marking it as used means the next slot
        // chooses among the remaining years only.
        for (int i = 0; i < 5; ++i) {
            if (used[static_cast<size_t>(i)]) continue;
            if (r-- == 0) {
                pick = i;
                break;
            }
        }
        used[static_cast<size_t>(pick)] = true;
        UpdateSponsorship(slot, RandomSponsor(_parentClub), years[static_cast<size_t>(pick)],
                          GetBaseSponsorshipAmount(slot, false));
    }
}

// Walks the slots once a day. A vacant weekly slot gets fresh offers on 3 July, a running deal is
// looked at seven days before its end, and a finished deal is cleared and put back on offer.
void FinanceController::CheckSponsorshipRenewals()
{
    Club* club = _parentClub;
    if (!club) return;
    const host::Date today = DateManager::gameDate;
    for (int slot = 0; slot < SponsorshipSlots; ++slot) {
        const int32_t sponsor = (*sponsorshipIds)[slot];
        if (sponsor == -1) {
            if (slot != kNaming && today.Month() == 7 && today.Day() == 3) GenerateNewSponsorshipOffers(slot);
            continue;
        }
        // A negative expiry year marks a deal that this check never ends or renews.
        if ((*sponsorshipExpiryYears)[slot] < 0) continue;
        const host::Date end = GetSponsorExpiry(slot);
        int d = host::Date::DaysBetween(today, end);
        // A deal found past its end (a day lost to a failed advance) ends as on its last day.
        if (d < 0) {
            host::Log::Warning("Sponsorship deal of slot " + std::to_string(slot) + " found past its end");
            d = 0;
        }
        if (d == 0) {
            // The slot is vacated before new offers are made. The sponsor was copied at the top of
            // the loop, so the mail can still name the one that left.
            UpdateSponsorship(slot, -1, today.Year(), 0);
            if (slot == kNaming) {
                // An ended naming-rights deal drops any offers still counted and skips the expiry
                // mail and the replacement offers that weekly slots receive.
                _remainingStadiumNamingRightsOffers = 0;
                continue;
            }
            NewMail mail = FromCommercialManager(club, MailType::SponsorshipExpired, 7, -1);
            mail.value1 = slot;
            mail.value2 = sponsor;
            MailManager::AddMail(mail);
            // For clubs other than the user's this has no effect, since CreateSponsorOffer returns
            // early for them.
            GenerateNewSponsorshipOffers(slot);
        } else if (d == 7 && slot != kNaming) {
            // A club more than six places below its expected rank loses the renewal. Expected 8th,
            // it is refused at 15th but still gets an offer at 14th.
            if (club->_expectedRank + 6 < club->_leagueRank) {
                NewMail mail = FromCommercialManager(club, MailType::SponsorNoRenewal, 7, -1);
                mail.value1 = slot;
                mail.value2 = sponsor;
                MailManager::AddMail(mail);
                continue;
            }
            // Finishing below expectation cuts the renewal and meeting or beating it raises it:
            // 8,400 a week becomes 6,700 or 9,200 after rounding.
            const float change = club->_leagueRank > club->_expectedRank ? 0.8f : 1.1f;
            NewMail mail = FromCommercialManager(club, MailType::SponsorRenewal, 2, 0);
            mail.value1 = slot;
            mail.value2 = RoundSponsorship(static_cast<float>((*sponsorshipRevenueWeekly)[slot]) * change);
            mail.value3 = host::Random::Range(1, 3);
            MailManager::AddMail(mail);
        }
    }
}

void FinanceController::GenerateNewSponsorshipOffers(int type)
{
    const int32_t r = Rating(CommercialManager(_parentClub));
    // A better-rated commercial manager raises the lower end of the random range, from 2 below a
    // rating of 55 up to 5 at 85 and above.
    const int low = r >= 85 ? 5 : r >= 70 ? 4 : r >= 55 ? 3 : 2;
    const int numOffers = host::Random::Range(low, low + 3);
    CreateSponsorOffer(type, RandomSponsor(_parentClub), numOffers, false, 0);
}

// Either mails an offer that waits for an answer or, when finalOffer is set, signs the deal on the
// spot. It does nothing unless this is the user's club and the type is a real slot.
void FinanceController::CreateSponsorOffer(int type, int32_t startSponsor, int numOffers, bool finalOffer, int mailDelay)
{
    Club* club = _parentClub;
    if (!IsUsersClub(club) || !IsSlot(type)) return;
    const int32_t base = GetBaseAmountForNewContract(type);
    const float b = static_cast<float>(base);
    // The offer lies between the contract amount and 30 percent above it, before rounding.
    const int32_t offer = RoundSponsorship(b + host::Random::Range(0.0f, 0.3f) * b);
    if (finalOffer) {
        // A final offer ignores the random bonus and pays the rounded contract amount. It is
        // booked before its mail is written, so that mail only reports a deal already in force.
        const int32_t revenue = RoundSponsorship(b);
        UpdateSponsorship(type, startSponsor, CurrentYear() + 1, revenue);
        NewMail mail = FromCommercialManager(club, MailType::SponsorOfferFinal, 2, -1);
        mail.delay = mailDelay;
        mail.value1 = type;
        mail.value2 = startSponsor;
        mail.value3 = revenue;
        mail.value4 = 1;
        mail.value5 = 0;
        MailManager::AddMail(mail);
        return;
    }
    // The rounded offer is what gets judged. On a base of 10,080 the limit is 11,592, so 11,600
    // counts as good and 11,500 does not.
    const MailType kind = static_cast<double>(offer) >= 1.15 * base ? MailType::SponsorOfferGood : MailType::SponsorOfferNotGood;
    NewMail mail = FromCommercialManager(club, kind, 2, 0);
    mail.delay = mailDelay;
    mail.value1 = type;
    mail.value2 = startSponsor;
    mail.value3 = offer;
    mail.value4 = host::Random::Range(1, 3);
    mail.value5 = numOffers;
    MailManager::AddMail(mail);
}

void FinanceController::AcceptNamingRightsOffer(int32_t sponsor, int32_t value, int32_t expiryYear)
{
    UpdateSponsorship(kNaming, sponsor, expiryYear, value);
    // Integer division drops the remainder: a deal of 1,000,000 pays 333,333 each time.
    RecieveSponshordhipBonus(value / 3);
}

void FinanceController::StartSeasonSponsorship()
{
    // Board amounts cover only the season they were let in, so they have to go before the new
    // season's letting begins.
    ClearAllAdvertiseringSlots();
    const int32_t offers = RecalculateRemainingAdvertisingOffers(false);
    _remainingStadiumScoreboardPartnerOffers = 0;
    _remainingStadiumDigitalPartnerOffers = 0;
    // Offers per usable board decide the tone of the mail. With 6 boards, 17 offers give 2.83 and
    // the best mail, 12 give 2.0 and the middle one, 7 give 1.17 and the worst. The lower limit of
    // 1 prevents a division by zero.
    const double ratio = static_cast<double>(offers) / std::max(1, GetNumStadiumAdvertisingSlots());
    const MailType kind = ratio > 2.3 ? MailType::AdvertisingEmailGreat
                          : ratio > 1.4 ? MailType::AdvertisingEmailGood
                                        : MailType::AdvertisingEmailBad;
    MailManager::AddMail(FromCommercialManager(_parentClub, kind, 7, -1, false));
    if ((*sponsorshipIds)[kNaming] != -1) {
        const int left = NamingRightsYearsLeft((*sponsorshipExpiryYears)[kNaming]);
        // This is the same test as in GetSponsorshipRevenue, so the annual figure and the money
        // paid out agree only while both stay alike.
        if (left == 1 || left == 2) RecieveSponshordhipBonus((*sponsorshipRevenueWeekly)[kNaming] / 3);
    }
}

// Tries the three kinds of advertising in turn: boards, premium partners, naming rights. Each
// needs a vacant place, an offer left in its counter, no unanswered mail of its kind, and a random
// draw of 10 or less out of a range to 100.
void FinanceController::UpdateStadiumAdvertoserEmails()
{
    Club* club = _parentClub;
    if (!club) return;
    const int32_t r = Rating(CommercialManager(club));
    if (IsStadiumAdvertisingSlotAvailable() && _remainingStadiumAdvertisingOffers > 0 &&
        !MailManager::DoesMailExist(MailType::AdvertisingOffer) && !MailManager::DoesMailExist(MailType::AdvertisingOfferIncrease) &&
        host::Random::Range(0, 100) <= 10) {
        const int32_t sponsor = RandomSponsor(club);
        // The weekly price is 5 percent of the club's total base, scaled by the manager's rating.
        // With a base of 42,000 and a rating of 80 it lies between 1,344 and 2,016 before
        // rounding.
        const double amount = r / 100.0 * host::Random::Range(0.8f, 1.2f) *
                              (GetBaseSponsorshipAmount(kAllSlots, false) * 0.05);
        int32_t v = ToMoney(Utils::RoundToSignificantFigure(amount));
        // A missing or zero-rated manager would price the board at 0, so such an offer is raised
        // to 10.
        if (v < 1) v = 10;
        const TRVUser* user = World::CurrentUser();
        const bool staffLets = user && user->leaveAddBoardsToStaff;
        NewMail mail = FromCommercialManager(
            club, staffLets ? MailType::CommManagerAgreesAdvertisingOffer : MailType::AdvertisingOffer, 7, staffLets ? -1 : 0);
        // When the user leaves boards to the staff, the board is let immediately and the mail is
        // only a notice; otherwise the mail is an open offer and nothing is booked here.
        if (staffLets) UpdateStadiumAdvertiser(sponsor, v);
        mail.value1 = sponsor;
        mail.value2 = v;
        MailManager::AddMail(mail);
        // The offer is used up when it is made, whether or not it is later accepted.
        UseAdvertisingOffer();
        // Only the staff route reports that the offers have run out with boards still empty; its
        // mail is delayed and carries the price of the store item that pushes advertising.
        if (staffLets && _remainingStadiumAdvertisingOffers <= 0 && IsStadiumAdvertisingSlotAvailable()) {
            NewMail space = FromCommercialManager(club, MailType::AdvertisingSpaceAvailable, 7, -1);
            space.delay = 2;
            space.value1 = StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumAdvertisingPush);
            MailManager::AddMail(space);
        }
    }
    for (int type = 0; type < static_cast<int>(PremiumAdvertisingType::max); ++type) {
        if (_stadiumAdvertisingIds[static_cast<size_t>(kPremiumFirst + type)] != -1) continue;
        // Both partner types share one mail type, so an unanswered offer for one holds back the
        // other as well.
        if (GetRemainingPremiumAdvertisingOffers(type) <= 0 || MailManager::DoesMailExist(MailType::PremiumAdvertisingOffer)) continue;
        if (host::Random::Range(0, 100) > 10) continue;
        NewMail mail = FromCommercialManager(club, MailType::PremiumAdvertisingOffer, 7, 0);
        mail.value1 = RandomSponsor(club);
        mail.value2 = ToMoney(Utils::RoundToSignificantFigure(host::Random::Range(0.8f, 1.2f) *
                                                              static_cast<double>(GetPremiumSponsorshipAmount(type, false))));
        mail.value3 = type;
        MailManager::AddMail(mail);
        // Leaving here limits the day to one premium offer and also skips the naming-rights draw
        // that follows.
        return;
    }
    if (_remainingStadiumNamingRightsOffers >= 1 && (*sponsorshipIds)[kNaming] == -1 &&
        !MailManager::DoesMailExist(MailType::NamingRightsOffer) && host::Random::Range(0, 100) <= 10) {
        NewMail mail = FromCommercialManager(club, MailType::NamingRightsOffer, 7, 0);
        mail.value1 = RandomSponsor(club);
        mail.value2 = ToMoney(Utils::RoundToSignificantFigure(host::Random::Range(0.8f, 1.2f) *
                                                              static_cast<double>(GetBaseSponsorshipAmount(kNaming, true))));
        // Both halves of a season lead to the same expiry: signed in August 2024 or February 2025,
        // the deal ends in June 2027.
        mail.value3 = CurrentYear() + (DateManager::gameDate.Month() >= 6 ? 3 : 2);
        MailManager::AddMail(mail);
    }
}

int FinanceController::GetNumStadiumAdvertisingSlots() const
{
    const int tier = _parentClub ? _parentClub->GetStadiumTier() : 1;
    // Stadium tier 1 has 3 usable boards and the number stops at 8 from tier 6 on. Without a club
    // the tier counts as 1.
    return std::clamp(tier + 2, 0, StadiumBoards);
}

int FinanceController::GetStadiumAdvertisingSlotsAvailable() const
{
    const int k = GetNumStadiumAdvertisingSlots();
    int free = 0;
    // Boards beyond the usable number are also -1 but must not count as free, so the loop stops at
    // k.
    for (int board = 0; board < k; ++board)
        if (_stadiumAdvertisingIds[static_cast<size_t>(board)] == -1) ++free;
    return free;
}

bool FinanceController::IsStadiumAdvertisingSlotAvailable() const { return GetStadiumAdvertisingSlotsAvailable() > 0; }

void FinanceController::ClearAllAdvertiseringSlots()
{
    // The fill covers all ten elements, so the scoreboard and digital partners are released
    // together with the boards.
    _stadiumAdvertisingIds.fill(-1);
    _stadiumAdvertisingRevenue.fill(0);
}

// Replaces the stored count of board offers and returns it, always between one and three offers
// per usable board. A renewal goes by the boards still free, a new season by the commercial
// manager's rating against the club's.
int32_t FinanceController::RecalculateRemainingAdvertisingOffers(bool renewal)
{
    const int k = GetNumStadiumAdvertisingSlots();
    int32_t offers = 0;
    if (renewal) {
        // With 6 usable boards, 1 free board gives 4 and is raised to 6, 3 free give 12, and 5
        // free give 20 and are cut to 18.
        offers = std::clamp(4 * GetStadiumAdvertisingSlotsAvailable(), k, 3 * k);
    } else {
        const float difference = _parentClub ? static_cast<float>(Rating(CommercialManager(_parentClub)) - _parentClub->GetClubRating())
                                             : 0.0f;
        // With 6 boards an even rating gives 12 offers, and a manager 10 points above the club
        // gives 17. The fraction is cut off.
        offers = static_cast<int32_t>(std::clamp(difference * 0.5f + 2.0f * k, static_cast<float>(k), 3.0f * k));
    }
    _remainingStadiumAdvertisingOffers = offers;
    return offers;
}

void FinanceController::UseAdvertisingOffer()
{
    // Stops at zero, so a spare call cannot turn the count negative.
    if (_remainingStadiumAdvertisingOffers > 0) --_remainingStadiumAdvertisingOffers;
}

int32_t FinanceController::GetRemainingPremiumAdvertisingOffers(int advertisingType) const
{
    if (advertisingType == static_cast<int>(PremiumAdvertisingType::ScoreboardPartner)) return _remainingStadiumScoreboardPartnerOffers;
    if (advertisingType == static_cast<int>(PremiumAdvertisingType::DigitalPartner)) return _remainingStadiumDigitalPartnerOffers;
    return 0;
}

void FinanceController::SetRemainingAdvertisingOffers(int advertisingType, int32_t amount)
{
    if (advertisingType == static_cast<int>(PremiumAdvertisingType::ScoreboardPartner)) _remainingStadiumScoreboardPartnerOffers = amount;
    else if (advertisingType == static_cast<int>(PremiumAdvertisingType::DigitalPartner)) _remainingStadiumDigitalPartnerOffers = amount;
}

bool FinanceController::UpdateStadiumAdvertiser(int32_t sponsor, int32_t revenue)
{
    const int k = GetNumStadiumAdvertisingSlots();
    for (int board = 0; board < k; ++board) {
        const size_t slot = static_cast<size_t>(board);
        if (_stadiumAdvertisingIds[slot] != -1) continue;
        // The weekly price becomes one sum for the rest of the season: 1,700 a week with 30 weeks
        // left is 51,000. The product is formed in 64 bits and clamped.
        const int32_t season = Clamp32(static_cast<int64_t>(revenue) * DateManager::GetWeeksUntilEndOfSeason());
        _stadiumAdvertisingIds[slot] = sponsor;
        _stadiumAdvertisingRevenue[slot] = season;
        // The whole sum enters this week's sponsorship income at once, so nothing further is due
        // weekly for this board.
        Add(_twSponsorshipIncome, season);
        return true;
    }
    host::Log::Warning("No free advertising board for sponsor " + std::to_string(sponsor));
    return false;
}

bool FinanceController::UpdatePremiumStadiumAdvertiser(int type, int32_t sponsor, int32_t revenue)
{
    if (!IsPremium(type)) return false;
    // The element is written whoever holds it, so a caller has to check for a vacancy first, as
    // the daily update does before it mails an offer.
    const size_t slot = static_cast<size_t>(kPremiumFirst + type);
    const int32_t season = Clamp32(static_cast<int64_t>(revenue) * DateManager::GetWeeksUntilEndOfSeason());
    _stadiumAdvertisingIds[slot] = sponsor;
    _stadiumAdvertisingRevenue[slot] = season;
    Add(_twSponsorshipIncome, season);
    return true;
}

int32_t FinanceController::GetStadiumAdvertiser(int slot) const
{
    // The slot here is the raw array index, so 8 and 9 reach the premium partners; an index
    // outside the ten reads as vacant.
    return slot >= 0 && slot < AdvertisingSlots ? _stadiumAdvertisingIds[static_cast<size_t>(slot)] : -1;
}

int32_t FinanceController::GetStadiumAdvertiserRevenue(int slot) const
{
    return slot >= 0 && slot < AdvertisingSlots ? _stadiumAdvertisingRevenue[static_cast<size_t>(slot)] : 0;
}

int32_t FinanceController::GetPremiumStadiumAdvertiser(int type) const
{
    return IsPremium(type) ? GetStadiumAdvertiser(kPremiumFirst + type) : -1;
}

int32_t FinanceController::GetPremiumStadiumAdvertiserRevenue(int type) const
{
    return IsPremium(type) ? GetStadiumAdvertiserRevenue(kPremiumFirst + type) : 0;
}

std::string FinanceController::GetNamingRightsGroundName() const
{
    const int32_t sponsor = (*sponsorshipIds)[kNaming];
    if (sponsor != -1) {
        const std::string name = SponsorshipManager::GetSponsorName(sponsor);
        // A sponsor whose name comes back empty is treated like no deal, which avoids a ground
        // name with a gap in it.
        if (!name.empty()) return Utils::StringFormat(host::Localisation::Get("SponsoredGroundName"), name);
    }
    return {};
}
