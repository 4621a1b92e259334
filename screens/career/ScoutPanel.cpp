#include "screens/career/ScoutPanel.h"

#include "screens/career/ScoutSpeedupPurchase_Popup.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Bounds the scan in FillSlots: positions are tried as numbers from 0 up to and including CF.
constexpr int kPositions = static_cast<int>(PlayingPosition::CF) + 1;

// Layout, handler list and binding all get the slot's name from here, so the three agree as long
// as they pass the same prefix and index.
std::string SlotName(const std::string& prefix, int index) { return prefix + "Search Slot " + std::to_string(index); }

Part Line(const std::string& name, float bottom, float top, const char* style)
{
    return MakePart(PartKind::Text, name, Between({0.04f, bottom}, {0.96f, top})).Style(style);
}

// A face is a rect filling its parent around one centred text; ShowFace toggles the rect, and the
// text goes with it.
Part Face(const std::string& name, const char* term)
{
    return MakePart(PartKind::Rect, name, ui::Fill()).Children({
        MakePart(PartKind::Text, name + " Text", Between({0.04f, 0.1f}, {0.96f, 0.9f})).Term(term).Style("Body"),
    });
}

// SetSearch passes a request's backup position here, so its number is read as an age band, not as
// a place on the pitch. Band 2 gives "EstablishedPlayersOlder"; 0 or a number above 3 gives "Any".
const char* AgeTerm(PlayingPosition band)
{
    switch (static_cast<int>(band)) {
    case 3: return "UnderTwentyOne";
    case 2: return "EstablishedPlayersOlder";
    case 1: return "EstablishedPlayers";
    default: return "Any";
    }
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const std::string screen = ScoutPanel::ScreenName;
    const float bar = ClubScreenParts::BarBottom(landscape);
    std::vector<Part> children = {
        ClubScreenParts::TopBar(screen, "Scouting", landscape),
        MakePart(PartKind::Text, screen + " Scout", Between({0.02f, bar - 0.08f}, {0.98f, bar - 0.01f})).Style("Caption"),
    };
    for (int i = 0; i < ScoutPanel::SlotCount; ++i) {
        const auto f = static_cast<float>(i);
        // Landscape sets the slots side by side: slot 1 spans 0.347 to 0.657 across. Portrait
        // stacks them downwards, each 0.26 high with a 0.01 gap, so slot 2 ends 0.9 below the
        // bar's bottom edge.
        const ui::Placement place = landscape ? Between({0.02f + 0.327f * f, 0.06f}, {0.33f + 0.327f * f, bar - 0.1f})
                                              : Between({0.03f, bar - 0.36f - 0.27f * f}, {0.97f, bar - 0.1f - 0.27f * f});
        children.push_back(ScoutPanel::SlotPart("", i, place));
    }
    ui::ScreenLayout layout;
    layout.name = landscape ? "ScoutPanel" : "ScoutPanelPort";
    layout.root = MakePart(PartKind::Image, screen, ui::Fill()).Style("Backdrop").Children(std::move(children));
    layout.handlers = {screen + " Back"};
    // These names must match the ones BindSlot binds with an empty prefix; renaming a button means
    // changing SlotPart, BindSlot and this list together.
    for (int i = 0; i < ScoutPanel::SlotCount; ++i)
        for (const std::string& name :
             {SlotName("", i), "Cancel Search " + std::to_string(i), "Speed Up Search " + std::to_string(i)})
            layout.handlers.push_back(name);
    return layout;
}

} // namespace

// Turns on the given face and turns the others off; a null face hides them all.
void SearchDisplay::ShowFace(host::GameObject* face)
{
    for (host::GameObject* each : {_activeSearchObject, _availableSearchObject, _unavailableSearchObject})
        if (each) each->SetActive(each == face);
    // Without the null test, a null face would equal a missing active object and leave the action
    // buttons showing.
    if (_activeActions) _activeActions->SetActive(face != nullptr && face == _activeSearchObject);
}

void SearchDisplay::SetSearch(int32_t state, const PlayerSearchRequest* search)
{
    _state = state;
    if (state == Unavailable || state == Free) {
        ShowFace(state == Free ? _availableSearchObject : _unavailableSearchObject);
        _searchPos = PlayingPosition::None;
        return;
    }
    if (state != Running) return;
    ShowFace(_activeSearchObject);
    if (!search) return;
    SetText(_roleText, PlayingPositionName(search->_position));
    SetText(_ageText, host::Localisation::Get(AgeTerm(search->_backupPosition)));
    SetText(_typeText, host::Localisation::Get(search->_transferNotLoan ? "Transfer" : "Loan"));
    // A sped-up search has run past its duration until the day's round ends it.
    const int32_t left = std::max(0, TransferMarket::GetSearchDuration() - search->_searchDuration);
    SetText(_durationText, Utils::StringFormat(host::Localisation::Get("NumDays"), std::to_string(left)));
    if (_speedUpButton) _speedUpButton->SetActive(!search->expedited);
    _searchPos = search->_position;
}

void SearchDisplay::CancelSearch()
{
    if (_searchPos == PlayingPosition::None) return;
    // The position identifies the search to the market, so it must be used before SetSearch clears
    // it. Only this slot is redrawn here; the next FillSlots packs the running searches to the
    // front again.
    TransferMarket::CancelScoutSearch(_searchPos);
    SetSearch(Free, nullptr);
}

// The three faces fill the same button and overlap, so ShowFace has to keep all but one hidden.
// The action buttons sit in a strip below that button, not inside it, and so need hiding
// separately.
Part ScoutPanel::SlotPart(const std::string& prefix, int index, ui::Placement place)
{
    const std::string slot = SlotName(prefix, index);
    const std::string number = std::to_string(index);
    return MakePart(PartKind::Image, slot + " Box", place).Sprite("RoundedPanel").Style("Paper").Children({
        MakePart(PartKind::Button, slot, Between({0.02f, 0.3f}, {0.98f, 0.98f})).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Rect, slot + " Active", ui::Fill()).Children({
                Line(slot + " Role", 0.68f, 0.96f, "Body"),
                Line(slot + " Age", 0.48f, 0.68f, "Body"),
                Line(slot + " Type", 0.28f, 0.48f, "Body"),
                Line(slot + " Days", 0.05f, 0.28f, "Body"),
            }),
            Face(slot + " Free", "NewScoutSearch"),
            Face(slot + " Locked", "ScoutSlotUnavailable"),
        }),
        MakePart(PartKind::Rect, slot + " Actions", Between({0.02f, 0.02f}, {0.98f, 0.28f})).Children({
            ClubScreenParts::Button(prefix + "Cancel Search " + number, "CancelSearch", {0, 0.05f}, {0.49f, 0.95f}),
            ClubScreenParts::Button(prefix + "Speed Up Search " + number, "QuickSearch", {0.51f, 0.05f}, {1, 0.95f}, "ButtonGold"),
        }),
    });
}

SearchDisplay* ScoutPanel::BindSlot(const ui::BuiltLayout& built, const std::string& prefix, int index)
{
    const std::string slot = SlotName(prefix, index);
    auto* display = built.Find(slot + " Box")->AddComponent<SearchDisplay>();
    display->_activeSearchObject = built.Find(slot + " Active");
    display->_availableSearchObject = built.Find(slot + " Free");
    display->_unavailableSearchObject = built.Find(slot + " Locked");
    display->_activeActions = built.Find(slot + " Actions");
    display->_speedUpButton = built.Find(prefix + "Speed Up Search " + std::to_string(index));
    display->_roleText = built.Get<host::Text>(slot + " Role");
    display->_ageText = built.Get<host::Text>(slot + " Age");
    display->_typeText = built.Get<host::Text>(slot + " Type");
    display->_durationText = built.Get<host::Text>(slot + " Days");
    display->SetSearch(SearchDisplay::Unavailable, nullptr);
    built.Bind(slot, [display] { PressSlot(display); });
    built.Bind(prefix + "Cancel Search " + std::to_string(index), [display] { display->CancelSearch(); });
    built.Bind(prefix + "Speed Up Search " + std::to_string(index), [display] { OpenSpeedUp(display); });
    return display;
}

// Running searches come first, then free slots, then locked ones. With a maximum of 2 and one
// search running at position 4, slot 0 shows that search, slot 1 is free and slot 2 is
// unavailable. The maximum is tested first, so a slot beyond it stays locked whatever the running
// count.
void ScoutPanel::FillSlots(const std::array<SearchDisplay*, SlotCount>& slots)
{
    const int32_t max = TransferMarket::GetMaxScoutSearches();
    const int32_t running = TransferMarket::GetActiveScoutSearchCount();
    int next = 0;
    for (int i = 0; i < SlotCount; ++i) {
        SearchDisplay* slot = slots[static_cast<size_t>(i)];
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        if (i >= max) {
            slot->SetSearch(SearchDisplay::Unavailable, nullptr);
            continue;
        }
        if (i >= running) {
            slot->SetSearch(SearchDisplay::Free, nullptr);
            continue;
        }
        while (next < kPositions && !TransferMarket::DoesScoutSearchAlreadyExist(static_cast<PlayingPosition>(next))) ++next;
        const PlayerSearchRequest* search = nullptr;
        if (next < kPositions) search = TransferMarket::s_scoutSearches.find(static_cast<PlayingPosition>(next))->second.get();
        // Steps past the position just shown; otherwise the next slot would find the same search
        // again.
        ++next;
        slot->SetSearch(SearchDisplay::Running, search);
    }
}

void ScoutPanel::PressSlot(const SearchDisplay* slot)
{
    if (!slot) return;
    if (slot->GetState() == SearchDisplay::Free) ClubScreenParts::Open("Transfers Player Search");
    else if (slot->GetState() == SearchDisplay::Running)
        ClubScreenParts::Open(ui::ScreenKind::TransferMarketShortlistPanel, "the shortlist");
}

void ScoutPanel::OpenSpeedUp(const SearchDisplay* slot)
{
    // A slot without a position has no search to speed up, which covers free and locked slots.
    if (!slot || slot->_searchPos == PlayingPosition::None || !PanelManager::Instance) return;
    auto* popUp = dynamic_cast<ScoutSpeedupPurchase_Popup*>(PanelManager::Instance->GetPanelByName(ScoutSpeedupPurchase_Popup::ScreenName));
    if (!popUp) {
        host::Log::Warning("Scouting: no speed-up offer on this scene");
        return;
    }
    // The popup is told which search it is for before it comes in.
    popUp->SetSearch(static_cast<int32_t>(slot->_searchPos));
    popUp->BringIn();
}

// Both layouts are made on the first call, whichever is asked for, and live until the program
// ends, so the returned reference stays valid.
const ui::ScreenLayout& ScoutPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void ScoutPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

ScoutPanel* ScoutPanel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until texts, slots, badge and handlers are wired, so the panel is
    // not active half-built.
    root->SetActive(false);
    auto* panel = root->AddComponent<ScoutPanel>();
    panel->_scoutText = built.Get<host::Text>(std::string(ScreenName) + " Scout");
    for (int i = 0; i < SlotCount; ++i) panel->_searchDisplays[static_cast<size_t>(i)] = BindSlot(built, "", i);
    panel->m_badge = built.Find(std::string(ScreenName) + " Badge")->AddComponent<ClubBadge>();
    built.Bind(std::string(ScreenName) + " Back", [panel] { panel->GoToLastPanel(); });
    // Moved last, because the lookups and bindings above still need the built layout.
    panel->m_layout = std::move(built);
    root->SetActive(true);
    return panel;
}

void ScoutPanel::Awake()
{
    BasePanel::Awake();
    // The callback captures this panel, so the token is kept for OnDestroy to unsubscribe before
    // the panel is gone.
    m_searchToken = TransferMarket::OnScoutSearchCreated.Subscribe([this] { OnSearchCreated(); });
}

void ScoutPanel::OnDestroy() { TransferMarket::OnScoutSearchCreated.Unsubscribe(m_searchToken); }

void ScoutPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // A call not made by the manager skips the refill and leaves the slots as they were last
    // drawn.
    if (calledByManager) Setup();
}

void ScoutPanel::Setup()
{
    FillSlots(_searchDisplays);
    Club* club = World::MyClub();
    ShowClubBadge(m_badge);
    const Staff* scout = club ? club->GetStaffMember(StaffType::Scout) : nullptr;
    const int32_t slots = TransferMarket::GetMaxScoutSearches();
    if (scout)
        SetText(_scoutText, Utils::StringFormat(host::Localisation::Get(slots == 1 ? "ScoutSearchSlot" : "ScoutSearchSlots"),
                                                scout->_name, std::to_string(slots)));
    else SetText(_scoutText, host::Localisation::Get("NoChiefScout"));
    FitTexts(gameObject());
}

void ScoutPanel::ShowClubBadge(ClubBadge* badge)
{
    if (!badge) return;
    Club* club = World::MyClub();
    badge->gameObject()->SetActive(club != nullptr);
    if (club) badge->SetBadge(club);
}

void ScoutPanel::SearchPressed(int index)
{
    // An index outside 0 to 2 is ignored, and PressSlot itself ignores a slot that was not bound.
    if (index >= 0 && index < SlotCount) PressSlot(_searchDisplays[static_cast<size_t>(index)]);
}
