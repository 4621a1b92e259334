/*
 * Lets the user pick the own club, a country or a continental cup, then a competition, and shows
 * the fixtures of that choice. Both choices are positions in dropdowns, turned back into a country
 * or an id through _activeCountries, competitionIDs and kContinentalIDs, so these lists must keep
 * the order of the options. Create wires the parts while the root is inactive, Awake gathers the
 * countries and option texts, and BringIn fills the country dropdown and makes the first choice. A
 * user's change in either dropdown ends in UpdateFixturesResultsDisplay, which passes the id to
 * the fixture list and sets title, caption and badge.
 */
#include "screens/matchday/FixturesResultsDisplay_Panel.h"

#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Country.h"
#include "screens/matchday/FixtureList.h"
#include "screens/matchday/FixtureRows.h"
#include "simulation/GameController.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/avatars/CompetitionDropDown.h"
#include "ui/avatars/CountryDropDown.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ManagedScrollList.h"

#include <algorithm>
#include <array>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Parallel to kContinentalTerms: Awake lists the terms as options in that order and GetLeagueID
// uses the position to pick the id here. A cup added, removed or moved in one array must be
// changed the same way in the other.
const std::array<const char*, 3> kContinentalIDs = {"UEFA_1", "UEFA_2", "COPA_1"};
const std::array<const char*, 3> kContinentalTerms = {"ChampionsLeague", "UEFACup", "CopaLibatores"};

// Null both before there is a game controller and while the user has no club; callers treat the
// two alike.
const Club* MyClub() { return GameController::Instance ? GameController::Instance->GetMyClub() : nullptr; }

// The text part is named after the dropdown with " Label" added, and Create finds the caption by
// that name. The text starts at 0.16 of the width, which leaves the left end free for a flag or
// badge.
Part DropDown(std::string name, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Image, name, Between(min, max)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, name + " Label", Between({0.16f, 0}, {0.98f, 1})).Style("Body"),
    });
}

// Both orientations use the same part names, so Create can look them up without knowing which one
// was built. The bands are fractions of the screen height measured from the bottom, with gaps of
// 0.015: in landscape the title bar starts at 0.88, the choices run from 0.78 to 0.865 and the
// list ends at 0.765.
ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    // The two orientations are registered side by side, so each needs its own name.
    layout.name = landscape ? "FixturesResults" : "FixturesResultsPort";
    const float barBottom = landscape ? 0.88f : 0.92f;
    const float choiceBottom = landscape ? 0.78f : 0.855f;
    Part country = DropDown("Fixtures Country", {0.02f, choiceBottom}, {0.37f, barBottom - 0.015f});
    // Flag and badge fill the same rectangle; Create switches the badge off so that they do not
    // start on top of each other.
    country.children.push_back(MakePart(PartKind::Image, "Fixtures Country Flag", Between({0.02f, 0.1f}, {0.14f, 0.9f})));
    country.children.push_back(MakePart(PartKind::Image, "Fixtures Country Badge", Between({0.02f, 0.1f}, {0.14f, 0.9f})));
    Part competition = DropDown("Fixtures Competition", {0.39f, choiceBottom}, {0.76f, barBottom - 0.015f});
    // The item part must be inside the dropdown under the same name that Create later passes to
    // CompetitionDropDown::Attach.
    competition.children.push_back(CompetitionDropDown::ItemPart("Fixtures Competition"));
    layout.root = MakePart(PartKind::Image, "Fixtures", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Fixtures Top Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Image, "Fixtures Badge", Between({0.01f, 0.1f}, {0.07f, 0.9f})),
            MakePart(PartKind::Text, "Fixtures Title", Between({0.09f, 0}, {0.98f, 1})).Style("Title"),
        }),
        country,
        competition,
        MakePart(PartKind::Button, "Fixtures Back", Between({0.78f, choiceBottom}, {0.98f, barBottom - 0.015f}))
            .Term("Back")
            .Sprite("RoundedPanel")
            .Style("ButtonBlue"),
        FixtureRows::ListPart("Fixtures List", {0.02f, 0.02f}, {0.98f, choiceBottom - 0.015f}, landscape),
    });
    layout.handlers = {"Fixtures Back"};
    return layout;
}

} // namespace

// Each layout is built once, on the first call, and lives until the program ends, so the returned
// reference can be kept.
const ui::ScreenLayout& FixturesResultsDisplay_Panel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void FixturesResultsDisplay_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

FixturesResultsDisplay_Panel* FixturesResultsDisplay_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Configured before it wakes, as the scene's objects are.
    root->SetActive(false);
    // The root is still inactive here, so Awake has not yet run and every pointer below is set
    // before it does.
    auto* panel = root->AddComponent<FixturesResultsDisplay_Panel>();
    ManagedScrollList* scroll = FixtureRows::MakeList(built, "Fixtures List");
    panel->fixtureList = scroll->gameObject()->AddComponent<FixtureList>();
    panel->fixtureList->_fixtureDisplay = scroll;
    panel->currentCompetitionText = built.Get<host::Text>("Fixtures Title");
    panel->currentBadge = built.Find("Fixtures Badge")->AddComponent<CompetitionBadge>();
    panel->_countryImage = built.Get<host::Image>("Fixtures Country Flag");
    panel->badge = built.Find("Fixtures Country Badge")->AddComponent<CompetitionBadge>();
    panel->badge->gameObject()->SetActive(false);

    panel->countryDropdown = built.Find("Fixtures Country")->AddComponent<host::Dropdown>();
    panel->countryDropdown->SetCaptionText(built.Get<host::Text>("Fixtures Country Label"));
    // Subscribed to the user's changes; BringIn and SetCompetitionOptions set values without
    // notifying and call the update themselves, which avoids drawing the fixtures twice.
    panel->countryDropdown->onValueChanged.Subscribe([panel](int) { panel->CountryChanged(true); });

    panel->competitionDropdown = built.Find("Fixtures Competition")->AddComponent<host::Dropdown>();
    panel->competitionDropdown->SetCaptionText(built.Get<host::Text>("Fixtures Competition Label"));
    CompetitionDropDown::Attach(built, "Fixtures Competition", *panel->competitionDropdown);
    panel->competitionDropdown->onValueChanged.Subscribe([panel](int) { panel->CompetitionChanged(); });

    built.Bind("Fixtures Back", [panel] { panel->GoToLastPanel(); });
    root->SetActive(true);
    return panel;
}

// Builds the option texts in the order the index arithmetic relies on: the own club if included,
// the countries, then the continental cups. The dropdown itself is filled later, in BringIn.
void FixturesResultsDisplay_Panel::Awake()
{
    BasePanel::Awake();
    _activeCountries.clear();
    // A country with several leagues is listed once, at the place of its first league.
    for (const auto& league : CompetitionManager::Leagues)
        if (std::find(_activeCountries.begin(), _activeCountries.end(), league->_country) == _activeCountries.end())
            _activeCountries.push_back(league->_country);
    countryOptions.clear();
    if (_includeMyClub) countryOptions.push_back(host::Localisation::Get("Your Club"));
    for (Country country : _activeCountries) countryOptions.push_back(CompetitionManager::GetCountryName(country));
    for (const char* term : kContinentalTerms) countryOptions.push_back(host::Localisation::Get(term));
}

void FixturesResultsDisplay_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Brought in by its group, which calls back as the manager.
    if (!calledByManager || !countryDropdown || !competitionDropdown) return;
    // The options are filled on the first visit only and reused afterwards. Icons are matched by
    // position, and an option beyond the end of _countryIcons gets none.
    if (countryDropdown->options().empty()) {
        std::vector<host::Dropdown::OptionData> options;
        for (size_t i = 0; i < countryOptions.size(); ++i)
            options.push_back({countryOptions[i], i < _countryIcons.size() ? _countryIcons[i] : nullptr});
        countryDropdown->SetOptions(std::move(options));
    }
    // The first option suits a user with a club, whose own club it is, and a panel without the
    // club option, where it is the first country. CountryChanged is called by hand because the
    // value was set silently, and so it runs even if the value is the same as on the last visit.
    if (MyClub() || !_includeMyClub) {
        countryDropdown->SetValueWithoutNotify(0);
        CountryChanged(true);
        return;
    }
    // Unemployed: the first country's second league.
    countryDropdown->SetValueWithoutNotify(1);
    // Fills the competitions without showing fixtures, since the competition is still to be chosen
    // below and one update is enough.
    CountryChanged(false);
    // Leagues are listed before cups, so index 1 is the second league where there is one. A
    // country with a single competition gives min(1, 0) = 0.
    competitionDropdown->SetValueWithoutNotify(std::min(1, static_cast<int>(competitionIDs.size()) - 1));
    UpdateFixturesResultsDisplay();
}

// Sorts the dropdown's position into the three blocks of options. With the club option, an
// Offset() of 1 and five countries, value 0 is the club, 1 to 5 are countries and 6 to 8
// continental cups.
FixturesResultsDisplay_Panel::Choice FixturesResultsDisplay_Panel::CurrentChoice() const
{
    const int index = countryDropdown ? countryDropdown->value() : 0;
    if (_includeMyClub && index == 0) return Choice::YourClub;
    if (index - Offset() < static_cast<int>(_activeCountries.size())) return Choice::Country;
    return Choice::Continental;
}

// Refills the competitions for the new choice. competitionIDs is replaced or emptied in every
// case, so no id of the previous country can be picked by position. With `updateFixtures` false
// the caller must update the display itself.
void FixturesResultsDisplay_Panel::CountryChanged(bool updateFixtures)
{
    const int index = countryDropdown->value();
    if (index >= 0 && index < static_cast<int>(countryOptions.size()))
        CountryDropDown::SetBadge(countryOptions[static_cast<size_t>(index)], badge, _countryImage);
    competitionDropdown->ClearOptions();
    switch (CurrentChoice()) {
    case Choice::YourClub:
        competitionDropdown->gameObject()->SetActive(true);
        AddClubOptions();
        break;
    case Choice::Country:
        competitionDropdown->gameObject()->SetActive(true);
        AddCountryOptions(GetSelectedCountry());
        break;
    case Choice::Continental:
        // A continental option already names one competition, so there is nothing left to choose;
        // GetLeagueID takes the id from the country dropdown instead.
        competitionDropdown->gameObject()->SetActive(false);
        competitionIDs.clear();
        break;
    }
    if (updateFixtures) UpdateFixturesResultsDisplay();
}

// Offers what the club plays in: all competitions, its league, then those cups and continental
// cups in which it has at least one fixture.
void FixturesResultsDisplay_Panel::AddClubOptions()
{
    const Club* club = MyClub();
    if (!club) {
        SetCompetitionOptions({});
        return;
    }
    // Entry 0 is a display text, not an id. UpdateFixturesResultsDisplay takes position 0 to mean
    // all competitions, so this entry must stay first.
    std::vector<std::string> ids{host::Localisation::Get("Allcomps"),
                                 CompetitionManager::GetLeagueID(club->GetCountry(), club->GetTier(false))};
    // An empty id, as a cup tier may give, is rejected before the fixtures are searched.
    auto plays = [club](const std::string& id) {
        return !id.empty() && !FixtureManager::GetAllFixturesForClubInCompetition(club->_clubID, id).empty();
    };
    for (int tier = 1; tier <= CompetitionManager::GetCupCountForCountry(club->GetCountry()); ++tier) {
        const std::string cup = CompetitionManager::GetCupID(club->GetCountry(), tier);
        if (plays(cup)) ids.push_back(cup);
    }
    for (const char* id : kContinentalIDs)
        if (plays(id)) ids.emplace_back(id);
    SetCompetitionOptions(std::move(ids));
}

// Unlike the club's list, this one takes every league and cup of the country, whether or not there
// are fixtures. Tiers count from 1, and a cup tier without an id is skipped.
void FixturesResultsDisplay_Panel::AddCountryOptions(Country country)
{
    std::vector<std::string> ids;
    for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(country); ++tier)
        ids.push_back(CompetitionManager::GetLeagueID(country, tier));
    for (int tier = 1; tier <= CompetitionManager::GetCupCountForCountry(country); ++tier) {
        std::string cup = CompetitionManager::GetCupID(country, tier);
        if (!cup.empty()) ids.push_back(std::move(cup));
    }
    SetCompetitionOptions(std::move(ids));
}

// Keeps competitionIDs and the dropdown in step, so that the dropdown's value can index the
// vector. The options carry raw ids; the caption is replaced by the competition's name in
// UpdateFixturesResultsDisplay. The caller must have cleared the old options first.
void FixturesResultsDisplay_Panel::SetCompetitionOptions(std::vector<std::string> ids)
{
    competitionIDs = std::move(ids);
    competitionDropdown->AddOptions(competitionIDs);
    competitionDropdown->SetValueWithoutNotify(0);
}

void FixturesResultsDisplay_Panel::CompetitionChanged() { UpdateFixturesResultsDisplay(); }

// Reads the choice afresh from both dropdowns, so it can be called after any change once the
// options are filled.
void FixturesResultsDisplay_Panel::UpdateFixturesResultsDisplay()
{
    const bool yourClub = CurrentChoice() == Choice::YourClub;
    const bool allCompetitions = yourClub && competitionDropdown->value() == 0;
    // For all competitions of the club the id is empty and the `yourClub` flag passed on tells the
    // list whose fixtures are wanted.
    const std::string id = yourClub ? (allCompetitions ? std::string() : GetLeagueIDForTeam()) : GetLeagueID();
    if (fixtureList) fixtureList->OnChangeLeague(id, yourClub);
    // At position 0 of the club's list GetLeagueIDForTeam returns the localised "Allcomps" text,
    // which serves as the title as it is.
    const std::string title = allCompetitions ? GetLeagueIDForTeam() : CompetitionManager::GetCompetitionName(id);
    if (currentBadge) {
        currentBadge->gameObject()->SetActive(!allCompetitions);
        if (!allCompetitions) currentBadge->SetCompetition(id);
    }
    // The caption names the competition, never its id.
    if (host::Text* caption = competitionDropdown->captionText()) caption->SetText(title);
    if (currentCompetitionText) {
        currentCompetitionText->SetText(title);
        currentCompetitionText->gameObject()->SetActive(true);
    }
}

// Gives the id for a country or continental choice; the club's case is handled by the caller and
// is empty here.
std::string FixturesResultsDisplay_Panel::GetLeagueID() const
{
    switch (CurrentChoice()) {
    case Choice::YourClub: return {};
    case Choice::Continental: {
        // Taking off the options before the cups leaves the cup's position: with an Offset() of 1
        // and five countries, value 7 gives 7 - 1 - 5 = 1, which is "UEFA_2".
        const int index = countryDropdown->value() - Offset() - static_cast<int>(_activeCountries.size());
        return index >= 0 && index < static_cast<int>(kContinentalIDs.size()) ? kContinentalIDs[static_cast<size_t>(index)] : "";
    }
    case Choice::Country: break;
    }
    return GetLeagueIDForTeam();
}

// Despite the name it serves countries too: it returns whatever entry of competitionIDs the
// competition dropdown points at, or an empty string if the list is empty or the position lies
// outside it.
std::string FixturesResultsDisplay_Panel::GetLeagueIDForTeam() const
{
    const int index = competitionDropdown ? competitionDropdown->value() : 0;
    return index >= 0 && index < static_cast<int>(competitionIDs.size()) ? competitionIDs[static_cast<size_t>(index)] : "";
}

// Country::Max stands for no country, returned when the position falls on the club or on a
// continental cup.
Country FixturesResultsDisplay_Panel::GetSelectedCountry() const
{
    const int index = (countryDropdown ? countryDropdown->value() : 0) - Offset();
    return index >= 0 && index < static_cast<int>(_activeCountries.size()) ? _activeCountries[static_cast<size_t>(index)]
                                                                          : Country::Max;
}

// The way back from a country to its position in the dropdown: with an Offset() of 1 the third
// country gives 2 + 1 = 3. A country that is not listed gives 0, the first option.
int FixturesResultsDisplay_Panel::GetCountryIndex(Country country) const
{
    const auto it = std::find(_activeCountries.begin(), _activeCountries.end(), country);
    return it == _activeCountries.end() ? 0 : static_cast<int>(it - _activeCountries.begin()) + Offset();
}
