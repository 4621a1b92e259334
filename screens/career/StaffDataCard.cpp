/*
 * Shows the holder of one staff role at a club and handles the actions the user can take on him.
 * CardPart declares the named parts, Attach connects them to the fields, and enabling the card
 * subscribes to avatar and name changes and draws it. Drawing resolves the club and role afresh,
 * then fills the card or blanks it when the role is vacant. The action handlers resolve the holder
 * again through one shared check before they open a pop-up, show a warning or post a ticker
 * message.
 */
#include "screens/career/StaffDataCard.h"

#include "screens/career/MyStaffDataCard.h"
#include "screens/career/StaffTrainingPopUp.h"
#include "screens/career/Staff_Panel.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/markets/StaffTerminateContractPopUp.h"
#include "screens/matchday/ForceTacticsPopUp.h"
#include "screens/messages/TextEntryPopUp.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/WarningPopUpList.h"
#include "ui/hub/ClubBadge.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"

#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;
using Panel = TickerTapeEntry::TickerTapePanelType;

constexpr float kFaceWidth = 150.0f;

// Does nothing for a null text, so the fill functions can run on a card whose layout lacks some of
// the parts.
void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void Show(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// Defined by exclusion: a role added to StaffType counts as coaching, with the coaching
// qualification and badge, unless it is named here.
bool IsCoachingRole(StaffType role)
{
    return role != StaffType::Physiotherapist && role != StaffType::CommercialManager && role != StaffType::SportsScientist;
}

Part Line(const std::string& name, host::Vector2 min, host::Vector2 max, const char* style = "Body")
{
    return MakePart(PartKind::Text, name, Between(min, max)).Style(style);
}

Part Button(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Button, name, Between(min, max, 2)).Term(term).Sprite("RoundedPanel").Style("ButtonBlue");
}

// Icons are drawn in the text's colour: the card is white.
Part Marker(const std::string& name, const char* sprite, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Image, name, Between(min, max)).Sprite(sprite).Style("Body");
}

} // namespace

// The caller chooses where the card sits; the parts inside are placed relative to it. Their names
// are the keys Attach looks up, so the two functions have to change together.
Part StaffDataCard::CardPart(host::Vector2 min, host::Vector2 max)
{
    // Some parts share a place on purpose because FillStaff shows one of them at a time: the face
    // and the silhouette, the two qualification badges, and the three morale trend markers.
    std::vector<Part> children = {
        MakePart(PartKind::Rect, "Card Face", Between({0.02f, 0.5f}, {0.24f, 0.97f})),
        Marker("Card Silhouette", "IconBall", {0.04f, 0.52f}, {0.22f, 0.95f}),
        Line("Card Role", {0.26f, 0.88f}, {0.7f, 0.98f}),
        Line("Card Name", {0.26f, 0.76f}, {0.7f, 0.88f}),
        Line("Card Club", {0.26f, 0.67f}, {0.62f, 0.76f}),
        MakePart(PartKind::Image, "Card Badge", Between({0.63f, 0.66f}, {0.7f, 0.77f})).Style("Badge"),
        Line("Card Age", {0.26f, 0.58f}, {0.48f, 0.67f}),
        Line("Card Nationality", {0.48f, 0.58f}, {0.7f, 0.67f}),
        Line("Card Joined", {0.26f, 0.5f}, {0.7f, 0.58f}),
        MakePart(PartKind::Image, "Card Rating Back", Between({0.74f, 0.78f}, {0.97f, 0.97f})).Sprite("RoundedPanel").Style("Card").Children({
            Line("Card Rating", {0, 0}, {1, 1}),
        }),
        Marker("Card UEFA Badge", "IconStar", {0.74f, 0.66f}, {0.8f, 0.76f}),
        Marker("Card Other Badge", "IconCheck", {0.74f, 0.66f}, {0.8f, 0.76f}),
        Line("Card Level", {0.81f, 0.66f}, {0.98f, 0.76f}),
        Line("Card Status", {0.74f, 0.56f}, {0.98f, 0.66f}),
        Line("Card Wage Label", {0.02f, 0.4f}, {0.3f, 0.48f}),
        Line("Card Wage", {0.3f, 0.4f}, {0.6f, 0.48f}),
        Line("Card Expiry Label", {0.02f, 0.32f}, {0.3f, 0.4f}),
        Line("Card Expiry", {0.3f, 0.32f}, {0.6f, 0.4f}),
        Line("Card Morale Label", {0.02f, 0.24f}, {0.3f, 0.32f}),
        Line("Card Morale", {0.3f, 0.24f}, {0.6f, 0.32f}),
        Marker("Card Morale Up", "IconPlus", {0.6f, 0.24f}, {0.65f, 0.32f}),
        Marker("Card Morale Down", "IconMinus", {0.6f, 0.24f}, {0.65f, 0.32f}),
        // Steady morale carries no sign.
        MakePart(PartKind::Rect, "Card Morale Level", Between({0.6f, 0.24f}, {0.65f, 0.32f})),
        MakePart(PartKind::Rect, "Card Agent Face", Between({0.66f, 0.24f}, {0.76f, 0.48f})),
        Line("Card Agent", {0.77f, 0.3f}, {0.98f, 0.42f}),
        Line("Card Debug Morale", {0.77f, 0.24f}, {0.98f, 0.3f}),
        Button("Card Train", "Train Staff", {0.02f, 0.02f}, {0.33f, 0.2f}),
        Button("Card Renew", "RenewContract", {0.35f, 0.02f}, {0.66f, 0.2f}),
        Button("Card Terminate", "TerminateContract", {0.68f, 0.02f}, {0.98f, 0.2f}),
    };
    for (int band = 0; band < MoraleBands; ++band) {
        // Bands sit side by side, 0.02 wide: band 0 spans 0.66 to 0.68 and band 2 spans 0.70 to
        // 0.72.
        const float left = 0.66f + 0.02f * static_cast<float>(band);
        children.push_back(Marker("Card Morale Band " + std::to_string(band), "IconStar", {left, 0.2f}, {left + 0.02f, 0.24f}));
    }
    // Positions in the list above, counted from 0: 14 is the wage label, 16 the expiry label, 18
    // the morale label. The rating text is nested in its background and takes no position of its
    // own. A part inserted before these labels shifts the numbers; the morale bands do not, as
    // they are appended at the end.
    children[14].termKey = "StaffWage";
    children[16].termKey = "ContractExpires";
    children[18].termKey = "Morale";
    return MakePart(PartKind::Image, "Card", Between(min, max)).Sprite("RoundedPanel").Style("Card").Children(std::move(children));
}

// Has to run on the built layout before the card can show anything, since the fields it sets are
// what the fill functions write to. The face, rating and badge components are added here, because
// the layout declares plain parts for them.
void StaffDataCard::Attach(const ui::BuiltLayout& built)
{
    if (host::GameObject* face = built.Find("Card Face")) _avatar = Avatar::Create(face, kFaceWidth);
    if (host::GameObject* face = built.Find("Card Agent Face")) agentAvatar = Avatar::Create(face, 60.0f);
    silhouetteAvatar = built.Find("Card Silhouette");
    _staffRoleText = built.Get<host::Text>("Card Role");
    _clubNameText = built.Get<host::Text>("Card Club");
    _nameText = built.Get<host::Text>("Card Name");
    _ratingText = built.Get<host::Text>("Card Rating");
    if (host::GameObject* rating = built.Find("Card Rating")) {
        // RatingColour gets both the number and the image behind it; once it exists, ratings go
        // through it and not straight to _ratingText.
        _ratingTextCol = rating->AddComponent<RatingColour>();
        _ratingTextCol->rating = _ratingText;
        _ratingTextCol->imageToColour = built.Get<host::Image>("Card Rating Back");
    }
    _ageText = built.Get<host::Text>("Card Age");
    _nationalityText = built.Get<host::Text>("Card Nationality");
    _moraleText = built.Get<host::Text>("Card Morale");
    _wageText = built.Get<host::Text>("Card Wage");
    _contractExpiryText = built.Get<host::Text>("Card Expiry");
    if (host::GameObject* badge = built.Find("Card Badge")) _badge = badge->AddComponent<ClubBadge>();
    levelText = built.Get<host::Text>("Card Level");
    status = built.Get<host::Text>("Card Status");
    moraleUp = built.Find("Card Morale Up");
    moraleDown = built.Find("Card Morale Down");
    moraleLevel = built.Find("Card Morale Level");
    for (int band = 0; band < MoraleBands; ++band) staffMoraleStates[band] = built.Find("Card Morale Band " + std::to_string(band));
    traingBtn = built.Find("Card Train");
    traingBtnText = traingBtn ? traingBtn->GetComponentInChildren<host::Text>(true) : nullptr;
    debugMoraleValue = built.Get<host::Text>("Card Debug Morale");
    joinedClubText = built.Get<host::Text>("Card Joined");
    agentName = built.Get<host::Text>("Card Agent");
    uEFABadge = built.Find("Card UEFA Badge");
    nonUEFABadge = built.Find("Card Other Badge");
    // Kept together because the three buttons are shown or hidden as a group, depending on whose
    // staff member is on the card.
    actionButtons = {traingBtn, built.Find("Card Renew"), built.Find("Card Terminate")};
    built.Bind("Card Train", [this] { OnClickTraining(); });
    built.Bind("Card Renew", [this] { OnClickRenewContract(); });
    built.Bind("Card Terminate", [this] { OnClickTerminateContract(); });
}

void StaffDataCard::OnEnable()
{
    // Looked up before UpdateDisplayData, because GetStaffType takes the role from the parent card
    // when there is one.
    parentDataCard = gameObject()->GetComponent<MyStaffDataCard>();
    // The order matters: OnDisable gives token 0, 1 and 2 back to these same events in turn.
    m_tokens = {CreateAvatar_Panel::OnStaffAvatarChanged.Subscribe([this] { AvatarChanged(); }),
                CreateAvatar_Panel::OnUserAvatarChanged.Subscribe([this] { AvatarChanged(); }),
                TextEntryPopUp::OnStaffNameChanged.Subscribe([this] { AvatarChanged(); })};
    UpdateDisplayData();
}

void StaffDataCard::OnDisable()
{
    // Without a full set of tokens there is nothing to give back. Clearing the list afterwards
    // makes a second disable harmless.
    if (m_tokens.size() == 3) {
        CreateAvatar_Panel::OnStaffAvatarChanged.Unsubscribe(m_tokens[0]);
        CreateAvatar_Panel::OnUserAvatarChanged.Unsubscribe(m_tokens[1]);
        TextEntryPopUp::OnStaffNameChanged.Unsubscribe(m_tokens[2]);
    }
    m_tokens.clear();
}

// The parent card's role wins over _staffType, which serves a card that stands on its own object
// without a MyStaffDataCard.
StaffType StaffDataCard::GetStaffType() const { return parentDataCard ? parentDataCard->GetStaffType() : _staffType; }

// Picks the club in order of precedence: an explicit _clubID, the club the staff screen is set up
// for, then the user's own. A positive _clubID settles it, with no fallback if the lookup finds
// nothing.
Club* StaffDataCard::GetClub() const
{
    if (_clubID > 0) return World::ClubByID(_clubID);
    PanelManager* manager = PanelManager::Instance.Get();
    if (auto* staffScreen = manager ? dynamic_cast<Staff_Panel*>(manager->GetPanelByKind(ui::ScreenKind::StaffPanel)) : nullptr)
        if (Club* shown = staffScreen->GetSetupForClub()) return shown;
    return World::MyClub();
}

// Returns null for a missing club, a role outside 0 to Max - 1, or an empty slot. The range test
// has to come before the role is used as an index into _allStaff.
Staff* StaffDataCard::Holder() const
{
    const int role = static_cast<int>(GetStaffType());
    Club* club = GetClub();
    if (!club || role < 0 || role >= static_cast<int>(StaffType::Max)) return nullptr;
    return club->_allStaff[static_cast<size_t>(role)];
}

void StaffDataCard::UpdateDisplayData()
{
    Club* club = GetClub();
    // With no club the card is left as it was, neither filled nor blanked.
    if (!club) return;
    // Set before the holder is looked up, so a card for a vacant role still names the club.
    SetText(_clubNameText, club->_clubName);
    Staff* staff = Holder();
    if (!staff) {
        SetBlankCard();
        return;
    }
    FillStaff(*club, *staff);
}

void StaffDataCard::FillStaff(Club& club, Staff& staff)
{
    const bool caretaker = staff._staffID == -1;
    if (_avatar) {
        _avatar->gameObject()->SetActive(!caretaker);
        if (!caretaker) _avatar->SetFromSeed(staff._avatarID);
    }
    Show(silhouetteAvatar, caretaker);

    const TRVUser* user = World::CurrentUser();
    // The interim title needs all of these together: the manager's role, the user's own club, and
    // the flag that the assistant was promoted. Another club's manager keeps the normal role name.
    const bool interim = staff._position == StaffType::Manager && &club == World::MyClub() && user &&
                         user->userMessageData.PromotedAssistantManagerToManager;
    SetText(_staffRoleText, interim ? host::Localisation::Get("InterimManager") : Utils::GetRoleString(staff._position));
    SetText(_nameText, staff._name);
    SetText(_ageText, host::Localisation::Get("Aged") + " " + std::to_string(staff.GetAge()));
    SetText(_nationalityText, host::Localisation::Get(staff._nationality));
    // Without a RatingColour the number is still written, just not coloured by rating.
    if (_ratingTextCol) _ratingTextCol->SetRating(staff._rating);
    else SetText(_ratingText, std::to_string(staff._rating));
    SetText(_wageText, Utils::GetFormattedCurrency(staff._wage()));
    if (_badge) _badge->SetBadge(&club);
    SetText(_contractExpiryText, staff.GetContractExpiryYearString());
    SetText(_moraleText, Utils::GetMoraleString(staff._morale));
    SetText(agentName, Utils::GetAgentName(staff, false));
    if (agentAvatar) agentAvatar->SetFromSeed(Utils::GetAgentAvatar(staff, false));
    ShowMoraleBand(static_cast<int>(Utils::GetMoraleState(staff._morale)));

    // One test drives both the wording of the qualification and the badge beside it, so the two
    // cannot disagree.
    const bool coaching = IsCoachingRole(GetStaffType());
    SetText(levelText, host::Localisation::Get(coaching ? Staff::GetCoachingQualification(staff._rating)
                                                        : Staff::GetPhysioQualification(staff._rating)));
    Show(uEFABadge, coaching);
    Show(nonUEFABadge, !coaching);
    SetText(status, host::Localisation::Get(staff.GetContractStatusString()));
    SetText(debugMoraleValue, "");

    // A rating of 90 can still be trained, 91 cannot. A course already under way also disables the
    // button and changes its label.
    const bool trainable = staff._rating <= 90 && !TickerTapeList::IsStaffTrainingInProgress(&staff);
    if (traingBtn)
        if (auto* button = traingBtn->GetComponent<host::Button>()) button->SetInteractable(trainable);
    SetText(traingBtnText, host::Localisation::Get(trainable ? "Train Staff" : "Training_NA"));
    ShowTrend(staff._moraleChange);
    SetText(joinedClubText, Utils::StringFormat(host::Localisation::Get("JoinedTheClubOn"), staff.GetContractStartDateString()));

    // Only the user's own staff, and no stand-in, can be sent on a course or have a contract changed.
    const bool ownStaff = &club == World::MyClub() && !caretaker;
    for (host::GameObject* button : actionButtons) Show(button, ownStaff);
}

// Shows the band whose index matches and hides the others, so an index outside the range, such as
// -1, hides the whole row.
void StaffDataCard::ShowMoraleBand(int band)
{
    for (int i = 0; i < MoraleBands; ++i) Show(staffMoraleStates[static_cast<size_t>(i)], i == band);
}

void StaffDataCard::ShowTrend(float change)
{
    // The three markers are switched as a set; if one is missing, none is touched. A change of 0.5
    // shows the plus, -0.5 the minus, and exactly 0 the steady marker.
    if (!moraleUp || !moraleDown || !moraleLevel) return;
    moraleUp->SetActive(change > 0);
    moraleDown->SetActive(change < 0);
    moraleLevel->SetActive(change == 0);
}

// Used when the role has no holder. Values are replaced by dashes or empty text so that those of
// the last holder do not linger.
void StaffDataCard::SetBlankCard()
{
    if (_avatar) _avatar->gameObject()->SetActive(false);
    Show(silhouetteAvatar, true);
    SetText(_nameText, host::Localisation::Get("NotApplicable"));
    SetText(_ageText, "");
    if (_ratingTextCol) _ratingTextCol->SetText("-");
    else SetText(_ratingText, "-");
    SetText(_wageText, "-");
    SetText(_contractExpiryText, "-");
    // No band has the index -1, so the whole row goes dark.
    ShowMoraleBand(-1);
    Show(moraleUp, false);
    Show(moraleDown, false);
    // The steady marker is hidden too: without a holder there is no trend, not even a flat one.
    Show(moraleLevel, false);
    for (host::GameObject* button : actionButtons) Show(button, false);
}

// The common gate of the action handlers. It resolves the holder at the time of the press, as he
// may have changed since the card was drawn. On refusal it logs the action's name, redraws the
// card and returns null, so a caller just has to stop.
Staff* StaffDataCard::ActionableHolder(const char* action)
{
    Staff* staff = Holder();
    Club* club = GetClub();
    if (!staff || !club) {
        host::Log::Info(std::string("Staff card: ") + action + " with no staff member in the role");
        UpdateDisplayData();
        return nullptr;
    }
    if (club != World::MyClub() || staff->_staffID == -1 || staff->GetClub() != club) {
        host::Log::Info(std::string("Staff card: ") + action + " refused for " + staff->_name +
                        ", who is not one of the user's own staff");
        UpdateDisplayData();
        return nullptr;
    }
    return staff;
}

namespace {

// A warning pop-up titled and faced as given; its text is a term key.
void Warn(const std::string& title, const std::string& message, int32_t avatar)
{
    WarningPopUpList::NewWarning(title, message, avatar, false, false, nullptr, nullptr);
}

} // namespace

// The face is that of the user's own board. Callers have passed ActionableHolder by then, so the
// card's club is the user's club.
void StaffDataCard::BoardWarning(const char* message) const
{
    Warn("The Board", message, Avatar::GetSeedForBoard(World::MyClub()));
}

// Uses the same agent name and face that FillStaff puts on the card, so the warning visibly comes
// from that agent.
void StaffDataCard::AgentWarning(Staff& staff, const char* message) const
{
    Warn(Utils::GetAgentName(staff, false), message, Utils::GetAgentAvatar(staff, false));
}

void StaffDataCard::OnClickTraining()
{
    if (!trainingPopUp) return;
    Staff* staff = ActionableHolder("training");
    if (!staff) return;
    // At 60 a staff member can still go on a course, at 61 he cannot; one who is retiring is
    // refused at any age.
    if (staff->GetAge() > 60 || staff->IsRetiring()) {
        Warn(staff->_name, "StaffToOld", staff->_avatarID);
        return;
    }
    // The pop-up is told about the staff member and this card before it is brought in.
    trainingPopUp->SetStaffType(staff, this);
    trainingPopUp->BringIn();
}

// A chain of refusals in which the first match decides the message: season, budget, the staff
// member's interest, the deadline, then the time left. The renewal pop-up opens only when none of
// the earlier ones applies.
void StaffDataCard::OnClickRenewContract()
{
    Staff* staff = ActionableHolder("renewal");
    if (!staff) return;
    if (DateManager::IsOutOfSeason()) {
        BoardWarning("NoTransactions");
        return;
    }
    const TRVUser* user = World::CurrentUser();
    // One day over either budget is enough. Without a current user the club does not count as over
    // budget.
    const bool overBudget = user && (user->userMessageData.DaysOverBudget > 0 || user->userMessageData.DaysOverTransferBudget > 0);
    // The budget blocks just these two roles; a physiotherapist, for example, can still be offered
    // a new contract.
    if ((staff->_position == StaffType::OverseasScout || staff->_position == StaffType::U23Manager) && overBudget) {
        BoardWarning("BoardBlocksOffers");
        return;
    }
    // Someone who is retiring is let through here so that the next check answers for him, with the
    // message that he will leave.
    if (!staff->IsStaffMemberAtractedToNewContract() && !staff->IsRetiring()) {
        AgentWarning(*staff, "ThankYouClientNotInterestedNewChallenge");
        return;
    }
    // The comparison is strict: a contract with exactly as many days left as the deadline is still
    // open to renewal.
    if (staff->GetRemainingContractDays() < staff->GetDaysToContractDeadline() || staff->IsRetiring()) {
        AgentWarning(*staff, "ThankYouClientNotInterestedWillLeave");
        return;
    }
    // With 18 months left the pop-up opens; with 19 or more the agent answers that there are years
    // left.
    if (staff->GetRemainingContractMonths() < 19) {
        if (!renewContractPopUp) return;
        renewContractPopUp->SetStaffType(staff->_position);
        renewContractPopUp->BringIn();
        return;
    }
    AgentWarning(*staff, "ThankYouClientNotInterestedYearsLeft");
}

void StaffDataCard::OnClickTerminateContract()
{
    Staff* staff = ActionableHolder("termination");
    if (!staff) return;
    if (DateManager::IsOutOfSeason()) {
        BoardWarning("NoTransactions");
        return;
    }
    if (!terminateContractPopUp) return;
    // The pop-up receives the role, not the person, and has to have it before it is brought in.
    terminateContractPopUp->SetStaffType(staff->_position);
    terminateContractPopUp->BringIn();
}

void StaffDataCard::OnSetPlayingStyle()
{
    Staff* staff = ActionableHolder("play style");
    const TRVUser* user = World::CurrentUser();
    if (!staff || !user) return;
    // Agreement is tested first, so a holder who already prefers the user's style says so whatever
    // his personality. Only the last of the three messages offers a choice; the other two carry a
    // single button.
    if (staff->GetPreferredPlaystyle(false) == static_cast<int>(user->PreferredPlaystyle))
        TickerTapeList::NewMessage(staff, Panel::CoachAgreesWithPlaystyle, std::nullopt, "ButtonOkay", -1);
    else if (staff->_personality == 5)
        TickerTapeList::NewMessage(staff, Panel::CoachWontAdoptPlaystyle, std::nullopt, "ButtonOkay", -1);
    else
        TickerTapeList::NewMessage(staff, Panel::CoachAdoptPlaystyle, "BtnNo", "BtnYes", -1);
}

void StaffDataCard::OnSuggestTactics()
{
    if (!forceTacticsPopUp) return;
    Staff* staff = ActionableHolder("tactics");
    if (!staff) return;
    // The callback refreshes the parent card's panels. It tests parentDataCard because a card on
    // its own has no parent to refresh.
    forceTacticsPopUp->SetStaff(staff, [this] {
        if (parentDataCard) parentDataCard->UpdatePanels();
    });
    forceTacticsPopUp->BringIn();
}

void StaffDataCard::OnMeetManager()
{
    Staff* staff = ActionableHolder("meeting");
    // While an introduction is still pending, further presses are ignored, so the same talk is not
    // queued twice.
    if (!staff || TickerTapeList::IsTickerTapePending(Panel::TalkToManagerIntro)) return;
    TickerTapeList::NewMessage(staff, Panel::TalkToManagerIntro, std::nullopt, "ButtonOkay", -1, -1, -1, -1, true);
}
