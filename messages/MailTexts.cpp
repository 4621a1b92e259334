// The header, body and sender face of a mail, from its type.
#include "messages/KindNames.h"
#include "messages/Mail.h"
#include "messages/MessageTexts.h"

#include "competitions/CompetitionManager.h"
#include "competitions/FixtureGenerator.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FormatArg.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <unordered_map>

namespace {

using MT = Mail::MailType;

// What fills a header's placeholder.
enum class HeaderFill { None, Player, Staff, PlayerOrStaff, RoleName, Club, User, FixedString, RoleText, League, Cup, Country };

// One line of the header table: the mail type numbers that share a wording, its term key, and what
// goes into {0} and {1}. A row with no fills has a fixed wording; GetHeader picks the way to
// format it from fill0, fill1 and unformatted.
struct HeaderRow {
    std::vector<int> types;
    const char* key;
    HeaderFill fill0 = HeaderFill::None;
    // Used together with fill0: GetHeader formats without values when fill0 is None, so a row with
    // one fill puts it in fill0.
    HeaderFill fill1 = HeaderFill::None;
    // The term is returned as it is stored, without passing through the formatter.
    bool unformatted = false;
};

using F = HeaderFill;

// Inclusive ranges are spelt out: the table reads as the list of types it covers.
const std::vector<HeaderRow>& HeaderRows()
{
    // Built on the first call and kept for the program's life. To give a new mail type a header,
    // add its number to a row here; a type in no row, and not handled by number in GetHeader, has
    // an empty header.
    static const std::vector<HeaderRow> rows = {
        {{6}, "EH_UpdatedPhysioReport"},
        {{7, 8}, "EH_{0}Suspended", F::Player},
        {{11}, "EH_YouthPlayer-{0}", F::Player},
        {{264}, "EH_YouthPlayer-{0}", F::FixedString},
        {{27}, "EH_YouthPlayerRecommend-{0}", F::Player},
        {{28}, "EH_ScoutReport-{0}", F::Player},
        {{31, 140, 141, 142, 170, 174, 175, 221, 253, 295, 296, 314, 316, 317}, "EH_Re-{0}", F::Player},
        {{54, 56, 299}, "EH_Re-{0}", F::Staff},
        {{171, 220}, "EH_Re-{0}", F::PlayerOrStaff},
        {{39, 40, 41, 42, 287, 289}, "EH_TransferTarget"},
        {{48}, "EH_Recommended{0}", F::RoleName},
        {{52, 266}, "EH_{0}NewContract", F::Player},
        {{53}, "EH_{0}NewContract", F::Staff},
        {{58, 110}, "EH_CurrentProgress"},
        {{61, 62, 63, 64, 65, 66, 67}, "EH_UnacceptableBehaviour"},
        {{68, 69, 71, 249, 250, 251}, "EH_WageandTransferBudgets"},
        {{79}, "EH_MediaReports"},
        {{80, 269, 270, 290, 310, 311, 312, 334}, "EH_Finances"},
        {{84, 85}, "EH_JobApplication"},
        {{106, 107}, "EH_BoardConfidencein{0}", F::Staff},
        {{108, 109, 112}, "EH_ContractTermination-{0}", F::Staff},
        {{113, 145, 146}, "EH_ContractTermination-{0}", F::User},
        {{150, 151, 152, 224}, "EH_ContractTermination-{0}", F::PlayerOrStaff},
        {{111}, "EH_MediaCampaign"},
        {{116, 117}, "EH_ClubTakeover"},
        {{120, 121, 122, 123, 124, 125, 267, 268, 309}, "EH_StadiumDevelopment"},
        {{126, 127}, "EH_TrainingGroundDevelopment"},
        {{128, 129}, "EH_YouthAcademy"},
        {{130}, "EH_DevelopmentTimescles"},
        {{131, 132, 133, 134}, "EH_FansNotHappy"},
        {{143, 144, 147, 148, 149}, "EH_InvestigationIntoIllegalsTransferDealings"},
        {{153, 154, 155}, "EH_TransferStatus-{0}", F::Player},
        {{156, 159, 160, 162, 186, 302}, "EH_TransferOffer-{0}", F::Player},
        {{157}, "EH_ImprovedTransferOffer-{0}", F::Player},
        {{158}, "EH_FinalOffer-{0}", F::Player},
        {{161, 188, 230, 303}, "EH_TransferCompleted-{0}", F::Player},
        {{163, 291, 292, 293}, "EH_NewContractRequest-{0}", F::Player},
        {{164}, "EH_TransferRequest-{0}", F::Player},
        {{165, 166, 168, 172}, "EH_{0}-Availability", F::Player},
        {{167, 173, 330}, "EH_{0}Loanto{1}finalised", F::Player, F::Club},
        {{169}, "EH_{0}Blocks{1}LoanMove", F::Staff, F::Player},
        {{176}, "EH_NotHappy"},
        {{177, 178}, "EH_{0}LoanOffer", F::Player},
        {{179, 180, 181, 182, 298}, "EH_{0}Vacancy", F::RoleName},
        {{187, 338}, "EH_TransferOff-{0}", F::PlayerOrStaff},
        {{189}, "EH_TransferBlocked-{0}", F::PlayerOrStaff},
        {{265}, "EH_TransferBlocked-{0}", F::Player},
        {{190, 191, 214, 215, 229}, "EH_Approachfor{0}", F::Staff},
        {{192}, "EH_{0}Joinsas{1}", F::Staff, F::RoleName},
        {{193, 194}, "EH_{0}ContractDealOff", F::Staff},
        {{195}, "EH_{0}ContractRequest", F::PlayerOrStaff},
        {{198, 341}, "EH_{0}ContractRequest", F::Player},
        {{297}, "EH_{0}ContractRequest", F::Staff},
        {{196}, "EH_{0}ContractExpiring", F::PlayerOrStaff},
        {{200, 206, 210}, "EH_{0}ContractProposalAccepted", F::PlayerOrStaff},
        {{201, 205, 209, 212}, "EH_{0}ContractProposalRejected", F::PlayerOrStaff},
        {{203, 207, 208, 213}, "EH_{0}ContractOffer", F::PlayerOrStaff},
        {{211, 304, 332}, "EH_ContractsExpired"},
        {{216}, "EH_{0}Notinterestedinjoining{1}", F::Staff, F::Club},
        {{217, 219}, "EH_{0}Hasjoined{1}", F::Staff, F::Club},
        {{218}, "EH_Resignationof{0}", F::Staff},
        {{222, 223}, "EH_AnnualTax"},
        {{225, 226}, "EH_TransferWindowOpen"},
        {{227}, "EH_{0}ContractRenewal", F::Player},
        {{228}, "EH_{0}ContractRenewal", F::Staff},
        {{235}, "EH_TransferWindowClosing"},
        {{236}, "EH_TransferWindowClosed"},
        {{252}, "EH_{0}Hired", F::RoleText},
        {{254}, "EH_PotentialReport-{0}", F::Player},
        {{255}, "EH_ManagerofthemonthAwards"},
        {{256}, "EH_TopGoalscorers-{0}", F::League},
        {{257, 258}, "EH_{0}CupDraw", F::Cup},
        {{259, 260, 261, 262, 263, 288}, "EH_JobOffer-{0}", F::Club},
        {{271, 274, 328, 329}, "EH_TV"},
        {{272, 273, 300, 301, 313}, "EH_Fixtures"},
        {{276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 331}, "EH_StadiumAdvertising"},
        {{294}, "EH_AgentJobFind"},
        {{305, 306}, "FitnessFacilities"},
        {{307, 308}, "MedicalFacilities"},
        {{315}, "E_KeyTargets"},
        {{318, 325, 326}, "EH_InternationalCallups", F::None, F::None, true},
        {{323, 324}, "EH_Squad", F::Country},
        {{333}, "EH_SeasonTicketSales", F::None, F::None, true},
        {{335, 336, 337}, "Transfer Targets", F::None, F::None, true},
        {{339}, "LoanOffers", F::None, F::None, true},
        {{340}, "EH_MonthyAwards"},
    };
    // A reference to the static table, not a copy: HeaderRowOf keeps pointers to these rows, which
    // stay valid because the vector is const.
    return rows;
}

// Finds the row of a type through an index from number to row, or null when no row lists it. This
// saves walking the table for each header shown.
const HeaderRow* HeaderRowOf(MT type)
{
    // Filled once, by the lambda run at the first call. Should a number stand in two rows, the
    // later row wins, since it overwrites the earlier entry.
    static const std::unordered_map<int, const HeaderRow*> index = [] {
        std::unordered_map<int, const HeaderRow*> built;
        for (const HeaderRow& row : HeaderRows())
            for (int type : row.types) built[type] = &row;
        return built;
    }();
    auto it = index.find(static_cast<int>(type));
    return it == index.end() ? nullptr : it->second;
}

// Both ends count: InRange(248, 237, 248) is true.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// The first part is looked up as a term, while the separator and tail are appended as given, so a
// name must come in as the tail and a translated tail must be looked up by the caller.
std::string Join(const char* termKey, const std::string& separator, const std::string& tail)
{
    return MessageTexts::Term(termKey) + separator + tail;
}

} // namespace

// Works in two steps: a few types are built by number, and the others go through the table, where
// the row names the records to fill in. Nothing is cached, so a header follows the present name or
// role of its player or staff member. A header whose record is gone comes back empty rather than
// half filled.
std::string Mail::GetHeader()
{
    // Caretaker codes are not resolved for a header.
    Player* player = _playerID >= 0 ? GetPlayer() : nullptr;
    // Codes for caretakers are -100 or lower and -1 means no one, so both leave staff null, and a
    // row that needs Staff, RoleName or RoleText then gives an empty header.
    Staff* staff = _staffID >= 0 ? GetStaff() : nullptr;
    Club* club = GetClub();
    const int type = static_cast<int>(_mailType);
    // The player goes first when the mail has both records. It stays without a value when neither
    // is found, which the fills below read as a missing record.
    std::optional<std::string> playerOrStaff;
    if (player)
        playerOrStaff = player->_playerName;
    else if (staff)
        playerOrStaff = staff->_name;

    // These two types have no table row; without a player or staff member the header is empty, not
    // a bare "RE".
    if (type == 197 || type == 275) return playerOrStaff ? Join("RE", " ", *playerOrStaff) : std::string();
    // The kind of sponsorship is in _value1 and becomes part of the term key: a value of 3 looks
    // up "SponsorshipType3".
    if (InRange(type, 237, 248)) return Join("RE", " ", MessageTexts::Term("SponsorshipType" + std::to_string(_value1)));
    if (type == 327) {
        static const std::array<const char*, 3> campaigns = {"SocialMediaCampaign", "CommunityCampaign",
                                                             "EmergingMarketsCampaign"};
        // The range is checked before _value1 is used as an index into the three campaigns. A
        // value outside 0 to 2 leaves the name empty, and the header ends after the dash.
        const std::string campaign = InRange(_value1, 0, 2) ? MessageTexts::Term(campaigns[static_cast<size_t>(_value1)]) : "";
        return Join("RE", " - ", campaign);
    }
    if (InRange(type, 319, 322)) {
        // Indexed by type - 319, so the order must follow the type numbers: 319 is "WorldCup", and
        // 321 gives index 2, "EuroChamps".
        static const std::array<const char*, 4> tournaments = {"WorldCup", "AfricanNations", "EuroChamps", "CopaAmerica"};
        // The finals start on the Friday of the week after the season's last.
        const FixtureGenerator::TargetDate finals(50, FixtureGenerator::Friday, 1, 1);
        // The year shown is that of the computed date of the finals, not simply the current game
        // year.
        const int year = FixtureGenerator::GetGameDateFromTargetDate(finals).Year();
        return Utils::StringFormat(MessageTexts::Term("EH_QTeams"), year,
                                   MessageTexts::Term(tournaments[static_cast<size_t>(type - 319)]));
    }

    const HeaderRow* row = HeaderRowOf(_mailType);
    if (!row) return {};
    // Gives the text for one placeholder. The two kinds of nothing differ: an empty string means
    // that the row asks for no value, while nullopt means that a value was asked for and could not
    // be found, which blanks the whole header.
    auto fill = [&](HeaderFill what) -> std::optional<std::string> {
        switch (what) {
        case HeaderFill::None: return std::string();
        case HeaderFill::Player: return player ? std::optional(player->_playerName) : std::nullopt;
        case HeaderFill::Staff: return staff ? std::optional(staff->_name) : std::nullopt;
        case HeaderFill::PlayerOrStaff: return playerOrStaff;
        // The role's own text: its enumeration name is no word to show a player.
        case HeaderFill::RoleName:
        // The position is read from the staff record now, so the text follows a change of role
        // after the mail was sent.
        case HeaderFill::RoleText: return staff ? std::optional(Utils::GetRoleString(staff->_position)) : std::nullopt;
        case HeaderFill::Club: return club ? std::optional(club->_clubName) : std::nullopt;
        // Passed on as it is: a mail without a fixed string has no value here, and so no header.
        // The cup fill below differs, as it turns a missing string into an empty one and asks for
        // that name.
        case HeaderFill::FixedString: return _fixedString1;
        case HeaderFill::User: {
            const TRVUser* user = World::CurrentUser();
            return user ? std::optional(user->_firstName + " " + user->_lastName) : std::nullopt;
        }
        // The league is found by the club's country and the number in _value1. A mail without a
        // club takes the same path as an unknown league: the error is logged and the header stays
        // empty.
        case HeaderFill::League: {
            League* league = club ? CompetitionManager::GetLeague(club->GetCountry(), _value1) : nullptr;
            if (!league) {
                host::Log::Error("Top scorers email sent for league which does not exist");
                return std::nullopt;
            }
            return league->Name();
        }
        case HeaderFill::Cup: return CompetitionManager::GetCompetitionName(_fixedString1.value_or(std::string()));
        // For these types _value1 holds the number of a country, cast without a range check.
        case HeaderFill::Country: return Utils::GetCountryString(static_cast<::Country>(_value1));
        }
        // Each enumerator has returned above; this covers a value outside the enumeration.
        return std::nullopt;
    };
    // Both fills are worked out before the row's form is looked at; for None they cost nothing and
    // count as found.
    const std::optional<std::string> first = fill(row->fill0);
    const std::optional<std::string> second = fill(row->fill1);
    // One missing value is enough to drop the header. Type 167 needs a player and a club: with the
    // player known but the club gone, the result is empty.
    if (!first || !second) return {};
    const std::string text = MessageTexts::Term(row->key);
    if (row->unformatted) return text;
    // No values, but still passed through the formatter, unlike the unformatted rows above.
    if (row->fill0 == HeaderFill::None) return Utils::StringFormat(text);
    if (row->fill1 == HeaderFill::None) return Utils::StringFormat(text, *first);
    return Utils::StringFormat(text, *first, *second);
}

namespace {

// How a body is made from its term: Texts fills in the caller's texts, NoValues formats without
// any, Unformatted returns the term untouched, and Empty means no body, so no term is looked up.
enum class BodyForm { Texts, NoValues, Unformatted, Empty };

// What BodyOf decides for a type; GetBody turns it into the final text.
struct BodyRule {
    const char* key; // empty: "E_" and the type's name
    BodyForm form;
};

// True when the type is among the single numbers or inside one of the ranges, both ends included.
// With it the type lists here can be written as plain numbers; the ranges may be left out.
bool Listed(int type, std::initializer_list<int> singles, std::initializer_list<std::pair<int, int>> ranges = {})
{
    if (std::find(singles.begin(), singles.end(), type) != singles.end()) return true;
    return std::any_of(ranges.begin(), ranges.end(), [type](const auto& r) { return InRange(type, r.first, r.second); });
}

// Chooses the term and form of a body by type, first match first: the map of special keys, then
// the four signing requests whose wording depends on the user's role, then the two lists of types
// keyed by their own name. A new type needs an entry in one of these places, or its mail shows no
// body.
BodyRule BodyOf(int type, bool managerRole)
{
    using enum BodyForm;
    // Types whose term key cannot be derived from their name. A type found here skips the checks
    // below, so adding it to a list as well changes nothing.
    static const std::unordered_map<int, BodyRule> exceptions = {
        {120, {"E_UpgradeSeatingConfirmedNEW", Texts}}, {124, {"E_UpgradeFacilitiesConfirmedNEW", Texts}},
        {126, {"E_UpgradeTrainingGConfirmedNEW", Texts}}, {128, {"E_UpgradeAcademyConfirmedNEW", Texts}},
        {166, {"E_LoanOfferFromClubNew", Texts}},        {239, {"E_SponsorOfferGoodNEW", Texts}},
        {240, {"E_SponsorOfferNotGoodNEW", Texts}},      {267, {"E_IncreaseCapacity", Texts}},
        {268, {"E_IncreaseCapacityNo", Texts}},          {273, {"EH_Friendlies", Texts}},
        {274, {"E_TVMoneyAward", Texts}},                {288, {"E_Agentjoboffer", NoValues}},
        {290, {"E_Endofyearfinance", NoValues}},         {291, {"E_Playerwantstoendcareerwithclub", Texts}},
        {292, {"E_Playerreactionpositive", Texts}},      {293, {"E_Playerreactionnegative", Texts}},
        {295, {"InjuredLoanBackToAIClub", Texts}},       {296, {"InjuredLoanBackToOurClub", Texts}},
        {297, {"E_Staffwantsbetterdeal", Texts}},        {298, {"E_StaffJobCandidates", Texts}},
        {304, {"BoardContractsExpiring", Texts}},        {310, {"E_Dividend", Texts}},
        {311, {"PromotionWageRise", Texts}},             {312, {"RelegationWageFall", Texts}},
        {313, {"E_U23GameThisWeek", Texts}},             {325, {"E_PlayersReturn", Unformatted}},
        {339, {"E_LoanOffers", Unformatted}},            {330, {"E_ManagerAgreeLoanNew", Texts}},
    };
    if (auto it = exceptions.find(type); it != exceptions.end()) return it->second;
    // A user in the manager role reads one wording for both types; otherwise type 41 has its own
    // "Upgrade" wording. So 41 gives "E_ManagerSigningReq1stStringNEW" in that role and
    // "E_ManagerSigningReq1stStringUpgrade" outside it.
    if (type == 39 || type == 41)
        return {managerRole ? "E_ManagerSigningReq1stStringNEW"
                            : (type == 39 ? "E_ManagerSigningReq1stString" : "E_ManagerSigningReq1stStringUpgrade"),
                Texts};
    if (type == 40 || type == 42)
        return {managerRole ? "E_ManagerSigningReqReserveNEW"
                            : (type == 40 ? "E_ManagerSigningReqReserve" : "E_ManagerSigningReqReserveUpgrade"),
                Texts};
    // The empty key tells GetBody to build "E_" plus the name from KindNames. Changing a name in
    // that table therefore changes the term looked up for the type.
    if (Listed(type,
               {6,   7,   8,   11,  48,  52,  53,  54,  56,  79,  109, 112, 117, 121, 122, 123, 130, 131, 133, 140, 141,
                142, 150, 153, 154, 156, 157, 158, 160, 161, 163, 165, 167, 169, 174, 175, 177, 178, 179, 186, 187, 188,
                190, 191, 192, 193, 194, 200, 206, 211, 214, 215, 216, 217, 218, 219, 222, 223, 227, 228, 230, 237, 238,
                251, 252, 254, 264, 266, 269, 270, 271, 272, 275, 279, 280, 281, 282, 284, 286, 287, 289, 299, 300, 301,
                302, 303, 340, 341},
               {{241, 249}, {257, 263}, {314, 324}, {326, 329}, {331, 337}}))
        return {"", Texts};
    // Also keyed by name, but texts handed in by a caller are ignored for these types.
    if (Listed(type,
               {27,  28,  31,  58,  68,  69,  80,  106, 107, 108, 110, 111, 113, 116, 125, 127, 129, 132, 134, 151,
                152, 155, 159, 162, 164, 168, 176, 180, 181, 182, 189, 201, 203, 205, 207, 208, 210, 212, 213, 220,
                221, 224, 229, 235, 236, 250, 253, 265, 276, 277, 278, 283, 285, 294, 338},
               {{143, 149}, {170, 173}, {195, 198}, {305, 309}}))
        return {"", NoValues};
    // Types 225, 226, 255 and 256 would end here too, but GetBody answers them before it asks for
    // a rule.
    return {"", Empty};
}

// Wraps a list of texts as format arguments, for bodies whose number of values is known only at
// run time.
std::string FormatList(const std::string& text, const std::vector<std::string>& values)
{
    std::vector<FormatArg> args(values.begin(), values.end());
    return Utils::StringFormatList(text, args);
}

// One past the highest placeholder index in a wording ("{2}" gives 3); escaped braces count none.
size_t PlaceholderSlots(const std::string& text)
{
    // The result follows the highest index, not the number of places: "{0} {0}" gives 1, while
    // "{2}" alone gives 3, because the formatter needs values 0 to 2 to reach it.
    size_t slots = 0;
    // Stops one short of the end, so text[i + 1] can be read; a brace as the last character cannot
    // open a placeholder anyway.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // Steps over both braces of an escaped pair, so that the second is not taken for an
        // opening one. In "{{0}} {1}" the first pair is skipped and just {1} counts, giving 2.
        if (text[i] == '{' && text[i + 1] == '{') {
            ++i;
            continue;
        }
        if (text[i] != '{') continue;
        size_t index = 0;
        size_t j = i + 1;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') index = index * 10 + static_cast<size_t>(text[j++] - '0');
        // At least one digit is required, so "{name}" adds nothing. What follows the digits is not
        // looked at: "{1:D}" counts as index 1 and gives 2.
        if (j > i + 1) slots = std::max(slots, index + 1);
    }
    return slots;
}

// The year is that of the current game date; "D" asks for the long form of the date.
std::string LongDate(int month, int day) { return host::Date(DateManager::gameDate.Year(), month, day).ToString("D"); }

} // namespace

// Needs no mail: the caller passes the type and the texts for the places. No list at all, an empty
// list and a filled list are three different cases: default names, blank places and the texts
// themselves.
std::string Mail::GetBody(MailType type, const std::optional<std::vector<std::string>>& extraText)
{
    const std::vector<std::string> texts = extraText.value_or(std::vector<std::string>{"Variable1", "Variable2", "Variable3"});
    const int n = static_cast<int>(type);
    // The closing day of the window, 31 August here and 31 January for type 226, is worked out on
    // the spot; the caller's texts are not used.
    if (n == 225) return Utils::StringFormat(MessageTexts::Term("E_TransferWindowOpenSummer"), LongDate(8, 31));
    if (n == 226) return Utils::StringFormat(MessageTexts::Term("E_TransferWindowOpenWinter"), LongDate(1, 31));
    // The first text is the whole body, with no term behind it; further texts are not shown.
    if (n == 255 || n == 256) return texts.empty() ? std::string() : FormatList("{0}", texts);
    const TRVUser* user = World::CurrentUser();
    // Without a user the role counts as false, which selects the wordings for a user outside the
    // manager role.
    const BodyRule rule = BodyOf(n, user && user->PlayingInManagerRole);
    // Must come before the key is built, as an Empty rule has an empty key too and would otherwise
    // be looked up by its name.
    if (rule.form == BodyForm::Empty) return {};
    // Tests the first character: an empty key is just the terminating zero, so the name is used
    // instead.
    const std::string key = *rule.key ? std::string(rule.key) : "E_" + std::string(KindNames::MailTypeName(type));
    const std::string text = MessageTexts::Term(key);
    switch (rule.form) {
    case BodyForm::Texts:
        // Shown with none of its texts (a mail missing the record it names): the places left empty.
        if (extraText && extraText->empty()) return FormatList(text, std::vector<std::string>(PlaceholderSlots(text)));
        // A wording with fewer places than texts loses what the mail is about: say which.
        if (extraText && PlaceholderSlots(text) < texts.size())
            host::Log::Warning("Mail body " + key + " shows " + std::to_string(PlaceholderSlots(text)) + " of " +
                               std::to_string(texts.size()) + " texts");
        // Also reached after the warning, which changes nothing in the result: a wording with just
        // {0} given three texts logs "1 of 3" and shows the first.
        return FormatList(text, texts);
    case BodyForm::NoValues: return Utils::StringFormat(text);
    default: return text;
    }
}

std::string Mail::GetManagerAtClubAddressLine(Club* managersClub)
{
    if (!managersClub) return {};
    const Staff* manager = managersClub->GetStaffMember(StaffType::Manager);
    // A club with no manager in the post is signed with the term for a caretaker, so the line
    // still names someone before the club.
    const std::string name = manager ? manager->_name : MessageTexts::Term("Caretaker");
    return Utils::StringFormat("{0} - {1}", name, managersClub->_clubName);
}

namespace {

// The face of whoever holds a role at a club; -1 without a club or a holder.
int32_t ClubRoleFace(Club* club, StaffType role)
{
    // Both steps may come up empty, a missing club or a vacant post, and both lead to -1, the
    // value for no face.
    const Staff* holder = club ? club->GetStaffMember(role) : nullptr;
    return holder ? holder->_avatarID : -1;
}

// The same for the user's own club; a user without a club gets -1.
int32_t RoleFace(StaffType role) { return ClubRoleFace(World::MyClub(), role); }

// For mails whose writer depends on how the user plays: in the manager role the given staff role
// writes, otherwise the club's manager does.
StaffType ByRole(bool managerRole, StaffType inManagerRole) { return managerRole ? inManagerRole : StaffType::Manager; }

// A club's commercial manager speaks for it; the board does while the post is vacant.
int32_t CommercialOrBoardFace(Club* club)
{
    // The club must not be null; both callers test it first. Without a staff controller the
    // vacancy cannot be asked about, so the commercial manager is looked up directly and may give
    // -1.
    if (club->_staffController && club->_staffController->IsVacant(StaffType::CommercialManager)) return Avatar::GetSeedForBoard(club);
    return ClubRoleFace(club, StaffType::CommercialManager);
}

} // namespace

int32_t Mail::OwnBoardFace()
{
    // With a club the face comes from the club, so the mails of one board share it.
    if (const Club* mine = World::MyClub()) return Avatar::GetSeedForBoard(mine);
    // Drawn on first use and kept in the mail. It is not among the fields Visit saves, so a mail
    // read back from "Mailbox.txt" draws again.
    if (m_chanceFace == -1) m_chanceFace = Avatar::GetRandomSeed();
    return m_chanceFace;
}

int32_t Mail::AgentFace()
{
    // The player goes first; the staff member's agent is asked for just when the mail has no
    // player.
    if (Player* player = GetPlayer()) return Utils::GetAgentAvatar(*player, false);
    if (Staff* staff = GetStaff()) return Utils::GetAgentAvatar(*staff, false);
    return -1;
}

// A chain of tests by type number in which the first match returns, so a number placed in two
// lists follows the upper one. A type in none of them gets the face of the own board. The call can
// change the mail: type 316 may rewrite _sender, and the board face may be drawn and kept, so read
// _sender after this call when both are shown.
int32_t Mail::GetAvatar()
{
    const int t = static_cast<int>(_mailType);
    const TRVUser* user = World::CurrentUser();
    const bool managerRole = user && user->PlayingInManagerRole;
    if (InRange(t, 0, 6)) return RoleFace(StaffType::Physiotherapist);
    if (Listed(t, {9, 10, 264})) return RoleFace(StaffType::AcademyManager);
    if (Listed(t, {11, 34, 35, 52, 59, 315, 318})) return RoleFace(ByRole(managerRole, StaffType::AssistantManager));
    if (Listed(t, {23, 24, 256, 313, 325}, {{12, 21}})) return RoleFace(StaffType::AssistantManager);
    // The person the mail is about writes it himself: the player when there is one, else the staff
    // member.
    if (Listed(t, {22, 25, 32, 77, 78, 164, 176, 179, 180, 215, 216, 229, 297})) {
        if (Player* player = GetPlayer()) return player->_avatarID;
        if (Staff* staff = GetStaff()) return staff->_avatarID;
        return -1;
    }
    if (Listed(t, {26, 27, 29, 30, 98, 254})) return RoleFace(StaffType::Scout);
    if (t == 28) return RoleFace(StaffType::OverseasScout);
    if (Listed(t, {31, 163, 170, 171, 212, 213, 275, 291, 292, 293, 317, 341}, {{195, 199}, {201, 205}, {207, 210}})) return AgentFace();
    if (t == 33) return RoleFace(ByRole(managerRole, StaffType::SportsScientist));
    if (t == 36) return RoleFace(ByRole(managerRole, StaffType::Physiotherapist));
    if (Listed(t, {37, 38, 53, 54, 55, 57, 58, 97, 169, 227, 228, 266, 330}, {{43, 51}, {61, 76}, {231, 234}}))
        return RoleFace(StaffType::Manager);
    if (InRange(t, 39, 42)) return RoleFace(ByRole(managerRole, StaffType::Scout));
    // In the manager role the board writes, with its drawn face when the user has no club;
    // otherwise the manager does.
    if (t == 56) return managerRole ? OwnBoardFace() : RoleFace(StaffType::Manager);
    if (t == 60) return RoleFace(ByRole(managerRole, StaffType::AcademyManager));
    // These types show no face, whatever records the mail carries.
    if (Listed(t, {79, 94, 95, 96, 111, 118, 119, 190}, {{131, 139}})) return -1;
    if (Listed(t, {93, 222, 223, 290, 310}, {{80, 83}})) return Avatar::GetSeedForFinance(World::MyClub());
    if (Listed(t, {99, 327, 328, 329, 331}, {{237, 246}, {276, 286}})) return RoleFace(StaffType::CommercialManager);
    // The player just decides whether there is a face; the seed asked for does not depend on who
    // he is.
    if (Listed(t, {140, 142})) return GetPlayer() ? Utils::GetAgentAvatar(0, true) : -1;
    if (Listed(t, {156, 157, 158, 159, 165, 166, 168, 302})) return ClubRoleFace(GetClub(), StaffType::Manager);
    // The face belongs to the manager of the player's present club, not the club stored in the
    // mail, so it changes if the player moves. A player without a club gives -1.
    if (Listed(t, {172, 173, 177, 183, 184, 185, 186})) {
        Player* player = GetPlayer();
        return ClubRoleFace(player ? player->_currentClub : nullptr, StaffType::Manager);
    }
    if (t == 191) {
        Staff* staff = GetStaff();
        // The staff member's own club answers through its commercial manager or board; if he or
        // his club is missing, the user's board does, and -1 is left for a user without a club.
        if (staff && staff->GetClub()) return CommercialOrBoardFace(staff->GetClub());
        return World::MyClub() ? Avatar::GetSeedForBoard(World::MyClub()) : -1;
    }
    if (t == 214) return GetClub() ? CommercialOrBoardFace(GetClub()) : -1;
    if (Listed(t, {87, 338}, {{259, 263}})) return Avatar::GetSeedForBoard(GetClub());
    // The condition covers both tests before the choice: no face when _value1 is -1 or there is no
    // user, else that of the user's current agent.
    if (Listed(t, {288, 294}, {{335, 337}})) return _value1 == -1 || !user ? -1 : Utils::GetAgentAvatar(user->currentAgent);
    // Overseas players are told apart, and answered by the overseas scout, once the market can say who they are.
    if (t == 314) return GetPlayer() ? RoleFace(StaffType::Scout) : -1;
    // A player without a club speaks through his agent, who signs the mail.
    if (t == 316) {
        Player* player = GetPlayer();
        // The player's having a club decides the branch, but the face is taken from the club
        // stored in the mail.
        if (player && player->_currentClub) return ClubRoleFace(GetClub(), StaffType::Manager);
        // The signature is replaced along with the face, so that both belong to the same agent.
        // _sender is a saved field, so the new name goes into the mailbox file as well. With
        // neither a player nor a staff member the sender stays and the face is -1.
        if (player) _sender = Utils::GetAgentName(*player, false);
        else if (Staff* staff = GetStaff()) _sender = Utils::GetAgentName(*staff, false);
        return AgentFace();
    }
    if (Listed(t, {287, 289, 300, 301})) {
        const int32_t face = RoleFace(StaffType::U23Manager);
        // Unlike the other roles, a missing holder gives seed 0 instead of -1, so these mails are
        // not marked as having no face.
        return face == -1 ? 0 : face;
    }
    // Every type not matched above is sent by the user's own board.
    return OwnBoardFace();
}
