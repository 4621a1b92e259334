/*
 * Ranks the players of one league by a chosen statistic and shows them in a scrolling list. The
 * country, league and statistic dropdowns hold the choice. Their handlers do not rebuild the list
 * on the spot: they ask for an update that Update carries out by calling PopulateList, which
 * reuses rows where it can. BringIn fills the dropdowns, starts at the user's own league and
 * builds the list at once; later visits keep the choice until the user leaves with the back
 * button. Dropdown positions stand for data, so activeCountries, kStatTerms and the StatType
 * values must keep matching orders.
 */
#include "ui/club/PlayerStatsPanel.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Country.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/services/SettingsPanel.h"
#include "services/Avatar.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"
#include "ui/hub/HomeScreen_Panel.h"

#include <algorithm>
#include <string>

namespace {

using ClubScreenParts::SetNumber;
using ClubScreenParts::SetText;
using ui::At;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The position in this array is the StatType value the list is sorted by, so the order must follow
// the enum. The enum's last two values, PassingAccuracy and Fouls, have no entry and cannot be
// chosen here.
const char* const kStatTerms[] = {"Played", "Assists", "SHOTS", "Goals", "GoalsPerGame", "StarPlayer"};
// The figures' columns, left to right: part, heading term.
const std::pair<const char*, const char*> kColumns[] = {{"Played", "Played"}, {"Goals", "Goals"}, {"GPG", "GoalsPerGame"},
                                                        {"Shots", "SHOTS"},   {"Assists", "Assists"}, {"Passing", "StatsPassing"},
                                                        {"Fouls", "StatsFouls"}, {"Star", "StarPlayer"}};
// The figures begin just right of the name, which ends at 0.45 in both the rows and the headings.
constexpr float kFiguresLeft = 0.46f;
// The 8 is the number of entries in kColumns and has to change with it. Each column is 0.53 / 8 =
// 0.06625 wide, so the last one ends at 0.99.
constexpr float kColumnWidth = (0.99f - kFiguresLeft) / 8.0f;

std::vector<Part> Columns(const std::string& prefix, bool headings)
{
    std::vector<Part> parts;
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        const float left = kFiguresLeft + kColumnWidth * static_cast<float>(i);
        Part part = MakePart(PartKind::Text, prefix + " " + kColumns[i].first, Between({left, 0}, {left + kColumnWidth, 1})).Style("Line");
        // Row cells get no term, as SetPlayer writes their content.
        if (headings) part.Term(kColumns[i].second);
        parts.push_back(std::move(part));
    }
    return parts;
}

// The whole row is a button, so a tap anywhere on it can open the player. Create finds the parts
// by the names given here.
ui::ScreenLayout MakeRowLayout()
{
    const ui::Placement place = ui::ListRow(70.0f);
    std::vector<Part> children{
        MakePart(PartKind::Image, "Stats Row Position Back", Between({0.005f, 0.1f}, {0.06f, 0.9f})).Style("Card").Children({
            MakePart(PartKind::Text, "Stats Row Position", ui::Fill()).Style("Caption"),
        }),
        MakePart(PartKind::Rect, "Stats Row Face", At({0.065f, 0.5f}, {0, 0}, {56, 56})),
        MakePart(PartKind::Image, "Stats Row Rating Back", Between({0.12f, 0.15f}, {0.16f, 0.85f})).Style("Card").Children({
            MakePart(PartKind::Text, "Stats Row Rating", ui::Fill()).Style("Line"),
        }),
        MakePart(PartKind::Text, "Stats Row Name", Between({0.17f, 0.5f}, {0.45f, 1})).Style("Line"),
        MakePart(PartKind::Image, "Stats Row Badge", Between({0.17f, 0.05f}, {0.2f, 0.48f})).Style("Badge"),
        MakePart(PartKind::Text, "Stats Row Club", Between({0.21f, 0}, {0.45f, 0.5f})).Style("Line"),
    };
    // Adds the figure cells as "Stats Row Played", "Stats Row Goals" and so on, from the same
    // table that Create uses to find them.
    for (Part& column : Columns("Stats Row", false)) children.push_back(std::move(column));
    ui::ScreenLayout layout;
    layout.name = "PlayerStatsEntry";
    layout.root = MakePart(PartKind::Button, "Stats Row", place).Sprite("RoundedPanel").Style("Card").Children(std::move(children));
    layout.handlers = {"Stats Row"};
    return layout;
}

// Starts without options; SetupOptions and CountryChanged supply them at run time.
Part Choice(const std::string& name, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Dropdown, name, Between(min, max)).Sprite("RoundedPanel").Style("Card");
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    // The vertical positions hang from the top bar. In landscape the choices take 0.80 to 0.89,
    // the headings 0.75 to 0.795, and the list everything from 0.745 down to 0.01; in portrait the
    // choices take 0.88 to 0.93.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    const float choicesBottom = top - (landscape ? 0.09f : 0.05f);
    std::vector<Part> headings{MakePart(PartKind::Text, "Stats Heading Player", Between({0.17f, 0}, {0.45f, 1})).Term("StatsPlayer").Style("Caption")};
    // Columns styles its parts as row lines; the headings are restyled to match the player
    // heading.
    for (Part& column : Columns("Stats Heading", true)) headings.push_back(std::move(column.Style("Caption")));
    ui::ScreenLayout layout;
    layout.name = landscape ? "PlayerStatsPanel" : "PlayerStatsPanelPort";
    layout.root = MakePart(PartKind::Image, "Player Stats", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Stats", "PlayerStats", landscape),
        Choice("Stats Country", {0.01f, choicesBottom}, {0.33f, top}),
        Choice("Stats League", {0.34f, choicesBottom}, {0.66f, top}),
        Choice("Stats Statistic", {0.67f, choicesBottom}, {0.99f, top}),
        MakePart(PartKind::Image, "Stats Flag", Between({0.28f, choicesBottom + 0.01f}, {0.32f, top - 0.01f})),
        MakePart(PartKind::Rect, "Stats Headings", Between({0.01f, choicesBottom - 0.05f}, {0.99f, choicesBottom - 0.005f})).Children(std::move(headings)),
        MakePart(PartKind::Rect, "Stats List", Between({0.01f, 0.01f}, {0.99f, choicesBottom - 0.055f})),
    });
    // Just the back button is named here. The dropdowns are subscribed to directly in
    // PlayerStatsPanel::Create.
    layout.handlers = {"Stats Back"};
    return layout;
}

void SetOptions(host::Dropdown& dropdown, const std::vector<std::string>& texts)
{
    dropdown.ClearOptions();
    dropdown.AddOptions(texts);
}

} // namespace

// ---- A row.

const ui::ScreenLayout& PlayerStatsEntry::Layout(bool /*landscape*/)
{
    // One layout serves both orientations, as the row is placed in fractions of its list.
    static const ui::ScreenLayout layout = MakeRowLayout();
    return layout;
}

// Builds one empty row and resolves its widgets once, so that SetPlayer can be called on it again
// and again without any lookup by name.
PlayerStatsEntry* PlayerStatsEntry::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    auto* row = built.root()->AddComponent<PlayerStatsEntry>();
    // As tall as the row: a face is 147 high for 110 wide.
    row->_avatar = Avatar::Create(built.Find("Stats Row Face"), 44.0f);
    row->_overall = built.Get<host::Text>("Stats Row Rating");
    // Relies on the background being named after the number plus " Back", as the row layout does.
    row->_overallCol = ClubScreenParts::RatedCell(built, "Stats Row Rating");
    row->_position = built.Get<host::Text>("Stats Row Position");
    row->positionBackground = built.Get<host::Image>("Stats Row Position Back");
    row->_playerName = built.Get<host::Text>("Stats Row Name");
    row->_club = built.Get<host::Text>("Stats Row Club");
    row->_badge = built.Find("Stats Row Badge")->AddComponent<ClubBadge>();
    // Must list the members in the order of kColumns, since the loop below pairs them by index.
    // Swapping two entries would put figures under the wrong headings without any error.
    host::Text** figures[] = {&row->_played, &row->_goals, &row->_gpg, &row->_shots, &row->_assists, &row->_passingAccuracy, &row->_fouls, &row->_starPlayer};
    for (size_t i = 0; i < std::size(kColumns); ++i) *figures[i] = built.Get<host::Text>(std::string("Stats Row ") + kColumns[i].first);
    // Rows come after the screen's texts were fitted: a figure such as "10(10)" shrinks to one
    // line of its column instead of breaking.
    FitTexts(built.root());
    // Dereferences each figure, so every column of the table has to exist in the built row.
    for (host::Text** figure : figures) (*figure)->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    // The handler reads the row's player at the moment of the tap, so a reused row opens the
    // player it shows now.
    built.Bind("Stats Row", [row] { row->OnSelectPlayer(); });
    return row;
}

// Called for new rows and reused ones alike, so anything that depends on the player has to be
// written on each call, or it would linger from the previous one.
void PlayerStatsEntry::SetPlayer(Player* p)
{
    // Stored before the null check, so a row given no player no longer reacts to a tap, though its
    // texts stay as they were.
    player = p;
    if (!p) return;
    const PlayerSeasonStats& season = p->GetSeasonStats();
    if (_avatar) {
        _avatar->SetFromSeed(p->_avatarID);
        _avatar->SetPlayerClothes(p->GetKitStyle(), p->GetKitColor(1), p->GetKitColor(2));
    }
    // The same rounded value feeds the number and its colour, so the two cannot disagree.
    const int rating = p->GetRoundedOverallRating();
    SetNumber(_overall, rating);
    if (_overallCol) _overallCol->UpdateColour(rating);
    SetText(_position, host::Localisation::Get(Player::GetExactRoleString(p->_position)));
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(p->_position));
    SetText(_playerName, p->_playerName);
    // A player without a club gets an empty text, which also wipes the club name a reused row had
    // before.
    SetText(_club, p->GetClub() ? p->GetClub()->_clubName : "");
    SetNumber(_played, season._matchesPlayed);
    // All goals first, the league's share in brackets: 7 league goals and 3 in _nlGoals read
    // "10(7)".
    SetText(_goals, std::to_string(season._leagueGoals + season._nlGoals) + "(" + std::to_string(season._leagueGoals) + ")");
    SetText(_gpg, PlayerStatsFigures::GoalsPerGameText(season));
    SetNumber(_shots, season._shots);
    SetNumber(_assists, season._assists);
    SetNumber(_fouls, season._fouls);
    SetNumber(_starPlayer, season._starPlayer);
    SetText(_passingAccuracy, PlayerStatsFigures::PassingAccuracyText(season));
    if (_badge) _badge->SetBadge(p->GetClub());
}

// The one information screen serves the user's players and the others alike.
void PlayerStatsEntry::OnSelectPlayer()
{
    if (player) PlayerInfo_Panel::Open(player);
}

// ---- The screen.

PlayerStatsPanel::PlayerStatsPanel() : _country(Country::England) {}

// Each orientation's layout is made once, on first use, and shared by Register and Create.
const ui::ScreenLayout& PlayerStatsPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void PlayerStatsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
    // The row's layout ignores the orientation, so one registration covers both.
    ui::DeclaredScreens::Register(PlayerStatsEntry::Layout(true));
}

// Builds the screen and connects its dropdowns, back button and list. The choices and the rows are
// still empty afterwards; BringIn fills them.
PlayerStatsPanel* PlayerStatsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive while components are added and wired, and is switched on at the end,
    // so the panel does not go live with fields still null.
    root->SetActive(false);
    auto* panel = root->AddComponent<PlayerStatsPanel>();
    panel->m_landscape = landscape;
    panel->_countryDropdown = built.Get<host::Dropdown>("Stats Country");
    panel->_tierSelect = built.Get<host::Dropdown>("Stats League");
    panel->_statSelect = built.Get<host::Dropdown>("Stats Statistic");
    // A new country sends the league choice back to the first one. The other two dropdowns leave
    // the remaining choices alone and just ask for a new list.
    panel->_countryDropdown->onValueChanged.Subscribe([panel](int) { panel->CountryChanged(true); });
    panel->_tierSelect->onValueChanged.Subscribe([panel](int) { panel->NeedsUpdate(); });
    panel->_statSelect->onValueChanged.Subscribe([panel](int) { panel->NeedsUpdate(); });
    // The title and badge come from TopBar's "Stats" prefix. They show the league being ranked, so
    // the badge is a CompetitionBadge and not the user's club badge.
    panel->currentCompetitionText = built.Get<host::Text>("Stats Title");
    panel->currentBadge = built.Find("Stats Badge")->AddComponent<CompetitionBadge>();
    panel->_countryImage = built.Get<host::Image>("Stats Flag");
    host::GameObject* list = built.Find("Stats List");
    list->AddComponent<host::Mask>();
    list->AddComponent<host::Image>()->SetColor(host::Color(1, 1, 1, 0.08f));
    list->AddComponent<host::ScrollRect>()->SetVertical(true);
    panel->_playerList = list->AddComponent<ScrollList>();
    panel->_playerList->m_additionalItemSpacing = 4.0f;
    built.Bind("Stats Back", [panel] { panel->OnBack(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void PlayerStatsPanel::Awake()
{
    BasePanel::Awake();
    // The returned handles are kept because OnDestroy needs them to unsubscribe.
    m_returnHome = HomeScreen_Panel::OnReturnHome.Subscribe([this] { ClearOnReturnHome(); });
    m_language = SettingsPanel::OnChangeLanguageAction.Subscribe([this] { OnChangeLanguage(); });
}

// Both handlers capture this panel, while the events belong to other classes. Leaving them
// subscribed would let a later event call into a destroyed panel.
void PlayerStatsPanel::OnDestroy()
{
    HomeScreen_Panel::OnReturnHome.Unsubscribe(m_returnHome);
    SettingsPanel::OnChangeLanguageAction.Unsubscribe(m_language);
    BasePanel::OnDestroy();
}

void PlayerStatsPanel::OnChangeLanguage()
{
    SetupOptions();
    // An empty dropdown is the sign for SetupOptions to fill it again, so the next BringIn by the
    // manager writes the options in the new language.
    _countryDropdown->ClearOptions();
    _statSelect->ClearOptions();
}

// Fills a dropdown just when it is empty, so calling it on each visit neither repeats the work nor
// disturbs the user's choice.
void PlayerStatsPanel::SetupOptions()
{
    if (_countryDropdown->options().empty()) {
        // Rebuilt together with the options, because a country's position in the dropdown is used
        // as its index in this vector.
        activeCountries.clear();
        // Takes each country once, in the order its first league appears: leagues of countries A,
        // A, B, A give A, B. Empty league slots are skipped.
        for (const auto& league : CompetitionManager::Leagues)
            if (league && std::find(activeCountries.begin(), activeCountries.end(), league->_country) == activeCountries.end())
                activeCountries.push_back(league->_country);
        std::vector<std::string> names;
        for (Country country : activeCountries) names.push_back(CompetitionManager::GetCountryName(country));
        SetOptions(*_countryDropdown, names);
    }
    if (_statSelect->options().empty()) {
        std::vector<std::string> stats;
        for (const char* term : kStatTerms) stats.push_back(host::Localisation::Get(term));
        SetOptions(*_statSelect, stats);
        // Goals is the opening statistic. It is set without notifying, so filling the options does
        // not itself request a new list.
        _statSelect->SetValueWithoutNotify(static_cast<int>(StatType::Goals));
    }
}

// The steps build on each other: the options must exist before a start league can be selected, and
// CountryChanged has to set the country and its leagues before PopulateList reads them.
void PlayerStatsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    SetupOptions();
    // On a return visit the list and the selections stay as they were. OnBack clears the flag,
    // which makes the next visit start afresh.
    if (listInitialised) return;
    SelectStartLeague();
    // False keeps the league that SelectStartLeague has just picked; true would return to the
    // first one.
    CountryChanged(false);
    PopulateList();
    listInitialised = true;
}

// Picks the country and league of the user's club. Needs activeCountries filled, so it runs after
// SetupOptions.
void PlayerStatsPanel::SelectStartLeague()
{
    // The first country and league are set up front, so that each early return below leaves a
    // usable selection.
    _countryDropdown->SetValueWithoutNotify(0);
    _tierSelect->SetValueWithoutNotify(0);
    const Club* club = ClubScreenParts::MyClub();
    if (!club) return;
    const auto found = std::find(activeCountries.begin(), activeCountries.end(), club->_countryID);
    if (found == activeCountries.end()) {
        host::Log::Warning("No league of the club's country to rank: the first is shown");
        return;
    }
    _countryDropdown->SetValueWithoutNotify(static_cast<int>(found - activeCountries.begin()));
    const int tiers = CompetitionManager::GetLeagueCountForCountry(club->_countryID);
    // Tiers count from 1 and dropdown positions from 0, so a club in tier 3 selects position 2. A
    // tier outside the country's leagues keeps the first league.
    if (club->_tier < 1 || club->_tier > tiers) {
        host::Log::Warning("No league of the club's tier to rank: the first is shown");
        return;
    }
    _tierSelect->SetValueWithoutNotify(club->_tier - 1);
}

// Takes over the country chosen in the dropdown, then refills the league dropdown to match, since
// countries may differ in their number of leagues.
void PlayerStatsPanel::CountryChanged(bool resetTier)
{
    const int index = _countryDropdown->value();
    // A position with no country behind it changes nothing, which also covers an empty country
    // list.
    if (index < 0 || index >= static_cast<int>(activeCountries.size())) return;
    _country = activeCountries[static_cast<size_t>(index)];
    if (_countryImage)
        if (const AvatarManager* art = AvatarManager::Instance.Get()) art->SetCountryBadge(_country, *_countryImage);
    // Read before SetOptions clears the league dropdown, so that the old position can be restored
    // afterwards.
    const int tier = _tierSelect->value();
    std::vector<std::string> leagues;
    const int count = CompetitionManager::GetLeagueCountForCountry(_country);
    for (int t = 1; t <= count; ++t) leagues.push_back(CompetitionManager::GetLeagueID(_country, t));
    SetOptions(*_tierSelect, leagues);
    // Keeps the position if the country has that many leagues: position 1 of 4 stays, while
    // position 3 with 2 leagues falls back to 0. No notification is sent, so the update is
    // requested by hand on the next line.
    _tierSelect->SetValueWithoutNotify(resetTier || tier >= count ? 0 : tier);
    _needsUpdate = true;
}

// Several changes within one frame lead to a single rebuild here, as each merely raises the flag.
void PlayerStatsPanel::Update()
{
    BasePanel::Update();
    if (!_needsUpdate) return;
    PopulateList();
    _needsUpdate = false;
}

// Reads the current choices, ranks the players and fits the list to the result. If 50 rows exist
// and 30 players are ranked, the first 30 rows are refilled and the last 20 removed, from the end
// so that the remaining indices stay valid.
void PlayerStatsPanel::PopulateList()
{
    ++rebuilds;
    // The dropdown counts from 0, the leagues from 1.
    _tier = _tierSelect->value() + 1;
    // Held to the entries of kStatTerms, so the cast cannot yield a statistic the screen does not
    // offer: -1 becomes 0 and 9 becomes 5.
    _sortType = static_cast<StatType>(std::clamp(_statSelect->value(), 0, static_cast<int>(std::size(kStatTerms)) - 1));
    const std::vector<Player*> ranked = PlayerStatsFigures::RankLeague(_country, _tier, _sortType, kRows);
    for (size_t i = 0; i < ranked.size(); ++i) {
        PlayerStatsEntry* row = nullptr;
        // Refilling an existing row saves building its widgets and avatar again; new rows are made
        // just for ranks beyond the current count.
        if (static_cast<int>(i) < _playerList->Count()) {
            row = _playerList->GetItem(static_cast<int>(i))->GetComponent<PlayerStatsEntry>();
        } else {
            row = PlayerStatsEntry::Create(_playerList->gameObject(), m_landscape);
            // Named after its rank from 0, which stays true because rows are added and removed at
            // the end alone.
            row->gameObject()->SetName("Stats Row " + std::to_string(i));
            _playerList->AddItem(row->gameObject());
        }
        if (row) row->SetPlayer(ranked[i]);
    }
    // Rows past the ranking would show players of another league.
    for (int i = _playerList->Count() - 1; i >= static_cast<int>(ranked.size()); --i) _playerList->RemoveItem(i);
    const League* league = CompetitionManager::GetLeague(_country, _tier);
    // Without a league object the badge and the title are left unchanged; the list itself has been
    // updated by then.
    if (!league) return;
    if (currentBadge) currentBadge->SetCompetition(league->_compID);
    SetText(currentCompetitionText, league->_displayName);
}

// The rows in list order, and so in ranking order; an item without a PlayerStatsEntry is passed
// over.
std::vector<PlayerStatsEntry*> PlayerStatsPanel::Rows() const
{
    std::vector<PlayerStatsEntry*> rows;
    for (int i = 0; i < _playerList->Count(); ++i)
        if (auto* row = _playerList->GetItem(i)->GetComponent<PlayerStatsEntry>()) rows.push_back(row);
    return rows;
}

void PlayerStatsPanel::OnBack()
{
    GoToLastPanel();
    // Leaving by the back button ends the visit: the next BringIn selects the user's league again
    // and rebuilds the list.
    listInitialised = false;
}
