/*
 * Offers the user's club a set of friendly opponents and books the chosen one as a home fixture. A
 * managed BringIn clears the booked flag and calls SetupTeams, which asks ChooseOpponents for one
 * offer per slot and hands each to a FriendlyTeam. A press goes to OnSelectTeam, which takes the
 * fee, marks the panel booked, adds the fixture and leaves the screen. The slots share the panel's
 * booked flag, so one booking stops presses on all of them.
 */
#include "screens/matchday/FriendlyTeamSelect.h"

#include "competitions/Competition.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureGenerator.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "simulation/GameController.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/ClubBadge.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Nine divides evenly into both grids, three by three in landscape and one by nine in portrait,
// and into the three fan bands of ChooseOpponents.
constexpr int kSlots = 9;

std::string SlotName(int i) { return "FriendlyTeam " + std::to_string(i); }

// Both ends belong to the band, so neighbouring bands must not share a number or a club could be
// offered twice.
struct Band {
    int32_t from;  // fans, inclusive
    int32_t to;    // fans, inclusive
};
// The bands leave out exactly 2,500,000 and 3,500,000 fans.
constexpr Band kBig{3500001, INT32_MAX};
constexpr Band kMedium{2500001, 3499999};
// Clubs with 1,000,000 fans or fewer fall in no band, so only a top-tier user club can be offered
// them.
constexpr Band kSmall{1000001, 2499999};

// Collects the clubs of one band, leaving out the user's own by comparing addresses, and shuffles
// them so that the first few taken are a random pick. The pointers are borrowed from the world's
// list.
std::vector<Club*> InBand(const World::ClubList& clubs, const Club& userClub, Band band)
{
    std::vector<Club*> result;
    for (const auto& club : clubs)
        if (club.get() != &userClub && club->_fanbase >= band.from && club->_fanbase <= band.to) result.push_back(club.get());
    Utils::Shuffle(result);
    return result;
}

// The limit upTo is the total size the offer list may reach, not the number to add. A band that
// runs out early therefore leaves room for the next one.
void Fill(std::vector<FriendlyTeamSelect::Offer>& offers, const std::vector<Club*>& band, size_t upTo, int32_t fee)
{
    for (size_t i = 0; i < band.size() && offers.size() < upTo; ++i) offers.push_back({band[i], fee});
}

Part Slot(int i, bool landscape)
{
    const int columns = landscape ? 3 : 1;
    const int rows = kSlots / columns;
    const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(rows);
    // Slots run left to right and top to bottom, but y is measured from the bottom, hence the
    // subtraction. In landscape slot 4 is in column 1 of the second row, giving x = 1/3 and y = 1
    // - 2/3 = 1/3.
    const float x = w * static_cast<float>(i % columns), y = 1.0f - h * static_cast<float>(i / columns + 1);
    const std::string name = SlotName(i);
    return MakePart(PartKind::Button, name, Between({x, y}, {x + w, y + h}, 6)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Image, name + " Badge", Between({0.02f, 0.15f}, {0.16f, 0.85f})),
        MakePart(PartKind::Text, name + " Name", Between({0.18f, 0.5f}, {0.8f, 1})).Style("Body"),
        MakePart(PartKind::Text, name + " League", Between({0.18f, 0}, {0.8f, 0.5f})).Style("Body"),
        MakePart(PartKind::Image, name + " Flag", Between({0.82f, 0.55f}, {0.98f, 0.95f})),
        MakePart(PartKind::Text, name + " Cost", Between({0.82f, 0.05f}, {0.98f, 0.5f})).Style("Body"),
    });
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "FriendlyTeamSelect" : "FriendlyTeamSelectPort";
    const float barBottom = landscape ? 0.88f : 0.92f;
    Part slots = MakePart(PartKind::Rect, "Friendly Slots", Between({0.02f, 0.02f}, {0.98f, barBottom - 0.02f}));
    for (int i = 0; i < kSlots; ++i) {
        slots.children.push_back(Slot(i, landscape));
        // Each slot is itself a button, so its name is listed as a handler and must be the one
        // Create binds.
        layout.handlers.push_back(SlotName(i));
    }
    layout.handlers.push_back("Friendly Back");
    layout.root = MakePart(PartKind::Image, "Friendly Team Select", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Friendly Top Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Text, "Friendly Title", Between({0.02f, 0}, {0.8f, 1})).Term("FriendlyTeamSelect").Style("Title"),
            MakePart(PartKind::Button, "Friendly Back", Between({0.82f, 0.1f}, {0.98f, 0.9f})).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
        }),
        slots,
    });
    return layout;
}

} // namespace

const ui::ScreenLayout& FriendlyTeamSelect::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void FriendlyTeamSelect::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

FriendlyTeamSelect* FriendlyTeamSelect::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The tree stays inactive while the slots are given their widgets and handlers, and is
    // switched on once the panel is complete.
    root->SetActive(false);
    auto* panel = root->AddComponent<FriendlyTeamSelect>();
    for (int i = 0; i < kSlots; ++i) {
        const std::string name = SlotName(i);
        auto* slot = built.Find(name)->AddComponent<FriendlyTeam>();
        slot->clubBadge = built.Find(name + " Badge")->AddComponent<ClubBadge>();
        slot->teamName = built.Get<host::Text>(name + " Name");
        slot->leageName = built.Get<host::Text>(name + " League");
        slot->cost = built.Get<host::Text>(name + " Cost");
        slot->countryImage = built.Get<host::Image>(name + " Flag");
        built.Bind(name, [slot] { slot->OnSelectTeam(); });
        // The order of this list decides which offer a slot gets, since SetupTeams pairs the two
        // by index.
        panel->teams.push_back(slot);
    }
    // No friendly this summer.
    built.Bind("Friendly Back", [panel] { panel->GoToLastPanel(); });
    root->SetActive(true);
    return panel;
}

void FriendlyTeamSelect::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only an opening by the manager starts afresh; otherwise the current offers and the booked
    // flag are kept.
    if (!calledByManager) return;
    m_booked = false;
    SetupTeams();
}

std::vector<FriendlyTeamSelect::Offer> FriendlyTeamSelect::ChooseOpponents(const World::ClubList& clubs, const Club& userClub,
                                                                           int slots)
{
    std::vector<Offer> offers;
    // A negative count becomes zero before the cast, which would otherwise turn it into a huge
    // unsigned number.
    const size_t total = static_cast<size_t>(std::max(0, slots));
    if (userClub.GetTier(false) == 1) {
        std::vector<Club*> others;
        for (const auto& club : clubs)
            if (club.get() != &userClub) others.push_back(club.get());
        // Largest fan base first. The stable sort keeps clubs with equal fan bases in the world's
        // order, so this branch gives the same offers for the same data.
        std::stable_sort(others.begin(), others.end(), [](const Club* a, const Club* b) { return a->_fanbase > b->_fanbase; });
        Fill(offers, others, total, 0);
        return offers;
    }
    // With nine slots the running limits are 3, 6 and 9. If only one big club exists, up to five
    // medium ones follow it, and small clubs fill the rest.
    const size_t third = total / 3;
    Fill(offers, InBand(clubs, userClub, kBig), third, BigFee);
    // The medium band takes the slots the big band left empty as well.
    Fill(offers, InBand(clubs, userClub, kMedium), 2 * third, MediumFee);
    // If the small band runs short too, the list is simply shorter than the number of slots.
    Fill(offers, InBand(clubs, userClub, kSmall), total, 0);
    return offers;
}

void FriendlyTeamSelect::SetupTeams()
{
    const Club* mine = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    if (!mine || !DataManager::Instance) return;
    const std::vector<Offer> offers = ChooseOpponents(DataManager::Instance->Clubs, *mine, static_cast<int>(teams.size()));
    for (size_t i = 0; i < teams.size(); ++i) {
        if (!teams[i]) continue;
        // Slots beyond the last offer get no club, which hides them.
        if (i < offers.size()) teams[i]->SetTeam(offers[i].club, offers[i].fee, this);
        else teams[i]->SetTeam(nullptr, 0, this);
    }
}

void FriendlyTeam::SetTeam(Club* offered, int32_t fee, FriendlyTeamSelect* container)
{
    parentPanel = container;
    club = offered;
    // The club is already cleared here, so a hidden slot also ignores OnSelectTeam.
    if (!club) {
        gameObject()->SetActive(false);
        return;
    }
    if (clubBadge) clubBadge->SetBadge(club);
    friendlyCost = fee;
    gameObject()->SetActive(true);
    if (teamName) teamName->SetText(club->_clubName);
    if (cost) cost->SetText(std::to_string(fee));
    if (leageName && club->GetCurrentLeague()) leageName->SetText(club->GetCurrentLeague()->Name());
    if (countryImage) AvatarManager::CreateInstance()->SetCountryBadge(club->GetCountry(), *countryImage);
}

void FriendlyTeam::OnSelectTeam()
{
    if (!club || (parentPanel && parentPanel->Booked())) return;
    Club* mine = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    TRVUser* user = DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr;
    if (!mine || !user) return;
    // A free opponent skips the spending call altogether. When the coins cannot be spent, the buy
    // panel opens and nothing is booked, so the user can press again.
    if (friendlyCost != 0 && !user->SpendCoins(friendlyCost)) {
        if (PanelManager::Instance) PanelManager::Instance->ShowBuyCoinsPanel(true);
        return;
    }
    // Set as soon as the fee is settled, so a further press while the screen is closing neither
    // charges again nor adds a second fixture.
    if (parentPanel) parentPanel->MarkBooked();
    auto fixture = std::make_unique<Fixture>();
    fixture->_compID = "F";
    fixture->_matchDate = FixtureGenerator::GetGameDateFromTargetDate(
        FixtureGenerator::TargetDate(0, FixtureGenerator::Saturday, 1, 0));
    fixture->_dateString = fixture->_matchDate.ToString("M/d/yyyy");
    fixture->_homeTeam = mine;
    fixture->_homeTeamID = mine->_clubID;
    fixture->_awayTeam = club;
    fixture->_awayTeamID = club->_clubID;
    fixture->_replay = -1;
    fixture->_round = 0;
    fixture->_played = false;
    fixture->_fixtureType = FixtureType::Friendly;
    // Ownership passes to the call here, so the local pointer must not be used afterwards.
    FixtureManager::AddFixture(std::move(fixture), false);
    if (parentPanel) parentPanel->GoToLastPanel();
}
