/*
 * Builds, fills and drives the card of one staff member the user may want to hire. Create turns
 * one of two declared layouts into a live card and ties each named part to a field;
 * UpdateDisplayData then fills those fields from staffMember and notes which person was shown. An
 * approach starts from the button or from Update once a payment is flagged on the user's record.
 * Either way it goes through OnMakeApproach, which checks the person again, then ApproachAs, which
 * ends in a warning or in the compensation or contract pop-up.
 */
#include "screens/career/StaffSearchDataCard.h"

#include "screens/markets/StaffAgreeCompensationPopUp.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "services/Avatar.h"
#include "simulation/StaffController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/WarningPopUpList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/FormationManager.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

#include <string>
#include <vector>

namespace {

using ClubScreenParts::SetShown;
using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Every role but the three named counts as coaching, so a role added to StaffType is treated as
// coaching until it is listed here. The answer decides which qualification, badge and tactical
// lines FillIdentity shows.
bool IsCoachingRole(StaffType role)
{
    return role != StaffType::Physiotherapist && role != StaffType::CommercialManager && role != StaffType::SportsScientist;
}

std::string Term(const char* key) { return host::Localisation::Get(key); }

// A rectangle of the screen, and points inside it from 0 to 1.
struct Pane {
    host::Vector2 min;
    host::Vector2 max;
    // Turns a point relative to the pane into one relative to the pane's parent. For a pane
    // running from 0.51 to 0.99 across, x = 0.3 gives 0.51 + 0.48 * 0.3 = 0.654. Inputs are not
    // clamped, so a value outside 0 to 1 lands outside the pane.
    host::Vector2 At(float x, float y) const { return {min.x + (max.x - min.x) * x, min.y + (max.y - min.y) * y}; }
};

Part Line(const std::string& name, const Pane& pane, host::Vector2 from, host::Vector2 to, const char* style = "Body")
{
    return MakePart(PartKind::Text, name, Between(pane.At(from.x, from.y), pane.At(to.x, to.y))).Style(style);
}

// Icons are drawn in the text's colour: the card is white.
Part Marker(const std::string& name, const char* sprite, const Pane& pane, host::Vector2 from, host::Vector2 to)
{
    return MakePart(PartKind::Image, name, Between(pane.At(from.x, from.y), pane.At(to.x, to.y))).Sprite(sprite).Style("Body");
}

// Labelled lines, one under the other, filling a white box.
Part Box(const std::string& name, const Pane& pane, float bottom, float top, const std::vector<std::pair<std::string, const char*>>& lines)
{
    std::vector<Part> rows;
    // The box's height is shared equally: five lines get 0.2 each, the first from 0.8 to 1.0 and
    // the second from 0.6 to 0.8. Adding a line therefore makes all of them lower.
    const float height = 1.0f / static_cast<float>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const float rowTop = 1.0f - height * static_cast<float>(i);
        const auto& [part, label] = lines[i];
        const Pane row{{0, rowTop - height}, {1, rowTop}};
        // A null label means the value is a whole sentence and takes the full row. Otherwise the
        // label gets the left part and the value starts at 0.47, leaving a small gap between them.
        if (label) {
            rows.push_back(MakePart(PartKind::Text, part + " Label", Between(row.At(0.03f, 0), row.At(0.45f, 1))).Term(label).Style("Body"));
            rows.push_back(Line(part, row, {0.47f, 0}, {0.97f, 1}));
        } else {
            rows.push_back(Line(part, row, {0.03f, 0}, {0.97f, 1}));
        }
    }
    return MakePart(PartKind::Image, name, Between(pane.At(0, bottom), pane.At(1, top), 2)).Sprite("RoundedPanel").Style("Card").Children(std::move(rows));
}

Part IdentityCard(const Pane& screen)
{
    // Children are placed relative to the card itself, not the screen, so the same fractions serve
    // both orientations. Some parts share one rectangle on purpose: the two qualification badges,
    // and the three morale trend markers. FillIdentity keeps one of each group visible.
    const Pane c{{0, 0}, {1, 1}};
    std::vector<Part> children = {
        MakePart(PartKind::Rect, "Candidate Face", Between({0.02f, 0.45f}, {0.26f, 0.97f})),
        Line("Candidate Role", c, {0.28f, 0.86f}, {0.72f, 0.97f}),
        Line("Candidate Name", c, {0.28f, 0.74f}, {0.72f, 0.86f}),
        Line("Candidate Club", c, {0.28f, 0.64f}, {0.72f, 0.74f}),
        Line("Candidate Age", c, {0.28f, 0.54f}, {0.5f, 0.64f}),
        Line("Candidate Nationality", c, {0.5f, 0.54f}, {0.72f, 0.64f}),
        Line("Candidate Joined", c, {0.28f, 0.45f}, {0.98f, 0.54f}),
        MakePart(PartKind::Image, "Candidate Rating Back", Between({0.75f, 0.76f}, {0.97f, 0.97f})).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Text, "Candidate Rating", ui::Fill()).Style("Body"),
        }),
        Marker("Candidate UEFA Badge", "IconStar", c, {0.75f, 0.64f}, {0.81f, 0.74f}),
        Marker("Candidate Other Badge", "IconCheck", c, {0.75f, 0.64f}, {0.81f, 0.74f}),
        Line("Candidate Level", c, {0.82f, 0.64f}, {0.98f, 0.74f}),
        Line("Candidate Status", c, {0.75f, 0.54f}, {0.98f, 0.64f}),
        MakePart(PartKind::Text, "Candidate Wage Label", Between({0.02f, 0.33f}, {0.3f, 0.43f})).Term("StaffWage").Style("Body"),
        Line("Candidate Wage", c, {0.3f, 0.33f}, {0.62f, 0.43f}),
        MakePart(PartKind::Text, "Candidate Expiry Label", Between({0.02f, 0.23f}, {0.3f, 0.33f})).Term("ContractExpires").Style("Body"),
        Line("Candidate Expiry", c, {0.3f, 0.23f}, {0.62f, 0.33f}),
        MakePart(PartKind::Text, "Candidate Morale Label", Between({0.02f, 0.13f}, {0.3f, 0.23f})).Term("Morale").Style("Body"),
        Line("Candidate Morale", c, {0.3f, 0.13f}, {0.56f, 0.23f}),
        Marker("Candidate Morale Up", "IconPlus", c, {0.56f, 0.13f}, {0.61f, 0.23f}),
        Marker("Candidate Morale Down", "IconMinus", c, {0.56f, 0.13f}, {0.61f, 0.23f}),
        // Steady morale carries no sign.
        MakePart(PartKind::Rect, "Candidate Morale Level", Between(c.At(0.56f, 0.13f), c.At(0.61f, 0.23f))),
        MakePart(PartKind::Rect, "Candidate Agent Face", Between({0.64f, 0.13f}, {0.76f, 0.43f})),
        Line("Candidate Agent", c, {0.77f, 0.26f}, {0.98f, 0.4f}),
        Line("Candidate Extra Status", c, {0.02f, 0.02f}, {0.98f, 0.12f}),
    };
    // One marker for each morale band, side by side: band 0 spans 0.77 to 0.80 and band 4 spans
    // 0.89 to 0.92. Create looks them up by the same numbered names, so the name and the count
    // must stay in step with it.
    for (int band = 0; band < StaffSearchDataCard::MoraleBands; ++band) {
        const float left = 0.77f + 0.03f * static_cast<float>(band);
        children.push_back(Marker("Candidate Morale Band " + std::to_string(band), "IconStar", c, {left, 0.15f}, {left + 0.03f, 0.22f}));
    }
    return MakePart(PartKind::Image, "Candidate Card", Between(screen.min, screen.max, 2)).Sprite("RoundedPanel").Style("Card").Children(std::move(children));
}

// Both orientations use the same part names and differ in the placing of the panes, which lets
// Create bind either one with the same code.
ui::ScreenLayout MakeLayout(bool landscape)
{
    // Leaves a gap of 0.01 under the top bar, whose lower edge depends on the orientation.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    // In landscape the identity card stands to the left of the details; in portrait it lies above
    // them, from 0.55 up, with the details ending at 0.54.
    const Pane card = landscape ? Pane{{0.01f, 0.02f}, {0.49f, top}} : Pane{{0.02f, 0.55f}, {0.98f, top}};
    const Pane pane = landscape ? Pane{{0.51f, 0.02f}, {0.99f, top}} : Pane{{0.02f, 0.01f}, {0.98f, 0.54f}};
    std::vector<Part> children = {
        ClubScreenParts::TopBar("Candidate", "StaffCard", landscape),
        IdentityCard(card),
        Box("Candidate Tactics", pane, 0.52f, 1.0f,
            {{"Candidate Management Style", "ManagementStyle"},
             {"Candidate Playing Style", "PlayingStyle"},
             {"Candidate Formation", "PreferredFormation"},
             {"Candidate Mentality", "PossessionMentality"},
             {"Candidate Strategy", "DefensiveStrategy"}}),
        Box("Candidate Extra Info", pane, 0.14f, 0.52f,
            {{"Candidate Extra", nullptr},
             {"Candidate Staff Rating", nullptr},
             {"Candidate Style Match", nullptr},
             {"Candidate Wage Budget", nullptr},
             {"Candidate Funds", nullptr}}),
        MakePart(PartKind::Rect, "Candidate Board Face", Between(pane.At(0.02f, 0.01f), pane.At(0.14f, 0.13f))),
        MakePart(PartKind::Button, "Card Approach", Between(pane.At(0.3f, 0.01f), pane.At(1.0f, 0.13f), 2))
            .Term("Make Approach")
            .Sprite("RoundedPanel")
            .Style("ButtonGold"),
    };
    ui::ScreenLayout layout;
    layout.name = landscape ? "StaffSearchDataCard" : "StaffSearchDataCardPort";
    layout.root = MakePart(PartKind::Image, "Staff Search Card", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // These names must match the ones Create passes to Bind.
    layout.handlers = {"Candidate Back", "Card Approach"};
    return layout;
}

// Exactly one marker is on for a rising, falling or steady value. All three are needed: if one is
// absent the others are left as they are.
void ShowMoraleTrend(host::GameObject* up, host::GameObject* down, host::GameObject* level, float change)
{
    if (!up || !down || !level) return;
    up->SetActive(change > 0);
    down->SetActive(change < 0);
    level->SetActive(change == 0);
}

} // namespace

// Each layout is built on the first call and kept for the rest of the program, so the returned
// reference stays valid and Register and Create work from the same objects.
const ui::ScreenLayout& StaffSearchDataCard::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void StaffSearchDataCard::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// Builds the layout under the parent and returns a card that is wired but not yet filled; the text
// appears once staffMember is set and UpdateDisplayData runs.
StaffSearchDataCard* StaffSearchDataCard::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root is inactive while the components are added and their fields set, and is switched on
    // as the last step, so the card is not live with half of its widgets missing.
    root->SetActive(false);
    auto* card = root->AddComponent<StaffSearchDataCard>();
    // Holds a reference to the local layout, so every lookup through it has to come before the
    // layout is moved into the card.
    auto text = [&built](const char* name) { return built.Get<host::Text>(name); };
    card->_avatar = Avatar::Create(built.Find("Candidate Face"), 150.0f);
    card->agentAvatar = Avatar::Create(built.Find("Candidate Agent Face"), 60.0f);
    card->boardAvatar = Avatar::Create(built.Find("Candidate Board Face"), 60.0f);
    card->_roleText = text("Candidate Role");
    card->_teamText = text("Candidate Club");
    card->_nameText = text("Candidate Name");
    card->_ageText = text("Candidate Age");
    card->_nationalityText = text("Candidate Nationality");
    card->_badge = built.Find("Candidate Badge")->AddComponent<ClubBadge>();
    // The rating has no text field of its own on the card: this component is given both the number
    // and the panel behind it, and FillIdentity passes the rating to it alone.
    card->_ratingTextCol = built.Find("Candidate Rating")->AddComponent<RatingColour>();
    card->_ratingTextCol->rating = text("Candidate Rating");
    card->_ratingTextCol->imageToColour = built.Get<host::Image>("Candidate Rating Back");
    card->levelText = text("Candidate Level");
    card->uEFABadge = built.Find("Candidate UEFA Badge");
    card->nonUEFABadge = built.Find("Candidate Other Badge");
    card->_moraleText = text("Candidate Morale");
    card->moraleUp = built.Find("Candidate Morale Up");
    card->moraleDown = built.Find("Candidate Morale Down");
    card->moraleLevel = built.Find("Candidate Morale Level");
    for (int band = 0; band < MoraleBands; ++band)
        card->staffMoraleStates[static_cast<size_t>(band)] = built.Find("Candidate Morale Band " + std::to_string(band));
    card->_wageText = text("Candidate Wage");
    card->_contractExpiryText = text("Candidate Expiry");
    card->joinedClubText = text("Candidate Joined");
    card->status = text("Candidate Status");
    card->extraInfo = text("Candidate Extra");
    card->agentName = text("Candidate Agent");
    card->managementStyle = text("Candidate Management Style");
    card->playingStyle = text("Candidate Playing Style");
    card->prefferedFormation = text("Candidate Formation");
    card->possesionMentality = text("Candidate Mentality");
    card->defensiveStratergy = text("Candidate Strategy");
    card->tacticleInfoPanel = built.Find("Candidate Tactics");
    card->extraInfoPanel = built.Find("Candidate Extra Info");
    card->staffRatingText = text("Candidate Staff Rating");
    card->playingSTyleText = text("Candidate Style Match");
    card->wageBudgetText = text("Candidate Wage Budget");
    card->availableFundsText = text("Candidate Funds");
    // The button's caption is kept because FillComparisons switches it between offering a contract
    // and making an approach.
    card->makeApproachBtnText = built.Find("Card Approach")->GetComponentInChildren<host::Text>(true);
    built.Bind("Candidate Back", [card] { card->GoToLastPanel(); });
    built.Bind("Card Approach", [card] { card->OnMakeApproach(); });
    // The card takes over the built layout here. Lookups and binds are finished by now, and the
    // fitting below uses the root pointer saved earlier instead of the moved object.
    card->m_layout = std::move(built);
    FitTexts(root);
    root->SetActive(true);
    return card;
}

// Refills the card when calledByManager is set; otherwise it comes in with whatever it last
// showed.
void StaffSearchDataCard::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager) UpdateDisplayData();
}

// Without a staff member nothing is touched, so earlier texts and the remembered IDs stay.
void StaffSearchDataCard::UpdateDisplayData()
{
    Staff* staff = staffMember;
    if (!staff) return;
    // Remember who was shown and at which club. CandidateUnchanged compares these before an
    // approach, so they must be set on each refill.
    m_filledID = staff->_staffID;
    m_filledClubID = staff->_clubID;
    FillIdentity(*staff);
    FillComparisons(*staff);
}

void StaffSearchDataCard::FillIdentity(Staff& staff)
{
    if (_avatar) _avatar->SetFromSeed(staff._avatarID);
    SetText(_roleText, Utils::GetRoleString(staff._position));
    // A person without a club gets an empty club name and a hidden badge, which also clears what
    // the previous candidate left behind.
    const Club* club = staff.GetClub();
    SetText(_teamText, club ? club->_clubName : "");
    SetText(_nameText, staff._name);
    SetText(_ageText, Term("Aged") + " " + std::to_string(staff.GetAge()));
    SetText(_nationalityText, host::Localisation::Get(staff._nationality));
    if (_badge) {
        _badge->gameObject()->SetActive(club != nullptr);
        if (club) _badge->SetBadge(club);
    }
    if (_ratingTextCol) _ratingTextCol->SetRating(staff._rating);
    SetText(_wageText, Utils::StringFormat("{0}", Utils::GetFormattedCurrency(staff._wage())));
    SetText(_contractExpiryText, staff.GetContractExpiryYearString());
    SetText(_moraleText, Utils::GetMoraleString(staff._morale));
    SetText(agentName, Utils::GetAgentName(staff, false));
    SetText(joinedClubText, Utils::StringFormat(Term("JoinedTheClubOn"), staff.GetContractStartDateString()));
    if (agentAvatar) agentAvatar->SetFromSeed(Utils::GetAgentAvatar(staff, false));
    ShowMoraleTrend(moraleUp, moraleDown, moraleLevel, staff._moraleChange);
    // The state serves as an index into the markers: state 2 shows the third one and hides the
    // other four. A value outside the range would hide them all.
    const int band = static_cast<int>(Utils::GetMoraleState(staff._morale));
    for (int i = 0; i < MoraleBands; ++i) SetShown(staffMoraleStates[static_cast<size_t>(i)], i == band);

    // Non-coaching roles take the physio qualification and the other badge, whichever of the three
    // they are. Their tactical lines read as unknown rather than being hidden, so the box keeps
    // its rows.
    const bool coaching = IsCoachingRole(staff._position);
    SetText(levelText, host::Localisation::Get(coaching ? Staff::GetCoachingQualification(staff._rating)
                                                        : Staff::GetPhysioQualification(staff._rating)));
    SetShown(uEFABadge, coaching);
    SetShown(nonUEFABadge, !coaching);
    SetShown(tacticleInfoPanel, true);
    SetShown(extraInfoPanel, true);
    const std::string unknown = Term("Unknown");
    SetText(managementStyle, coaching ? Utils::GetPersonalityString(staff._personality) : unknown);
    SetText(playingStyle, coaching ? Utils::GetPlayingStyleString(staff._preferredPlaystyle()) : unknown);
    SetText(prefferedFormation, coaching ? FormationManager::GetFormationString(staff._preferredFormation) : unknown);
    SetText(possesionMentality, coaching ? Utils::GetMentalityString(staff._mentality) : unknown);
    SetText(defensiveStratergy, coaching ? Utils::GetTacticString(staff._tactic) : unknown);
    const std::string contract = host::Localisation::Get(staff.GetContractStatusString());
    // The contract status appears twice, in the extra information box and on the identity card.
    SetText(extraInfo, contract);
    SetText(status, contract);
}

// Sets the candidate against the user's club: money left, staff rating, playing style, and the
// wording of the approach button.
void StaffSearchDataCard::FillComparisons(Staff& staff)
{
    Club* mine = World::MyClub();
    // Without a club of the user's, the funds, rating, wage budget and board face keep their
    // earlier content, while the style line and the button below are still set.
    if (mine) {
        const FinanceController& finances = mine->GetFinanceController();
        SetText(availableFundsText, Utils::StringFormat(Term("FundsAvailableAmount"),
                                                        Utils::GetFormattedCurrency(finances.GetRemainingTransferBudget(true))));
        // Strict comparisons on both sides leave equality for the third text: against an average
        // of 70, a rating of 71 is higher, 69 lower and 70 the same.
        const int32_t average = mine->GetStaffRating();
        SetText(staffRatingText, Term(staff._rating > average   ? "StaffRatedHigherThanAverage"
                                      : staff._rating < average ? "StaffRatedLowerThanAverage"
                                                                : "StaffRatedSameAverage"));
        SetText(wageBudgetText, Utils::StringFormat(Term("RemainingWageBudgetAmount"),
                                                    Utils::GetFormattedCurrency(finances.GetRemainingWageBudget(true))));
        if (boardAvatar) boardAvatar->SetFromSeed(Avatar::GetSeedForBoard(mine));
    }
    const StaffType role = staff._position;
    // The style line concerns these three roles; for any other it is hidden, so its old text does
    // not matter.
    const bool styleMatters = role == StaffType::AssistantManager || role == StaffType::Coach || role == StaffType::AcademyManager;
    if (playingSTyleText) playingSTyleText->gameObject()->SetActive(styleMatters);
    if (styleMatters) {
        const Staff* manager = mine ? mine->_allStaff[static_cast<size_t>(StaffType::Manager)] : nullptr;
        // Styles are compared by their display strings, so two values with the same text count as
        // a match. With no manager to compare, the line says that the style does not match.
        const bool matches = manager && Utils::GetPlayingStyleString(staff._preferredPlaystyle()) ==
                                            Utils::GetPlayingStyleString(manager->_preferredPlaystyle());
        SetText(playingSTyleText, Term(matches ? "MatchesManagersPreferredPlayStyle" : "DoesntMatchManagersPreferredPlayingStyle"));
    }
    // With no club to compensate, or with a bid already accepted, the next step is the contract
    // itself, and the button says so.
    const bool offerContract = !staff.GetClub() || StaffTransferMarket::HasHadBidAccepted(staff);
    SetText(makeApproachBtnText, Term(offerContract ? "Offer Contract" : "Make Approach"));
}

// The pointer alone is not enough, because the record behind it can change while the card is open.
// Both the person's ID and his club must equal those noted at the last fill.
bool StaffSearchDataCard::CandidateUnchanged() const
{
    return staffMember && staffMember->_staffID == m_filledID && staffMember->_clubID == m_filledClubID;
}

// Polls for a payment made elsewhere and resumes the approach by itself, without another press. A
// flag that concerns a player or a different staff member is left set.
void StaffSearchDataCard::Update()
{
    BasePanel::Update();
    TRVUser* user = World::CurrentUser();
    if (!staffMember || !user || !user->SetupPaidForBid || !user->paidToApproachIsStaff ||
        user->paidToApproachPlayerStaff != staffMember->_staffID)
        return;
    // Cleared before the approach so that one payment starts it once and not on every update.
    user->SetupPaidForBid = false;
    OnMakeApproach();
}

void StaffSearchDataCard::OnMakeApproach()
{
    Staff* staff = staffMember;
    if (!staff) {
        host::Log::Info("Staff search card: an approach with no staff member");
        return;
    }
    // He may have retired, moved or joined the user's club since the card was filled.
    Club* mine = World::MyClub();
    // The refill notes the new ID and club, so after a move to another club the next press acts on
    // what the user now sees. Someone already at the user's own club is turned away each time.
    if (!CandidateUnchanged() || (mine && staff->_clubID == mine->_clubID)) {
        host::Log::Info("Staff search card: " + staff->_name + " has moved since the card was shown");
        UpdateDisplayData();
        return;
    }
    // A retired record waits for reuse: no one to hire.
    if (staff->_clubID <= 0 || !mine) {
        host::Log::Info("Staff search card: " + staff->_name + " cannot be approached (retired or no club of the user's)");
        return;
    }
    const TRVUser* user = World::CurrentUser();
    // Payment counts for this person alone. The two fields read here are not reset by the card, so
    // pressing the button again still counts as paid while they name him.
    const bool paid = user && user->paidToApproachIsStaff && user->paidToApproachPlayerStaff == staff->_staffID;
    ApproachAs(*staff, paid);
}

// Runs the checks in order and stops at the first that fails, so the user gets one message at a
// time; moving a check changes which message wins. The club is dereferenced without a test:
// OnMakeApproach has already made sure that there is one.
void StaffSearchDataCard::ApproachAs(Staff& staff, bool paid)
{
    Club& club = *World::MyClub();
    const TRVUser* user = World::CurrentUser();
    const StaffType role = staff._position;
    const std::string roleTitle = StaffController::GetStaffRoleString(static_cast<int>(role));
    // Being over either budget, wages or transfers, for one day is enough, but it blocks just the
    // two roles tested below.
    const bool overBudget = user && (user->userMessageData.DaysOverBudget > 0 || user->userMessageData.DaysOverTransferBudget > 0);
    if ((role == StaffType::OverseasScout || role == StaffType::U23Manager) && overBudget) return BoardWarning("BoardBlocksOffers");
    if (StaffTransferMarket::OpenOffersForStaffInThisRole(role))
        return BoardWarning(Utils::StringFormat(Term("MadeOfferForThisRoleAlready"), roleTitle));
    // Staff are indexed by role, and an ID of -1 marks an empty post. A real holder has to leave
    // before a successor can be approached.
    const Staff* holder = club._allStaff[static_cast<size_t>(role)];
    if (holder && holder->_staffID != -1) return BoardWarning(Utils::StringFormat(Term("NeedToFire"), roleTitle));
    if (role != StaffType::Physiotherapist) {
        const Staff* manager = club._allStaff[static_cast<size_t>(StaffType::Manager)];
        // The manager refuses people well below his own level. With a manager rated 80, a
        // candidate of 69 is refused (79 < 80) and one of 70 passes (80 is not below 80). Anyone
        // above 75 passes whatever the manager's rating. Physios and sports scientists are exempt.
        if (manager && manager->_staffID != -1 && role != StaffType::SportsScientist && staff._rating <= 75 &&
            staff._rating + 10 < manager->_rating) {
            WarningPopUpList::NewWarning(manager->_name, "ManagerNoHire", manager->_avatarID, false, false, nullptr, nullptr);
            return;
        }
        // A financial health of 3 still passes; 4 and above stops the hire for this role.
        if (role == StaffType::U23Manager && club.GetFinanceController()._financialHealth > 3)
            return BoardWarning("U23ManagerFinanceInsufficient");
    }
    if (TransferMarket::HasReachedMaxDailyOffers()) return BoardWarning("NoMoreOffersCanBeMadeToday");
    // Payment overcomes an agent's lost confidence, but not the daily limit on offers tested just
    // before.
    if (Utils::HasAgentLostConfidenceInYou(staff) && !paid) return AgentWarning(staff, "AgentBusy", false);

    const bool attracted = staff.IsStaffMemberAtractedToClub(&club);
    const bool persuadable = staff.CanPlayerBePersuadedToJoinClub(&club);
    const bool facilities = staff.AreFacilitiesGoodEnoughForStaff(&club);
    // Someone under contract normally needs compensation agreed first. The block falls through to
    // the contract step when a bid is open and not waiting on wages, and to the facilities
    // warnings when the facilities fall short.
    if (staff.GetClub()) {
        StaffTransferState state = StaffTransferState::none;
        if (StaffTransferMarket::IsPlayerBidOpen(staff, state)) {
            if (state == StaffTransferState::wagesProposed) return ShowWaitingForResponseWarning();
        } else if (StaffTransferMarket::GetNumPlayerBids(staff) > 2) {
            // Two earlier bids still allow another; from three on he refuses. This is tested when
            // no bid is open, so a bid in progress is not cut off by the count.
            return ShowTooManyBidsWarning();
        } else if (facilities) {
            // Any one of the three is enough to talk about compensation. The refusal below offers
            // no bribe, since it is reached when he cannot be persuaded either.
            if (attracted || paid || persuadable) return GoToCompensation();
            return AgentWarning(staff, "NoInterestInJoiningClubOfYourSize", false);
        }
    }
    if (facilities) {
        // Stricter than the compensation step: being persuadable does not open the contract pop-up
        // here, but makes the refusal carry him so that his agent can be paid. A payment then
        // brings the approach back through Update with paid set.
        if (paid || attracted) return GoToSalary();
        return AgentWarning(staff, "NoInterestInJoiningClubOfYourSize", persuadable);
    }
    // Neither payment nor interest in the club makes up for poor facilities, so these warnings
    // offer no bribe.
    if (role == StaffType::SportsScientist) return AgentWarning(staff, "NoInterestInJoiningDueToFitnessLevel", false);
    if (role == StaffType::Physiotherapist) AgentWarning(staff, "NoInterestInJoiningDueToMedicalLevel", false);
}

// The message is handed on as it is: callers pass either a bare key or a text already formatted
// with the role's title.
void StaffSearchDataCard::BoardWarning(const std::string& message) const
{
    WarningPopUpList::NewWarning("The Board", message, Avatar::GetSeedForBoard(World::MyClub()), false, false, nullptr, nullptr);
}

// With `offerBribe` the warning carries him, so that the user may pay his agent.
void StaffSearchDataCard::AgentWarning(Staff& staff, const char* message, bool offerBribe) const
{
    WarningPopUpList::NewWarning(Utils::StringFormat("{0}", Utils::GetAgentName(staff, false)), message,
                                 Utils::GetAgentAvatar(staff, false), false, false, nullptr, offerBribe ? &staff : nullptr);
}

// Uses the pop-up set on the card, or else asks the panel manager for it. The cast yields null for
// a missing panel or one of another type, and then nothing opens.
void StaffSearchDataCard::GoToSalary()
{
    auto* popUp = offerContractPopUp ? offerContractPopUp
                                     : dynamic_cast<StaffRenewContractPopUp*>(PanelManager::Instance ? PanelManager::Instance->GetPanelByKind(ui::ScreenKind::StaffRenewContractPopUp) : nullptr);
    if (!popUp || !staffMember) return;
    // The fee is the amount of the user's last bid if it was accepted, and 0 otherwise, as for
    // someone without a club.
    const int32_t fee = StaffTransferMarket::HasHadBidAccepted(*staffMember) ? StaffTransferMarket::GetLastPlayerBidAmount(*staffMember) : 0;
    // The person and the fee are set before the pop-up comes in, so that it does not open on an
    // earlier candidate.
    popUp->SetStaffMember(staffMember, fee);
    popUp->BringIn();
}

// Finds its pop-up in the same way as GoToSalary, but passes no amount, because the compensation
// is still to be agreed.
void StaffSearchDataCard::GoToCompensation()
{
    auto* popUp = agreeCompensationPopUp ? agreeCompensationPopUp
                                         : dynamic_cast<StaffAgreeCompensationPopUp*>(PanelManager::Instance ? PanelManager::Instance->GetPanelByKind(ui::ScreenKind::StaffAgreeCompensationPopUp) : nullptr);
    if (!popUp || !staffMember) return;
    popUp->SetStaffMember(staffMember);
    popUp->BringIn();
}

void StaffSearchDataCard::ShowWaitingForResponseWarning() { BoardWarning("OfferForStaffMemberPending"); }

void StaffSearchDataCard::ShowTooManyBidsWarning()
{
    // The warning needs the person for his agent's name and face, so without one nothing is shown.
    if (staffMember) AgentWarning(*staffMember, "NotAcceptingOffersFromYouAtThisTime", false);
}
