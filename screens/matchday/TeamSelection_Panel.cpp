/*
 * Lets the user arrange the eleven, bench and left-out players of the match day squad by moving
 * markers, and shows the opponent beside them. Bringing the panel in plans and picks both squads,
 * then places the markers. After a move, the drop zones are read into the marker arrays, and
 * ApplyChanges writes those arrays and the drop-down choices into the squad, from which the
 * ratings are drawn. An automatic pick runs the other way, from squad to markers, so its markers
 * must be placed before the ratings are refreshed. Confirming checks the line-up and fills the
 * previews.
 */
#include "screens/matchday/TeamSelection_Panel.h"

#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Dropdown.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FormationManager.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/matchday/PlayerDropZone.h"
#include "screens/matchday/PlayerInfoView.h"
#include "screens/matchday/PlayerSelectMarker.h"
#include "screens/matchday/SquadPreviewPanel.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/ClubBadge.h"

#include <algorithm>
#include <cmath>

namespace {

// Used for the drop-down's entries, for clamping its value and for wrapping around, which relies
// on the formation ids running from 0 without gaps.
constexpr int kFormations = static_cast<int>(FormationID::Count);
constexpr float kMarkerScale = 0.75f;
// The opponent's pitch is the small one.
constexpr float kOpponentScale = 0.45f;

// A kit style outside the eight patterns draws the first.
int8_t CheckedKitStyle(const Club& club)
{
    if (club._kitStyle >= 0 && club._kitStyle <= 7) return club._kitStyle;
    host::Log::Warning("Kit style " + std::to_string(club._kitStyle) + " of " + club._clubName + " is not one of 0-7: style 0 is worn");
    return 0;
}

void Scale(PlayerSelectMarker* marker, float scale = kMarkerScale)
{
    host::RectTransform::Of(marker->gameObject())->SetLocalScale({scale, scale});
}

// A marker that shows the player already is left as it is: a pick that changes little redraws little.
void Show(PlayerSelectMarker* marker, Player* player, TeamSelection_Panel* panel)
{
    if (marker->GetPlayer() != player) marker->SetPlayer(player, panel);
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// The test is a member function such as IsInjured; null entries in the squad are passed over.
std::vector<std::string> NamesOf(const std::vector<Player*>& players, bool (Player::*test)() const)
{
    std::vector<std::string> names;
    for (const Player* player : players)
        if (player && (player->*test)()) names.push_back(player->_playerName);
    return names;
}

void DrawStaff(Avatar* avatar, Club& club, StaffType type)
{
    Staff* staff = club._staffController ? club._staffController->GetStaffMember(type) : nullptr;
    if (avatar && staff) avatar->SetFromSeed(staff->_avatarID);
}

void LoadOptions(host::Dropdown* dropdown, const std::vector<std::string>& texts)
{
    // A list that has options is left alone, so a second bring-in does not add them twice.
    if (!dropdown || !dropdown->options().empty()) return;
    dropdown->AddOptions(texts);
    dropdown->RefreshShownValue();
}

} // namespace

// ---- Kits

const MatchKit& TeamSelection_Panel::KitOf(const Player& player)
{
    // A player wears the home kit if his club is today's home club. Anyone else, also when there
    // is no fixture or club, gets the away kit.
    const Fixture* today = GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr;
    const bool home = today && player.GetClub() && player.GetClub() == today->_homeTeam;
    return home ? s_homeKit : s_awayKit;
}

// Adds up the differences of the three channels. (1, 0, 0) against (0.9, 0.1, 0.1) makes 0.3 and
// clashes; against (1, 1, 0) it makes 1 and does not.
bool TeamSelection_Panel::ColorClash(host::Color home, host::Color away)
{
    return std::fabs(home.r - away.r) + std::fabs(home.g - away.g) + std::fabs(home.b - away.b) < 0.5f;
}

// The home kit stays as the club has it; a clash of first colours changes the away side alone. The
// kits are shared by all markers through KitOf, so they are set before any marker is given a
// player.
void TeamSelection_Panel::SetKits(const Club& home, const Club& away)
{
    s_homeKit.kitStyle = CheckedKitStyle(home);
    s_homeKit.color1 = Utils::HexToColor(home._color1);
    s_homeKit.color2 = Utils::HexToColor(home._color2);
    const bool clash = ColorClash(s_homeKit.color1, Utils::HexToColor(away._color1));
    int style = CheckedKitStyle(away);
    // Moves two patterns on and wraps within the eight: style 7 becomes (7 + 2) % 8 = 1. Different
    // patterns are kept even when the colours clash.
    if (clash && style == s_homeKit.kitStyle) style = (style + 2) % 8;
    s_awayKit.kitStyle = static_cast<int8_t>(style);
    s_awayKit.color1 = Utils::HexToColor(away._color1, clash);
    s_awayKit.color2 = Utils::HexToColor(away._color2, clash);
}

// ---- Creation and bring-in

void TeamSelection_Panel::Awake()
{
    BasePanel::Awake();
    // The order matters: ApplyChanges casts the chosen index to Mentality, and that of the next
    // list to DefensiveTactic.
    inPosMentalityOpts = {host::Localisation::Get("Cautious"), host::Localisation::Get("Balanced"),
                          host::Localisation::Get("Attacking")};
    outPosMentalityOpts = {host::Localisation::Get("Low Pressing"), host::Localisation::Get("Balanced"),
                           host::Localisation::Get("High Pressing")};
}

void TeamSelection_Panel::SetupOptions()
{
    std::vector<std::string> formations;
    // Entry f stands for formation id f, which lets the drop-down's value be cast straight back.
    for (int f = 0; f < kFormations; ++f) formations.push_back(Utils::GetFormationString(static_cast<FormationID>(f)));
    LoadOptions(_formationDropdown, formations);
    LoadOptions(_mentalityDropdown, inPosMentalityOpts);
    LoadOptions(_tacticDropdown, outPosMentalityOpts);
}

void TeamSelection_Panel::BringIn(bool calledByManager)
{
    if (!calledByManager) {
        BasePanel::BringIn(false);
        return;
    }
    m_fixture = GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr;
    m_myClub = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    // Without a fixture that involves the user's club there is nothing to pick, so the panel comes
    // in with no new content.
    if (!m_fixture || !m_fixture->_homeTeam || !m_fixture->_awayTeam || !m_myClub || !m_fixture->InvolvesClub(m_myClub)) {
        host::Log::Error("Team selection without a fixture of the user's club today");
        BasePanel::BringIn(true);
        return;
    }
    if (changesBtnGroup) changesBtnGroup->SetActive(false);
    if (teamSelectPopUp) teamSelectPopUp->SetActive(true);
    SetupOptions();

    Club& home = *m_fixture->_homeTeam;
    Club& away = *m_fixture->_awayTeam;
    m_opponent = m_myClub == &home ? &away : &home;
    _matchSquad = &m_myClub->_squadController->GetMatchSquad();
    SetKits(home, away);

    // Both ratings are read before either squad is changed, so the two game plans start from the
    // same pair of numbers.
    const int homeRating = home.GetClubRating();
    const int awayRating = away.GetClubRating();
    MatchSquad& homeSquad = home._squadController->GetMatchSquad();
    MatchSquad& awaySquad = away._squadController->GetMatchSquad();
    // Each squad is reset, then planned against the other's rating, then picked. The user's club
    // may be either side, so both go through the same steps.
    homeSquad.ResetFormation();
    awaySquad.ResetFormation();
    homeSquad.PrepareGamePlan(homeRating, awayRating, true);
    awaySquad.PrepareGamePlan(awayRating, homeRating, false);
    // The club being picked for comes first and its opponent second, hence the swapped arguments
    // in the next call.
    home._squadController->AutoSelectSquad(SquadController::GetMatchPreference(*m_fixture, home, away));
    away._squadController->AutoSelectSquad(SquadController::GetMatchPreference(*m_fixture, away, home));

    // Taken after the pick, because PlaceMarkers shows these players as the ones left out.
    _backup = m_myClub->_squadController->GetBackupPlayers();
    // The drop-downs must match the new squad before the ratings are refreshed: ApplyChanges
    // writes their values back, and a choice left from an earlier match would replace the plan
    // just made. They are set without notifying, so no change handler runs halfway through.
    if (_formationDropdown) _formationDropdown->SetValueWithoutNotify(static_cast<int>(_matchSquad->GetFormation(true)));
    if (_mentalityDropdown) _mentalityDropdown->SetValueWithoutNotify(static_cast<int>(_matchSquad->GetMentality(true)));
    if (_tacticDropdown) _tacticDropdown->SetValueWithoutNotify(static_cast<int>(_matchSquad->GetDefensiveTactic(true)));
    for (host::Dropdown* dropdown : {_formationDropdown, _mentalityDropdown, _tacticDropdown})
        if (dropdown) dropdown->RefreshShownValue();
    DrawStaff(_managerAvatar, *m_myClub, StaffType::Manager);
    DrawStaff(_scoutAvatar, *m_myClub, StaffType::Scout);
    CreateYourMarkers();
    SetText(_managerSpeech, ManagersThoughts(*m_myClub));
    SetText(yourTeamName, m_myClub->_clubName);
    SetText(oppTeamName, m_opponent->_clubName);
    if (yourTeamBadge) yourTeamBadge->SetBadge(m_myClub);
    if (oppTeamBadge) oppTeamBadge->SetBadge(m_opponent);
    // Needed by both CreateOppMarkers and ScoutsReport, so it is set before them.
    _oppMatchSquad = &m_opponent->_squadController->GetMatchSquad();
    CreateOppMarkers();
    ShowRatings(*_oppMatchSquad, {_oppDefenseRating, _oppMidfieldRating, _oppAttackRating},
                {_oppDefenseRatingNum, _oppMidfieldRatingNum, _oppAttackRatingNum}, _activeOppSquadOverall,
                _activeOppSquadOverallCol, _activeOppFitness);
    SetText(_scoutSpeech, ScoutsReport(*m_opponent));
    // UpdateSquadRatingDisplay returns at once while this is false, so it is set just before that
    // call, when squad, markers and drop-downs agree.
    initialised = true;
    UpdateSquadRatingDisplay();
    BasePanel::BringIn(true);
}

void TeamSelection_Panel::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    if (!initialised) return;
    const TRVUser* user = World::CurrentUser();
    // The user's stored wish replaces the panel's flag at each completed bring-in; without a user,
    // nobody is rested.
    restPlayers = user && user->restPlayersForNextMatch;
    UpdateRestPlayersBtn();
    // Picks again for the user's club with the rest setting, replacing the line-up that BringIn
    // placed.
    Autopick();
}

// ---- Texts

std::string TeamSelection_Panel::PlayersOut(const std::vector<std::string>& names, const char* oneTerm, const char* manyTerm)
{
    // An empty list adds nothing to the speech. The other results begin with a space, since the
    // caller appends them to a sentence.
    if (names.empty()) return "";
    if (names.size() == 1) return " " + Utils::StringFormat(host::Localisation::Get(oneTerm), names[0]);
    std::string first;
    // Joins all names but the last, which the text takes separately: A, B and C give "A, B" and
    // "C".
    for (size_t i = 0; i + 1 < names.size(); ++i) first += (i ? ", " : "") + names[i];
    return " " + Utils::StringFormat(host::Localisation::Get(manyTerm), first, names.back());
}

// The formation comes from _matchSquad and not from the club passed in, so the two must belong
// together. A player both injured and suspended is named in both sentences.
std::string TeamSelection_Panel::ManagersThoughts(const Club& club) const
{
    const std::vector<Player*>& squad = club._squad._allPlayers;
    std::string text = host::Localisation::Get("ManagersThoughtsStarting");
    text += PlayersOut(NamesOf(squad, &Player::IsInjured), "ManagersThoughtsOnePlayerOut", "ManagersThoughtsManyPlayersOut");
    text += PlayersOut(NamesOf(squad, &Player::IsSuspended), "ManagersThoughtsOnePlayerSuspended",
                       "ManagersThoughtsManyPlayersSuspended");
    text += " " + Utils::StringFormat(host::Localisation::Get("ManagersThoughtsStartingFormation"),
                                      Utils::GetFormationString(_matchSquad->GetFormation(true)));
    return text;
}

std::string TeamSelection_Panel::ScoutsReport(const Club& opponent) const
{
    // A club with no match history yet is reported with the word for unknown instead of a gap in
    // the text.
    std::string history = opponent.GetMatchHistory(6);
    if (history.empty()) history = host::Localisation::Get("Unknown");
    return Utils::StringFormat(host::Localisation::Get("ManagerSpeechText"), opponent._clubName,
                               Utils::GetFormationString(_oppMatchSquad->GetFormation(false)),
                               Utils::GetPlayingStyleString(_oppMatchSquad->GetPlayStyle(false)), history);
}

// ---- Markers

host::Vector2 TeamSelection_Panel::GridPosition(const host::RectTransform& pitch, int formation, int slot)
{
    // Turns a cell of the 21 by 23 grid into an offset from the pitch's centre, by the same
    // formula as the squad preview. With a pitch 210 wide and 230 high, column 4 and row 20 give
    // -6 * 10 * 0.85 = -51 and -8.5 * 10 = -85.
    const PitchCoord at = FormationManager::GetPositionOrigin(static_cast<FormationID>(formation), slot);
    const float w = pitch.rect().width;
    const float h = pitch.rect().height;
    return {(static_cast<float>(at.x) - 10.0f) * w / 21.0f * 0.85f, (11.5f - static_cast<float>(at.y)) * h / 23.0f};
}

// Moves the zones and leaves the assignment of markers to them alone, so a change of formation
// keeps every player in his slot.
void TeamSelection_Panel::PlaceZones(const std::array<PlayerDropZone*, ElevenCount>& zones, const host::RectTransform* pitch,
                                     int formation)
{
    if (!pitch) return;
    for (int i = 0; i < ElevenCount; ++i) {
        if (!zones[static_cast<size_t>(i)]) continue;
        host::RectTransform* rect = host::RectTransform::Of(zones[static_cast<size_t>(i)]->gameObject());
        // Anchored to the middle, because GridPosition measures from there.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(GridPosition(*pitch, formation, i));
    }
}

// Markers form a pool that grows up to the index asked for. The one returned is switched on again,
// as an earlier, smaller pick may have hidden it.
PlayerSelectMarker* TeamSelection_Panel::MarkerAt(size_t index)
{
    while (_allMarkers.size() <= index) {
        host::GameObject* parent = _backupContainer ? _backupContainer->gameObject() : gameObject();
        PlayerSelectMarker* marker = PlayerSelectMarker::Create(parent, "Marker " + std::to_string(_allMarkers.size()));
        Scale(marker);
        _allMarkers.push_back(marker);
    }
    PlayerSelectMarker* marker = _allMarkers[index];
    marker->gameObject()->SetActive(true);
    return marker;
}

void TeamSelection_Panel::CreateYourMarkers()
{
    // Markers are made as the picks need them and kept: a second bring-in reuses them.
    PlaceMarkers();
}

void TeamSelection_Panel::CreateOppMarkers()
{
    // The zones follow the formation the opposing manager prefers, or 3-5-2 without a manager,
    // after CheckedFormation has passed on it.
    const FormationID formation = _oppMatchSquad->_manager ? _oppMatchSquad->_manager->_preferredFormation : FormationID::_352;
    PlaceZones(_oppActiveElevenContainers, _oppPitchDisplay, static_cast<int>(MatchSquad::CheckedFormation(formation)));
    for (int i = 0; i < ElevenCount; ++i) {
        const size_t slot = static_cast<size_t>(i);
        PlayerDropZone* zone = _oppActiveElevenContainers[slot];
        if (!zone) continue;
        // A reference into the array, so a marker made here is stored in its slot and reused at
        // the next bring-in.
        PlayerSelectMarker*& marker = _oppStartingEleven[slot];
        if (!marker) {
            marker = PlayerSelectMarker::Create(zone->gameObject(), "Opponent Marker " + std::to_string(i));
            // The opponent's line-up is for looking at; its markers take no input.
            marker->SetInteractable(false);
            Scale(marker, kOpponentScale);
        }
        Player* player = _oppMatchSquad->_activePlayers[slot];
        marker->gameObject()->SetActive(player != nullptr);
        marker->SetPlayer(player, this);
        zone->SetMarker(marker);
        marker->SetSelectionState(SelectionState::StartingEleven);
    }
}

// Replaces the squad's line-up and rebuilds the markers from it. PlaceMarkers must run before the
// rating display, which writes the markers' players into the squad and would otherwise bring the
// old line-up back.
void TeamSelection_Panel::Autopick()
{
    if (!m_myClub || !_matchSquad) return;
    SquadController& squads = *m_myClub->_squadController;
    squads.AutoSelectSquad(restPlayers ? SquadController::SelectionPreference::RestPlayers
                                       : SquadController::SelectionPreference::Default,
                           false);
    _backup = squads.GetBackupPlayers();
    PlaceMarkers();
    UpdateSquadRatingDisplay();
}

void TeamSelection_Panel::PlaceMarkers()
{
    // Markers and bench zones are emptied first, so nothing from the earlier pick remains when
    // markers are handed out in a new order.
    for (PlayerSelectMarker* marker : _allMarkers) marker->ClearZone();
    for (PlayerDropZone* zone : _subContainers)
        if (zone) zone->ClearMarker();
    _substitutes.fill(nullptr);
    _unselected.clear();

    PlaceZones(_activeElevenContainers, _pitchDisplay, static_cast<int>(_matchSquad->GetFormation(true)));
    // Counts the markers handed out across all three groups, so none is used twice. With 11
    // starters and 3 reserves, the left-out players begin at marker 14.
    size_t next = 0;
    for (int i = 0; i < ElevenCount; ++i) {
        const size_t slot = static_cast<size_t>(i);
        Player* player = _matchSquad->_activePlayers[slot];
        // Cleared before the checks, so an empty slot does not keep the marker of the previous
        // pick.
        _startingEleven[slot] = nullptr;
        if (!player) continue;
        if (!_activeElevenContainers[slot]) {
            host::Log::Error("Starting eleven setting Failed: no pitch zone " + std::to_string(i));
            continue;
        }
        PlayerSelectMarker* marker = MarkerAt(next++);
        Show(marker, player, this);
        _startingEleven[slot] = marker;
        MoveInto(marker, _activeElevenContainers[slot], SelectionState::StartingEleven);
    }
    const std::vector<Player*>& reserves = _matchSquad->_reserves;
    // The seat advances only when a reserve is placed: A, null, B fill seats 0 and 1 without a
    // gap. The loop ends once the bench is full.
    for (size_t k = 0, seat = 0; k < reserves.size() && seat < BenchCount; ++k) {
        if (!reserves[k]) continue;
        if (!_subContainers[seat]) {
            host::Log::Error("Reserve setting Failed: no bench zone " + std::to_string(seat));
            break;
        }
        PlayerSelectMarker* marker = MarkerAt(next++);
        Show(marker, reserves[k], this);
        _substitutes[seat] = marker;
        MoveInto(marker, _subContainers[seat++], SelectionState::Substitute);
    }
    for (Player* player : _backup) {
        if (!player) continue;
        PlayerSelectMarker* marker = MarkerAt(next++);
        Show(marker, player, this);
        LeaveOut(marker);
    }
    // Markers of a bigger pick before stay for the next one, hidden.
    for (size_t spare = next; spare < _allMarkers.size(); ++spare) _allMarkers[spare]->gameObject()->SetActive(false);
}

// ---- Moves

void TeamSelection_Panel::TakeOutOfUnselected(PlayerSelectMarker* marker)
{
    // A marker that is not in the list is no error, so callers need not know where it comes from.
    auto it = std::find(_unselected.begin(), _unselected.end(), marker);
    if (it != _unselected.end()) _unselected.erase(it);
}

void TeamSelection_Panel::LeaveOut(PlayerSelectMarker* marker)
{
    // Leaves its zone and any earlier place in the list before being added at the end, so it is
    // listed once.
    marker->ClearZone();
    TakeOutOfUnselected(marker);
    _unselected.push_back(marker);
    // To the end of the container: parented again from nowhere.
    marker->gameObject()->SetParent(nullptr);
    if (_backupContainer) marker->gameObject()->SetParent(_backupContainer->gameObject());
    host::RectTransform::Of(marker->gameObject())->SetLocalPosition({0, 0});
    marker->SetSelectionState(SelectionState::Unpicked);
}

// Releases the marker from its old place before it takes the new one. The zone must exist and be
// free: MoveToZone swaps when another marker holds it.
void TeamSelection_Panel::MoveInto(PlayerSelectMarker* marker, PlayerDropZone* zone, SelectionState state)
{
    marker->ClearZone();
    TakeOutOfUnselected(marker);
    zone->SetMarker(marker);
    marker->SetSelectionState(state);
}

void TeamSelection_Panel::MoveToZone(PlayerSelectMarker* marker, PlayerDropZone* zone, SelectionState state)
{
    // A zone holds one marker: a drop beside the marker of a held zone swaps the two.
    PlayerSelectMarker* held = zone->GetMarker();
    // For a swap the given state is not used, as the markers exchange their own. A marker dropped
    // on the zone it holds is simply placed there again.
    if (held && held != marker) {
        SwitchMarkers(marker, held);
        return;
    }
    MoveInto(marker, zone, state);
    UpdateStartingEleven();
}

void TeamSelection_Panel::MoveToActive(PlayerSelectMarker* marker, PlayerDropZone* zone)
{
    MoveToZone(marker, zone, SelectionState::StartingEleven);
}

void TeamSelection_Panel::MoveToSubs(PlayerSelectMarker* marker, PlayerDropZone* zone)
{
    MoveToZone(marker, zone, SelectionState::Substitute);
}

// Does not bring in a substitute: the slot left behind stays empty, and the refresh writes that
// gap into the squad.
void TeamSelection_Panel::MoveToUnpicked(PlayerSelectMarker* marker)
{
    LeaveOut(marker);
    UpdateStartingEleven();
}

void TeamSelection_Panel::SwitchMarkers(PlayerSelectMarker* marker1, PlayerSelectMarker* marker2)
{
    if (!marker1 || !marker2 || marker1 == marker2) return;
    // States and zones are read before anything moves, because clearing a zone or leaving a marker
    // out changes them.
    const SelectionState state1 = marker1->GetSelectionState();
    const SelectionState state2 = marker2->GetSelectionState();
    PlayerDropZone* zone1 = marker1->GetDropZone();
    PlayerDropZone* zone2 = marker2->GetDropZone();
    if (zone1 && zone2) {
        // Both zones are emptied before either is filled, so neither marker is in two zones during
        // the exchange.
        marker1->ClearZone();
        marker2->ClearZone();
        zone2->SetMarker(marker1);
        zone1->SetMarker(marker2);
    } else if (zone1) {
        // One marker comes from the left-out list: it leaves that list and takes the freed zone,
        // while the other goes to the end of the list.
        TakeOutOfUnselected(marker2);
        marker1->ClearZone();
        zone1->SetMarker(marker2);
        LeaveOut(marker1);
    } else if (zone2) {
        TakeOutOfUnselected(marker1);
        marker2->ClearZone();
        zone2->SetMarker(marker1);
        LeaveOut(marker2);
    } else {
        // With no zone on either side, both just move to the end of the list, in this order.
        LeaveOut(marker1);
        LeaveOut(marker2);
    }
    // The states cross over last: a starter swapped with a left-out player ends as unpicked, and
    // the other as a starter.
    marker1->SetSelectionState(state2);
    marker2->SetSelectionState(state1);
    UpdateStartingEleven();
}

void TeamSelection_Panel::PlayerPressed(PlayerSelectMarker* marker)
{
    if (_playerInfoPanel && marker && marker->GetPlayer()) _playerInfoPanel->SetPlayer(*marker->GetPlayer());
}

// Lifts the marker into the selection container without clearing its zone, so the line-up stays
// the same until one of the move methods is called.
void TeamSelection_Panel::PlayerGrabbed(PlayerSelectMarker* marker)
{
    _selectedPlayer = marker;
    if (_selectionContainer) marker->gameObject()->SetParent(_selectionContainer->gameObject());
}

void TeamSelection_Panel::UpdateStartingEleven()
{
    // The zones decide who plays where. Both arrays are rebuilt from them after a move, and the
    // refresh that follows carries the result into the squad.
    for (size_t i = 0; i < _startingEleven.size(); ++i)
        _startingEleven[i] = _activeElevenContainers[i] ? _activeElevenContainers[i]->GetMarker() : nullptr;
    for (size_t j = 0; j < _substitutes.size(); ++j)
        _substitutes[j] = _subContainers[j] ? _subContainers[j]->GetMarker() : nullptr;
    UpdateSquadRatingDisplay();
}

// ---- The squad

void TeamSelection_Panel::ApplyFormationChoice()
{
    if (!_formationDropdown) return;
    // The value is clamped to a valid id. An unchanged formation is not set again, so the game
    // plan is not rebuilt at every refresh.
    const auto chosen = static_cast<FormationID>(std::clamp(_formationDropdown->value(), 0, kFormations - 1));
    if (_matchSquad->GetFormation(true) != chosen) _matchSquad->SetFormationAndUpdateGamePlan(chosen, true);
}

void TeamSelection_Panel::ApplyChanges()
{
    if (!_matchSquad) return;
    // Position i of the array is slot i of the formation, so a missing marker is written as null
    // and the rest do not move up.
    for (size_t i = 0; i < _startingEleven.size(); ++i)
        _matchSquad->_activePlayers[i] = _startingEleven[i] ? _startingEleven[i]->GetPlayer() : nullptr;
    // Built anew without gaps, unlike the eleven: empty bench seats are skipped.
    _matchSquad->_reserves.clear();
    for (PlayerSelectMarker* marker : _substitutes)
        if (marker) _matchSquad->_reserves.push_back(marker->GetPlayer());
    ApplyFormationChoice();
    // The three entries have the indices 0 to 2; a value outside them is pulled to the nearest.
    if (_mentalityDropdown) _matchSquad->SetMentality(static_cast<Mentality>(std::clamp(_mentalityDropdown->value(), 0, 2)));
    if (_tacticDropdown) _matchSquad->SetDefensiveTactic(static_cast<DefensiveTactic>(std::clamp(_tacticDropdown->value(), 0, 2)));
    // Comes last, when the players, formation, mentality and tactic are all in the squad.
    _matchSquad->UpdateActivePlayers();
}

void TeamSelection_Panel::ShowRatings(MatchSquad& squad, const std::array<host::Slider*, 3>& sliders,
                                      const std::array<host::Text*, 3>& numbers, host::Text* overall,
                                      RatingColour* overallColour, host::Text* fitness)
{
    const std::array<float, 3> ratings = {squad.GetDefensiveRating(false, true), squad.GetMidRating(false, true),
                                          squad.GetAttackRating(false, true)};
    for (size_t i = 0; i < ratings.size(); ++i) {
        // The slider takes a fraction and the number drops its decimals: a rating of 75.9 sets
        // 0.759 and shows 75.
        const float value = ratings[i] / 100.0f;
        if (sliders[i]) sliders[i]->SetValueWithoutNotify(value);
        SetText(numbers[i], std::to_string(static_cast<int>(value * 100.0f)));
    }
    int sum = 0;
    int count = 0;
    for (const Player* player : squad._activePlayers) {
        if (!player) continue;
        sum += player->GetRoundedOverallRating();
        ++count;
    }
    // A whole-number mean over the filled slots: 70, 71 and 73 give 214 / 3 = 71. With no players
    // it is 0, which avoids a division by zero.
    const int mean = count ? sum / count : 0;
    SetText(overall, std::to_string(mean));
    if (overallColour) overallColour->SetRating(mean);
    SetText(fitness, std::to_string(squad.GetFitnessRating()));
}

void TeamSelection_Panel::UpdateSquadRatingDisplay()
{
    if (!initialised || !_matchSquad) return;
    // More than a redraw: the choices on screen are written into the squad first, since the
    // ratings are calculated from it.
    ApplyChanges();
    ShowRatings(*_matchSquad, {_defenseRating, _midfieldRating, _attackRating},
                {_defenseRatingNum, _midfieldRatingNum, _attackRatingNum}, _activeSquadOverall, _activeSquadOverallCol,
                _activeFitness);
    host::Log::Debug("our defense = " + std::to_string(_matchSquad->GetDefensiveRating(false, true)) +
                     ", our midfield = " + std::to_string(_matchSquad->GetMidRating(false, true)) +
                     ", our attack = " + std::to_string(_matchSquad->GetAttackRating(false, true)));
}

void TeamSelection_Panel::RepositionActiveEleven()
{
    if (!initialised || !_matchSquad) return;
    // The squad takes the drop-down's formation before the zones are placed, because the placing
    // reads it back from the squad.
    ApplyFormationChoice();
    PlaceZones(_activeElevenContainers, _pitchDisplay, static_cast<int>(_matchSquad->GetFormation(true)));
    UpdateSquadRatingDisplay();
}

// Steps through the formations in a circle. The count is added before the remainder is taken, so
// going back from 0 gives the last formation and not -1.
void TeamSelection_Panel::SetFormationBy(int step)
{
    if (!initialised || !_matchSquad) return;
    // Through the drop-down, which the display applies again: both buttons step one formation.
    const int next = (static_cast<int>(_matchSquad->GetFormation(true)) + step + kFormations) % kFormations;
    _matchSquad->SetFormationAndUpdateGamePlan(static_cast<FormationID>(next), true);
    // The drop-down has to follow before RepositionActiveEleven, which would otherwise read the
    // old entry and undo the step.
    if (_formationDropdown) _formationDropdown->SetValueWithoutNotify(next);
    SetText(_formationText, FormationManager::GetFormationName(static_cast<FormationID>(next)));
    RepositionActiveEleven();
}

void TeamSelection_Panel::NextFormation() { SetFormationBy(1); }

void TeamSelection_Panel::PreviousFormation() { SetFormationBy(-1); }

// ---- Buttons

bool TeamSelection_Panel::RefuseIncomplete()
{
    // Returns true when the line-up is refused. All eleven slots and at least three bench seats
    // must be filled: 11 and 3 pass, while 11 and 2 or 10 and 5 do not.
    const auto starters = std::count_if(_startingEleven.begin(), _startingEleven.end(), [](auto* m) { return m != nullptr; });
    const auto subs = std::count_if(_substitutes.begin(), _substitutes.end(), [](auto* m) { return m != nullptr; });
    if (starters == ElevenCount && subs >= 3) return false;
    const std::string message = Utils::StringFormat(host::Localisation::Get("TeamSelectionIncomplete"),
                                                    static_cast<int>(starters), static_cast<int>(subs));
    host::Log::Info(message);
    const Staff* manager = m_myClub && m_myClub->_staffController ? m_myClub->_staffController->GetStaffMember(StaffType::Manager) : nullptr;
    // The warning carries the manager's picture, or -1 without one. The refusal stands even if
    // there is no panel manager to show it.
    if (PanelManager* panels = PanelManager::Instance.Get())
        panels->ShowWarning("TeamSelectionIncompleteTitle", message, manager ? manager->_avatarID : -1, false, false);
    return true;
}

void TeamSelection_Panel::Confirm()
{
    if (!initialised || !m_fixture) return;
    // Written before the check, so the squad holds what is on screen even if the line-up is then
    // refused.
    ApplyChanges();
    if (RefuseIncomplete()) return;
    // The previews read the clubs' match squads, so they are filled after the changes have been
    // applied.
    if (_homePreviewPanel) _homePreviewPanel->SetTeam(*m_fixture->_homeTeam);
    if (_awayPreviewPanel) _awayPreviewPanel->SetTeam(*m_fixture->_awayTeam);
    BasePanel* next = m_fixture->_fixtureType == FixtureType::Friendly ? _matchPanel : todaysFixturesPanel;
    // Until the screen of today's fixtures is there, the home side's preview follows.
    if (!next && m_fixture->_fixtureType != FixtureType::Friendly) next = _homePreviewPanel;
    if (next) next->BringIn();
}

void TeamSelection_Panel::UpdateRestPlayersBtn()
{
    // The label names the mode now in force, so it is updated together with the flag.
    SetText(restPlayersBtnText, host::Localisation::Get(restPlayers ? "RetingPlayers" : "FullStrength"));
}

void TeamSelection_Panel::ToggleRestPlayers()
{
    // The flag changes before Autopick, which reads it. Picking again replaces any changes the
    // user has made by hand.
    restPlayers = !restPlayers;
    UpdateRestPlayersBtn();
    Autopick();
}

// Switches resting on whatever the state before, where the toggle would reverse it.
void TeamSelection_Panel::RestPlayers()
{
    restPlayers = true;
    UpdateRestPlayersBtn();
    Autopick();
}

void TeamSelection_Panel::MakeChanges()
{
    // Swaps the pop-up for the editing buttons; the next bring-in with a valid fixture sets both
    // back.
    if (changesBtnGroup) changesBtnGroup->SetActive(true);
    if (teamSelectPopUp) teamSelectPopUp->SetActive(false);
}
