/*
 * Builds and runs the competition browser, where one drop-down picks a country or a continental
 * competition and a second picks a league, a cup or a stage of it. Create lays out the parts by
 * name and wires them while the root is inactive; BringIn then refills the choices and passes them
 * to CountryChanged, which fills the second drop-down, and CompetitionChanged answers a pick
 * there. Both show one of four areas laid over each other: league table, eight groups, twelve
 * groups or bracket. UpdateDisplay writes the heading from the drop-downs' values, so those values
 * are set first, without notifying where the code itself sets them.
 */
#include "screens/matchday/CompetitionDisplay_Panel.h"

#include "competitions/ChampionsLeague.h"
#include "competitions/CompetitionManager.h"
#include "competitions/CopaLibertadores.h"
#include "competitions/CupData.h"
#include "competitions/EuropaLeague.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "screens/matchday/CompetitionLookup.h"
#include "screens/matchday/CupGroup_Entry.h"
#include "screens/matchday/KnockoutDisplay.h"
#include "screens/matchday/LeagueEntry.h"
#include "screens/matchday/LeagueTable_Display.h"
#include "screens/matchday/TransferRules.h"
#include "screens/messages/TextEntryPopUp.h"
#include "screens/services/SettingsPanel.h"
#include "services/SocialManager.h"
#include "simulation/GameController.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/avatars/CompetitionDropDown.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// A competition offered after the countries. The id is what the badge, trophy, bracket and rules
// lookups take; the term is the localisation key of its entry in the country list.
struct Continental {
    const char* id;
    const char* term;
    // The last round of its groups: later rounds are the knockout stage.
    int lastGroupRound;
};
// An entry's position plus one is the `european` number used throughout, with 0 for a country. The
// order is tied to the cases in CurrentRound and Group, so an entry moved here has to move there
// as well.
const std::array<Continental, 3> kContinental = {{{"UEFA_1", "ChampionsLeague", 3},
                                                  {"UEFA_2", "UEFACup", 1},
                                                  {"COPA_1", "CopaLibatores", 1}}};

// The flag sprites in their order; every other country shows the first.
const std::array<Country, 14> kFlagOrder = {Country::Argentina, Country::Brazil, Country::England, Country::France,
                                            Country::Germany, Country::Italy, Country::Mexico, Country::Netherlands,
                                            Country::Portugal, Country::Russia, Country::Scotland, Country::Spain,
                                            Country::Turkey, Country::US};

// Expects 1 to 3: the default case answers for 3 but would also take 0, so callers rule out a
// country choice first.
int CurrentRound(int european)
{
    switch (european) {
    case 1: return CompetitionManager::ChampsLeague->GetCurrentRound();
    case 2: return CompetitionManager::EuroLeague->GetCurrentRound();
    default: return CompetitionManager::Copa->GetCurrentRound();
    }
}

// Returned by reference because ShowGroups passes the address on to the group's entry; the list
// has to stay where it is while that entry uses it.
const std::vector<CupEntry>& Group(int european, int index)
{
    switch (european) {
    case 1: return CompetitionManager::GetChampionsLeagueGroup(index);
    case 2: return CompetitionManager::GetEuropaLeagueGroup(index);
    default: return CompetitionManager::GetCopaGroup(index);
    }
}

// A null object is passed over, so holders and buttons a panel was not given need no check at the
// call.
void Show(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// The same null tolerance for a component, whose whole game object is switched rather than the
// component alone.
template <typename T>
void ShowPart(T* part, bool shown)
{
    if (part) part->gameObject()->SetActive(shown);
}

// GroupHolder and BindGroups both take their names from here, which is how the built parts are
// found again: group 3 of "Competitions Groups" is "Competitions Groups 3".
std::string GroupName(const std::string& holder, size_t index) { return holder + " " + std::to_string(index); }

// One continental group: rank, club and points of its four rows.
Part GroupBox(const std::string& name, ui::Placement place)
{
    Part box = MakePart(PartKind::Image, name, place).Sprite("RoundedPanel").Style("Card");
    for (int row = 0; row < 4; ++row) {
        // Rows run downwards from the top edge, a quarter of the box each with a small gap: row 0
        // spans 0.76 to 0.99 and row 3 spans 0.01 to 0.24.
        const float top = 1.0f - 0.25f * static_cast<float>(row);
        const std::string rowName = name + " Row " + std::to_string(row);
        // The suffixes " Rank", " Name" and " Points" are looked up again in BindGroups, so a
        // rename has to be made in both places.
        box.children.push_back(MakePart(PartKind::Image, rowName, Between({0.02f, top - 0.24f}, {0.98f, top - 0.01f})).Children({
            MakePart(PartKind::Text, rowName + " Rank", Between({0, 0}, {0.1f, 1})).Style("Body"),
            MakePart(PartKind::Text, rowName + " Name", Between({0.12f, 0}, {0.84f, 1})).Style("Body"),
            MakePart(PartKind::Text, rowName + " Points", Between({0.86f, 0}, {1, 1})).Style("Body"),
        }));
    }
    return box;
}

// Lays out `count` group boxes as a grid filled left to right from the top row.
Part GroupHolder(const std::string& name, int count, int columns, ui::Placement place)
{
    Part holder = MakePart(PartKind::Rect, name, place);
    // Whole division, so `count` has to be a multiple of `columns`, or the last boxes would fall
    // below the holder. The layouts use 8 in 4 or 2 columns and 12 in 4 or 3.
    const int rows = count / columns;
    for (int i = 0; i < count; ++i) {
        const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(rows);
        // With 8 boxes in 4 columns, w is 0.25 and h is 0.5. Box 5 is in column 1 of the second
        // row, so x is 0.25 and y is 1 - 0.5 * 2 = 0, its lower left corner.
        const float x = w * static_cast<float>(i % columns), y = 1.0f - h * static_cast<float>(i / columns + 1);
        holder.children.push_back(GroupBox(GroupName(name, static_cast<size_t>(i)), Between({x, y}, {x + w, y + h}, 4)));
    }
    return holder;
}

// Puts the group and row components on the parts GroupHolder made and stores them in the panel's
// own array. The found parts are used without a check, so the span may be no longer than the
// holder's count and a group may have no more rows than the four GroupBox builds.
void BindGroups(const ui::BuiltLayout& built, const std::string& holder, std::span<CupGroup_Entry*> groups)
{
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string name = GroupName(holder, i);
        auto* group = built.Find(name)->AddComponent<CupGroup_Entry>();
        for (size_t row = 0; row < group->_entries.size(); ++row) {
            const std::string rowName = name + " Row " + std::to_string(row);
            auto* entry = built.Find(rowName)->AddComponent<LeagueEntry>();
            entry->_background = built.Get<host::Image>(rowName);
            entry->_rank = built.Get<host::Text>(rowName + " Rank");
            entry->_clubName = built.Get<host::Text>(rowName + " Name");
            entry->_points = built.Get<host::Text>(rowName + " Points");
            group->_entries[row] = entry;
        }
        groups[i] = group;
    }
}

Part Button(const char* name, const char* term, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Button, name, Between(min, max)).Term(term).Sprite("RoundedPanel").Style("ButtonBlue");
}

// The closed look of a drop-down. The label's name has to end in " Label", because MakeDropdown
// finds the caption by it; its left edge at 0.16 leaves room for an icon.
Part DropDown(const std::string& name, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Image, name, Between(min, max)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, name + " Label", Between({0.16f, 0}, {0.98f, 1})).Style("Body"),
    });
}

// Describes the screen for one orientation. Both orientations share the part names and differ in
// the heights of the bands and the columns of the groups, so Create can wire either one with the
// same lookups.
ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "Competitions" : "CompetitionsPort";
    const float barBottom = landscape ? 0.88f : 0.92f;
    const float choiceBottom = landscape ? 0.78f : 0.855f;
    const float buttonsTop = landscape ? 0.12f : 0.08f;
    Part country = DropDown("Competitions Country", {0.02f, choiceBottom}, {0.37f, barBottom - 0.015f});
    // The flag and the region badge take the same rectangle, and CountryChanged shows one or the
    // other. Both are added before the root is put together, since `country` is copied into the
    // root's children there and later additions would be lost.
    country.children.push_back(MakePart(PartKind::Image, "Competitions Flag", Between({0.02f, 0.1f}, {0.14f, 0.9f})));
    country.children.push_back(MakePart(PartKind::Image, "Competitions Region Badge", Between({0.02f, 0.1f}, {0.14f, 0.9f})));
    Part competition = DropDown("Competitions Competition", {0.39f, choiceBottom}, {0.76f, barBottom - 0.015f});
    competition.children.push_back(CompetitionDropDown::ItemPart("Competitions Competition"));
    // The space between the choices and the bottom buttons, 0.13 to 0.765 of the height in
    // landscape and 0.09 to 0.84 in portrait. The league, both group grids and the bracket all
    // fill it, which is why ShowHolders has to leave just one visible.
    const ui::Placement area = Between({0.02f, buttonsTop + 0.01f}, {0.98f, choiceBottom - 0.015f});
    layout.root = MakePart(PartKind::Image, "Competitions", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Competitions Top Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Image, "Competitions Badge", Between({0.01f, 0.1f}, {0.07f, 0.9f})),
            MakePart(PartKind::Text, "Competitions Title", Between({0.09f, 0}, {0.8f, 1})).Style("Title"),
            MakePart(PartKind::Image, "Competitions Trophy Shadow", Between({0.9f, 0.05f}, {0.98f, 0.95f})),
            MakePart(PartKind::Image, "Competitions Trophy", Between({0.9f, 0.05f}, {0.98f, 0.95f})),
        }),
        country,
        competition,
        Button("Competitions Back", "Back", {0.78f, choiceBottom}, {0.98f, barBottom - 0.015f}),
        MakePart(PartKind::Rect, "Competitions League", area),
        GroupHolder("Competitions Groups", 8, landscape ? 4 : 2, area),
        GroupHolder("Competitions Groups Twelve", 12, landscape ? 4 : 3, area),
        KnockoutDisplay::MakeBracket("Competitions Bracket", area),
        Button("OnTransferRules", "Transfer Rules", {0.02f, 0.01f}, {0.27f, buttonsTop}),
        Button("OnCompetitionHistory", "CompetitionHistory", {0.29f, 0.01f}, {0.54f, buttonsTop}),
        Button("OnTweet", "ShareTwitter", {0.56f, 0.01f}, {0.70f, buttonsTop}),
        Button("OnPostToFB", "ShareFacebook", {0.71f, 0.01f}, {0.84f, buttonsTop}),
        Button("OnPostToInstagram", "ShareInstagram", {0.85f, 0.01f}, {0.98f, buttonsTop}),
    });
    // The same six names that Create binds; a button added to the screen belongs in both lists.
    layout.handlers = {"Competitions Back", "OnTransferRules", "OnCompetitionHistory", "OnTweet", "OnPostToFB",
                       "OnPostToInstagram"};
    return layout;
}

// Adds the behaviour to a part made by DropDown and gives it that part's label as caption.
host::Dropdown* MakeDropdown(const ui::BuiltLayout& built, const std::string& name)
{
    auto* dropdown = built.Find(name)->AddComponent<host::Dropdown>();
    dropdown->SetCaptionText(built.Get<host::Text>(name + " Label"));
    return dropdown;
}

} // namespace

const ui::ScreenLayout& CompetitionDisplay_Panel::Layout(bool landscape)
{
    // Each layout is made once, on the first call, and kept for the life of the program, so the
    // returned reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void CompetitionDisplay_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

CompetitionDisplay_Panel* CompetitionDisplay_Panel::Create(host::GameObject* parent, bool landscape,
                                                           const std::string& objectName)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The name is more than a label: one containing "Editor" makes this the editor's browser.
    // Awake reads it from the object, so it has to be set before the root is activated.
    root->SetName(objectName);
    // Configured before it wakes, as the scene's objects are.
    root->SetActive(false);
    auto* panel = root->AddComponent<CompetitionDisplay_Panel>();
    panel->_countryDropdown = MakeDropdown(built, "Competitions Country");
    // The handlers hold the bare panel pointer. They act on the user's choice; code that sets a
    // value itself uses SetValueWithoutNotify, so the display is not rebuilt halfway through a
    // change.
    panel->_countryDropdown->onValueChanged.Subscribe([panel](int) { panel->OnCountryChanged(); });
    panel->_competitionDropdown = MakeDropdown(built, "Competitions Competition");
    CompetitionDropDown::Attach(built, "Competitions Competition", *panel->_competitionDropdown);
    panel->_competitionDropdown->onValueChanged.Subscribe([panel](int) { panel->CompetitionChanged(); });
    panel->_leagueDisplayHolder = built.Find("Competitions League");
    // The editor's rows rename their clubs.
    panel->_leagueDisplay = LeagueTable_Display::Create(panel->_leagueDisplayHolder, landscape,
                                                        objectName.find("Editor") != std::string::npos);
    panel->_clGroupsHolder = built.Find("Competitions Groups");
    BindGroups(built, "Competitions Groups", panel->_clGroups);
    panel->_uefaGroupsHolder = built.Find("Competitions Groups Twelve");
    BindGroups(built, "Competitions Groups Twelve", panel->_uefaGroups);
    panel->_koHolder = built.Find("Competitions Bracket");
    panel->_koDisplay = KnockoutDisplay::Bind(built, "Competitions Bracket");
    panel->currentCompetitionText = built.Get<host::Text>("Competitions Title");
    panel->currentBadge = built.Find("Competitions Badge")->AddComponent<CompetitionBadge>();
    panel->_countryImage = built.Get<host::Image>("Competitions Flag");
    panel->badge = built.Find("Competitions Region Badge")->AddComponent<CompetitionBadge>();
    panel->trophyImage = built.Get<host::Image>("Competitions Trophy");
    panel->trophyShadowImage = built.Get<host::Image>("Competitions Trophy Shadow");
    const AvatarManager* avatars = AvatarManager::CreateInstance();
    // Filled in the order of kFlagOrder, because GetSpriteIndex returns a position in that list
    // and CountryChanged uses it as an index here.
    for (Country country : kFlagOrder) panel->_countryIcons.push_back(avatars->GetCountryBadge(country));
    panel->transferRulesBtn = built.Find("OnTransferRules");
    for (const char* share : {"OnTweet", "OnPostToFB", "OnPostToInstagram"}) panel->socialSharingBtns.push_back(built.Find(share));
    built.Bind("Competitions Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("OnTransferRules", [panel] { panel->OnTransferRules(); });
    built.Bind("OnCompetitionHistory", [panel] { panel->OnCompetitionHistory(); });
    built.Bind("OnTweet", [panel] { panel->OnTweet(); });
    built.Bind("OnPostToFB", [panel] { panel->OnPostToFB(); });
    built.Bind("OnPostToInstagram", [panel] { panel->OnPostToInstagram(); });
    // Activated last: Awake runs with every reference above already in place.
    root->SetActive(true);
    return panel;
}

void CompetitionDisplay_Panel::Awake()
{
    BasePanel::Awake();
    // Decided before SetupOptionsStrings, which leaves out the continental competitions for the
    // editor.
    runAsEditor = gameObject()->name().find("Editor") != std::string::npos;
    SetupOptionsStrings();
    // These events are static and outlive the panel, and the handlers capture `this`. The tokens
    // are kept so that OnDestroy can take the handlers off again.
    m_languageToken = SettingsPanel::OnChangeLanguageAction.Subscribe([this] { OnChangeLanguage(); });
    m_teamNameToken = TextEntryPopUp::OnTeamNameChanged.Subscribe([this] { OnTeamNameChanged(); });
}

void CompetitionDisplay_Panel::OnDestroy()
{
    SettingsPanel::OnChangeLanguageAction.Unsubscribe(m_languageToken);
    TextEntryPopUp::OnTeamNameChanged.Unsubscribe(m_teamNameToken);
    BasePanel::OnDestroy();
}

void CompetitionDisplay_Panel::OnChangeLanguage()
{
    // The stored strings are made again in the new language and the drop-down is emptied;
    // SetupCountryOptions fills it again when the manager next brings the panel in.
    SetupOptionsStrings();
    if (_countryDropdown && !_countryDropdown->options().empty()) _countryDropdown->ClearOptions();
}

void CompetitionDisplay_Panel::OnTeamNameChanged() { UpdateLeagueDisplay(); }

// Builds two lists in step: a country's position in countryOptions is its position in
// _countryReference. The continental terms follow in countryOptions only, and GetEuropeanLeague
// recognises them by their position past the end of the reference list.
void CompetitionDisplay_Panel::SetupOptionsStrings()
{
    countryOptions.clear();
    _countryReference.clear();
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    // The country of the user's club comes first, so position 0 is his own. The loop below skips
    // it to keep it from being listed twice.
    if (club) {
        _countryReference.push_back(club->GetCountry());
        countryOptions.push_back(Utils::GetCountryString(club->GetCountry()));
    }
    for (int value = 0; value < static_cast<int>(Country::Max); ++value) {
        const auto country = static_cast<Country>(value);
        // Countries without a league are left out, as the second drop-down would have no league to
        // open on.
        if ((club && country == club->GetCountry()) || CompetitionManager::GetLeagueCountForCountry(country) <= 0) continue;
        _countryReference.push_back(country);
        countryOptions.push_back(Utils::GetCountryString(country));
    }
    if (runAsEditor) return;
    for (const Continental& c : kContinental) countryOptions.push_back(host::Localisation::Get(c.term));
}

void CompetitionDisplay_Panel::SetupCountryOptions()
{
    if (!_countryDropdown) return;
    _countryDropdown->ClearOptions();
    _countryDropdown->AddOptions(countryOptions);
}

// To be called before BringIn, which uses the club for one opening and then forgets it. A table of
// 1 or 2 opens that continental competition, any other value the club's country; a null club means
// the user's own. The club is not owned.
void CompetitionDisplay_Panel::SetStartLeague(Club* startClub, int32_t europeanTable)
{
    startWithLeagueForClub = startClub;
    startWithEuropeanLeague = europeanTable;
}

void CompetitionDisplay_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The choices are rebuilt only when the manager brings the panel in; any other call gets just
    // the base class's part.
    if (!calledByManager || !_countryDropdown || !_competitionDropdown) return;
    for (host::GameObject* share : socialSharingBtns) Show(share, true);
    // Refilling the options would lose the country chosen at an earlier opening.
    const int chosen = _countryDropdown->value();
    SetupOptionsStrings();
    SetupCountryOptions();
    // This restored choice lasts only where no club is known. With a club, one of the branches
    // below replaces it.
    _countryDropdown->SetValueWithoutNotify(chosen);
    Club* club = startWithLeagueForClub;
    startWithLeagueForClub = nullptr;
    if (!club && GameController::Instance) club = GameController::Instance->GetMyClub();
    if (!club) {
        // Without a club, the first opening starts on the user's preferred country, or on the
        // first entry if there is no user. Later openings keep the restored choice.
        if (!initialised) {
            const TRVUser* user = DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr;
            _countryDropdown->SetValueWithoutNotify(user ? GetCountryIndex(user->_prefCountry) : 0);
        }
        CountryChanged(nullptr);
        initialised = true;
        return;
    }
    const int countries = static_cast<int>(_countryReference.size());
    if (startWithEuropeanLeague == 1 || startWithEuropeanLeague == 2) {
        // The continental entries follow the countries: with 10 countries, table 1 is at position
        // 10 and table 2 at 11.
        _countryDropdown->SetValueWithoutNotify(countries + startWithEuropeanLeague - 1);
        _competitionDropdown->SetValueWithoutNotify(0);
        startWithEuropeanLeague = 0;
        CountryChanged(nullptr);
    } else {
        _countryDropdown->SetValueWithoutNotify(GetCountryIndex(club->GetCountry()));
        // The club is passed on so that the second drop-down opens on its own division instead of
        // the first.
        CountryChanged(club);
    }
    initialised = true;
}

void CompetitionDisplay_Panel::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    // The heading, caption and badge are written once more when the arrival has finished.
    UpdateDisplay();
}

// Callers pass true for exactly one area, since all four cover the same space.
void CompetitionDisplay_Panel::ShowHolders(bool league, bool clGroups, bool uefaGroups, bool knockout)
{
    Show(_leagueDisplayHolder, league);
    Show(_clGroupsHolder, clGroups);
    Show(_uefaGroupsHolder, uefaGroups);
    Show(_koHolder, knockout);
}

void CompetitionDisplay_Panel::ShowGroups(int european)
{
    // Only competition 2 has twelve groups; 1 and 3 share the grid of eight.
    const bool twelve = european == 2;
    if (twelve) {
        for (size_t i = 0; i < _uefaGroups.size(); ++i)
            if (_uefaGroups[i]) _uefaGroups[i]->SetGroup(&Group(european, static_cast<int>(i)));
    } else {
        for (size_t i = 0; i < _clGroups.size(); ++i)
            if (_clGroups[i]) _clGroups[i]->SetGroup(&Group(european, static_cast<int>(i)));
    }
    ShowHolders(false, !twelve, twelve, false);
}

void CompetitionDisplay_Panel::ShowKnockout(const std::string& compID)
{
    ShowHolders(false, false, false, true);
    if (_koDisplay) _koDisplay->SetCompetition(compID);
    SetTrophyImage(compID);
}

// Rebuilds everything that depends on the first drop-down: flag or badge, the second drop-down's
// options, the area on show and the heading. A null club opens a country on its first league. It
// reads the first drop-down's current value, so that has to be set beforehand.
void CompetitionDisplay_Panel::CountryChanged(const Club* setupForClub)
{
    const int european = GetEuropeanLeague();
    const Country country = GetCountryForIndex(_countryDropdown->value());
    if (_countryImage && badge) {
        Show(_countryImage->gameObject(), european == 0);
        ShowPart(badge, european != 0);
        // The number starts at 1 and the table at 0, so competition 2 reads entry 1.
        if (european != 0) badge->SetCompetition(kContinental[static_cast<size_t>(european - 1)].id);
        else if (static_cast<size_t>(GetSpriteIndex(country)) < _countryIcons.size())
            _countryImage->SetSprite(_countryIcons[static_cast<size_t>(GetSpriteIndex(country))]);
    }
    Show(transferRulesBtn, european == 0);
    _competitionDropdown->ClearOptions();
    if (european == 0) {
        ShowHolders(true, false, false, false);
        std::vector<std::string> ids;
        const int leagues = CompetitionManager::GetLeagueCountForCountry(country);
        // Leagues go first, in tier order, so that position plus one is the tier.
        // CompetitionChanged and UpdateLeagueDisplay both count on it.
        for (int tier = 1; tier <= leagues; ++tier) ids.push_back(CompetitionManager::GetLeagueID(country, tier));
        std::vector<const CupData*> cups;
        for (const auto& cup : CompetitionManager::Cups)
            if (cup->_country == country) cups.push_back(cup.get());
        // Cups follow by tier, and the stable sort keeps those of equal tier in the registry's
        // order, so the list comes out the same each time.
        std::stable_sort(cups.begin(), cups.end(), [](const CupData* a, const CupData* b) { return a->_tier < b->_tier; });
        for (const CupData* cup : cups) ids.push_back(cup->_compID);
        _competitionDropdown->AddOptions(ids);
        // A club in tier 2 opens on position 1. A tier of 0 gives -1, which the check below turns
        // into the first competition.
        int index = setupForClub ? setupForClub->GetTier(false) - 1 : 0;
        if (index < 0) {
            host::Log::Warning("Club without a league: the browser opens on the first competition");
            index = 0;
        }
        // Set before the table is updated, because UpdateLeagueDisplay takes both the tier and the
        // trophy's id from this value.
        _competitionDropdown->SetValueWithoutNotify(index);
        UpdateLeagueDisplay();
    } else {
        const Continental& c = kContinental[static_cast<size_t>(european - 1)];
        // The browser opens on the stage being played: for the first competition, round 3 still
        // shows the groups and round 4 the bracket.
        const bool knockout = ShowsKnockout(european, CurrentRound(european));
        if (knockout) ShowKnockout(c.id);
        else ShowGroups(european);
        ShowPart(currentBadge, false);
        if (currentCompetitionText) {
            currentCompetitionText->SetText(host::Localisation::Get(c.term));
            ShowPart(currentCompetitionText, false);
        }
        _competitionDropdown->AddOptions({host::Localisation::Get("GroupStage"), host::Localisation::Get("Finals")});
        // Position 0 is the group stage and 1 the finals, the same split CompetitionChanged makes.
        _competitionDropdown->SetValueWithoutNotify(knockout ? 1 : 0);
    }
    // Remembered so that CompetitionChanged can go back to it when a cup cannot be shown.
    m_shownCompetition = _competitionDropdown->value();
    UpdateDisplay();
}

void CompetitionDisplay_Panel::CompetitionChanged()
{
    const int european = GetEuropeanLeague();
    const int index = _competitionDropdown->value();
    if (european == 0) {
        const Country country = GetCountryForIndex(_countryDropdown->value());
        const int leagues = CompetitionManager::GetLeagueCountForCountry(country);
        // Positions below the league count are leagues and the rest cups, numbered from 1: with 4
        // leagues, position 3 is the fourth league and position 5 asks for cup 2.
        if (index < leagues) {
            ShowHolders(true, false, false, false);
            UpdateLeagueDisplay();
        } else {
            const std::string cup = CompetitionManager::GetCupID(country, index - leagues + 1);
            // A cup the registry does not know keeps what was on show, its choice with it.
            if (!FindCompetition(cup).found) {
                _competitionDropdown->SetValueWithoutNotify(m_shownCompetition);
                return;
            }
            ShowKnockout(cup);
        }
    } else if (index == 0) {
        ShowGroups(european);
    } else {
        ShowKnockout(kContinental[static_cast<size_t>(european - 1)].id);
    }
    m_shownCompetition = index;
    UpdateDisplay();
}

void CompetitionDisplay_Panel::UpdateLeagueDisplay()
{
    // A continental choice has no league table, so a team renamed while one is on show changes
    // nothing here.
    if (!_leagueDisplay || !_countryDropdown || GetEuropeanLeague() != 0) return;
    _leagueDisplay->SetCountry(GetCountryForIndex(_countryDropdown->value()));
    _leagueDisplay->SetTier(_competitionDropdown->value() + 1);
    // A league shows its own trophy, not an empty frame or the cup shown before.
    SetTrophyImage(OptionText());
}

// The text of the chosen option: a competition id for a country, a translated stage name for a
// continental competition. It is empty when the value lies outside the list, as it does when there
// are no options.
std::string CompetitionDisplay_Panel::OptionText() const
{
    const auto& options = _competitionDropdown->options();
    const int index = _competitionDropdown->value();
    return index >= 0 && index < static_cast<int>(options.size()) ? options[static_cast<size_t>(index)].text : "";
}

void CompetitionDisplay_Panel::UpdateDisplay()
{
    if (!currentCompetitionText || !_competitionDropdown) return;
    ShowPart(currentCompetitionText, true);
    const std::string option = OptionText();
    if (GetEuropeanLeague() != 0) {
        // The option is already a translated stage name, so it becomes the heading as it is, with
        // no name lookup and no badge.
        currentCompetitionText->SetText(option);
        return;
    }
    const std::string name = CompetitionManager::GetCompetitionName(option);
    currentCompetitionText->SetText(name);
    // The options are ids; the closed drop-down names its choice as its open items do.
    if (host::Text* caption = _competitionDropdown->captionText(); caption && !name.empty()) caption->SetText(name);
    if (currentBadge) {
        ShowPart(currentBadge, true);
        currentBadge->SetCompetition(option);
    }
}

void CompetitionDisplay_Panel::SetTrophyImage(const std::string& competitionID)
{
    SetCompetitionTrophy(competitionID, trophyImage, trophyShadowImage);
    // Without a picture an image is a white box.
    for (host::Image* image : {trophyImage, trophyShadowImage})
        if (image) image->SetEnabled(image->sprite() != nullptr);
}

// The options of a continental competition are stages, not ids, so its id comes from the table
// instead.
std::string CompetitionDisplay_Panel::CurrentCompetitionID() const
{
    const int european = GetEuropeanLeague();
    return european != 0 ? kContinental[static_cast<size_t>(european - 1)].id : OptionText();
}

// Opens the rules screen on the page given by `infoType`, the number of a
// TransferRules::CompetitionInfoType. The screen is looked up on first use and kept; if none is
// found, nothing opens.
void CompetitionDisplay_Panel::OpenTransferRules(int infoType)
{
    // Not configured: the scene's own, found by its kind.
    if (!transferRules && PanelManager::Instance)
        transferRules = dynamic_cast<TransferRules*>(PanelManager::Instance->GetPanelByKind(ui::ScreenKind::TransferRulesPanel));
    if (!transferRules) return;
    // An id no competition has leaves the browser where it is.
    if (!transferRules->SetCompetition(CurrentCompetitionID(), static_cast<TransferRules::CompetitionInfoType>(infoType)))
        return;
    transferRules->BringIn();
}

void CompetitionDisplay_Panel::OnTransferRules() { OpenTransferRules(static_cast<int>(TransferRules::CompetitionInfoType::TransferRules)); }

void CompetitionDisplay_Panel::OnCompetitionHistory()
{
    OpenTransferRules(static_cast<int>(TransferRules::CompetitionInfoType::CompetitionHistory));
}

// The manager lives from the first scene; a test's scene may have none.
void CompetitionDisplay_Panel::OnTweet()
{
    if (SocialManager* social = SocialManager::Instance) social->ShareTwitterScreenshot([](bool) {});
}
void CompetitionDisplay_Panel::OnPostToFB()
{
    if (SocialManager* social = SocialManager::Instance) social->FacebookShareScreenshot([](bool) {});
}
void CompetitionDisplay_Panel::OnPostToInstagram()
{
    if (SocialManager* social = SocialManager::Instance) social->ShareInstagramScreenshot("", [](bool) {});
}

// Returns Country::Max for a position outside the list, which includes those of the continental
// competitions.
Country CompetitionDisplay_Panel::GetCountryForIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(_countryReference.size()) ? _countryReference[static_cast<size_t>(index)]
                                                                            : Country::Max;
}

// The reverse lookup. A country that is not listed gives 0, the first entry, so the result can
// always be set on the drop-down but does not prove the country is there.
int CompetitionDisplay_Panel::GetCountryIndex(Country country) const
{
    const auto it = std::find(_countryReference.begin(), _countryReference.end(), country);
    return it == _countryReference.end() ? 0 : static_cast<int>(it - _countryReference.begin());
}

// Gives 1 to 3 for a continental choice and 0 for a country. With 10 countries, position 9 gives
// -1 and so 0, position 10 gives 1 and position 12 gives 3. It relies on _countryReference
// matching the options in the drop-down.
int CompetitionDisplay_Panel::GetEuropeanLeague() const
{
    const int index = (_countryDropdown ? _countryDropdown->value() : 0) - static_cast<int>(_countryReference.size());
    return index >= 0 && index < static_cast<int>(kContinental.size()) ? index + 1 : 0;
}

bool CompetitionDisplay_Panel::ShowsKnockout(int european, int currentRound)
{
    // Rejects 0 and unknown numbers before the table is read, as 0 would index entry -1.
    if (european < 1 || european > static_cast<int>(kContinental.size())) return false;
    return currentRound > kContinental[static_cast<size_t>(european - 1)].lastGroupRound;
}

// A position in kFlagOrder, and so in _countryIcons: England gives 2.
int CompetitionDisplay_Panel::GetSpriteIndex(Country country)
{
    const auto it = std::find(kFlagOrder.begin(), kFlagOrder.end(), country);
    // Argentina, first in the list, shares the sprite every unlisted country shows.
    return it == kFlagOrder.end() ? 0 : static_cast<int>(it - kFlagOrder.begin());
}
