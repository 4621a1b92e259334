#include "screens/career/LoanOffersPanel.h"

#include "screens/career/PlayerInfoEntry.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/matchday/PlayerMatchMarks.h"
#include "services/Avatar.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/Slider.h"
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

// A small lettered mark over a corner of the face.
Part Mark(const std::string& name, host::Vector2 corner, float dx, const char* letter, const char* style)
{
    return MakePart(PartKind::Image, name, ui::At(corner, {dx, 0}, {24, 24})).Style(style).Children({
        MakePart(PartKind::Text, name + " Letter", ui::Fill()).Fixed(letter).Style("Caption"),
    });
}

void SetShown(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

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
    m_layout = std::move(built);
}

void LoanListPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    Club* club = World::MyClub();
    SetText(teamName, club ? club->_clubName : "");
    if (_badge) {
        _badge->gameObject()->SetActive(club != nullptr);
        if (club) _badge->SetBadge(club);
    }
    PopulateLoanList();
}

void LoanListPanel::Declare(const ui::ScreenLayout& wide, const ui::ScreenLayout& tall)
{
    ui::DeclaredScreens::Register(wide);
    ui::DeclaredScreens::Register(tall);
}

int LoanListPanel::RowCount() const { return _playerList ? _playerList->Count() : 0; }

host::GameObject* LoanListPanel::RowObject(int index) const { return _playerList ? _playerList->GetItem(index) : nullptr; }

std::vector<Part> LoanPlayerPart::Parts(const std::string& row)
{
    std::vector<Part> parts{
        MakePart(PartKind::Rect, row + " Face", Between({0.005f, 0.05f}, {0.065f, 0.95f})),
        Mark(row + " Injured", {0.005f, 0.95f}, 0, "+", "ButtonBlue"),
        Mark(row + " Suspended", {0.065f, 0.95f}, -24, "S", "ButtonBlue"),
        Mark(row + " Listed", {0.005f, 0.05f}, 0, "T", "ButtonBlue"),
        Mark(row + " Captain", {0.065f, 0.05f}, -24, "C", "Progress"),
        MakePart(PartKind::Image, row + " Rating", Between({0.07f, 0.52f}, {0.13f, 0.95f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, row + " Rating Text", ui::Fill()).Style("Body"),
        }),
        MakePart(PartKind::Image, row + " Position Back", Between({0.07f, 0.05f}, {0.13f, 0.48f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, row + " Position", ui::Fill()).Style("Body"),
        }),
        Line(row + " Name", {0.14f, 0.5f}, {0.3f, 1}),
        Line(row + " Nation", {0.3f, 0.5f}, {0.37f, 1}),
        MakePart(PartKind::Slider, row + " Fitness", Between({0.375f, 0.62f}, {0.43f, 0.88f})).Style("Progress"),
    };
    for (int band = 0; band < 5; ++band)
        parts.push_back(MakePart(PartKind::Image, row + " Morale Band " + std::to_string(band), Between({0.44f, 0.6f}, {0.465f, 0.9f})));
    for (const char* trend : {" Morale Up", " Morale Down", " Morale Level"}) parts.push_back(Line(row + trend, {0.47f, 0.5f}, {0.5f, 1}));
    return parts;
}

void LoanPlayerPart::Bind(const ui::BuiltLayout& built, const std::string& row)
{
    avatarHolder = built.Find(row + " Face");
    nameText = built.Get<host::Text>(row + " Name");
    nationality = built.Get<host::Text>(row + " Nation");
    rating = built.Find(row + " Rating")->AddComponent<RatingColour>();
    rating->rating = built.Get<host::Text>(row + " Rating Text");
    rating->imageToColour = built.Get<host::Image>(row + " Rating");
    positionText = built.Get<host::Text>(row + " Position");
    positionBackground = built.Get<host::Image>(row + " Position Back");
    fitnessSlider = built.Get<host::Slider>(row + " Fitness");
    for (int band = 0; band < 5; ++band) {
        host::GameObject* object = built.Find(row + " Morale Band " + std::to_string(band));
        object->GetComponent<host::Image>()->SetColor(PlayerInfoEntry::MoraleBandColour(band));
        playerMoraleStates.push_back(object);
    }
    _moraleUp = built.Find(row + " Morale Up");
    _moraleDown = built.Find(row + " Morale Down");
    _moraleLevel = built.Find(row + " Morale Level");
    built.Get<host::Text>(row + " Morale Up")->SetText("+");
    built.Get<host::Text>(row + " Morale Down")->SetText("-");
    built.Get<host::Text>(row + " Morale Level")->SetText("=");
    injuryIcon = built.Get<host::Image>(row + " Injured");
    suspended = built.Find(row + " Suspended");
    transferListed = built.Find(row + " Listed");
    captain = built.Find(row + " Captain");
}

void LoanPlayerPart::Fill(const Player& player) const
{
    if (avatarHolder) {
        Avatar* face = avatarHolder->GetComponentInChildren<Avatar>(true);
        if (!face) face = Avatar::Create(avatarHolder, 60.0f);
        face->SetFromSeed(player._avatarID);
        face->SetPlayerClothes(1, player.GetKitColor(1), player.GetKitColor(2));
    }
    SetText(nameText, player._playerName);
    SetText(nationality, Utils::GetNationality(player._countryID));
    if (rating) rating->SetRating(static_cast<int32_t>(player._overall));
    SetText(positionText, PlayerMatchMarks::PositionName(player));
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(player._position));
    PlayerMatchMarks::ShowFitness(fitnessSlider, player);
    ShowMorale(player);
    ShowMarks(player);
}

void LoanPlayerPart::ShowMorale(const Player& player) const
{
    const auto band = static_cast<size_t>(Utils::GetMoraleState(player._morale));
    if (band < playerMoraleStates.size())
        for (size_t i = 0; i < playerMoraleStates.size(); ++i) playerMoraleStates[i]->SetActive(i == band);
    if (!_moraleUp || !_moraleDown || !_moraleLevel) return;
    _moraleUp->SetActive(player._moraleChange > 0);
    _moraleDown->SetActive(player._moraleChange < 0);
    _moraleLevel->SetActive(player._moraleChange == 0);
}

void LoanPlayerPart::ShowMarks(const Player& player) const
{
    if (injuryIcon) injuryIcon->gameObject()->SetActive(player.IsInjured());
    SetShown(suspended, player.IsSuspended());
    SetShown(transferListed, player.IsTransferListed());
    SetShown(captain, player.IsCaptain());
}

int LoanOfferEntry::MonthsOfLoan(int expiryMonth, int currentMonth)
{
    const int months = expiryMonth - currentMonth;
    return expiryMonth < currentMonth ? months + 12 : months;
}

int32_t LoanOfferEntry::SharePercent(int32_t share, int32_t wage)
{
    if (wage == 0) return 0;
    return static_cast<int32_t>(static_cast<int64_t>(share) * 100 / wage);
}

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
    baseWage = loanOffer.baseWage;
    increments = loanOffer.increments;
    maxOffer = loanOffer.maxOffer;
    SetText(offerClubName, offerClub->_clubName);
    if (offerClubBadge) offerClubBadge->SetBadge(offerClub);
    SetText(offerWage, Utils::GetFormattedCurrency(baseWage));
    const int months = MonthsOfLoan(loanExpiryMonth, DateManager::gameDate.Month());
    SetText(offerDuration, std::to_string(months) + " " + host::Localisation::Get(months == 1 ? "Month" : "Months"));
    SetText(squadStatus, host::Localisation::Get(loanee->GetRoundedOverallRating() < offerClub->GetClubRating() ? "SquadPlayer" : "KeyPlayer"));
}

void LoanOfferEntry::OnAccept()
{
    if (!loanee || !offerClub || !offerClub->_squadController) return;
    // The share of the wage he has now: the loan sets his wage to the share.
    const int32_t percent = SharePercent(baseWage, loanee->_wage());
    // The loan asks the open screen to rebuild, which drops this row: keep what the mail needs.
    Player* player = loanee;
    Club* club = offerClub;
    club->_squadController->Loan(player, baseWage, true, false, loanExpiryMonth);
    MailManager::AddMail(MailType::LoanPlayerAgreed, "The Board", 14, 0, -2, player, nullptr, club, percent);
}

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
    OnReject();
}

void LoanOfferEntry::OnSelectLoanOffer()
{
    BasePanel* panel = PanelManager::Instance ? PanelManager::Instance->GetSquadListPanel() : nullptr;
    auto* squad = dynamic_cast<ui::SquadListScreen*>(panel);
    if (!squad || !offerClub) return;
    squad->SetClub(offerClub, 0);
    panel->BringIn();
}

void LoanOfferEntry::OnSelectPlayer() { PlayerInfo_Panel::Open(loanee); }

const ui::ScreenLayout& LoanOffersPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = LoanScreens::Layout("LoanOffersPanel", "Loan Offers", "LoanOffers", true);
    static const ui::ScreenLayout tall = LoanScreens::Layout("LoanOffersPanelPort", "Loan Offers", "LoanOffers", false);
    return landscape ? wide : tall;
}

void LoanOffersPanel::Register() { Declare(Layout(true), Layout(false)); }

LoanOffersPanel* LoanOffersPanel::Create(host::GameObject* parent, bool landscape)
{
    return Make<LoanOffersPanel>(parent, Layout(landscape), "Loan Offers", landscape);
}

void LoanOffersPanel::PopulateLoanList()
{
    if (!_playerList) return;
    _playerList->ClearList(true);
    TRVUser* user = World::CurrentUser();
    if (!user || !World::MyClub()) return;
    // A row naming no player or club could never be answered or removed: the offer goes.
    std::vector<TRVUser::LoanOffer>& offers = user->GetLoanOffers();
    for (size_t i = offers.size(); i-- > 0;)
        if (!World::PlayerByID(offers[i].playerID) || !World::ClubByID(offers[i].clubID)) {
            host::Log::Info("Loan offers: an offer naming no player or club dropped");
            offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    const ui::ScreenLayout row = RowLayout(m_landscape);
    for (TRVUser::LoanOffer& offer : offers) {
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
        entry->SetLoanOffer(offer, this);
        FitTexts(built.root());
        _playerList->AddItem(built.root());
    }
}

LoanOfferEntry* LoanOffersPanel::Row(int index) const
{
    host::GameObject* row = RowObject(index);
    return row ? row->GetComponent<LoanOfferEntry>() : nullptr;
}
