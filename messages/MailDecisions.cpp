// What each mail type shows: view, body texts and captions.
#include "messages/MailDecisions.h"

#include "messages/MessageTexts.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureGenerator.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "markets/negotiation/AgentTerms.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/SponsorshipType.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SponsorshipManager.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <sstream>

namespace {

using View = MailDecisions::View;
using Shown = MailDecisions::Shown;

bool OneOf(int type, std::initializer_list<int> types) { return std::find(types.begin(), types.end(), type) != types.end(); }

std::string Money(int64_t amount) { return Utils::GetFormattedCurrency(amount); }
std::string Num(int64_t value) { return std::to_string(value); }
// Whole numbers with group separators, as the culture writes counts.
std::string Grouped(int64_t value)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Commas go in from the right, so the positions still to come on the left do not shift:
    // 1234567 becomes 1234,567 and then 1,234,567. The sign is put back afterwards and never
    // counts as a digit.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

// Builds one mail's entry; a needed record that is missing marks it as fallback.
class Entry {
public:
    explicit Entry(Mail& mail) : m(mail), type(static_cast<int>(mail._mailType)) {}

    Mail& m;
    const int type;
    // The result under construction. Its fallback flag is only ever set, never cleared, so one
    // missing record is enough for Show to drop the whole entry.
    Shown s;

    // The Need methods are for records the mail cannot do without. A branch that can manage
    // without the record calls the mail's own getter instead, which leaves the flag alone.
    Player* NeedPlayer()
    {
        Player* p = m.GetPlayer();
        if (!p) s.fallback = true;
        return p;
    }
    Staff* NeedStaff()
    {
        Staff* st = m.GetStaff();
        if (!st) s.fallback = true;
        return st;
    }
    Club* NeedClub()
    {
        Club* c = m.GetClub();
        if (!c) s.fallback = true;
        return c;
    }
    Club* NeedUserClub()
    {
        Club* c = World::MyClub();
        if (!c) s.fallback = true;
        return c;
    }
    // The name methods go through the Need methods: a missing record gives an empty name here but
    // also marks the entry, so a text with a gap in it is not shown.
    std::string PlayerName() { Player* p = NeedPlayer(); return p ? p->_playerName : ""; }
    std::string StaffName() { Staff* st = NeedStaff(); return st ? st->_name : ""; }
    std::string ClubName() { Club* c = NeedClub(); return c ? c->_clubName : ""; }
    // An absent string reads as empty and does not cause a fallback, unlike a missing record.
    std::string Fixed() const { return m._fixedString1.value_or(""); }

    // An absent caption means no button on that side, which is what Buttons goes by. Each call
    // replaces both sides.
    void Captions(std::optional<std::string> left, std::optional<std::string> right)
    {
        s.left = std::move(left);
        s.right = std::move(right);
    }
    // Replaces the fills rather than adding to them, so a branch may set up a card with no texts
    // first and give the texts in a later call.
    void Texts(std::vector<std::string> texts) { s.fills = std::move(texts); }

    void PlayerCard(std::vector<std::string> texts)
    {
        s.view = View::PlayerCard;
        s.player = NeedPlayer();
        Texts(std::move(texts));
    }
    void StaffCard(std::vector<std::string> texts)
    {
        s.view = View::StaffCard;
        s.staff = NeedStaff();
        Texts(std::move(texts));
    }
    // Player card for a player mail, staff card when the player id is negative; the texts name him.
    void PersonCard(bool withName)
    {
        // The constructor leaves the player id at -1 when there is no player, so a negative id
        // means the mail is about a staff member; if none is found either, StaffCard marks the
        // fallback.
        if (m._playerID < 0) StaffCard(withName ? std::vector<std::string>{StaffName()} : std::vector<std::string>{});
        else PlayerCard(withName ? std::vector<std::string>{PlayerName()} : std::vector<std::string>{});
    }
    // 206's rule: player card with a player id, staff card with only a staff id, else nothing.
    void IdCard(bool withName)
    {
        // Only -1 counts as no id here. A caretaker's code is below -1 and so still leads to the
        // staff card, where GetStaff looks up the holder of the post.
        if (m._playerID != -1) PersonCard(withName);
        else if (m._staffID != -1) StaffCard(withName ? std::vector<std::string>{StaffName()} : std::vector<std::string>{});
        else s.fallback = true;
    }
    // The sponsor number is kept as given, and a -1 from SponsorOfType does not mark a fallback.
    void SponsorView(int32_t sponsor, std::vector<std::string> texts)
    {
        s.view = View::Sponsor;
        s.sponsor = sponsor;
        Texts(std::move(texts));
    }
};

std::string Term(const std::string& key) { return MessageTexts::Term(key); }

int32_t OfferFee(Mail& m)
{
    // The amount depends on the mail type as well as on two stored values. Type 158 shows it
    // exactly, while the other types show it rounded.
    const int32_t fee = TransferMarket::GetTransferNegotiationPayement(static_cast<int32_t>(m._mailType), m._value1, m._value3);
    const int type = static_cast<int>(m._mailType);
    return type == 158 ? fee : AgentTerms::RoundTransferFee(fee);
}

std::string PotentialText(float potential)
{
    // The bands are tested from the top with strict limits, so the first match wins: 72 is a good
    // player, but exactly 71 falls to the second tier, and 49 or less will struggle.
    if (potential > 79) return Term("PlayerWillDevelopIntoPlayerCapableHighestLevel");
    if (potential > 71) return Term("PlayerWillDevelopIntoGoodPlayer");
    if (potential > 63) return Term("PlayerWillDevelopIntoPlayerSecondTier");
    if (potential > 56) return Term("PlayerWillDevelopIntoCertainlyFourthTier");
    if (potential > 49) return Term("PlayerWillDevelopIntoCouldFourthTier");
    return Term("PlayerWillStruggle");
}

std::string TournamentText(int tournament)
{
    static const char* const keys[] = {"WorldCup", "EuroChamps", "AfricanNations", "CopaAmerica"};
    // Tournaments count from 1, so the index is one less: 1 gives "WorldCup", 4 gives
    // "CopaAmerica", and 0 or 5 gives an empty text.
    return tournament >= 1 && tournament <= 4 ? Term(keys[tournament - 1]) : std::string();
}

std::string CampaignName(int32_t campaign)
{
    static const char* const keys[] = {"SocialMediaCampaign", "CommunityCampaign", "EmergingMarketsCampaign"};
    // Campaigns count from 0, unlike the tournaments above; a number outside 0 to 2 gives an empty
    // text.
    return campaign >= 0 && campaign <= 2 ? Term(keys[campaign]) : std::string();
}

// The weekly amount over the rest of the season, formed in 64 bits.
int64_t OverSeason(int32_t weekly) { return static_cast<int64_t>(weekly) * DateManager::GetWeeksUntilEndOfSeason(); }
// Widened before multiplying, because 50,000,000 a week is 2,600,000,000 a year, more than 32 bits
// can hold.
int64_t Annual(int32_t weekly) { return static_cast<int64_t>(weekly) * 52; }

int32_t SponsorOfType(Entry& e, int32_t type)
{
    Club* club = e.NeedClub();
    // The range check keeps a bad type away from the finance lookup. It gives -1 without a
    // fallback, whereas a missing club gives -1 and marks one.
    return club && type >= 0 && type < static_cast<int32_t>(SponsorshipType::max) ? club->GetFinanceController().GetSponsor(type) : -1;
}

int MonthsUntil(int32_t endMonth)
{
    const int month = DateManager::gameDate.Month();
    // An end month earlier in the calendar than the current one lies in the next year: from
    // September to June is 6 - 9 + 12 = 9 months. The same month gives 0.
    return endMonth - month + (endMonth < month ? 12 : 0);
}

// The offered wage of a player who wants to end his career here.
int32_t CareerEndWage(Player& player)
{
    int32_t agentDemand = 0;
    int32_t minWage = 0;
    player.GetNewMinimumAndAgentDemands(player.GetClub(), agentDemand, minWage);
    // The larger of his wage plus a quarter and the agent's demand plus a tenth: a wage of 10,000
    // and a demand of 12,000 give 12,500 against 13,200, so 13,200 goes on to be rounded.
    const int64_t wage = std::max(static_cast<int64_t>(player._wage() * 1.25), static_cast<int64_t>(agentDemand * 1.1));
    return static_cast<int32_t>(Utils::RoundToSignificantFigure(static_cast<double>(wage)));
}

// Like the other group functions, returns true when the type is one of its own, even if a record
// was missing, and leaves the entry untouched when it returns false, so that Show can try the next
// group.
bool TransferMails(Entry& e)
{
    Mail& m = e.m;
    const int t = e.type;
    if (OneOf(t, {39, 40, 41, 42, 287, 289})) {
        e.s.view = View::PlayerComparison;
        e.s.player = e.NeedPlayer();
        // The result is dropped on purpose: the call only makes the mail fall back when the user
        // has no club to compare the player with.
        e.NeedUserClub();
        e.Texts({e.PlayerName()});
        e.Captions("Decline", "ViewProfile");
    } else if (t == 47) {
        e.PlayerCard({e.PlayerName()});
        e.Captions(std::nullopt, "ViewProfile");
    } else if (t == 50 || t == 51) {
        e.PlayerCard({e.PlayerName()});
        e.Captions("Decline", "ViewProfile");
    } else if (OneOf(t, {141, 169, 187, 231, 232, 265, 295})) {
        e.PlayerCard({e.PlayerName()});
    } else if (t == 153 || t == 154) {
        e.Texts({e.PlayerName()});
    } else if (t == 156 || t == 157 || t == 158 || t == 302) {
        // Sets the view and the player only; the fills follow once the fee is known, in a
        // different order for each type.
        e.PlayerCard({});
        // Type 302 carries its fee in the first value, while the other three have theirs worked
        // out by OfferFee.
        const std::string fee = Money(t == 302 ? AgentTerms::RoundTransferFee(m._value1) : OfferFee(m));
        if (t == 156) e.Texts({e.ClubName(), fee});
        else if (t == 157) e.Texts({fee, e.PlayerName()});
        else if (t == 158) e.Texts({fee});
        else e.Texts({e.PlayerName(), fee});
        // Only type 156 names the club, so this call makes the other three fall back as well when
        // the club cannot be found.
        e.NeedClub();
        e.Captions("Reject", "Accept");
        e.s.squadReport = true;
    } else if (OneOf(t, {159, 253, 317})) {
        e.PlayerCard({});
    } else if (t == 160 || t == 165) {
        e.PlayerCard({e.ClubName(), e.PlayerName()});
    } else if (t == 161) {
        e.PlayerCard({e.ClubName(), Money(m._value1)});
    } else if (t == 166) {
        e.s.view = View::PlayerAndClub;
        Player* p = e.NeedPlayer();
        Club* c = e.NeedClub();
        e.s.player = p;
        e.s.club = c;
        // With either record missing the entry is already marked, and the texts below would read
        // through a null pointer.
        if (p && c) {
            int32_t step = 0;
            int32_t most = 0;
            // A player rated below the club's own rating is offered as a squad player; one rated
            // equal or higher gets the key player text.
            const std::string loanText = Term(p->GetRoundedOverallRating() < c->GetClubRating() ? "E_LoanTextSquad" : "E_LoanTextKey");
            e.Texts({p->_playerName, loanText, Money(TransferMarket::GetLoanFeeBaseOffer(*p, *c, step, most))});
        }
        e.Captions("Discuss Loan", "Accept");
    } else if (t == 167) {
        e.PlayerCard({e.PlayerName(), e.ClubName(), Num(m._value1)});
    } else if (t == 174) {
        e.PlayerCard({e.ClubName()});
    } else if (t == 175) {
        e.Texts({e.ClubName()});
    } else if (t == 177) {
        e.PlayerCard({e.ClubName(), e.PlayerName(), Money(m._value1)});
        e.Captions("Decline", "Accept");
    } else if (t == 178) {
        e.PlayerCard({e.PlayerName(), e.ClubName()});
    } else if (t == 183 || t == 186) {
        e.PlayerCard({Money(m._value1)});
    } else if (t == 184 || t == 185) {
        e.PlayerCard({Money(m._value1), Money(m._value2)});
        if (t == 184) e.Captions(std::nullopt, "MakeNewOffer");
        else e.Captions("Reject", "Accept");
    } else if (t == 188) {
        e.PlayerCard({e.PlayerName(), Money(m._value1)});
    } else if (t == 189) {
        if (m._playerID < 0) e.StaffCard({});
        else e.PlayerCard({});
        e.Captions("BackToInbox", "ViewProfile");
    } else if (t == 230) {
        e.Texts({Money(m._value1)});
    } else if (t == 233 || t == 234) {
        e.Texts({e.PlayerName(), e.ClubName()});
    } else if (t == 275) {
        // The staff card is used only when a staff member is found and no player is. With neither,
        // the player card is chosen and marks the fallback.
        if (m.GetPlayer() || !m.GetStaff()) e.PlayerCard({});
        else e.StaffCard({});
        // A fifth of the stored amount, cut to a whole number: 1,000,004 gives 200,000. These
        // texts replace the empty ones set by the card.
        e.Texts({e.ClubName(), Money(static_cast<int64_t>(m._value5 * 0.2))});
        e.Captions("Decline", "AGREE");
    } else if (t == 296) {
        e.PlayerCard({e.PlayerName(), e.ClubName()});
    } else if (t == 303) {
        e.PlayerCard({e.ClubName(), e.PlayerName(), Money(AgentTerms::RoundTransferFee(m._value1))});
    } else if (t == 315 || OneOf(t, {335, 336, 337})) {
        e.s.view = View::PlayerList;
        e.s.list = e.Fixed();
        e.s.club = e.NeedClub();
        if (t == 315) e.Texts({MailDecisions::GetRoleStringFromPlayerList(e.s.list)});
        e.Captions("BackToInbox", "View Squad");
    } else if (t == 316) {
        Player* p = e.NeedPlayer();
        // The fee is worked out from the player as he is now, so the amount may differ between two
        // openings of the same mail.
        if (p && p->GetClub()) {
            e.PlayerCard({p->_playerName, Money(static_cast<int64_t>(Utils::RoundToSignificantFigure(p->GetMinFeeThatTheClubWillAccept())))});
            e.Captions("Decline", "Accept");
        } else if (p) {
            e.PlayerCard({});
            // A player without a club gets the out-of-contract letter. Setting the body here stops
            // Show from loading the one for the mail's own type, and as no captions are set there
            // is nothing to accept or decline.
            e.s.body = Mail::GetBody(Mail::MailType::LoanToBuyOutOfContract, std::vector<std::string>{});
        }
    } else if (t == 330) {
        e.s.view = View::PlayerAndClub;
        e.s.player = e.NeedPlayer();
        e.s.club = e.NeedClub();
        e.Texts({e.ClubName(), e.PlayerName(), Num(MonthsUntil(m._value2)), Money(m._value1)});
    } else if (t == 338) {
        e.Texts({});
    } else if (t == 339) {
        e.Texts({});
        e.Captions("ButtonOkay", "ViewOffers");
    } else {
        return false;
    }
    return true;
}

bool ContractMails(Entry& e)
{
    Mail& m = e.m;
    const int t = e.type;
    if (t == 52 || t == 227) {
        e.PlayerCard({e.PlayerName()});
        e.Captions(t == 52 ? "BackToInbox" : "Delete", "ViewProfile");
    } else if (t == 53 || t == 54 || t == 228) {
        e.StaffCard({e.StaffName()});
        e.Captions(t == 53 ? "BackToInbox" : t == 54 ? "Decline" : "Delete", "ViewProfile");
    } else if (t == 150) {
        e.Texts({m._playerID < 0 ? e.StaffName() : e.PlayerName()});
    } else if (t == 163) {
        // No card is shown for this type, but the offer still needs its player, so a missing one
        // leads to the fallback.
        e.NeedPlayer();
        e.Texts({Num(m._value2), Money(m._value1)});
        e.Captions("Reject", "Accept");
    } else if (t == 170 || t == 203) {
        e.PlayerCard({e.ClubName()});
    } else if (t == 195) {
        e.PersonCard(false);
        e.Texts({Num(m._value1), Num(m._value2)});
        e.Captions("BackToInbox", "ViewProfile");
    } else if (t == 196) {
        // The card is optional here: staff is tried first, then the player, and with neither the
        // letter is shown without a card instead of falling back.
        if (m.GetStaff()) e.StaffCard({});
        else if (m.GetPlayer()) e.PlayerCard({});
    } else if (t == 197 || t == 292 || t == 293) {
        if (t == 197) e.PersonCard(false);
        else e.PlayerCard({});
    } else if (t == 200) {
        // The card puts the name in as the first fill, and the two values are added behind it. A
        // call to Texts here would throw the name away.
        e.PersonCard(true);
        e.s.fills.push_back(Num(m._value1));
        e.s.fills.push_back(Money(m._value2));
    } else if (t == 202 || t == 220) {
        e.PersonCard(false);
        e.Captions("BackToInbox", "ViewProfile");
    } else if (t == 204) {
        e.PersonCard(false);
        e.Texts({Money(m._value1), Num(m._value2)});
        e.Captions("Reject", "Accept");
    } else if (t == 206 || t == 207 || t == 209 || t == 212) {
        // The four types share one rule for choosing the card, but only 206 puts the person's name
        // in the text.
        e.IdCard(t == 206);
        if (t == 207) e.Captions("PullOut", "ViewProfile");
        if (t == 209) e.Captions("PullOut", "MakeOffer");
    } else if (t == 210) {
        e.PersonCard(true);
    } else if (t == 211 || t == 304 || t == 332) {
        e.Texts({e.Fixed()});
    } else if (t == 266) {
        e.PlayerCard({e.PlayerName()});
        e.Captions(std::nullopt, "ViewProfile");
    } else if (t == 291) {
        Player* p = e.NeedPlayer();
        e.PlayerCard({});
        // The check is needed because CareerEndWage takes the player by reference; a missing
        // player has already marked the fallback.
        if (p) e.Texts({p->_playerName, Num(p->GetAge()), "5", Money(CareerEndWage(*p))});
        e.Captions("ButtonOkay", "Accept");
    } else if (t == 297) {
        e.StaffCard({Money(m._value3), Num(m._value4)});
        e.Captions("Decline", "AGREE");
    } else if (t == 341) {
        e.PlayerCard({Money(m._value1), Num(m._value2)});
        e.Captions("Reject", "Accept");
    } else {
        return false;
    }
    return true;
}

std::string RoleOf(Entry& e)
{
    Staff* st = e.NeedStaff();
    // Works like the name methods: no staff member gives an empty role and marks the fallback.
    return st ? Utils::GetRoleString(st->_position) : "";
}

bool StaffMails(Entry& e)
{
    Mail& m = e.m;
    const int t = e.type;
    if (t == 48) {
        e.StaffCard({e.StaffName(), RoleOf(e)});
        e.Captions("BackToInbox", "ViewProfile");
    } else if (t == 56 || OneOf(t, {190, 191, 192, 193, 194, 218})) {
        e.StaffCard({e.StaffName()});
    } else if (t == 79 || t == 219) {
        e.StaffCard({e.StaffName(), e.ClubName()});
    } else if (t == 106 || t == 107) {
        e.StaffCard({});
    } else if (t == 108) {
        Staff* st = m.GetStaff();
        // A staff member who cannot be found, or whose club id is -4, gets no card, and the letter
        // is still shown without a fallback.
        if (st && st->_clubID != -4) e.StaffCard({});
    } else if (t == 109 || t == 112) {
        e.Texts({e.StaffName()});
    } else if (t == 171) {
        e.PersonCard(false);
        e.Captions(std::nullopt, "ViewProfile");
    } else if (t == 179) {
        Staff* st = e.NeedStaff();
        // The style is worked out before Show can drop the entry, so the null check is needed even
        // though NeedStaff has marked the fallback.
        e.StaffCard({st ? Utils::GetPlayingStyleString(static_cast<int>(st->_preferredPlaystyle())) : ""});
        e.Captions("BackToInbox", "ViewProfile");
    } else if (t == 180) {
        e.StaffCard({});
        e.Captions("BackToInbox", "ViewProfile");
    } else if (t == 214) {
        e.StaffCard({e.StaffName(), Money(m._value1)});
        // The text does not name the club, but permission can only be given to a club that still
        // exists, so a missing one leads to the fallback.
        e.NeedClub();
        e.Captions("RefusePermission", "GrantPermission");
    } else if (t == 215) {
        e.StaffCard({e.ClubName()});
        e.Captions("RefusePermission", "GrantPermission");
    } else if (t == 216) {
        e.Texts({e.ClubName()});
    } else if (t == 217) {
        e.Texts({e.StaffName(), e.ClubName()});
    } else if (t == 252) {
        e.StaffCard({RoleOf(e), e.StaffName()});
    } else if (t == 298) {
        e.s.view = View::StaffList;
        e.s.list = e.Fixed();
        e.s.otherStaffCards = true;
        e.Texts({RoleOf(e)});
    } else if (t == 299) {
        e.StaffCard({e.StaffName(), e.Fixed(), e.StaffName(), e.StaffName()});
    } else {
        return false;
    }
    return true;
}

bool SquadMails(Entry& e)
{
    Mail& m = e.m;
    const int t = e.type;
    if (t == 0 || t == 1) {
        e.Texts({e.PlayerName(), e.Fixed(), Num(m._value1)});
    } else if (OneOf(t, {2, 4, 5})) {
        e.Texts({e.PlayerName(), e.Fixed()});
    } else if (t == 6) {
        // Needs no record and gives no fills, so this type always has its entry.
        e.Captions(std::nullopt, "ViewPhysioReport");
    } else if (t == 7) {
        // Without its player the letter shows with an empty body.
        if (m.GetPlayer()) e.Texts({e.PlayerName(), Num(m._value1)});
        else e.s.body.clear();
    } else if (t == 8) {
        e.Texts({e.PlayerName(), Num(m._value1), Num(m._value2)});
    } else if (OneOf(t, {9, 19, 22})) {
        e.Texts({e.PlayerName()});
    } else if (t == 11 || (t >= 61 && t <= 67) || t == 314) {
        e.PlayerCard({e.PlayerName()});
    } else if (t == 21) {
        e.Texts({e.PlayerName(), e.StaffName()});
    } else if (t == 25) {
        e.Texts({e.StaffName()});
    } else if (t == 27) {
        e.PlayerCard({});
        e.Captions("BackToInbox", "ViewProfile");
    } else if (t == 28) {
        e.PlayerCard({});
        e.Captions(std::nullopt, "ViewProfile");
    } else if (t == 254) {
        Player* p = e.NeedPlayer();
        e.PlayerCard({});
        // The texts replace the empty ones from the card; the player's potential is put into words
        // and the number itself is not shown.
        if (p) e.Texts({p->_playerName, PotentialText(p->_potential)});
    } else if (t == 264) {
        e.Texts({e.Fixed()});
    } else {
        return false;
    }
    return true;
}

std::string TypeText(int32_t type) { return SponsorshipManager::GetSponsorShipTypeString(type); }

std::string BudgetReviewText(const Mail& m)
{
    // A negative fourth value is a deficit, and a fifth value other than 0 makes it the serious
    // one. A result of exactly 0 counts as a surplus.
    if (m._value4 < 0) return Term(m._value5 != 0 ? "BudgetReviewSerious" : "BudgetReviewDeficit");
    return Term("BudgetReviewSurplus");
}

bool ClubMails(Entry& e)
{
    Mail& m = e.m;
    const int t = e.type;
    if (OneOf(t, {116, 117, 124, 126, 128, 268, 276, 277, 278, 283}) || (t >= 305 && t <= 309)) {
        e.Texts({});
    } else if (t == 120) {
        e.Texts({Num(m._value1), Num(m._value3)});
    } else if (OneOf(t, {121, 123, 311, 312})) {
        e.Texts({Num(m._value1)});
    } else if (t == 122) {
        const Club* mine = World::MyClub();
        // A user without a club sees a capacity of 0 here rather than the fallback.
        e.Texts({Num(mine ? mine->GetCapacity(false) : 0)});
    } else if (t == 130) {
        e.Texts({e.Fixed(), Num(m._value1)});
    } else if (t == 131) {
        e.Texts({e.ClubName()});
    } else if (t == 222 || t == 223) {
        e.Texts({Money(m._value1), Money(m._value2)});
    } else if (t == 237 || t == 245) {
        // These two types store only the sponsorship type, so the sponsor is looked up in the
        // club's finances. The types below carry the sponsor's number in the mail itself.
        const int32_t sponsor = SponsorOfType(e, m._value1);
        Club* c = e.NeedClub();
        std::vector<std::string> texts{TypeText(m._value1), Money(Annual(m._value2)), Num(m._value3)};
        // The same range check as in SponsorOfType, repeated because the revenue lookup further
        // down takes the type as well.
        const bool typed = m._value1 >= 0 && m._value1 < static_cast<int32_t>(SponsorshipType::max);
        // The fourth fill belongs to type 237 alone; 245 has three. Without a club or a valid type
        // the revenue reads as 0.
        if (t == 237) texts.push_back(Money(c && typed ? c->GetFinanceController().GetSponsorshipRevenue(m._value1, true) : 0));
        e.SponsorView(sponsor, std::move(texts));
        if (t == 237) e.Captions("Reject", "Accept");
    } else if (t == 238 || t == 246 || t == 248) {
        e.SponsorView(m._value2, {TypeText(m._value1)});
    } else if (t == 239 || t == 240) {
        // The board's yearly expectation of the user's own club, beside the offer's yearly sum.
        const Club* mine = World::MyClub();
        // Multiplied as a double and cut to a whole number only at the end, so a fraction of the
        // weekly figure counts 52 times: 100.5 a week gives 5,226 a year, not 5,200. Without a
        // club it is 0.
        const int64_t expectation =
            mine ? static_cast<int64_t>(static_cast<double>(mine->GetFinanceController().GetBoardExpectations(m._value1)) * 52.0) : 0;
        e.SponsorView(m._value2, {TypeText(m._value1), Money(Annual(m._value3)), Num(m._value4), Money(expectation)});
        e.Captions("NegotiateOffer", "Accept");
    } else if (t == 241) {
        e.SponsorView(m._value2, {Money(Annual(m._value3)), Num(m._value4)});
        e.Captions("Reject", "Accept");
    } else if (t == 242 || t == 243 || t == 244) {
        e.SponsorView(m._value2, {TypeText(m._value1), Money(Annual(m._value3)), Num(m._value4)});
    } else if (t == 247) {
        e.Texts({TypeText(m._value1), Money(m._value2)});
    } else if (t == 249) {
        e.Texts({Money(m._value1), Money(m._value2)});
        e.Captions("Decline", "PROCEED");
    } else if (t == 251) {
        Club* c = e.NeedClub();
        // The wording of the finish depends on the club's country as well as on the stored value,
        // so the club is needed even though its name is not shown.
        const std::string finish =
            c ? Utils::GetExpectedFinishAsString(static_cast<ExpectedFinish>(m._value3), c->_countryID) : std::string();
        e.Texts({Money(m._value1), Money(m._value2), finish});
        e.Captions("Decline", "PROCEED");
    } else if (OneOf(t, {267, 269, 270, 310})) {
        e.Texts({Money(m._value1)});
    } else if (t == 271) {
        e.Texts({Money(m._value1), Money(m._value2), Money(m._value3), Money(m._value4)});
    } else if (t == 274) {
        e.Texts({Money(m._value1), Club::GetPositionString(m._value2)});
    } else if (t == 279) {
        // The total covers the weeks left on the day it is shown, not the day the mail was sent,
        // so the same offer reads lower when opened later in the season.
        e.SponsorView(m._value1, {e.StaffName(), Money(OverSeason(m._value2))});
        e.Captions("Decline", "Accept");
    } else if (t == 280) {
        e.SponsorView(m._value1, {Money(OverSeason(m._value2))});
        e.Captions("Decline", "Accept");
    } else if (t == 281) {
        e.Texts({Num(m._value1)});
        e.Captions("Decline", "Accept");
    } else if (t == 282) {
        e.Texts({SponsorshipManager::GetPremiumAdTypeString(m._value1)});
    } else if (t == 284) {
        e.SponsorView(m._value1, {Money(OverSeason(m._value2)), SponsorshipManager::GetPremiumAdTypeString(m._value3)});
        e.Captions("Decline", "Accept");
    } else if (t == 285) {
        e.SponsorView(m._value1, {});
    } else if (t == 286) {
        // The second fill is a fraction made from one stored number: 5 gives "4/5".
        e.SponsorView(m._value1, {Money(m._value2), Num(m._value3 - 1) + "/" + Num(m._value3),
                                  SponsorshipManager::GetSponsorName(m._value1)});
        e.Captions("Decline", "Accept");
    } else if (t == 290) {
        e.Texts({});
        e.Captions(std::nullopt, "Club Finances");
    } else if (t == 327) {
        e.Texts({CampaignName(m._value1), Grouped(m._value2)});
    } else if (t == 331) {
        e.SponsorView(m._value1, {SponsorshipManager::GetSponsorName(m._value1), Money(OverSeason(m._value2))});
    } else if (t == 333) {
        e.Texts({Grouped(m._value1), Money(m._value2)});
    } else if (t == 334) {
        e.Texts({Money(m._value1), Money(m._value2), Money(m._value3), Money(m._value4), BudgetReviewText(m)});
    } else {
        return false;
    }
    return true;
}

Fixture* NeedFixture(Entry& e, int32_t gameID)
{
    Fixture* fixture = FixtureManager::GetFixture(gameID);
    // Marks the entry as the Need methods do, but for a fixture found by its game id.
    if (!fixture) e.s.fallback = true;
    return fixture;
}

std::string VenueText(const Fixture& fixture, const Club& mine)
{
    // Whatever is not the home side counts as away, so the caller must pass a fixture that the
    // club plays in.
    return Term(fixture._homeTeamID == mine._clubID ? "at home" : "away");
}

bool FixtureMails(Entry& e)
{
    Mail& m = e.m;
    const int t = e.type;
    if (t == 257) {
        Fixture* f = NeedFixture(e, m._value2);
        Club* mine = e.NeedUserClub();
        if (f && mine)
            e.Texts({VenueText(*f, *mine), e.ClubName(), CompetitionManager::GetCompetitionName(e.Fixed()),
                     CompetitionManager::GetRoundName(e.Fixed(), m._value1), f->_dateString});
    } else if (t == 258) {
        Fixture* f = NeedFixture(e, m._value2);
        if (f)
            e.Texts({CompetitionManager::GetCompetitionName(e.Fixed()), CompetitionManager::GetRoundName(e.Fixed(), m._value1),
                     e.ClubName(), f->_dateString});
    } else if (t == 272) {
        Fixture* f = NeedFixture(e, m._value1);
        Club* mine = e.NeedUserClub();
        if (f && mine) {
            // The opponent is whichever side the user's club is not. If that side has no club
            // linked, the name is left empty without a fallback.
            const Club* other = f->_homeTeamID == mine->_clubID ? f->_awayTeam : f->_homeTeam;
            e.Texts({VenueText(*f, *mine), other ? other->_clubName : ""});
        }
        e.Captions("Delete", "EH_Fixtures");
    } else if (t == 273) {
        std::vector<std::string> texts;
        for (int32_t id : {m._value1, m._value2, m._value3}) {
            Fixture* f = NeedFixture(e, id);
            // The skip only avoids the null pointer; the missing fixture has already marked the
            // entry, so a list shorter than three fixtures with three texts each is not shown.
            if (!f) continue;
            texts.push_back(f->_dateString);
            texts.push_back(f->_homeTeam ? f->_homeTeam->_clubName : "");
            texts.push_back(f->_awayTeam ? f->_awayTeam->_clubName : "");
        }
        e.Texts(std::move(texts));
    } else if (t == 328 || t == 329) {
        Fixture* f = NeedFixture(e, m._value1);
        Club* mine = t == 328 ? e.NeedUserClub() : nullptr;
        // The fallback flag also covers a missing user club for type 328, and the code below
        // relies on that when it reads the club's id. The type is still claimed, so the result is
        // true.
        if (!f || e.s.fallback) return true;
        std::string second;
        if (t == 328) {
            const Club* other = f->_homeTeamID == mine->_clubID ? f->_awayTeam : f->_homeTeam;
            second = other ? other->_clubName : "";
        } else {
            // A playoff match is named by a general term; other fixtures are named by their round
            // in the competition.
            second = f->_fixtureType == FixtureType::Playoffs ? Term("Playoffs") : CompetitionManager::GetRoundName(f->_compID, f->_round);
        }
        e.Texts({CompetitionManager::GetCompetitionName(f->_compID), second, Money(CompetitionManager::GetBroadcastMatchTVMoney(*f))});
    } else {
        return false;
    }
    return true;
}

bool CareerMails(Entry& e)
{
    Mail& m = e.m;
    const int t = e.type;
    const Club* mine = World::MyClub();
    // A user without a club gets a general term in place of the name, so job offers still have a
    // full text and do not fall back.
    const std::string userClub = mine ? mine->_clubName : Term("PastClubs");
    if (t == 255 || t == 256 || (t >= 318 && t <= 322) || t == 340) {
        e.Texts({e.Fixed()});
        if (t == 340) e.Captions(std::nullopt, "ViewDetails");
    } else if (t == 259 || t == 260 || t == 263) {
        e.Texts({userClub, e.ClubName()});
        e.Captions("Decline", "FindOutMore");
    } else if (t == 261 || t == 262) {
        Club* c = e.NeedClub();
        std::string third;
        if (c) third = t == 261 ? c->GetExpectedFinishAsString() : c->GetFinanceController().GetFinancialHealthString();
        e.Texts({userClub, e.ClubName(), third});
        e.Captions("Decline", "FindOutMore");
    } else if (t == 288) {
        // The club is not named in the text, but the offer makes no sense without it, so a missing
        // one leads to the fallback.
        e.NeedClub();
        e.Texts({});
        e.Captions("Decline", "FindOutMore");
    } else if (t == 294) {
        e.Texts({});
        e.Captions(std::nullopt, "View Jobs");
    } else if (t == 300) {
        // Looks at whether the string is there at all, not at its content as Fixed would: a
        // present string is put into one sentence, and an absent one selects the other.
        const std::string first = m._fixedString1 ? Utils::StringFormat(Term("E_U23Game1stInc"), *m._fixedString1) : Term("E_U23GameNo1st");
        e.Texts({e.ClubName(), first});
    } else if (t == 301) {
        // Unlike PlayerName, a player who cannot be found here just leaves his name empty, and the
        // report is still shown.
        auto name = [](int32_t id) {
            const Player* p = World::PlayerByID(id);
            return p ? p->_playerName : std::string();
        };
        e.Texts({e.ClubName(), e.Fixed(), name(m._value1), name(m._value2)});
    } else if (t == 313) {
        // Only the variant with the string asks for an answer; without it the mail gets no
        // captions and so no buttons.
        if (m._fixedString1) {
            e.Texts({e.ClubName(), Utils::StringFormat(Term("E_U23Game1stIncNEW"), *m._fixedString1)});
            e.Captions("Decline", "AGREE");
        } else {
            e.Texts({e.ClubName(), Term("E_U23GameNo1st")});
        }
    } else if (t == 323) {
        // The year is that of the current game date, so a mail opened after the turn of the year
        // shows the new one.
        e.Texts({Utils::GetCountryString(static_cast<Country>(m._value1)), Num(DateManager::gameDate.Year()),
                 TournamentText(m._value2), e.Fixed()});
    } else if (t == 324) {
        e.Texts({Utils::GetCountryString(static_cast<Country>(m._value1)), e.Fixed()});
    } else if (t == 325) {
        e.Texts({});
    } else if (t == 326) {
        const host::Date start = FixtureGenerator::GetGameDateFromTargetDate(FixtureGenerator::TargetDate(50, FixtureGenerator::Friday, 1, 1));
        // The year named is the one after the current game year, and the last date is 30 days
        // after the start worked out above.
        e.Texts({Num(DateManager::gameDate.Year() + 1), TournamentText(m._value1), e.Fixed(), start.ToString(),
                 start.AddDays(30).ToString()});
    } else {
        // The fixture types are the last group, so a false from there means that no group knows
        // the type.
        return FixtureMails(e);
    }
    return true;
}

} // namespace

// Works out everything the mail shows from its type and the current game state. Nothing is cached,
// so each call can give a different result once records have changed.
MailDecisions::Shown MailDecisions::Show(Mail& mail)
{
    Entry e(mail);
    // A marker for a body that has not been set. An empty string cannot serve, because type 7
    // clears its body on purpose when its player is missing.
    e.s.body = "\x01";
    // The groups are tried in order and the first to claim the type ends the search, so a type
    // listed in two groups would be handled by the earlier one.
    const bool entry = TransferMails(e) || ContractMails(e) || StaffMails(e) || SquadMails(e) || ClubMails(e) || CareerMails(e);
    if (!entry || e.s.fallback) {
        // A fresh result drops whatever the entry had already filled in, captions included, so a
        // mail in fallback shows its plain body and offers no buttons.
        Shown fallback;
        fallback.fallback = true;
        fallback.body = Mail::GetBody(mail._mailType, std::vector<std::string>{});
        return fallback;
    }
    // A body set by the entry itself stands as it is.
    if (e.s.body == "\x01") e.s.body = Mail::GetBody(mail._mailType, e.s.fills);
    return e.s;
}

void MailDecisions::Open(Mail& mail)
{
    mail.SetRead();
    // A mail that only waited to be read goes from -1 to -2 and is done. A scout's recommendation
    // goes from 0 to -1 at the first opening and to -2 at the second; other mails at 0 stay there
    // until they are decided.
    if (mail._requiresAction == -1) mail._requiresAction = -2;
    // The scout's recommendation stops holding the days but stays marked until opened again.
    else if (mail._mailType == MailType::ScoutPlayerRecommend && mail._requiresAction == 0) mail._requiresAction = -1;
}

std::vector<MailDecisions::Button> MailDecisions::Buttons(Mail& mail)
{
    // Builds the full entry just to see its captions, so a mail whose records have gone loses its
    // buttons along with its text.
    const Shown shown = Show(mail);
    std::vector<Button> buttons;
    if (shown.left) buttons.push_back(Button::Left);
    if (shown.right) buttons.push_back(Button::Right);
    return buttons;
}

std::optional<MailDecisions::Button> MailDecisions::DefaultButton(Mail& mail)
{
    const std::vector<Button> buttons = Buttons(mail);
    if (buttons.empty()) return std::nullopt;
    // The left button comes first in the list, so it is the default when both exist; type 47, with
    // only a right caption, gives the right one.
    return buttons.front();
}

std::vector<std::optional<int32_t>> MailDecisions::ListItems(const std::string& list)
{
    // Each item keeps its place, readable or not: "12,x,-3" gives 12, nothing, -3. An empty list
    // gives no items at all.
    std::vector<std::optional<int32_t>> items;
    std::string item;
    std::istringstream in(list);
    while (std::getline(in, item, ',')) {
        // Accepts digits with an optional minus sign. Fewer than 10 characters means at most
        // 999999999, which fits an int, so the conversion below cannot throw; a lone "-" is
        // refused separately.
        const bool whole = !item.empty() && item.size() < 10 &&
                           std::all_of(item.begin() + (item[0] == '-' ? 1 : 0), item.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                           item != "-";
        items.push_back(whole ? std::optional<int32_t>(std::stoi(item)) : std::nullopt);
    }
    // A trailing comma is one more, empty item.
    if (!list.empty() && list.back() == ',') items.push_back(std::nullopt);
    return items;
}

std::string MailDecisions::GetRoleStringFromPlayerList(const std::string& list)
{
    // A set, so several players in the same position add its name only once; items that are no
    // number and ids without a player add nothing.
    std::set<PlayingPosition> positions;
    for (const std::optional<int32_t>& id : ListItems(list))
        if (const Player* p = id ? World::PlayerByID(*id) : nullptr) positions.insert(p->_position);
    std::string text;
    // Goes through the positions in their enumeration order, so the text does not depend on the
    // order of the list: a CF listed before two GKs still gives the GK name first, then the CF
    // name.
    for (int pos = static_cast<int>(PlayingPosition::GK); pos <= static_cast<int>(PlayingPosition::CF); ++pos) {
        if (!positions.count(static_cast<PlayingPosition>(pos))) continue;
        if (!text.empty()) text += ", ";
        text += MessageTexts::Term(Player::GetExactRoleString(static_cast<PlayingPosition>(pos)));
    }
    return text;
}
