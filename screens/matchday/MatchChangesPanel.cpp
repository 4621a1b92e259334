/*
 * Shows the pending changes on eighteen cards and turns presses and selectors into calls on the
 * model. BringIn picks the user's side, fills the selectors and opens the model; after a press,
 * swap or reset ShowModel redraws the cards from it. Nothing reaches the squad until Confirm hands
 * over the choices, and only an accepted set, or Cancel, returns to the match panel.
 */
#include "screens/matchday/MatchChangesPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "match/MatchEngine.h"
#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/matchday/ActiveMatch_Panel.h"

#include <algorithm>

namespace {

void LoadOptions(host::Dropdown* dropdown, const std::vector<std::string>& options)
{
    // Filled once: the panel sets its options up on each opening by the manager, and a second fill
    // would list them twice.
    if (dropdown && dropdown->options().empty()) dropdown->AddOptions(options);
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

const host::Color kPicked = host::Color::FromBytes(0xF2, 0xC1, 0x4E);
const host::Color kComingOn = host::Color::FromBytes(0x8F, 0xD1, 0x8F);
const host::Color kGoingOff = host::Color::FromBytes(0xE8, 0x8A, 0x80);

} // namespace

void MatchChangesPanel::Awake()
{
    BasePanel::Awake();
    inPosMentalityOpts = MentalityOptions();
    outPosMentalityOpts = TacticOptions();
}

std::vector<std::string> MatchChangesPanel::MentalityOptions()
{
    return {host::Localisation::Get("Cautious"), host::Localisation::Get("Balanced"), host::Localisation::Get("Attacking")};
}

std::vector<std::string> MatchChangesPanel::TacticOptions()
{
    return {host::Localisation::Get("Low Pressing"), host::Localisation::Get("Balanced"), host::Localisation::Get("High Pressing")};
}

void MatchChangesPanel::SetupOptions()
{
    std::vector<std::string> formations;
    // The list runs in the order of the FormationID values, so the selected index can be cast
    // straight back to one.
    for (int f = 0; f < Formations; ++f) formations.push_back(Utils::GetFormationString(static_cast<FormationID>(f)));
    LoadOptions(_formationDropdown, formations);
    LoadOptions(_mentalityDropdown, inPosMentalityOpts);
    LoadOptions(_tacticDropdown, outPosMentalityOpts);
    LoadOptions(_playstyle, {host::Localisation::Get("Possession"), host::Localisation::Get("Direct"), host::Localisation::Get("Long Ball"),
                             host::Localisation::Get("Counter")});
}

void MatchChangesPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only a call by the manager with an engine at hand opens the model; otherwise the base panel
    // alone comes in.
    if (!calledByManager || !_matchPanel || !_matchPanel->GetEngine()) return;
    SetupOptions();
    // Read before ShowModel first tints the cards. On a later opening the first card may still
    // carry a tint, which would then be taken for the plain colour.
    if (!m_cardColourTaken && _markerImages[0]) {
        m_cardColour = _markerImages[0]->color();
        m_cardColourTaken = true;
    }
    MatchEngine* engine = _matchPanel->GetEngine();
    const Club* mine = World::MyClub();
    _matchSquad = engine->GetTeam(0);
    // Team 0 stands unless team 1 belongs to the user's club.
    if (mine && engine->GetTeam(1) && engine->GetTeam(1)->GetClub() == mine) _matchSquad = engine->GetTeam(1);
    MatchSquad& squad = *_matchSquad;
    showFormation = static_cast<int32_t>(squad.GetFormation(true));
    if (_formationDropdown) _formationDropdown->SetValueWithoutNotify(showFormation);
    if (_mentalityDropdown) _mentalityDropdown->SetValueWithoutNotify(static_cast<int>(squad.GetMentality(true)));
    if (_tacticDropdown) _tacticDropdown->SetValueWithoutNotify(static_cast<int>(squad.GetDefensiveTactic(true)));
    SetText(_formationText, Utils::GetFormationString(squad.GetFormation(true)));
    m_model.Open(squad, engine->GetSubCount());
    m_picked = -1;
    const bool styleOpen = engine->CanAlterPlaystlye();
    if (_playstyleHolder) _playstyleHolder->SetActive(styleOpen);
    // The drop-down starts at 0 and the PlayStyle values it offers at 1, so index 2 stands for
    // value 3; Choices adds the 1 back.
    if (styleOpen && _playstyle) _playstyle->SetValueWithoutNotify(static_cast<int>(squad.GetPlayStyle(true)) - 1);
    ShowModel();
}

void MatchChangesPanel::ShowModel()
{
    for (int place = 0; place < MatchChangeModel::MarkerCount; ++place) {
        const int marker = m_model.MarkerIn(place);
        const Player* player = m_model.GetMarker(marker).player;
        SetText(_markerTexts[static_cast<size_t>(place)], player ? player->_playerName : "");
        host::Image* card = _markerImages[static_cast<size_t>(place)];
        if (!card) continue;
        const int move = m_model.MovementState(marker);
        // The pick outranks the movement tints, so a picked card that is also coming on shows
        // kPicked.
        card->SetColor(marker == m_picked ? kPicked : move == 1 ? kComingOn : move == 2 ? kGoingOff : m_cardColour);
    }
    SetText(_remainingChangesText,
            Utils::StringFormat(host::Localisation::Get("RemainingSubstitutesAmount"), std::to_string(m_model.ChangesRemaining())));
    if (!m_model.ThoughtsTerm().empty()) SetText(_managersThoughts, host::Localisation::Get(m_model.ThoughtsTerm()));
}

void MatchChangesPanel::PlayerPressed(int place)
{
    // The argument is a place on the screen; the marker now standing there is looked up, since
    // swaps move markers between places.
    if (place < 0 || place >= MatchChangeModel::MarkerCount) return;
    const int marker = m_model.MarkerIn(place);
    if (m_picked < 0) {
        // A player whose part is over cannot be picked.
        if (m_model.GetMarker(marker).player) m_picked = marker;
    } else {
        // A second press on the same card comes through here as well: the model turns the swap
        // down and the pick is dropped.
        SwitchMarkers(m_picked, marker);
        m_picked = -1;
    }
    ShowModel();
}

bool MatchChangesPanel::SwitchMarkers(int marker1, int marker2)
{
    const bool switched = m_model.SwitchMarkers(marker1, marker2);
    ShowModel();
    return switched;
}

MatchChangeModel::Choices MatchChangesPanel::Choices() const
{
    // A selector that isn't there falls back to the squad's current value, so ApplyChanges sees no
    // difference and doesn't cancel the game plan on its account.
    MatchChangeModel::Choices choices;
    choices.formation = static_cast<FormationID>(showFormation);
    if (_mentalityDropdown) choices.mentality = static_cast<Mentality>(_mentalityDropdown->value());
    else if (_matchSquad) choices.mentality = _matchSquad->GetMentality(true);
    if (_tacticDropdown) choices.tactic = static_cast<DefensiveTactic>(_tacticDropdown->value());
    else if (_matchSquad) choices.tactic = _matchSquad->GetDefensiveTactic(true);
    if (_playstyle) choices.playStyle = static_cast<PlayStyle>(_playstyle->value() + 1);
    else if (_matchSquad) choices.playStyle = _matchSquad->GetPlayStyle(true);
    return choices;
}

void MatchChangesPanel::Confirm()
{
    if (!_matchPanel || !_matchPanel->GetEngine()) return;
    switch (m_model.Confirm(*_matchPanel->GetEngine(), Choices())) {
    case MatchChangeModel::Outcome::TooManySubstitutions: return;
    case MatchChangeModel::Outcome::ManagerRefuses:
        // He will not have it: the user stays to undo swaps.
        SetText(_managersThoughts, host::Localisation::Get("ManagerThoughtsWillNotAccept"));
        return;
    case MatchChangeModel::Outcome::Applied: break;
    }
    _matchPanel->BringIn();
}

void MatchChangesPanel::Cancel()
{
    if (_matchPanel) _matchPanel->BringIn();
}

void MatchChangesPanel::ActionButton1_Pressed()
{
    // Undoes the swaps only; the formation and the other selectors keep what was chosen.
    m_model.Reset();
    m_picked = -1;
    ShowModel();
}

void MatchChangesPanel::SetFormationBy(int step)
{
    // Adding Formations keeps the left side of % from going negative: from 0 a step of -1 gives
    // 15, and from 15 a step of 1 gives 0.
    showFormation = (showFormation + step + Formations) % Formations;
    // The drop-down shows the choice, so repositioning keeps it.
    if (_formationDropdown) _formationDropdown->SetValueWithoutNotify(showFormation);
    SetText(_formationText, Utils::GetFormationString(static_cast<FormationID>(showFormation)));
    RepositionActiveEleven();
}

void MatchChangesPanel::NextFormation() { SetFormationBy(1); }

void MatchChangesPanel::PreviousFormation() { SetFormationBy(-1); }

void MatchChangesPanel::RepositionActiveEleven()
{
    // Takes the drop-down as the source of the formation; the clamp keeps the number within 0 to
    // 15 for the cast in Choices. The cards don't move.
    if (_formationDropdown) showFormation = std::clamp(_formationDropdown->value(), 0, Formations - 1);
}
