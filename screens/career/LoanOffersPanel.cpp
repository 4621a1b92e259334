/*
 * Shows the loan offers held by the current user as a scrolling list and carries out the answer
 * given to an offer. When the panel manager brings the panel in, PopulateLoanList drops unusable
 * offers, builds a row per remaining offer and lets SetLoanOffer fill it. The row's buttons then
 * lead to a loan, a removal or a phone call, after which the panel is asked to refresh. The user's
 * offer list is the shared state: rows read it, and the opening wage is written back into it. Part
 * names tie layouts to code, so a name changed in a layout must change where it is looked up too.
 */
#include "screens/career/LoanOffersPanel.h"

#include "screens/career/PlayerInfo_Panel.h"
#include "services/Avatar.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Mask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/PhoneCall.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <iterator>
#include <string>

namespace {

using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

Part Line(const std::string& name, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Text, name, Between(min, max)).Style("Line");
}

Part SmallButton(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max)
{
    return ClubScreenParts::Button(name, term, min, max);
}

// The names follow the numeric order of PlayingPosition, so a change to the enum means a change
// here. Converting to size_t turns a negative value into a huge one, so the one bound check covers
// both ends and yields an empty string.
std::string PositionName(PlayingPosition position)
{
    static constexpr const char* kNames[] = {"GK", "CB", "FB", "CDM", "CM", "WM", "CAM", "WF", "CF"};
    const auto index = static_cast<size_t>(position);
    return index < std::size(kNames) ? kNames[index] : "";
}

// Adds the offer's own columns and buttons to the shared player columns, which end at 0.5 across
// the upper half. PopulateLoanList looks these parts up by the same names.
ui::ScreenLayout RowLayout(bool landscape)
{
    std::vector<Part> parts = LoanPlayerPart::Parts("Offer Row");
    for (const Part& part : {Line("Offer Row Contract", {0.5f, 0.5f}, {0.6f, 1}), Line("Offer Row Wage", {0.6f, 0.5f}, {0.72f, 1}),
                       Line("Offer Row Club", {0.14f, 0}, {0.38f, 0.5f}),
                       MakePart(PartKind::Image, "Offer Row Club Badge", Between({0.38f, 0.05f}, {0.42f, 0.45f})),
                       Line("Offer Row Offer", {0.42f, 0}, {0.56f, 0.5f}), Line("Offer Row Duration", {0.56f, 0}, {0.66f, 0.5f}),
                       Line("Offer Row Status", {0.66f, 0}, {0.74f, 0.5f}),
                       SmallButton("Offer Accept", "Accept", {0.75f, 0.52f}, {0.87f, 0.98f}),
                       SmallButton("Offer Reject", "Reject", {0.87f, 0.52f}, {0.99f, 0.98f}),
                       SmallButton("Offer Negotiate", "Negotiate", {0.75f, 0.02f}, {0.99f, 0.48f})})
        parts.push_back(part);
    ui::ScreenLayout layout;
    layout.name = "Offer Row";
    layout.root = MakePart(PartKind::Image, "Offer Row", ui::ListRow(landscape ? 96.0f : 150.0f)).Sprite("RoundedPanel").Style("Card").Children(std::move(parts));
    return layout;
}

} // namespace

// Part names start with the screen name, which lets Attach find them from that one string. Caption
// and list hang off the bar's lower edge: with bar at 0.9 the caption spans 0.85 to 0.895 and the
// list ends at 0.84. The badge that Attach looks up has to come from TopBar, as neither other part
// supplies it.
ui::ScreenLayout LoanScreens::Layout(const std::string& layoutName, const std::string& screen, const char* titleTerm, bool landscape)
{
    const float bar = ClubScreenParts::BarBottom(landscape);
    ui::ScreenLayout layout;
    layout.name = layoutName;
    layout.root = MakePart(PartKind::Image, screen, ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar(screen, titleTerm, landscape),
        MakePart(PartKind::Text, screen + " Club", Between({0.02f, bar - 0.05f}, {0.7f, bar - 0.005f})).Style("Caption"),
        MakePart(PartKind::Rect, screen + " List", Between({0.01f, 0.01f}, {0.99f, bar - 0.06f})),
    });
    layout.handlers = {screen + " Back"};
    return layout;
}

void LoanListPanel::Attach(ui::BuiltLayout built, const std::string& screen, bool landscape)
{
    m_landscape = landscape;
    teamName = built.Get<host::Text>(screen + " Club");
    _badge = built.Find(screen + " Badge")->AddComponent<ClubBadge>();
    host::GameObject* area = built.Find(screen + " List");
    area->AddComponent<host::Mask>();
    area->AddComponent<host::ScrollRect>()->SetVertical(true);
    _playerList = area->AddComponent<ScrollList>();
    _playerList->m_additionalItemSpacing = 6.0f;
    built.Bind(screen + " Back", [this] { GoToLastPanel(); });
    // Moved last, because the lookups and the Bind above still need it.
    m_layout = std::move(built);
}

void LoanListPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Other callers get just the base behaviour, and the rows stay as they were. Without a club
    // the name is blanked and the badge hidden, but the list is still repopulated so that old rows
    // go.
    if (!calledByManager) return;
    Club* club = World::MyClub();
    SetText(teamName, club ? club->_clubName : "");
    if (_badge) {
        _badge->gameObject()->SetActive(club != nullptr);
        if (club) _badge->SetBadge(club);
    }
    PopulateLoanList();
}

int LoanListPanel::RowCount() const { return _playerList ? _playerList->Count() : 0; }

host::GameObject* LoanListPanel::RowObject(int index) const { return _playerList ? _playerList->GetItem(index) : nullptr; }

// Bind looks up these same suffixes, so the two must change together.
std::vector<Part> LoanPlayerPart::Parts(const std::string& row)
{
    return {
        MakePart(PartKind::Rect, row + " Face", Between({0.005f, 0.05f}, {0.065f, 0.95f})),
        Line(row + " Rating", {0.07f, 0.5f}, {0.13f, 1}),
        Line(row + " Position", {0.07f, 0}, {0.13f, 0.5f}),
        Line(row + " Name", {0.14f, 0.5f}, {0.36f, 1}),
        Line(row + " Nation", {0.36f, 0.5f}, {0.44f, 1}),
        Line(row + " Fitness", {0.44f, 0.5f}, {0.5f, 1}),
    };
}

void LoanPlayerPart::Bind(const ui::BuiltLayout& built, const std::string& row)
{
    avatarHolder = built.Find(row + " Face");
    nameText = built.Get<host::Text>(row + " Name");
    nationality = built.Get<host::Text>(row + " Nation");
    rating = built.Get<host::Text>(row + " Rating");
    positionText = built.Get<host::Text>(row + " Position");
    fitness = built.Get<host::Text>(row + " Fitness");
}

void LoanPlayerPart::Fill(const Player& player) const
{
    if (avatarHolder) {
        // An existing face is reused, so filling the same row again does not stack a second avatar
        // in the holder.
        Avatar* face = avatarHolder->GetComponentInChildren<Avatar>(true);
        if (!face) face = Avatar::Create(avatarHolder, 60.0f);
        face->SetFromSeed(player._avatarID);
        face->SetPlayerClothes(1, player.GetKitColor(1), player.GetKitColor(2));
    }
    SetText(nameText, player._playerName);
    SetText(nationality, Utils::GetNationality(player._countryID));
    SetText(rating, std::to_string(player.GetRoundedOverallRating()));
    SetText(positionText, PositionName(player._position));
    // The cast drops any fraction: 87.9 shows as 87%.
    SetText(fitness, std::to_string(static_cast<int>(player._fitness)) + "%");
}

// Wraps once over the year end: from month 11 to month 5 is -6, plus 12, giving 6. An expiry in
// the current month gives 0, not 12.
int LoanOfferEntry::MonthsOfLoan(int expiryMonth, int currentMonth)
{
    const int months = expiryMonth - currentMonth;
    return expiryMonth < currentMonth ? months + 12 : months;
}

// Widened to 64 bits before multiplying, since a share of 30,000,000 times 100 would overflow 32
// bits. The result is cut down, so 2000 of 3000 gives 66, and a zero wage gives 0 instead of a
// division by zero.
int32_t LoanOfferEntry::SharePercent(int32_t share, int32_t wage)
{
    if (wage == 0) return 0;
    return static_cast<int32_t>(static_cast<int64_t>(share) * 100 / wage);
}

// Takes the offer by non-const reference because the opening wage is stored back into it, with 0
// standing for not yet worked out. If player or club cannot be found it returns before touching
// any text.
void LoanOfferEntry::SetLoanOffer(TRVUser::LoanOffer& loanOffer, LoanOffersPanel* parentPanel)
{
    loanOffersPanel = parentPanel;
    loanee = World::PlayerByID(loanOffer.playerID);
    offerClub = World::ClubByID(loanOffer.clubID);
    loanExpiryMonth = loanOffer.expiryMonth;
    if (!loanee || !offerClub) return;
    player.Fill(*loanee);
    SetText(contractExp, loanee->GetContractExpiryYearString());
    SetText(wageText, host::Localisation::Get("CurrencySymbol") + std::to_string(loanee->_wage()));
    // The opening offer is worked out once and kept, so later showings and the call agree.
    if (loanOffer.baseWage == 0)
        loanOffer.baseWage = TransferMarket::GetLoanFeeBaseOffer(*loanee, *offerClub, loanOffer.increments, loanOffer.maxOffer);
    // Copied after the calculation above, which is also handed increments and maxOffer. The button
    // handlers use these copies and so do not depend on the offer's place in the user's list.
    baseWage = loanOffer.baseWage;
    increments = loanOffer.increments;
    maxOffer = loanOffer.maxOffer;
    SetText(offerClubName, offerClub->_clubName);
    if (offerClubBadge) offerClubBadge->SetBadge(offerClub);
    SetText(offerWage, Utils::GetFormattedCurrency(baseWage));
    const int months = MonthsOfLoan(loanExpiryMonth, DateManager::gameDate.Month());
    // Zero months takes the plural, as just 1 selects the singular.
    SetText(offerDuration, std::to_string(months) + " " + host::Localisation::Get(months == 1 ? "Month" : "Months"));
    // A rating equal to the club's counts as a key player: at a club rated 75, a 74 is a squad
    // player and a 75 a key player.
    SetText(squadStatus, host::Localisation::Get(loanee->GetRoundedOverallRating() < offerClub->GetClubRating() ? "SquadPlayer" : "KeyPlayer"));
}

// The percentage must be taken before the loan: 3000 of a 5000 wage is 60, but once the wage has
// become 3000 the same sum would give 100.
void LoanOfferEntry::OnAccept()
{
    if (!loanee || !offerClub || !offerClub->_squadController) return;
    // The share of the wage he has now: the loan sets his wage to the share.
    const int32_t percent = SharePercent(baseWage, loanee->_wage());
    // Held in locals so that no member of this row is read once Loan has run. Keep it so, and keep
    // the refresh last, because repopulating clears the list this row belongs to.
    Player* player = loanee;
    Club* club = offerClub;
    LoanOffersPanel* panel = loanOffersPanel;
    club->_squadController->Loan(player, baseWage, true, false, loanExpiryMonth);
    MailManager::AddMail(MailType::LoanPlayerAgreed, "The Board", 14, 0, -2, player, nullptr, club, percent);
    if (panel) panel->RefreshPanel();
}

// The offer is identified by its player and club together. OnNegotiate ends here too, to take the
// offer off the list.
void LoanOfferEntry::OnReject()
{
    if (TRVUser* user = World::CurrentUser()) user->RemoveLoanOffer(loanee, offerClub);
    if (loanOffersPanel) loanOffersPanel->RefreshPanel();
}

void LoanOfferEntry::OnNegotiate()
{
    if (!loanee || !offerClub) return;
    Staff* manager = offerClub->_allStaff[static_cast<size_t>(StaffType::Manager)];
    if (manager && PanelManager::Instance)
        PanelManager::Instance->StartPhoneCall(static_cast<int32_t>(PhoneCall::Type::NegotateLoan), manager, loanee, loanExpiryMonth,
                                               baseWage, increments, maxOffer);
    // The call has been given the player, expiry month and figures directly, so the stored offer
    // can go. This comes last because it refreshes the panel.
    OnReject();
}

void LoanOfferEntry::OnSelectLoanOffer()
{
    BasePanel* panel = PanelManager::Instance ? PanelManager::Instance->GetSquadListPanel() : nullptr;
    // A dynamic_cast of null gives null, so the one test below covers a missing manager, a missing
    // panel and a panel of another kind. The club is set before BringIn so that the panel opens on
    // it.
    auto* squad = dynamic_cast<ui::SquadListScreen*>(panel);
    if (!squad || !offerClub) return;
    squad->SetClub(offerClub, 0);
    panel->BringIn();
}

void LoanOfferEntry::OnSelectPlayer() { PlayerInfo_Panel::Open(loanee); }

// Both layouts are built on the first call and last for the rest of the program, so the returned
// reference stays valid. They share the part prefix, which lets Attach treat them alike.
const ui::ScreenLayout& LoanOffersPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = LoanScreens::Layout("LoanOffersPanel", "Loan Offers", "LoanOffers", true);
    static const ui::ScreenLayout tall = LoanScreens::Layout("LoanOffersPanelPort", "Loan Offers", "LoanOffers", false);
    return landscape ? wide : tall;
}

void LoanOffersPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

LoanOffersPanel* LoanOffersPanel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until Attach has bound the parts, so the panel does not go live with its
    // pointers unset.
    root->SetActive(false);
    auto* panel = root->AddComponent<LoanOffersPanel>();
    panel->Attach(std::move(built), "Loan Offers", landscape);
    root->SetActive(true);
    return panel;
}

void LoanOffersPanel::PopulateLoanList()
{
    if (!_playerList) return;
    // Cleared before the checks below, so that having no user or club leaves an empty list, not
    // stale rows.
    _playerList->ClearList(true);
    TRVUser* user = World::CurrentUser();
    if (!user || !World::MyClub()) return;
    // A row naming no player or club could never be answered or removed: the offer goes.
    std::vector<TRVUser::LoanOffer>& offers = user->GetLoanOffers();
    // Walks backwards because erasing shifts just the later offers, which are already checked. The
    // test comes before the decrement, so three offers are visited as 2, 1, 0 and an empty list is
    // skipped without the unsigned index wrapping in the body.
    for (size_t i = offers.size(); i-- > 0;)
        if (!World::PlayerByID(offers[i].playerID) || !World::ClubByID(offers[i].clubID)) {
            host::Log::Info("Loan offers: an offer naming no player or club dropped");
            offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    const ui::ScreenLayout row = RowLayout(m_landscape);
    // By reference, so the opening wage SetLoanOffer works out lands in the user's own list and
    // not in a copy.
    for (TRVUser::LoanOffer& offer : offers) {
        // Part names repeat from row to row; looking them up through this row's own layout keeps
        // the rows apart.
        const ui::BuiltLayout built = ui::LayoutBuilder::Build(row, _playerList->gameObject(), m_landscape);
        auto* entry = built.root()->AddComponent<LoanOfferEntry>();
        entry->player.Bind(built, "Offer Row");
        entry->contractExp = built.Get<host::Text>("Offer Row Contract");
        entry->wageText = built.Get<host::Text>("Offer Row Wage");
        entry->offerClubName = built.Get<host::Text>("Offer Row Club");
        entry->offerClubBadge = built.Find("Offer Row Club Badge")->AddComponent<ClubBadge>();
        entry->offerWage = built.Get<host::Text>("Offer Row Offer");
        entry->offerDuration = built.Get<host::Text>("Offer Row Duration");
        entry->squadStatus = built.Get<host::Text>("Offer Row Status");
        built.Bind("Offer Accept", [entry] { entry->OnAccept(); });
        built.Bind("Offer Reject", [entry] { entry->OnReject(); });
        built.Bind("Offer Negotiate", [entry] { entry->OnNegotiate(); });
        // Must follow the bindings above, as it writes through them, and come before FitTexts,
        // which needs the final texts in place.
        entry->SetLoanOffer(offer, this);
        FitTexts(built.root());
        _playerList->AddItem(built.root());
    }
}

// Null both when there is no such row and when the row object carries no entry.
LoanOfferEntry* LoanOffersPanel::Row(int index) const
{
    host::GameObject* row = RowObject(index);
    return row ? row->GetComponent<LoanOfferEntry>() : nullptr;
}
